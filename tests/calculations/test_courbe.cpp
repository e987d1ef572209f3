// The night curve: the hard skies (circumpolar, never rising, midnight Sun,
// polar night), its marks against the local coordinates calculation's own
// event times, the date change at midnight, summer hour, and the refusals.
#include "calculations/Coordonnees.h"
#include "calculations/Courbe.h"

#include "astro/Calendrier.h"
#include "astro/Lieu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace c = calculs::courbe;
using c::Ciel;
using c::Evenement;

// Longitude counts positive westwards but the zone counts positive eastwards, so the signs are
// opposed: Paris is -002:20 with zone 1, and +074:00 goes with zone -5.
struct Site {
    const char* latitude;
    const char* longitude;
    std::int16_t zone;
};

astro::TLieu Lieu(const Site& s)
{
    astro::TLieu lieu;
    // The check is an EXPECT because ASSERT macros need a function returning void. A mistyped site
    // is reported here, but the calculation still runs on it.
    EXPECT_EQ(astro::LireCoordLieu(s.latitude, s.longitude, true, lieu.Latitude, lieu.Longitude), astro::ChampLieu::Aucun);
    lieu.Zone = s.zone;
    return lieu;
}

// What a row expects of one mark; its height is checked apart in the test. The calculation's own
// calculs::Marque is another type, hence its full name further down.
struct Marque {
    Evenement evenement;
    std::string texte;
};

struct Cas {
    const char* nom;
    calculs::TTextes entrees;  // date, time, RA h, RA m, dec d, dec m, minimum
    Site site;
    // Hours added to the site's zone: zone 1 with 1 here gives the TU+2 of the summer row's axis.
    int heureEte;
    std::vector<Marque> marques;
    std::vector<Ciel> bandes;
    // The remark stays empty for a star that both rises and sets in the window.
    std::string remarque, plan, axe;
};

// Paris, NuitComplete and AxeHiver are copied into Table during static initialisation, which
// follows the order of definition within a file. They must stay above it, or the rows would copy
// objects not yet built.
const Site Paris{"+48:50", "-002:20", 1};
// The Sun sinks through each twilight and climbs back, so the list reads the same both ways. At
// Paris in June it only gets 90 - 48.83 - 23.44 = 17.7 degrees down, short of 18, so that row has
// no Nuit and a single Astronomique.
const std::vector<Ciel> NuitComplete = {Ciel::Jour,         Ciel::Civil, Ciel::Nautique, Ciel::Astronomique,
                                        Ciel::Nuit,         Ciel::Astronomique, Ciel::Nautique, Ciel::Civil,
                                        Ciel::Jour};
// The sites here name no zone: the axis says so.
const std::string AxeHiver = "heure l\xE9gale (TU+1, lieu sans fuseau horaire)";

