/*
 * Finds Qt's translation folder and installs the qtbase_fr catalogue, whose translator belongs to
 * the application object and so lasts as long as it does.
 */
#include "platform/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

QString DossierTraductionsQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool ChargerTraductionsQt(const QString& dossier)
{
    auto* traduction = new QTranslator(QCoreApplication::instance());
    if (traduction->load(QStringLiteral("qtbase_fr"), dossier) && QCoreApplication::installTranslator(traduction))
        return true;
    // Otherwise the unused translator would remain a child of the application.
    delete traduction;
    return false;
}

} // namespace platform
