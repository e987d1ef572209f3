/*
 * Prepares texts for failure messages: one function wraps a text in quotes and escapes it
 * character by character, the other decodes UTF-8 bytes.
 */
#include "tests/runner/Textes.h"

QString Citer(const QString& texte)
{
    QString cite = QStringLiteral("\"");
    for (QChar c : texte) {
        switch (c.unicode()) {
        case '"': cite += QStringLiteral("\\\""); break;
        // Escaping the backslash itself keeps a real line break distinct from a backslash followed
        // by n.
        case '\\': cite += QStringLiteral("\\\\"); break;
        case '\r': cite += QStringLiteral("\\r"); break;
        case '\n': cite += QStringLiteral("\\n"); break;
        case '\t': cite += QStringLiteral("\\t"); break;
        default: cite += c;
        }
    }
    return cite + QLatin1Char('"');
}

QString DepuisUtf8(const std::string& texte)
{
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}
