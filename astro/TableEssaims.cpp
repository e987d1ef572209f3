// The principal meteor showers: the International Meteor Organization's
// Meteor Shower Calendar (J. Rendtel, IMO, the 2024 and 2025 editions),
// from its working list of visual meteor showers. The peaks' solar
// longitudes are the calendar's, referred to the equinox J2000.0; the
// radiants its positions at the peak (J2000); the ZHR its figure for an
// ordinary year (the Quadrantids, the Draconids and the Alpha-Monocerotids
// vary much more from year to year). French names as the French almanacs
// write them.
#include "astro/Essaims.h"

namespace astro {

namespace {

// Code, name, solar longitude, radiant RA, Dec, ZHR, active from (month,
// day) to (month, day).
constexpr TEssaim Table[] = {
    {"QUA", "Quadrantides", 283.15, 230, 49, 80, 12, 28, 1, 12},
    {"ACE", "Alpha-Centaurides", 319.2, 210, -59, 6, 1, 31, 2, 20},
    {"LYR", "Lyrides", 32.32, 271, 34, 18, 4, 14, 4, 30},
    {"ETA", "Êta-Aquarides", 45.5, 338, -1, 50, 4, 19, 5, 28},
    {"CAP", "Alpha-Capricornides", 127, 307, -10, 5, 7, 3, 8, 15},
    {"SDA", "Delta-Aquarides du Sud", 127, 340, -16, 25, 7, 12, 8, 23},
    {"PER", "Perséides", 140.0, 48, 58, 100, 7, 17, 8, 24},
    {"AUR", "Alpha-Aurigides", 158.6, 91, 39, 6, 8, 28, 9, 5},
    {"DRA", "Draconides", 195.4, 262, 54, 10, 10, 6, 10, 10},
    {"STA", "Taurides du Sud", 197, 32, 9, 5, 9, 10, 11, 20},
    {"ORI", "Orionides", 208, 95, 16, 20, 10, 2, 11, 7},
    {"NTA", "Taurides du Nord", 230, 58, 22, 5, 10, 20, 12, 10},
    {"LEO", "Léonides", 235.27, 152, 22, 15, 11, 6, 11, 30},
    {"HYD", "Sigma-Hydrides", 257, 125, 2, 7, 12, 3, 12, 20},
    {"GEM", "Géminides", 262.2, 112, 33, 150, 12, 4, 12, 20},
    {"URS", "Ursides", 270.7, 217, 76, 10, 12, 17, 12, 26},
};

} // namespace

std::span<const TEssaim> TableDesEssaims() { return Table; }

} // namespace astro
