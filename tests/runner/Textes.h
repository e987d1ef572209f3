// Texts as failure messages show them.
#pragma once

#include <QString>

#include <string>

// In double quotes, with the scenario format's escapes, so that line breaks
// and trailing blanks can be seen.
QString Citer(const QString& texte);

QString DepuisUtf8(const std::string& texte);
