// The country of the user's locale, which a place's name alone is taken to
// be in first (astro/PreferenceLieux.h).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The territory of a locale name "language[_TERRITORY][.codeset][@modifier]"
// in upper case: "fr_FR.UTF-8" gives "FR", "fr_CA" "CA"; "" for C, POSIX,
// C.UTF-8, a language alone ("fr") or a territory that is not two letters.
std::string TerritoireDeLocale(std::string_view locale);

// The territory of the user's messages: that of the first set of LC_ALL,
// LC_MESSAGES and LANG, as the C library picks the messages' locale.
std::string TerritoireDeLaLangue();

} // namespace platform
