// A site's local horizon (trees, houses, a hill): a profile of altitude
// against azimuth, and the two texts it is read from: the settings file's
// key ("0:10 90:5 180:20 270:0") and the horizon files that planetariums
// share (one "azimuth altitude" pair a line).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace astro {

struct TPointHorizon {
    double Azimut;   // degrees from the north through the east, [0, 360)
    double Hauteur;  // degrees, [-90, 90]
    bool operator==(const TPointHorizon&) const = default;
};

// The profile, its points in increasing azimuth, no azimuth twice. An
// empty profile is no horizon at all: the site behaves as without one.
struct THorizon {
    std::vector<TPointHorizon> Points;

    bool Vide() const { return Points.empty(); }
    // Hauteur(azimut): the horizon's altitude in that direction, degrees.
    //   takes   an azimuth in degrees from the north through the east, any
    //           finite value (reduced to [0, 360))
    //   gives   the linear interpolation between the two points around it,
    //           the last point joined to the first across the north; one
    //           point alone is a level horizon
    //   edge    -90 (nothing hides the sky) for an empty profile
    double Hauteur(double Azimut) const;
    bool operator==(const THorizon&) const = default;
};

// A profile prepared once for the night's scans: its lowest and highest
// altitudes over any arc of azimuth, whether it is straight there, and the
// vertices an arc holds, without going through every point: sparse tables
// of the points' altitudes and of the bends at the points (each
// query two overlapping runs of a power of two points; Bender and
// Farach-Colton, LATIN 2000), the arc's end vertices found from a fixed
// azimuth grid.
class TEnveloppeHorizon {
public:
    TEnveloppeHorizon() = default;
    explicit TEnveloppeHorizon(const THorizon& Horizon);

    bool Vide() const { return azimuts_.empty(); }
    std::size_t Points() const { return azimuts_.size(); }
    double Azimut(std::size_t i) const { return azimuts_[i]; }
    double Bas() const { return bas_; }      // the lowest point, -90 when empty
    double Haut() const { return haut_; }    // the highest point, -90 when empty
    double Pente() const { return pente_; }  // the steepest segment, degrees a degree of azimuth

    // Extremes(debut, largeur): the profile's lowest and highest altitudes
    // over the azimuths from debut to debut + largeur degrees.
    //   takes   debut, any finite azimuth in degrees (from the north
    //           through the east); largeur >= 0, degrees, eastward
    //   gives   {lowest, highest}: the arc's ends interpolated and every
    //           vertex within, in a few steps whatever the number of
    //           points; the whole profile from 360°
    //   edge    {-90, -90} for an empty profile
    std::pair<double, double> Extremes(double Debut, double Largeur) const;

    // Droit(debut, largeur): whether the profile is one straight line over
    // the azimuths from debut to debut + largeur degrees (takes as
    // Extremes): every vertex there, its ends included, between two
    // segments of one slope (to Coude degrees a degree of azimuth), as the
    // points a straight stretch of horizon was sampled at are.
    //   edge    true for a profile of fewer than two points; false from 360°
    //           unless every vertex is straight
    bool Droit(double Debut, double Largeur) const;
    static constexpr double Coude = 1e-9;
    // Whether the profile bends at every vertex (as a jagged one does):
    // Droit is then false over any arc that holds a vertex.
    bool CoudePartout() const { return coudePartout_; }

    // Hauteur(azimut): THorizon::Hauteur, the same number, the vertices
    // around found from the grid below.
    double Hauteur(double Azimut) const;

    // Premier(azimut): the index of the first vertex at or after the
    // azimuth (any finite value, reduced to [0, 360)); Points() when none.
    std::size_t Premier(double Azimut) const;

private:
    // The extremes of the vertices i to j (i <= j < n).
    std::pair<double, double> Entre(std::size_t i, std::size_t j) const;
    // The first vertex after (apres) or at or after an azimuth in [0, 360).
    std::size_t Chercher(double a, bool apres) const;
    // The profile at an azimuth in [0, 360) whose next vertex (Chercher's,
    // apres) is known; at least two points.
    double Interpoler(double a, std::size_t suivant) const;

    THorizon horizon_;
    std::vector<double> azimuts_;
    // grille_[k]: the first vertex at or after k * 360 / grille_.size()
    // degrees, so that a vertex is found in a few steps from there.
    std::vector<std::size_t> grille_;
    // table_[k][i]: the extremes of the 2^k vertices from i.
    std::vector<std::vector<std::pair<double, double>>> table_;
    // coudes_[k][i]: the largest change of slope at the 2^k vertices from i.
    std::vector<std::vector<double>> coudes_;
    double bas_ = -90, haut_ = -90, pente_ = 0;
    bool coudePartout_ = false;
};

// The outcome of reading a profile: the profile, or the first line (1 for
// the settings key, which is one line) that could not be read and why.
struct TLectureHorizon {
    THorizon Horizon;
    int LigneFautive = 0;  // 0 when read
    std::string Raison;    // French, UTF-8; "" when read
    bool Lu() const { return LigneFautive == 0; }
};

// LireCleHorizon(texte): the settings key's value, "azimut:altitude" pairs
// separated by blanks, decimals with a point. An empty text is an empty
// profile. Refused: a pair without its colon, a number that is not one, an
// azimuth outside [0, 360) or an altitude outside [-90, 90], an azimuth
// given twice. The pairs may come in any order; they are sorted.
TLectureHorizon LireCleHorizon(std::string_view Texte);

// EcrireCleHorizon(horizon): the key's value, numbers in their shortest
// exact form ("0:10 90:5 182.5:20.25"), so that reading it back gives the
// same profile and writing it again the same text.
std::string EcrireCleHorizon(const THorizon& Horizon);

// LireFichierHorizon(texte): a horizon file, one "azimuth altitude" pair a
// line, the two numbers separated by blanks, a comma or a semicolon
// (decimals with a point; with a semicolon or blanks a decimal comma is
// read as a point); "#" starts a comment; blank lines are skipped. Lines
// end with LF, CR LF or CR. Refused as LireCleHorizon refuses, with the
// line's number; a file with no pair at all is refused at line 1.
TLectureHorizon LireFichierHorizon(std::string_view Texte);

} // namespace astro
