// The sky charts' data (data/ciel, tools/ciel/generer.py): the stars by
// magnitude band, each band read at the first chart that goes that deep
// (never at start-up) and indexed by zones of declination; the
// constellation lines and the constellations' French names. Qt-free;
// the readers are safe to call from several threads.
#pragma once

#include "astro/Catalogue.h"
#include "astro/SystemeSolaire.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace calculs::carte {

struct TEtoileCiel {
    astro::TEtoile etoile;  // J2000 place (radians) and proper motion (mas/yr)
    float magnitude;        // V
    std::int32_t hip;       // 0 when unknown
};

// The bands' upper magnitudes, brightest band first; a band holds the stars
// above the previous limit up to its own.
inline constexpr std::array<double, 3> LimitesDesBandes = {6.5, 8.0, 9.0};

// A band's stars ordered by zone of declination (ZonesDeclinaison zones
// from the south pole), then by right ascension.
class TBandeEtoiles {
public:
    static constexpr int ZonesDeclinaison = 180;
    explicit TBandeEtoiles(std::vector<TEtoileCiel> etoiles);

    std::span<const TEtoileCiel> Etoiles() const { return etoiles_; }
    // Cone(ad, dec, rayon, f): f(etoile) for every star within rayon
    // (radians) of the J2000 direction ad, dec, and for some just beyond
    // (the zones' right ascension bounds are taken wide); each star once.
    void Cone(double ad, double dec, double rayon, const std::function<void(const TEtoileCiel&)>& f) const;

private:
    std::vector<TEtoileCiel> etoiles_;
    std::array<std::uint32_t, ZonesDeclinaison + 1> debuts_{};
};

// The band k of LimitesDesBandes, read at its first use; empty when its file
// cannot be read (ErreurDuCiel then names it).
const TBandeEtoiles& BandeEtoiles(std::size_t k);

struct TLigneConstellation {
    std::string constellation;  // IAU abbreviation
    astro::TEtoile a, b;
};
struct TNomConstellation {
    std::string constellation, nom;  // "Lyr", "Lyre"
    double ad, dec;                  // the label's J2000 place, radians
};
const std::vector<TLigneConstellation>& LignesDesConstellations();
const std::vector<TNomConstellation>& NomsDesConstellations();

// AngleDePosition(objet): a deep-sky object's position angle, degrees from
// the north through the east in [0, 180), OpenNGC's (J2000), found by the
// first of its NGC or IC designations that the table holds; NaN when none.
double AngleDePosition(const astro::TObjet& objet);

// The French message of the data files that could not be read, else empty.
std::string ErreurDuCiel();

// Where the data file `nom` ("etoiles-6.5.bin") lies; by default in
// ciel/ beside the running program (platform/Donnees.h). Set before the
// first chart (state/Catalogues.cpp gives the program the other data files
// are found beside).
void DefinirFichiersDuCiel(std::function<std::string(const std::string& nom)> fichier);

} // namespace calculs::carte
