// The night curve of a site that names its time zone: nights in which
// summer time begins or ends at Paris, Sydney and Santiago, a zone without
// summer time. The offsets and the instants of change are those of Python's
// zoneinfo (tests/astro/test_heurelegale.cpp); the star's altitudes and
// event times are checked against the same night drawn in UT.
#include "calculations/Courbe.h"

#include "astro/Lieu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace c = calculs::courbe;

astro::TLieu Lieu(const char* latitude, const char* longitude, const char* fuseau, std::int16_t zone)
{
    astro::TLieu lieu;
    EXPECT_EQ(astro::LireCoordLieu(latitude, longitude, true, lieu.Latitude, lieu.Longitude), astro::ChampLieu::Aucun);
    lieu.Fuseau = fuseau;
    lieu.Zone = zone;
    return lieu;
}

struct Decalage {
    double debut;
    int minutes;
};

struct Cas {
    const char* nom;
    astro::TLieu lieu;
    calculs::TTextes entrees;  // date, time, RA h, RA m, dec d, dec m, minimum
    std::vector<Decalage> decalages;
    double fin;
    std::string axe;
};

// Each star stands high in its site's night, so that it rises, culminates
// or sets on both sides of the change.
const Cas Table[] = {
    {"Paris, last Sunday of March: 02:00 becomes 03:00",
     Lieu("+48:50", "-002:20", "Europe/Paris", 1), {"29-03-2025", "00:00", "10", "08.4", "+11", "58", "20"},
     {{12, 60}, {26, 120}}, 35, "heure l\xE9gale (TU+1 jusqu'\xE0 02:00, puis TU+2)"},
    {"Paris, last Sunday of October: 03:00 becomes 02:00",
     Lieu("+48:50", "-002:20", "Europe/Paris", 1), {"25-10-2025", "00:00", "05", "55.2", "+07", "24", "20"},
     {{12, 120}, {27, 60}}, 37, "heure l\xE9gale (TU+2 jusqu'\xE0 03:00, puis TU+1)"},
    {"Sydney, first Sunday of April: 03:00 becomes 02:00",
     Lieu("-33:52", "-151:12", "Australia/Sydney", 10), {"05-04-2025", "00:00", "12", "26.6", "-63", "06", "20"},
     {{12, 660}, {27, 600}}, 37, "heure l\xE9gale (TU+11 jusqu'\xE0 03:00, puis TU+10)"},
    {"Santiago, first Sunday of April: midnight comes twice",
     Lieu("-33:27", "+070:40", "America/Santiago", -4), {"05-04-2025", "00:00", "06", "24.0", "-52", "42", "20"},
     {{12, -180}, {24, -240}}, 37, "heure l\xE9gale (TU-3 jusqu'\xE0 00:00, puis TU-4)"},
    {"Santiago, first Sunday of September: midnight becomes 01:00",
     Lieu("-33:27", "+070:40", "America/Santiago", -4), {"06-09-2025", "00:00", "18", "24.2", "-34", "23", "20"},
     {{12, -240}, {24, -180}}, 35, "heure l\xE9gale (TU-4 jusqu'\xE0 00:00, puis TU-3)"},
    {"Tokyo keeps one offset", Lieu("+35:41", "-139:46", "Asia/Tokyo", 9),
     {"01-07-2025", "00:00", "18", "36.9", "+38", "47", "20"}, {{12, 540}}, 36, "heure l\xE9gale (TU+9)"},
};

// The same site without a zone, in UT: its curve time is UT from 0 h of the date.
astro::TLieu EnTU(astro::TLieu lieu)
{
    lieu.Fuseau.clear();
    lieu.Zone = 0;
    return lieu;
}

int DecalageA(const Cas& cas, double heureTU)
{
    int minutes = cas.decalages.front().minutes;
    for (const Decalage& d : cas.decalages)
        if (d.debut - cas.decalages.front().minutes / 60.0 <= heureTU)
            minutes = d.minutes;
    return minutes;
}

std::string HeureMinute(int minutes)
{
    minutes = ((minutes % 1440) + 1440) % 1440;
    char texte[8];
    std::snprintf(texte, sizeof texte, "%02d:%02d", minutes / 60, minutes % 60);
    return texte;
}

