// The Solar System bodies the program knows by name: the ephemeris computes
// them (SystemeSolaire.h), the search finds them (Catalogue.h).
#pragma once

#include <cstdint>

namespace astro {

// Aucun, last, marks a catalogue object, which is no body; the bodies run
// from Soleil to Neptune so that they can be walked in order.
enum class TCorps : std::uint8_t { Soleil, Lune, Mercure, Venus, Mars, Jupiter, Saturne, Uranus, Neptune, Aucun };

} // namespace astro
