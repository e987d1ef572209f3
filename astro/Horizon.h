// A site's local horizon (trees, houses, a hill): a profile of altitude
// against azimuth, and the two texts it is read from: the settings file's
// key ("0:10 90:5 180:20 270:0") and the horizon files that planetariums
// share (one "azimuth altitude" pair a line).
#pragma once

#include <string>
#include <string_view>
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
