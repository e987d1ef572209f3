// The calculators' refusal messages (Windows-1252).
#pragma once

namespace calculs {

inline constexpr const char* DonneesIncorrectes = "Donn\xE9" "es incorrectes";
inline constexpr const char* DonneesNonValables = "Donn\xE9" "es non valables";

} // namespace calculs
