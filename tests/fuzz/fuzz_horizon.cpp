// The horizon readers on any bytes, the settings key's and the horizon
// file's. A refusal gives no point and names a line the text has; a profile
// read has its points in increasing azimuth within their ranges, written as
// the key it reads back equal and writes the same text, written as a file
// it reads back equal too, and its altitude in any direction stays within
// its points' range.
#include "Exiger.h"
#include "astro/Horizon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The lines a reader may number: CR LF is one line end.
int Lignes(const std::string& texte)
{
    int lignes = 1;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == '\n' || (texte[i] == '\r' && (i + 1 == texte.size() || texte[i + 1] != '\n')))
            ++lignes;
    return lignes;
}

void Verifier(const astro::TLectureHorizon& lecture, int lignes, const std::string& texte)
{
    if (!lecture.Lu()) {
        EXIGER(lecture.Horizon.Vide());
        EXIGER(lecture.LigneFautive >= 1 && lecture.LigneFautive <= lignes);
        EXIGER(!lecture.Raison.empty());
        return;
    }
    const auto& points = lecture.Horizon.Points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXIGER(points[i].Azimut >= 0 && points[i].Azimut < 360);
        EXIGER(points[i].Hauteur >= -90 && points[i].Hauteur <= 90);
        EXIGER(i == 0 || points[i - 1].Azimut < points[i].Azimut);
    }
    const std::string cle = astro::EcrireCleHorizon(lecture.Horizon);
    const astro::TLectureHorizon relue = astro::LireCleHorizon(cle);
    EXIGER(relue.Lu());
    EXIGER(relue.Horizon == lecture.Horizon);
    EXIGER(astro::EcrireCleHorizon(relue.Horizon) == cle);
    if (!points.empty()) {
        std::string fichier = cle;
        std::replace(fichier.begin(), fichier.end(), ' ', '\n');
        std::replace(fichier.begin(), fichier.end(), ':', ' ');
        const astro::TLectureHorizon enFichier = astro::LireFichierHorizon(fichier);
        EXIGER(enFichier.Lu());
        EXIGER(enFichier.Horizon == lecture.Horizon);
    }

    if (points.empty())
        return;
    const auto extremes = std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) {
        return a.Hauteur < b.Hauteur;
    });
    const double bas = extremes.first->Hauteur, haut = extremes.second->Hauteur;
    const auto dansLesBornes = [&](double azimut) {
        const double h = lecture.Horizon.Hauteur(azimut);
        return h >= bas - 1e-9 && h <= haut + 1e-9;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double a = points[i].Azimut;
        const double suivant = i + 1 < points.size() ? points[i + 1].Azimut : points.front().Azimut + 360;
        EXIGER(lecture.Horizon.Hauteur(a) == points[i].Hauteur);
        EXIGER(dansLesBornes((a + suivant) / 2));
        EXIGER(dansLesBornes(a - 360) && dansLesBornes(a + 720));
    }
    // Directions taken from the input's bytes, whatever they are.
    for (std::size_t i = 0; i + sizeof(double) <= texte.size(); i += sizeof(double)) {
        double azimut;
        std::memcpy(&azimut, texte.data() + i, sizeof azimut);
        if (std::isfinite(azimut) && std::abs(azimut) < 1e12)
            EXIGER(dansLesBornes(azimut));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    Verifier(astro::LireCleHorizon(texte), 1, texte);
    Verifier(astro::LireFichierHorizon(texte), Lignes(texte), texte);
    return 0;
}
