/*
 * Builds the table of a site's observing year, one row for each fixed object worth a night.
 * Tableau filters the catalogue, has annee::Calculer work out each remaining object against the
 * same precomputed site year, condenses the result through Ligne, then sorts the rows; Textes
 * turns a row into cells. MeilleursMois runs the same yearly calculation without the criteria and
 * keeps only a bit mask of months. Rows point to the catalogue's objects, so the catalogue must
 * outlive them.
 */
#include "calculations/Saison.h"

#include "calculations/Objets.h"

#include <algorithm>
#include <array>

namespace calculs::saison {

namespace {

// Same order as the cells Textes pushes: seven for the object and its year, twelve months, then
// three for the best months and nights. A change in one needs the same change in the other.
constexpr std::array<const char*, 22> NomsDesColonnes{
    "objet",  "designation", "type",     "constellation", "magnitude", "taille",    "heures_annee", "janvier",
    "fevrier", "mars",       "avril",    "mai",           "juin",      "juillet",   "aout",         "septembre",
    "octobre", "novembre",   "decembre", "meilleurs_mois", "meilleure_nuit", "nuits_utiles"};

// Holds for 0 to 99 only; beyond that the first character is no longer a digit.
std::string Deux(int n)
{
    return {char('0' + n / 10), char('0' + n % 10)};
}

// The date of night k of a year, its evening's: "JJ-MM-AAAA".
std::string DateDeLaNuit(int annee, int nuit)
{
    // Whole months are taken off until the night falls inside one. In a common year night 59 loses
    // 31, then 28, leaving 0 in month 3: "01-03". In a leap year it stops in February: "29-02".
    int mois = 1;
    while (mois < 12 && nuit >= annee::JoursDuMois(annee, mois))
        nuit -= annee::JoursDuMois(annee, mois++);
    return Deux(nuit + 1) + "-" + Deux(mois) + "-" + std::to_string(annee);
}

// liste must already be sorted by address, as the binary search needs; Tableau does so.
bool Passe(const astro::TObjet& o, const TCriteres& c, const std::vector<const astro::TObjet*>& liste)
{
    if (o.Corps != astro::TCorps::Aucun || std::isnan(o.AscDroite))
        return false;
    const nuit::TGenre genre = nuit::GenreDe(o);
    const bool tousLesGenres = (c.genres & nuit::TousLesGenres) == nuit::TousLesGenres;
    if (!(c.genres & nuit::Bit(genre)) || (genre == nuit::TGenre::Autre && !tousLesGenres))
        return false;
    // The planner's rule: a limit leaves out the objects of unknown magnitude
    // unless they are asked for.
    if (!std::isnan(c.magnitudeMaximale)
        && (std::isnan(o.Magnitude) ? !c.sansMagnitude : o.Magnitude > c.magnitudeMaximale))
        return false;
    // Compares addresses, not names: a copy of a catalogue object in the list would never match.
    return !c.seulementListe || std::binary_search(liste.begin(), liste.end(), &o);
}

} // namespace

TLigne Ligne(const astro::TObjet& objet, annee::TAnnee annee, double dureeMinimale)
{
    TLigne l{&objet, std::move(annee), 0, 0, 0};
    const std::vector<double>& minutes = l.annee.minutes;
    for (const double total : l.annee.totaux)
        l.minutesAnnee += total;
    // To the second: nights of the same stretch, all in darkness, differ
    // only by roundings.
    const auto secondes = [](double m) { return std::lround(m * 60); };
    // max_element keeps the first of equals: 30.001 and 30.004 minutes both round to 1800 s, so
    // the earlier night wins.
    l.meilleureNuit = int(std::max_element(minutes.begin(), minutes.end(),
                                           [&](double a, double b) { return secondes(a) < secondes(b); })
                          - minutes.begin());
    // Without m > 0, a minimum of 0 would count nights when the object has no time at all.
    l.nuitsUtiles = int(std::count_if(minutes.begin(), minutes.end(),
                                      [&](double m) { return m > 0 && m >= dureeMinimale; }));
    return l;
}

std::vector<TLigne> Tableau(const astro::TCatalogue& catalogue, const annee::TAnneeDuSite& anneeDuSite,
                            const TCriteres& criteres)
{
    std::vector<const astro::TObjet*> liste = criteres.liste;
    std::sort(liste.begin(), liste.end());
    std::vector<TLigne> lignes;
    for (const astro::TObjet& o : catalogue.Objets()) {
        if (!Passe(o, criteres, liste))
            continue;
        annee::TResultatAnnee r = annee::Calculer(o, anneeDuSite, criteres.hauteurMinimale);
        // A refusal drops the object without a message, so a minimum altitude refused for each
        // object leaves an empty table.
        if (!r.refus.empty())
            continue;
        TLigne ligne = Ligne(o, std::move(r.annee), criteres.dureeMinimale);
        if (ligne.nuitsUtiles > 0)
            lignes.push_back(std::move(ligne));
    }
    std::sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
        // Compares tenths of an hour, the precision Textes writes: 601 and 602 minutes both give
        // 100, shown as 10.0, and magnitude decides. Comparing rounded integers also keeps the
        // order consistent, which a tolerance would not.
        const long ha = std::lround(a.minutesAnnee / 6), hb = std::lround(b.minutesAnnee / 6);
        if (ha != hb)
            return ha > hb;
        const double ma = a.objet->Magnitude, mb = b.objet->Magnitude;
        // Unknown magnitudes go last. NaN has to be settled before the < below, as it compares
        // false with everything and would break the ordering sort requires.
        if (std::isnan(ma) != std::isnan(mb))
            return !std::isnan(ma);
        if (!std::isnan(ma) && ma != mb)
            return ma < mb;
        return std::string_view(a.objet->Nom) < std::string_view(b.objet->Nom);
    });
    return lignes;
}

