/*
 * Works out the exposure time for photographing an object of the sky from the focal length, the
 * aperture and the film speed, and tells whether it can do without tracking. Calculer reads the
 * fields one after the other and stops at the first it must refuse. LireFocale gives the resulting
 * focal length, the object's name gives a luminosity from the table, and EcrirePose picks the form
 * in which the time is shown.
 */
#include "calculations/Poses.h"

#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/Photographie.h"
#include "astro/TexteNombre.h"
#include "calculations/Messages.h"
#include "calculations/Photographie.h"

namespace calculs::poses {

namespace {

using astro::Etendu;
using astro::Reel;

// Some names are split in two literals because a hexadecimal escape takes in every hexadecimal
// digit after it: without the split, the "b" or "d" that follows would join the accented letter's
// code. The position in this list is the index ObjetNomme returns.
const TObjet ListeObjets[] = {
    {"Pleine Lune", 200, 1800},
    {"Lune Gibbeuse", 80, 1800},
    {"Lune PQ ou DQ", 40, 1800},
    {"Lune Croissant", 20, 1800},
    {"Lune Fin Croissant", 10, 1800},
    {"Lumi\xE8re Cendr\xE9" "e", 0.01, 1800},
    {"Lune Eclipse Totale", 0.005, 1800},
    {"Lune Eclipse P\xE9nombre", 0.05, 1800},
    {"Mercure", 60, 8},
    {"V\xE9nus", 2000, 20},
    {"Mars ", 60, 20},
    {"Jupiter", 30, 50},
    {"Saturne", 10, 20},
    {"N\xE9" "buleuse d'Orion", 0.001, 2000},
    {"Autres N\xE9" "buleuses", 0.0001, 1000},
    {"Galaxie M31 Androm\xE8" "de ", 0.00001, 2400},
    {"Soleil avec Filtre d'objectif", 1280, 1800},
};

constexpr float Seconde = 1.0f;
constexpr float Minute = 60.0f;
// Counted in minutes, unlike the two above: it is compared with a time already divided by Minute.
constexpr float CinqMinutes = 5.0f;

// The exposure field shows at most twelve digits, as many as a real holds:
// a fraction or a count of minutes that would round to thirteen digits is
// refused.
constexpr Etendu PlusGrandNombrePose = 999999999999.0L;

// Tests the number to be shown, so secondes must be above zero. The half allows for rounding to a
// whole number: 999999999999.4 still shows twelve digits.
bool PoseAffichable(Reel secondes)
{
    const Reel nombre = secondes < Seconde ? Reel(1 / secondes) : Reel(secondes / Minute);
    return nombre < PlusGrandNombrePose + 0.5L;
}

std::string TexteFraction(Etendu inverse)
{
    return " 1/" + astro::Champ(inverse, 0, 0);
}

std::string SansBlancsFinaux(const std::string& texte)
{
    // For an empty or blank text the search returns npos, and npos + 1 wraps to 0, which gives an
    // empty text.
    return texte.substr(0, texte.find_last_not_of(' ') + 1);
}

TRefus Refus(Entree champ, Marque marque = Marque::Focus)
{
    return {champ, marque, 0, 0, DonneesIncorrectes};
}

// Field `champ`, a number above zero.
std::optional<TRefus> Lire(const TTextes& e, Entree champ, Reel& valeur)
{
    // Zero is refused too, as the eyepiece, the aperture and the film speed are divisors later.
    if (!astro::LireReelStocke(e[champ], valeur) || valeur <= 0)
        return Refus(champ);
    return std::nullopt;
}

// The resulting focal length of the chosen mode; a projection needs the
// film farther from the eyepiece than its focal length.
std::optional<TRefus> LireFocale(bool auFoyer, const TTextes& e, Reel& resultante)
{
    Reel F, barlow, oculaire, distance;
    if (auto refus = Lire(e, Foc, F))
        return refus;
    if (auto refus = Lire(e, Bar, barlow))
        return refus;
    Etendu focale = F * barlow;
    if (!auFoyer) {
        if (auto refus = Lire(e, Ocu, oculaire))
            return refus;
        if (auto refus = Lire(e, Dis, distance))
            return refus;
        // An equal distance would give a focal length of zero, a shorter one a negative one.
        if (distance <= oculaire)
            return Refus(Dis);
        // With F 1000, Barlow 2, eyepiece 10 and distance 110: (110 - 10) * 2000 / 10 = 20000.
        focale = (distance - oculaire) * focale / oculaire;
    }
    resultante = focale;
    // Fields valid one by one can still give a product out of range; no single one is at fault, so
    // the focus is left.
    if (!Positif(resultante))
        return Refus(Foc, Marque::Rien);
    return std::nullopt;
}

// A fraction under one second, whole seconds up to a minute, minutes above.
void EcrirePose(TResultat& r, bool auFoyer, Reel secondes)
{
    // 0.008 s is shown as 1/125; 60 s stays in seconds; 150 s becomes 2.5 minutes, with two
    // decimals, and 600 s becomes 10, with none.
    if (secondes < Seconde) {
        const Reel inverse = 1 / secondes;
        r.Ecrire(Pose, TexteFraction(inverse));
    } else if (secondes <= Minute) {
        r.Ecrire(Pose, astro::Champ(secondes, auFoyer ? 0 : 5, 0));
    } else {
        r.Ecrire(Unite, UniteMinutes);
        const Reel minutes = secondes / Minute;
        r.Ecrire(Pose, astro::Champ(minutes, 4, minutes < CinqMinutes ? 2 : 0));
    }
}

} // namespace

std::span<const TObjet> Objets()
{
    return ListeObjets;
}

std::optional<std::size_t> ObjetNomme(const std::string& nom)
{
    // Trailing blanks are dropped on both sides, so "Mars" finds "Mars "; otherwise the match is
    // exact, case included.
    const std::string cherche = SansBlancsFinaux(nom);
    for (std::size_t i = 0; i < std::size(ListeObjets); ++i)
        if (SansBlancsFinaux(ListeObjets[i].nom) == cherche)
            return i;
    return std::nullopt;
}

TResultat Calculer(bool auFoyer, const TTextes& e, Reel* focale)
{
    TResultat r;
    r.Ecrire(Unite, UniteSecondes);
    Reel resultante;
    if (auto refus = LireFocale(auFoyer, e, resultante))
        return r.Refuser(*refus);
    // Set as soon as the focal length is valid, even if a later field is refused; the caller may
    // pass null.
    if (focale)
        *focale = resultante;
    r.Ecrire(FRes, astro::TexteFixe(resultante, 6, 0));
    Reel ouverture, asa;
    if (auto refus = Lire(e, Ouv, ouverture))
        return r.Refuser(*refus);
    const std::optional<std::size_t> objet = ObjetNomme(e[Objet]);
    if (!objet)
        return r.Refuser(Refus(Objet, Marque::Rien));
    const double luminosite = ListeObjets[*objet].luminosite;
    if (auto refus = Lire(e, Asa, asa))
        return r.Refuser(*refus);
    const Etendu N = resultante / ouverture;
    // Focal length 1000 and aperture 100 give N = 10; for the full Moon (200) at 100 ASA, 100 /
    // 200 / 100 = 0.005 s, shown as 1/200.
    const Reel secondes = ((N * N) / luminosite) / asa;
    if (!Positif(secondes) || !PoseAffichable(secondes))
        return r.Refuser(Refus(Asa, Marque::Rien));
    // A time equal to the limit still counts as possible.
    const bool impossible = secondes > astro::PoseMaxSansSuivi(resultante);
    const char* verdict = impossible ? ImpossibleSansSuivi : PossibleSansSuivi;
    r.Ecrire(Verdict, auFoyer ? std::string(verdict) : Encadre(verdict));
    EcrirePose(r, auFoyer, secondes);
    return r;
}

std::string TextePoseLePlusLarge()
{
    return TexteFraction(PlusGrandNombrePose);
}

} // namespace calculs::poses
