// The QString side of the code-page conversions, apart so that the byte
// helpers link without Qt.
#include "platform/Ansi.h"

#include <QString>

namespace platform {

QString DepuisAnsi(const std::string& ansi)
{
    return QString::fromStdString(AnsiEnUtf8(ansi));
}

std::string VersAnsi(const QString& texte)
{
    return Utf8EnAnsi(texte.toStdString());
}

} // namespace platform