TEST(CourbeFuseau, NightsOfChangeJumpByTheHourWithBothOffsets)
{
    for (const Cas& cas : Table) {
        SCOPED_TRACE(cas.nom);
        const c::TResultatCourbe r = c::Calculer(cas.entrees, cas.lieu, 1);
        ASSERT_FALSE(r.refus);
        const c::TCourbe& courbe = r.courbe;
        ASSERT_EQ(courbe.decalages.size(), cas.decalages.size());
        for (std::size_t k = 0; k < cas.decalages.size(); ++k) {
            EXPECT_NEAR(courbe.decalages[k].debut, cas.decalages[k].debut, 1e-9);
            EXPECT_EQ(courbe.decalages[k].minutes, cas.decalages[k].minutes);
        }
        EXPECT_DOUBLE_EQ(courbe.fin, cas.fin);
        EXPECT_EQ(courbe.axe, cas.axe);
        // 12:00 to 12:00 civil time, every 5 minutes of real time.
        EXPECT_EQ(courbe.points.size(), std::size_t(std::lround((cas.fin - c::Debut) / c::Pas)) + 1);
        EXPECT_EQ(c::TexteHeureCivile(courbe, courbe.points.front().heure), "12:00");
        EXPECT_EQ(c::TexteHeureCivile(courbe, courbe.points.back().heure), "12:00");
        EXPECT_DOUBLE_EQ(courbe.bandes.back().fin, cas.fin);

        // The same instants drawn in UT: the same altitudes, and each event
        // at its UT time plus the offset then in force.
        const c::TResultatCourbe tu = c::Calculer(cas.entrees, EnTU(cas.lieu), 0);
        ASSERT_FALSE(tu.refus);
        const double debutTU = cas.decalages.front().minutes / 60.0;
        for (const c::TPoint& p : courbe.points) {
            const double heureTU = p.heure - debutTU;
            const long i = std::lround((heureTU - c::Debut) / c::Pas);
            if (i < 0 || i >= long(tu.courbe.points.size()))
                continue;
            EXPECT_NEAR(tu.courbe.points[i].heure, heureTU, 1e-9);
            EXPECT_NEAR(p.astre, tu.courbe.points[i].astre, 1e-9);
            EXPECT_NEAR(p.soleil, tu.courbe.points[i].soleil, 1e-9);
        }
        int comparees = 0;
        for (const c::TMarque& m : tu.courbe.marques) {
            if (m.heure + debutTU < c::Debut || m.heure + debutTU > cas.fin)
                continue;
            const int minutesTU = int(std::lround(m.heure * 60));
            const std::string attendu = HeureMinute(minutesTU + DecalageA(cas, m.heure));
            bool trouvee = false;
            for (const c::TMarque& n : courbe.marques)
                trouvee = trouvee || (n.evenement == m.evenement && n.texte == attendu);
            EXPECT_TRUE(trouvee) << m.texte << " UT, expected at " << attendu;
            ++comparees;
        }
        EXPECT_GT(comparees, 0);
        // And no other event in the hours both curves cover.
        int communes = 0;
        for (const c::TMarque& n : courbe.marques)
            communes += n.heure - debutTU >= c::Debut && n.heure - debutTU <= c::Fin;
        EXPECT_EQ(communes, comparees);
    }
}

// A night without a change, the zone named or not, draws the same curve;
// only the axis of the site without a zone name says so.
TEST(CourbeFuseau, ANamedZoneOutsideAChangeDrawsAsTheFixedZone)
{
    const calculs::TTextes entrees = {"15-01-2025", "00:00", "06", "45.0", "-16", "43", "20"};
    const c::TResultatCourbe fixe = c::Calculer(entrees, Lieu("+48:50", "-002:20", "", 1), 0);
    const c::TResultatCourbe regles = c::Calculer(entrees, Lieu("+48:50", "-002:20", "Europe/Paris", 1), 1);
    ASSERT_FALSE(fixe.refus);
    ASSERT_FALSE(regles.refus);
    EXPECT_EQ(regles.courbe.axe, "heure l\xE9gale (TU+1)");
    EXPECT_EQ(fixe.courbe.axe, "heure l\xE9gale (TU+1, lieu sans fuseau horaire)");
    EXPECT_EQ(regles.courbe.plan, fixe.courbe.plan);
    EXPECT_DOUBLE_EQ(regles.courbe.fin, c::Fin);
    ASSERT_EQ(regles.courbe.points.size(), fixe.courbe.points.size());
    for (std::size_t i = 0; i < fixe.courbe.points.size(); ++i) {
        EXPECT_EQ(regles.courbe.points[i].heure, fixe.courbe.points[i].heure);
        EXPECT_EQ(regles.courbe.points[i].astre, fixe.courbe.points[i].astre);
    }
    ASSERT_EQ(regles.courbe.marques.size(), fixe.courbe.marques.size());
    for (std::size_t i = 0; i < fixe.courbe.marques.size(); ++i)
        EXPECT_EQ(regles.courbe.marques[i].texte, fixe.courbe.marques[i].texte);
}

} // namespace
