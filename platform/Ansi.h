// Conversions between the program's texts (Windows-1252 bytes, one byte per
// character) and Unicode (QString for the widgets, UTF-8 for the system and
// the message boxes).
//
// Every character of the code page round-trips. The five bytes the code page
// leaves undefined (81, 8D, 8F, 90, 9D hex) stand for the C1 controls U+0081,
// U+008D, U+008F, U+0090 and U+009D, both ways, so that no byte is lost.
//
// The UTF-8 helpers need no Qt; QString is only declared here.
#pragma once

#include <string>
#include <string_view>

class QString;

namespace platform {

// Windows-1252 bytes to UTF-8. Never fails: all 256 bytes have a character.
std::string AnsiEnUtf8(std::string_view ansi);
// The same into utf8, whose room is reused (a batch converts its results
// row after row into the same strings).
void AnsiEnUtf8(std::string_view ansi, std::string& utf8);

// UTF-8 to Windows-1252 bytes. A character the code page lacks becomes '?',
// and so does each stray byte or bad sequence of malformed UTF-8.
std::string Utf8EnAnsi(std::string_view utf8);
// The same into ansi, whose room is reused.
void Utf8EnAnsi(std::string_view utf8, std::string& ansi);

// Windows-1252 bytes to a QString, as AnsiEnUtf8.
QString DepuisAnsi(const std::string& ansi);

// A QString to Windows-1252 bytes; characters the code page lacks become '?'.
std::string VersAnsi(const QString& texte);

} // namespace platform