// Expected texts are in the single-byte Windows code page, where \x96 is the dash and \xB0 the
// degree sign. Marks are listed in time order from noon, so a set can precede a rise. The first
// two rows share a star that culminates at 90 - 48.83 - 16.72 = 24.4 degrees: above a minimum of
// 20, never at 30. The 20 degree span, 23:00 to 02:40, is centred on the 00:50 transit; the
// circumpolar star never drops below 38.8, so there the dark night itself sets both limits.
const Cas Table[] = {
    {"Sirius from Paris: the transit after midnight, the set of the next UT day",
     {"01-01-1998", "00:00", "06", "45.0", "-16", "43", "20"}, Paris, 0,
     {{Evenement::Lever, "20:07"}, {Evenement::Passage, "00:50"}, {Evenement::Coucher, "05:33"}},
     NuitComplete, "", "Au-dessus de 20\xB0 en nuit noire : 23:00 \x96 02:40 (3 h 40)", AxeHiver},
    {"Sirius never at 30 degrees from Paris", {"01-01-1998", "00:00", "06", "45.0", "-16", "43", "30"}, Paris, 0,
     {{Evenement::Lever, "20:07"}, {Evenement::Passage, "00:50"}, {Evenement::Coucher, "05:33"}},
     NuitComplete, "", "Jamais au-dessus de 30\xB0 en nuit noire", AxeHiver},
    {"circumpolar: only its transit, above the horizon all night",
     {"01-01-1998", "00:00", "06", "45.0", "+80", "00", "30"}, Paris, 0, {{Evenement::Passage, "00:50"}},
     NuitComplete, "L'astre ne se couche pas", "Au-dessus de 30\xB0 en nuit noire : 19:00 \x96 06:49 (11 h 49)",
     AxeHiver},
    {"never rises", {"01-01-1998", "00:00", "06", "45.0", "-60", "00", "30"}, Paris, 0,
     {{Evenement::Passage, "00:50"}}, NuitComplete, "L'astre ne se l\xE8ve pas",
     "Jamais au-dessus de 30\xB0 en nuit noire", AxeHiver},
    {"summer hour: every time an hour later, the axis says so",
     {"21-06-2025", "00:00", "18", "36.9", "+38", "47", "30"}, Paris, 1,
     {{Evenement::Coucher, "13:07"}, {Evenement::Lever, "15:48"}, {Evenement::Passage, "02:26"}},
     {Ciel::Jour, Ciel::Civil, Ciel::Nautique, Ciel::Astronomique, Ciel::Nautique, Ciel::Civil, Ciel::Jour}, "",
     "Pas de nuit noire : le Soleil ne descend pas \xE0 18\xB0 sous l'horizon",
     "heure l\xE9gale (TU+2, lieu sans fuseau horaire)"},
    {"midnight Sun: no twilight band", {"21-06-2025", "00:00", "06", "45.0", "+40", "00", "30"},
     {"+70:00", "-020:00", 1}, 0, {{Evenement::Passage, "12:25"}}, {Ciel::Jour}, "L'astre ne se couche pas",
     "Pas de nuit noire : le Soleil ne descend pas \xE0 18\xB0 sous l'horizon", AxeHiver},
    {"polar night: no day, no civil twilight", {"21-12-2025", "00:00", "06", "45.0", "+40", "00", "30"},
     {"+78:00", "-015:00", 1}, 0, {{Evenement::Passage, "00:42"}},
     {Ciel::Nautique, Ciel::Astronomique, Ciel::Nuit, Ciel::Astronomique, Ciel::Nautique},
     "L'astre ne se couche pas", "Au-dessus de 30\xB0 en nuit noire : 16:19 \x96 07:38 (15 h 19)", AxeHiver},
    {"south pole in June: night all along, UT behind", {"21-06-2025", "00:00", "18", "36.9", "-90", "00", "30"},
     {"-90:00", "+180:00", -12}, 0, {{Evenement::Passage, "00:33"}}, {Ciel::Nuit}, "L'astre ne se couche pas",
     "Au-dessus de 30\xB0 en nuit noire : 12:00 \x96 12:00 (24 h 00)",
     "heure l\xE9gale (TU-12, lieu sans fuseau horaire)"},
};

TEST(Courbe, CielsDifficiles)
{
    for (const Cas& cas : Table) {
        SCOPED_TRACE(cas.nom);
        const c::TResultatCourbe r = c::Calculer(cas.entrees, Lieu(cas.site), cas.heureEte);
        ASSERT_FALSE(r.refus);
        const c::TCourbe& courbe = r.courbe;
        // From noon to noon there are 1440 minutes: 288 steps of 5 minutes, plus the starting
        // point.
        ASSERT_EQ(courbe.points.size(), 289u);
        EXPECT_EQ(courbe.points.front().heure, c::Debut);
        EXPECT_EQ(courbe.points.back().heure, c::Fin);
        for (const c::TPoint& p : courbe.points)
            ASSERT_TRUE(std::isfinite(p.astre) && std::isfinite(p.soleil)) << p.heure;
        std::vector<Marque> marques;
        for (const c::TMarque& m : courbe.marques) {
            marques.push_back({m.evenement, m.texte});
            // Rises and sets on the window's horizon, -0.57 degree; each
            // time is rounded to the minute.
            if (m.evenement != Evenement::Passage) {
                // The sky turns 0.25 degree a minute, so rounding by up to half a minute shifts
                // the height by at most about 0.125 degree, within the tolerance.
                EXPECT_NEAR(m.hauteur, -0.573, 0.25) << m.texte;
            }
        }
        ASSERT_EQ(marques.size(), cas.marques.size());
        for (std::size_t k = 0; k < marques.size(); ++k) {
            EXPECT_EQ(marques[k].evenement, cas.marques[k].evenement) << k;
            EXPECT_EQ(marques[k].texte, cas.marques[k].texte) << k;
        }
        std::vector<Ciel> bandes;
        // Carries the end of the previous band. Each band must start exactly there and have some
        // width, and the last must stop at Fin, so the bands cover the window with no gap, overlap
        // or empty band.
        double fin = c::Debut;
        for (const c::TBande& b : courbe.bandes) {
            bandes.push_back(b.ciel);
            EXPECT_EQ(b.debut, fin);
            EXPECT_LT(b.debut, b.fin);
            fin = b.fin;
        }
        EXPECT_EQ(fin, c::Fin);
        EXPECT_EQ(bandes, cas.bandes);
        EXPECT_EQ(courbe.remarque, cas.remarque);
        EXPECT_EQ(courbe.plan, cas.plan);
        EXPECT_EQ(courbe.axe, cas.axe);
    }
}

