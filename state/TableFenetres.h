// The window table: for each window number 1..NombreFenetres, whether it
// exists, whether it has never been closed in this run, and where it was
// when last closed (pixels in the frame). The numbers are those of the
// table of the windows (windows/Registre.cpp), which checks at compile time
// that each fits here; a number no window has keeps its entry unused.
#pragma once

#include <cstdint>

inline constexpr int NombreFenetres = 16;

extern bool FenOuverte[NombreFenetres + 1];
extern bool FenPremiere[NombreFenetres + 1];
extern std::int16_t FenTop[NombreFenetres + 1];
extern std::int16_t FenLeft[NombreFenetres + 1];

// Start values: every window closed, none with a remembered place.
void InitialiserTableFenetres();

// The advice topic shown by the advice window (a window number; 0 at start).
extern std::uint8_t SujetConseil;