std::span<const char* const> Colonnes()
{
    return NomsDesColonnes;
}

std::vector<std::string> Textes(const TLigne& l, char separateur)
{
    const astro::TObjet& o = *l.objet;
    const auto heures = [&](double minutes) { return nuit::Decimal(minutes / 60, 1, separateur); };
    std::vector<std::string> t{std::string(o.Nom),
                               std::string(astro::DesignationPrincipale(o)),
                               std::string(o.Genre),
                               std::string(o.Constellation),
                               std::isnan(o.Magnitude) ? "" : nuit::Decimal(o.Magnitude, 2, separateur),
                               objets::TexteTaille(o.GrandAxe, o.PetitAxe, separateur),
                               heures(l.minutesAnnee)};
    for (const double total : l.annee.totaux)
        t.push_back(heures(total));
    t.push_back(annee::MoisDesMeilleurs(l.annee.meilleurs));
    // With no time on any night the best night is still index 0, which would read as 1 January.
    t.push_back(l.annee.Maximum() > 0 ? DateDeLaNuit(l.annee.annee, l.meilleureNuit) : "");
    t.push_back(std::to_string(l.nuitsUtiles));
    return t;
}

// January, November and December give 1 + 1024 + 2048 = 3073.
TMoisDuMasque Masque(const std::array<bool, 12>& mois)
{
    TMoisDuMasque masque = 0;
    for (std::size_t m = 0; m < mois.size(); ++m)
        masque |= TMoisDuMasque(mois[m] ? 1u << m : 0u);
    return masque;
}

std::string TexteDesMois(TMoisDuMasque masque)
{
    std::array<bool, 12> mois{};
    for (int m = 1; m <= 12; ++m)
        mois[std::size_t(m - 1)] = Contient(masque, m);
    return annee::MoisDesMeilleurs(mois);
}

// The result has its full size from the start, so indexes match the catalogue even after an early
// stop. A 0 may mean no good month, a skipped or refused object, or one not reached.
std::vector<TMoisDuMasque> MeilleursMois(const astro::TCatalogue& catalogue, const annee::TAnneeDuSite& anneeDuSite,
                                         double hauteurMinimale, std::stop_token arret)
{
    const std::span<const astro::TObjet> objets = catalogue.Objets();
    std::vector<TMoisDuMasque> mois(objets.size(), 0);
    for (std::size_t i = 0; i < objets.size() && !arret.stop_requested(); ++i)
        if (objets[i].Corps == astro::TCorps::Aucun && !std::isnan(objets[i].AscDroite)) {
            const annee::TResultatAnnee r = annee::Calculer(objets[i], anneeDuSite, hauteurMinimale);
            if (r.refus.empty())
                mois[i] = Masque(r.annee.meilleurs);
        }
    return mois;
}

} // namespace calculs::saison