// The window's event line of a UT day, as (event, UT minutes) pairs.
std::vector<std::pair<Evenement, int>> EvenementsDuJour(const calculs::TResultat& r)
{
    namespace co = calculs::coordonnees;
    // Two parallel texts of six slots, each five characters wide plus a separator: slot k starts
    // at 6 * k in both, so a label and its time share the same offset.
    const std::string libelles = r.Texte(co::Libelles), heures = r.Texte(co::Heures);
    std::vector<std::pair<Evenement, int>> e;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string libelle = libelles.substr(6 * k, 5), heure = heures.substr(6 * k, 5);
        // Asterisks fill a slot without an event; they must be skipped before stoi, which would
        // throw on them.
        if (heure == "*****")
            continue;
        // For example 20:07 gives 20 * 60 + 7 = 1207 minutes.
        const int minutes = std::stoi(heure.substr(0, 2)) * 60 + std::stoi(heure.substr(3, 2));
        // The label is compared with its padding, "Cou. " being five characters with the space.
        // Whatever is neither a rise nor a set counts as a transit.
        e.push_back({libelle == "Lever" ? Evenement::Lever
                     : libelle == "Cou. " ? Evenement::Coucher
                                          : Evenement::Passage,
                     minutes});
    }
    return e;
}

TEST(Courbe, MarquesAuxHeuresDeLaFenetre)
{
    const struct {
        calculs::TTextes etoile;  // RA h, RA m, dec d, dec m
        const char* date;
        Site site;
        int heureEte;
    } table[] = {
        {{"06", "45.0", "-16", "43"}, "01-01-1998", Paris, 0},
        {{"18", "36.9", "+38", "47"}, "21-06-2025", Paris, 1},
        {{"05", "55.2", "+07", "24"}, "29-02-2024", {"-33:52", "-151:12", 10}, 1},
        {{"14", "15.7", "+19", "11"}, "31-12-1999", {"+40:43", "+074:00", -5}, 0},
        {{"00", "00.0", "+00", "00"}, "15-03-2010", {"+00:00", "+000:00", 0}, 0},
        // Civil noon of the date falls on the UT day before.
        {{"12", "26.6", "-63", "06"}, "01-01-2025", {"-36:51", "-174:46", 12}, 1},
        // Civil noon of the next day falls on the UT day after.
        {{"05", "14.5", "-08", "12"}, "10-11-2023", {"-14:16", "+170:42", -11}, 0},
    };
    for (const auto& cas : table) {
        SCOPED_TRACE(cas.date);
        const astro::TLieu lieu = Lieu(cas.site);
        // Same field order as the curve's inputs: date, time, the four star fields, then the
        // minimum last.
        calculs::TTextes entrees{cas.date, "12:00"};
        entrees.insert(entrees.end(), cas.etoile.begin(), cas.etoile.end());
        entrees.push_back("30");
        const c::TResultatCourbe r = c::Calculer(entrees, lieu, cas.heureEte);
        ASSERT_FALSE(r.refus);
        calculs::coordonnees::Etoile etoile;
        ASSERT_FALSE(calculs::coordonnees::LireEtoile(entrees, etoile));

        // The window's own times on the UT days around the date, moved to
        // civil time, those from 12:00 to 12:00 the next day.
        std::vector<std::pair<Evenement, double>> attendues;
        const int decalage = cas.site.zone + cas.heureEte;
        astro::Reel JJ;
        double T;
        astro::JourJulien(std::int16_t(std::stoi(std::string(cas.date).substr(6, 4))),
                          std::int16_t(std::stoi(std::string(cas.date).substr(3, 2))),
                          std::int16_t(std::stoi(std::string(cas.date).substr(0, 2))), 0, JJ, T);
        // Three UT days are enough for these offsets, which run from -11 to +13 hours: the civil
        // window then starts at 23:00 UT the day before at the earliest and ends at 23:00 UT the
        // day after at the latest.
        for (int jour = -1; jour <= 1; ++jour) {
            // The window's calculation takes the same fields without the minimum, hence the last
            // one dropped.
            calculs::TTextes e(entrees.begin(), entrees.end() - 1);
            // Going through the Julian day carries the date over month and year ends: the day
            // before 01-01-1998 is 31-12-1997.
            e[0] = astro::DateCalendaire(astro::Etendu(JJ) + jour).TexteDate;
            for (const auto& [evenement, minutes] :
                 EvenementsDuJour(calculs::coordonnees::Calculer(e, lieu))) {
                // Hours counted from civil midnight of the date, beyond 24 on the next day. With
                // an offset of 13, 23:00 UT the day before gives (-1440 + 1380 + 780) / 60 = 12,
                // the very start of the window.
                const double heure = (jour * 1440 + minutes + decalage * 60) / 60.0;
                if (heure >= c::Debut && heure <= c::Fin)
                    attendues.push_back({evenement, heure});
            }
        }
        ASSERT_EQ(r.courbe.marques.size(), attendues.size());
        // Compared by index without sorting: the expected events come by UT day, then by slot, and
        // the curve must give its marks in that same order.
        for (std::size_t k = 0; k < attendues.size(); ++k) {
            EXPECT_EQ(r.courbe.marques[k].evenement, attendues[k].first) << k;
            // Equality to a few units in the last place: the curve's mark must sit on the same
            // whole minute as the window's time, not on a finer unrounded instant.
            EXPECT_DOUBLE_EQ(r.courbe.marques[k].heure, attendues[k].second) << k;
            // The upper transit: 90 degrees less the gap between latitude
            // and declination.
            if (attendues[k].first == Evenement::Passage) {
                // Both angles are in radians. Sirius from Paris: 90 - |48.83 + 16.72| = 24.4
                // degrees. The absolute value serves stars passing on either side of the zenith.
                EXPECT_NEAR(r.courbe.marques[k].hauteur,
                            90 - std::fabs(double(lieu.Latitude) - double(etoile.Declinaison)) * 180 / M_PI, 0.2);
            }
        }
    }
}

