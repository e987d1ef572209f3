// The messages each window may show: its own refusal texts, as its users
// know them. Any other text, or another kind of box, is a fault.
#pragma once

#include "platform/MessageDlg.h"

#include <QString>
#include <QStringList>

// True when `texte` (UTF-8, any of the platform's line breaks) is one of
// the messages of the window of class `classe`.
bool MessageAttendu(const QString& classe, platform::TypeMessage type, const std::string& texte);

// The classes whose messages are listed: each must be a window of the
// table of the windows, or the apparent diameter dialog.
QStringList ClassesAvecMessages();
