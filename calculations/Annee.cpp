/*
 * Turns the minutes per night that an object spends above a minimum altitude over one year into
 * monthly totals, means, a choice of best months and a French sentence naming them. A calculation
 * first checks the object and the altitude, then takes the star's direction once from the site's
 * year, gets one figure per night and sums these by calendar month. What depends only on site,
 * legal time and year is kept in a single slot shared under a mutex, so that changing object or
 * altitude does not rebuild it. Refusals come back as text in the result, with the year left
 * unfilled.
 */
#include "calculations/Annee.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace calculs::annee {

namespace {

constexpr double Degre = std::numbers::pi / 180;

// The literal for the last month is cut after its accent because a hexadecimal escape takes every
// hex digit that follows, and "c" is one.
constexpr const char* Mois[12] = {"janvier", "f\xC3\xA9vrier", "mars", "avril", "mai", "juin", "juillet",
                                  "ao\xC3\xBBt", "septembre", "octobre", "novembre", ("d\xC3\xA9" "cembre")};

// A run of months, from its first to its last (both 0 to 11, the last
// possibly before the first when it passes the new year).
std::string Suite(int premier, int dernier)
{
    if (premier == dernier)
        return Mois[premier];
    // The modulo makes December and January neighbours: 11 and 0 give "et", 10 and 1 give "à".
    const bool deux = (premier + 1) % 12 == dernier;
    return std::string(Mois[premier]) + (deux ? " et " : " \xC3\xA0 ") + Mois[dernier];
}

// The last site's year the window asked for, with what it was made from.
struct TDernierSite {
    astro::TSiteNuit site;
    astro::THeureLegale heure;
    int annee = 0;
    std::shared_ptr<const TAnneeDuSite> anneeDuSite;

    // False while the slot is empty. The comparison is exact, so the slightest change in a field
    // rebuilds the year.
    bool Pour(const astro::TSiteNuit& s, const astro::THeureLegale& h, int a) const
    {
        return anneeDuSite && a == annee && s.Latitude == site.Latitude && s.Longitude == site.Longitude
               && s.Altitude == site.Altitude && s.Horizon == site.Horizon && h.DecalageHeures == heure.DecalageHeures
               && h.Fuseau == heure.Fuseau;
    }
};

// The lock is held during the construction too, so a second caller waits rather than building the
// same year again. The shared pointer keeps a replaced year alive for whoever still uses it.
std::shared_ptr<const TAnneeDuSite> AnneeDuSite(const astro::TSiteNuit& site, const astro::THeureLegale& heure,
                                                int annee)
{
    static std::mutex verrou;
    static TDernierSite dernier;
    const std::lock_guard garde(verrou);
    if (!dernier.Pour(site, heure, annee))
        dernier = {site, heure, annee, std::make_shared<const TAnneeDuSite>(site, heure, annee)};
    return dernier.anneeDuSite;
}

// Why an object's year is not computed, empty when it is.
std::string Refus(const astro::TObjet& objet, double minimum)
{
    if (objet.Corps != astro::TCorps::Aucun || std::isnan(objet.AscDroite))
        return "Un astre du Syst\xC3\xA8me solaire se d\xC3\xA9place au fil de l'ann\xC3\xA9" "e : la visibilit\xC3\xA9"
               " dans l'ann\xC3\xA9" "e n'est calcul\xC3\xA9" "e que pour les \xC3\xA9toiles et les objets du ciel "
               "profond";
    // Written as a negated range so that NaN is refused as well.
    if (!(minimum >= 0 && minimum <= 90))
        return "Hauteur incorrecte : de 0 \xC3\xA0 90\xC2\xB0";
    return {};
}

} // namespace

// Takes months from 1 to 12, unchecked. By the Gregorian rule February has 29 days in 2000 but 28
// in 1900.
int JoursDuMois(int annee, int mois)
{
    constexpr int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return mois == 2 && bissextile ? 29 : jours[mois - 1];
}

// The precession is set for one date near the middle of the year, and that one serves every night.
TAnneeDuSite::TAnneeDuSite(const astro::TSiteNuit& site, const astro::THeureLegale& heure, int annee, bool sansLune)
    : ciel_(site, heure, annee, sansLune),
      precession_(astro::DebutDeNuit(annee, 7, 2, heure), true)
{
}

double TAnnee::Maximum() const
{
    return minutes.empty() ? 0 : *std::max_element(minutes.begin(), minutes.end());
}

const char* NomDuMois(int numero)
{
    return Mois[numero - 1];
}

std::string HeuresMinutes(double minutes)
{
    // Rounded before the split into hours and minutes: 119.6 gives "2 h 00", never "1 h 60".
    const long m = std::lround(minutes);
    const long reste = m % 60;
    return std::to_string(m / 60) + " h " + (reste < 10 ? "0" : "") + std::to_string(reste);
}

std::array<bool, 12> MeilleursMois(const std::array<double, 12>& moyennes)
{
    // When the best mean is 0 no month is chosen; without the test below, every month would reach
    // a threshold of 0.
    const double meilleure = *std::max_element(moyennes.begin(), moyennes.end());
    std::array<bool, 12> meilleurs{};
    if (meilleure > 0)
        for (int m = 0; m < 12; ++m)
            meilleurs[std::size_t(m)] = moyennes[std::size_t(m)] >= PartDesMeilleurs * meilleure;
    return meilleurs;
}