TEST(Courbe, RefusDeLaFenetreEtDuMinimum)
{
    const astro::TLieu paris = Lieu(Paris);
    // Valid as it stands; each case below spoils a single field, so the refusal can only come from
    // that one.
    const calculs::TTextes modele = {"01-01-1998", "00:00", "06", "45.0", "-16", "43", "30"};
    const struct {
        int champ;
        // 1900 is no leap year in the Gregorian calendar, and the degrees of declination are
        // refused without their sign.
        const char* texte;
    } table[] = {
        {c::Date, "29-02-1900"}, {c::Heure, "24:00"}, {c::AdH, "24"}, {c::AdM, "x"},
        {c::DecD, "16"},         {c::DecM, "60"},
    };
    for (const auto& cas : table) {
        SCOPED_TRACE(cas.texte);
        calculs::TTextes e = modele;
        e[cas.champ] = cas.texte;
        const c::TResultatCourbe r = c::Calculer(e, paris, 0);
        const calculs::TResultat fenetre =
            calculs::coordonnees::Calculer(calculs::TTextes(e.begin(), e.end() - 1), paris);
        ASSERT_TRUE(r.refus && fenetre.refus);
        // The curve's first six fields are numbered as the window's are, so the field, the marked
        // characters and the message can be compared directly.
        EXPECT_EQ(r.refus->champ, fenetre.refus->champ);
        EXPECT_EQ(r.refus->debut, fenetre.refus->debut);
        EXPECT_EQ(r.refus->longueur, fenetre.refus->longueur);
        EXPECT_EQ(r.refus->message, fenetre.refus->message);
    }
    // The minimum is a whole number of degrees from 0 to 90: a missing value, a decimal or a
    // trailing space is refused.
    for (const char* minimum : {"", "abc", "-1", "91", "30.5", "30 "}) {
        SCOPED_TRACE(minimum);
        calculs::TTextes e = modele;
        e[c::Minimum] = minimum;
        const c::TResultatCourbe r = c::Calculer(e, paris, 0);
        ASSERT_TRUE(r.refus);
        EXPECT_EQ(r.refus->champ, c::Minimum);
        EXPECT_EQ(r.refus->marque, calculs::Marque::Partie);
        EXPECT_EQ(r.refus->debut, 0);
        // The whole text is marked, blanks included: 3 characters for "30 ", none for an empty
        // field.
        EXPECT_EQ(r.refus->longueur, int(std::string(minimum).size()));
        // The literal is cut after \xE9 because the following e is a hexadecimal digit and would
        // be read as part of the escape.
        EXPECT_EQ(r.refus->message, "Donn\xE9" "es incorrectes");
    }
    // Both limits are accepted, and so is a leading space, unlike a trailing one.
    for (const char* minimum : {"0", "90", " 45"}) {
        calculs::TTextes e = modele;
        e[c::Minimum] = minimum;
        EXPECT_FALSE(c::Calculer(e, paris, 0).refus) << minimum;
    }
}

} // namespace
