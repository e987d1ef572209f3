// Qt's own texts (the edits' context menus, the standard dialog buttons) in
// French, as the program's own texts are, whatever the session's language.
#pragma once

#include <QString>

namespace platform {

// The folder where the system keeps Qt's translations.
QString DossierTraductionsQt();

// Installs Qt's French translation from that folder for the rest of the
// run; false, with Qt's texts left in English, when it is missing.
bool ChargerTraductionsQt(const QString& dossier = DossierTraductionsQt());

} // namespace platform
