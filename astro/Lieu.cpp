#include "astro/Lieu.h"

#include "astro/Lecture.h"

#include <cmath>

namespace astro {

namespace {

// An angle text: a sign at position 1, degrees of `largeurDegres` digits
// from position 2, a separator that is not read, then two minute digits.
struct FormatAngle {
    int largeurDegres;
    Etendu limite; // accepted range in degrees: -limite to +limite
};

constexpr FormatAngle FormatLatitude{2, 90};
constexpr FormatAngle FormatLongitude{3, 180};

// Reads one angle text into radians. Returns false when it is refused.
bool LireAngle(const std::string& texte, const FormatAngle& format, bool verifier, Reel& angle)
{
    if (texte.empty() || (texte[0] != '+' && texte[0] != '-'))
        return false;
    const Etendu s = texte[0] == '-' ? -1 : 1;
    const int positionMinutes = 2 + format.largeurDegres + 1;
    const std::string texteDegres = Copie(texte, 2, format.largeurDegres);
    const std::string texteMinutes = Copie(texte, positionMinutes, 2);
    std::int16_t D = 0;
    std::int16_t M = 0;
    const bool degresEntiers = LireEntier(texteDegres, D); // D is 0 when refused
    const bool minutesEntieres = LireEntier(texteMinutes, M);
    if (verifier && (!degresEntiers || !minutesEntieres || M > 59))
        return false;
    const Reel degres = s * (D + M / 60.0L);
    if (degres > format.limite || degres < -format.limite)
        return false;
    angle = degres * Pi / 180;
    return true;
}

} // namespace

ChampLieu LireCoordLieu(const std::string& LatTexte, const std::string& LonTexte, bool Verifier,
                        Reel& Latitude, Reel& Longitude)
{
    if (!LireAngle(LatTexte, FormatLatitude, Verifier, Latitude))
        return ChampLieu::Latitude;
    if (!LireAngle(LonTexte, FormatLongitude, Verifier, Longitude))
        return ChampLieu::Longitude;
    return ChampLieu::Aucun;
}

bool LireZone(const std::string& texte, std::int16_t& zone)
{
    Etendu z = 0;
    if (!LireReel(texte, z) || z < -12 || z > 12 || z != std::trunc(z))
        return false;
    zone = static_cast<std::int16_t>(z);
    return true;
}

} // namespace astro