std::string MoisDesMeilleurs(const std::array<bool, 12>& meilleurs)
{
    const long nombre = std::count(meilleurs.begin(), meilleurs.end(), true);
    if (nombre == 0)
        return {};
    // Must come before the search for runs: with all twelve months marked, none follows an
    // unmarked one and no run would start.
    if (nombre == 12)
        return "toute l'ann\xC3\xA9" "e";
    // The runs, each from a month after one that is not among the best, so
    // that a run over December and January stays whole; then in the order
    // of their first months.
    std::vector<std::pair<int, int>> suites;
    for (int m = 0; m < 12; ++m) {
        if (!meilleurs[std::size_t(m)] || meilleurs[std::size_t((m + 11) % 12)])
            continue;
        int fin = m;
        // Ends because at least one month is unmarked. With November to January marked, month 0 is
        // skipped since 11 is marked, and the run goes from 10 to 0.
        while (meilleurs[std::size_t((fin + 1) % 12)])
            fin = (fin + 1) % 12;
        suites.emplace_back(m, fin);
    }
    std::string mois;
    for (std::size_t i = 0; i < suites.size(); ++i)
        mois += (i > 0 ? ", " : "") + Suite(suites[i].first, suites[i].second);
    return mois;
}

std::string PhraseDesMeilleursMois(const std::array<bool, 12>& meilleurs)
{
    const long nombre = std::count(meilleurs.begin(), meilleurs.end(), true);
    if (nombre == 0)
        return "Jamais au-dessus de la hauteur minimale en pleine nuit cette ann\xC3\xA9" "e";
    return (nombre == 1 ? "Meilleur mois : " : "Meilleurs mois : ") + MoisDesMeilleurs(meilleurs);
}

TResultatAnnee Calculer(const astro::TObjet& objet, const TAnneeDuSite& anneeDuSite, double minimum)
{
    TResultatAnnee r;
    r.refus = Refus(objet, minimum);
    if (!r.refus.empty())
        return r;
    const astro::TEtoile etoile{objet.AscDroite * Degre, objet.Declinaison * Degre, objet.MuAscDroite,
                                objet.MuDeclinaison};
    double vers[3];
    anneeDuSite.Precession().Direction(etoile, vers);

    const astro::TCielAnnee& ciel = anneeDuSite.Ciel();
    TAnnee& a = r.annee;
    a.annee = ciel.Annee();
    a.minutes = astro::VisibiliteDansLAnnee(ciel, astro::PlaceFixe(vers), minimum);
    // Runs on through the year without restarting each month, so the nights must be in calendar
    // order from 1 January.
    std::size_t nuit = 0;
    for (int m = 0; m < 12; ++m) {
        const std::size_t i = std::size_t(m);
        a.nuits[i] = JoursDuMois(a.annee, m + 1);
        for (int j = 0; j < a.nuits[i] && nuit < a.minutes.size(); ++j)
            a.totaux[i] += a.minutes[nuit++];
        // Divides by the length of the month, so nights with no visibility lower the mean.
        a.moyennes[i] = a.totaux[i] / a.nuits[i];
    }
    a.meilleurs = MeilleursMois(a.moyennes);
    a.phrase = PhraseDesMeilleursMois(a.meilleurs);
    a.horizonLocal = !ciel.Site().Horizon.Vide();
    // With a local horizon, the altitude alone may not explain a year of zeros, so the sentence
    // names both.
    if (a.horizonLocal && a.Maximum() == 0)
        a.phrase = "Jamais au-dessus de la hauteur minimale et de l'horizon local en pleine nuit cette ann\xC3\xA9" "e";
    return r;
}

TResultatAnnee Calculer(const astro::TObjet& objet, const astro::TSiteNuit& site, const astro::THeureLegale& heure,
                        int annee, double minimum)
{
    TResultatAnnee r;
    r.refus = Refus(objet, minimum);
    // Checked before the site's year is built, and only if the object and altitude were accepted,
    // so their message comes first.
    if (r.refus.empty() && (annee < 1000 || annee > 3000))
        r.refus = "Ann\xC3\xA9" "e incorrecte : de 1000 \xC3\xA0 3000";
    if (!r.refus.empty())
        return r;
    // The temporary pointer lasts until the call returns, so the year stays valid even if another
    // thread replaces the slot meanwhile.
    return Calculer(objet, *AnneeDuSite(site, heure, annee), minimum);
}

std::vector<std::string> LignesDesMois(const TAnnee& annee)
{
    std::vector<std::string> lignes;
    for (int m = 0; m < 12; ++m) {
        const std::size_t i = std::size_t(m);
        lignes.push_back(std::string(Mois[i]) + " : " + HeuresMinutes(annee.totaux[i]) + " en tout, "
                         + HeuresMinutes(annee.moyennes[i]) + " par nuit en moyenne");
    }
    return lignes;
}

} // namespace calculs::annee
