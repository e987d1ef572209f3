/*
 * Answers with a value imposed earlier in the run if there is one, and otherwise asks Qt. Each
 * imposed value lives in a function-local static that its setter and getter share.
 */
#include "platform/Systeme.h"

#include "platform/Reglages.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>

namespace platform {

namespace {
std::optional<char>& SeparateurImpose()
{
    static std::optional<char> separateur;
    return separateur;
}

std::optional<std::string>& CheminImpose()
{
    static std::optional<std::string> chemin;
    return chemin;
}
} // namespace

char SeparateurDecimal()
{
    if (SeparateurImpose())
        return *SeparateurImpose();
    const QString point = QLocale::system().decimalPoint();
    // Only a single ASCII character is returned as it is; a separator such as U+066B gives '.'.
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
}

void DefinirSeparateurDecimal(char separateur)
{
    SeparateurImpose() = separateur;
}

std::string CheminProgramme()
{
    if (CheminImpose())
        return *CheminImpose();
    return QCoreApplication::applicationFilePath().toStdString();
}

void DefinirCheminProgramme(const std::string& chemin)
{
    CheminImpose() = chemin;
}

std::string FichierReglagesDuProgramme()
{
    // With an imposed path only the name beside it is used: FichierReglages, which may make a
    // folder and copy a file, is not called.
    return CheminImpose() ? FichierIniDe(*CheminImpose()) : FichierReglages(CheminProgramme());
}

} // namespace platform
