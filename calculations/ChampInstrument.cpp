#include "calculations/ChampInstrument.h"

#include "astro/Lecture.h"
#include "astro/Optique.h"
#include "astro/TexteNombre.h"
#include "platform/Ansi.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace calculs::champ {

namespace {

// An input's range: above min, at most max (below it, with ouvert); its
// name for the refusal.
struct TBornes {
    const char* nom;
    double min, max;
    bool ouvert = false;
};

constexpr std::array<TBornes, NombreEntrees> Bornes = {{
    {"la focale (mm)", 0, 100000},
    {"le diamètre (mm)", 0, 10000},
    {"le facteur de la Barlow ou du réducteur", 0, 10},
    {"la focale de l'oculaire (mm)", 0, 1000},
    {"le champ apparent de l'oculaire (°)", 0, 179},
    {"la largeur du capteur (mm)", 0, 1000},
    {"la hauteur du capteur (mm)", 0, 1000},
    {"la taille des pixels (µm)", 0, 100},
    {"le seeing (secondes d'arc)", 0, 60},
    {"la déclinaison (°)", -90, 90, true},
}};

constexpr std::array<int, NombreSorties> DecimalesSorties = {1, 3, 2, 3, 3, 2, 2, 2, 1};

// The inputs read: none for an empty text.
using TLues = std::array<std::optional<double>, NombreEntrees>;

std::optional<TRefus> Lire(const TTextes& e, char separateur, TLues& lues)
{
    for (int k = 0; k < NombreEntrees; ++k) {
        std::string texte = astro::OteEspaces(e[k]);
        if (texte.empty()) {
            if (k != Focale) continue;
            return TRefus{k, Marque::Focus, 0, 0, platform::Utf8EnAnsi("Il manque la focale (mm).")};
        }
        for (char& c : texte)
            if (c == separateur) c = '.';
        astro::Etendu x = 0;
        const TBornes& b = Bornes[k];
        const bool lu = astro::LireReel(texte, x) && std::isfinite(static_cast<double>(x));
        if (!lu || !(x > b.min && (b.ouvert ? x < b.max : x <= b.max))) {
            const std::string attendu = b.ouvert ? "comprise entre -90 et +90, exclus"
                                                 : "un nombre de plus de 0 et d'au plus "
                                                       + std::to_string(static_cast<int>(b.max));
            return TRefus{k, Marque::Focus, 0, 0,
                          platform::Utf8EnAnsi(std::string("Donnée refusée : ") + b.nom + " doit être " + attendu
                                               + ".")};
        }
        lues[k] = static_cast<double>(x);
    }
    return std::nullopt;
}

} // namespace

int Decimales(Sortie sortie) { return DecimalesSorties[sortie]; }

TResultat Calculer(const TTextes& e, char separateur)
{
    TLues lu;
    if (auto refus = Lire(e, separateur, lu))
        return TResultat().Refuser(std::move(*refus));
    std::array<std::optional<double>, NombreSorties> r;
    const double F = *lu[Focale] * lu[Facteur].value_or(1);
    const std::optional<double> N = lu[Diametre] ? std::optional(F / *lu[Diametre]) : std::nullopt;
    if (lu[OculaireFocale]) {
        const double G = astro::Grossissement(F, *lu[OculaireFocale]);
        r[Grossissement] = G;
        if (lu[OculaireChamp]) r[ChampReel] = astro::ChampReel(*lu[OculaireChamp], G);
        if (lu[Diametre]) r[Pupille] = astro::Pupille(*lu[Diametre], G);
    }
    if (lu[CapteurLargeur]) r[ChampLargeur] = astro::ChampCapteur(*lu[CapteurLargeur], F);
    if (lu[CapteurHauteur]) r[ChampHauteur] = astro::ChampCapteur(*lu[CapteurHauteur], F);
    if (lu[Pixel]) {
        const double echantillonnage = astro::Echantillonnage(*lu[Pixel], F);
        r[Echantillonnage] = echantillonnage;
        if (lu[Seeing]) r[RapportSeeing] = *lu[Seeing] / echantillonnage;
        if (N) r[PoseMaxNpf] = astro::PoseMaxNpf(*N, *lu[Pixel], F, lu[Declinaison].value_or(0));
    }
    if (N) r[ZoneMiseAuPoint] = astro::ZoneMiseAuPoint(*N);
    TResultat resultat;
    for (int s = 0; s < NombreSorties; ++s)
        resultat.Ecrire(s, r[s] ? astro::TexteFixe(*r[s], 15, DecimalesSorties[s], separateur) : std::string());
    return resultat;
}

} // namespace calculs::champ
