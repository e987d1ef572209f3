// The window table: for each calculator window number 1..13, whether it
// exists, whether it has never been closed in this run, and where it was
// when last closed (pixels in the frame). Numbers 2, 4, 7 and 11 belong to
// no window but keep their entries; 13 is the night curve, opened from the
// local coordinates window.
#pragma once

#include <cstdint>

inline constexpr int NombreFenetres = 13;

extern bool FenOuverte[NombreFenetres + 1];
extern bool FenPremiere[NombreFenetres + 1];
extern std::int16_t FenTop[NombreFenetres + 1];
extern std::int16_t FenLeft[NombreFenetres + 1];

// Start values: every window closed, none with a remembered place.
void InitialiserTableFenetres();

// The advice topic shown by the advice window (a window number; 0 at start).
extern std::uint8_t SujetConseil;
