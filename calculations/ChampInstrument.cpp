/*
 * Turns ten input texts into nine formatted optical results. Lire first parses and range-checks
 * each text into an optional number and stops at the first refusal; Calculer then derives each
 * result whose inputs are present and writes the others empty. Bornes and DecimalesSorties are
 * indexed by the Entree and Sortie enumerations, so their rows must keep the enumerations' order.
 */
#include "calculations/ChampInstrument.h"

#include "astro/Lecture.h"
#include "astro/Optique.h"
#include "astro/TexteNombre.h"
#include "platform/Ansi.h"

#include <array>
#include <optional>
#include <string>

namespace calculs::champ {

namespace {

// An input's range, from min to max: a measure outside it is a typing
// error, and it keeps every result within a field's width (no zero, no
// infinity: an f-ratio of at most 10^6, the NPF time at most 10^8 s within
// 0.1° of a pole). Its name and its range in words, for the refusal.
struct TBornes {
    const char* nom;
    double min, max;
    const char* regle;
};

constexpr std::array<TBornes, NombreEntrees> Bornes = {{
    {"la focale (mm)", 1, 100000, "un nombre de 1 à 100 000"},
    {"le diamètre (mm)", 1, 10000, "un nombre de 1 à 10 000"},
    {"le facteur de la Barlow ou du réducteur", 0.1, 10, "un nombre de 0,1 à 10"},
    {"la focale de l'oculaire (mm)", 1, 1000, "un nombre de 1 à 1 000"},
    {"le champ apparent de l'oculaire (°)", 1, 179, "un nombre de 1 à 179"},
    {"la largeur du capteur (mm)", 0.1, 1000, "un nombre de 0,1 à 1 000"},
    {"la hauteur du capteur (mm)", 0.1, 1000, "un nombre de 0,1 à 1 000"},
    {"la taille des pixels (µm)", 0.1, 100, "un nombre de 0,1 à 100"},
    {"le seeing (secondes d'arc)", 0.1, 60, "un nombre de 0,1 à 60"},
    {"la déclinaison (°)", -89.9, 89.9, "un nombre de -89,9 à +89,9"},
}};

constexpr std::array<int, NombreSorties> DecimalesSorties = {1, 3, 2, 3, 3, 2, 2, 2, 1};

// The inputs read: none for an empty text.
using TLues = std::array<std::optional<double>, NombreEntrees>;

std::optional<TRefus> Lire(const TTextes& e, char separateur, TLues& lues)
{
    for (int k = 0; k < NombreEntrees; ++k) {
        std::string texte = astro::OteEspaces(e[k]);
        if (texte.empty()) {
            // Only the focal length is required; another empty input leaves its optional unset,
            // which Calculer reads as absent.
            if (k != Focale) continue;
            return TRefus{k, Marque::Focus, 0, 0, platform::Utf8EnAnsi("Il manque la focale (mm).")};
        }
        // LireReel is given a point whatever the separator: with a comma, "23,5" and "23.5" both
        // read as 23.5.
        for (char& c : texte)
            if (c == separateur) c = '.';
        astro::Etendu x = 0;
        const TBornes& b = Bornes[k];
        // Written as a negated "inside the range" so that a NaN, for which both comparisons are
        // false, is refused too.
        if (!astro::LireReel(texte, x) || !(x >= b.min && x <= b.max))
            return TRefus{k, Marque::Focus, 0, 0,
                          platform::Utf8EnAnsi(std::string("Donnée refusée : ") + b.nom + " doit être " + b.regle + ".")};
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
    // The focal length can be dereferenced because Lire refuses an empty one. F is the effective
    // focal length every later result uses: 1000 mm with a factor of 2 counts as 2000 mm. N is the
    // f-ratio it gives, 1000 / 200 = 5, unset without a diameter.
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
        // Pixels across the seeing disc: 2″ of seeing at 0.5″ per pixel gives 4.
        if (lu[Seeing]) r[RapportSeeing] = *lu[Seeing] / echantillonnage;
        if (N) r[PoseMaxNpf] = astro::PoseMaxNpf(*N, *lu[Pixel], F, lu[Declinaison].value_or(0));
    }
    if (N) r[ZoneMiseAuPoint] = astro::ZoneMiseAuPoint(*N);
    TResultat resultat;
    // Each output is written, absent ones as empty text, so no field is left without a value for
    // this calculation.
    for (int s = 0; s < NombreSorties; ++s)
        resultat.Ecrire(s, r[s] ? astro::TexteFixe(*r[s], 15, DecimalesSorties[s], separateur) : std::string());
    return resultat;
}

} // namespace calculs::champ
