// Ce soir's night and summary: which night opens at an instant (last night
// until its sunrise, then tonight; polar nights and southern sites), the
// Moon's line (waxing or waning, its age against PyEphem's previous new
// Moon) and the line of the night's phenomena.
#include "calculations/Nuit.h"
#include "calculations/PhenomenesDuSoir.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace calculs::nuit;

constexpr double Degre = std::numbers::pi / 180;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

struct TSite {
    const char* nom;
    double latitude, longitude;  // degrees, longitude east
    const char* fuseau;
};
constexpr TSite Paris{"Paris", 48.8333, 2.3333, "Europe/Paris"};
constexpr TSite Tromso{"Tromso", 69.65, 18.96, "Europe/Oslo"};
constexpr TSite Sydney{"Sydney", -33.87, 151.21, "Australia/Sydney"};

TDemande Demande(const TSite& site, int annee, int mois, int jour)
{
    astro::TLieu lieu;
    lieu.Latitude = site.latitude * Degre;
    lieu.Longitude = -site.longitude * Degre;
    lieu.Fuseau = site.fuseau;
    return DemandeDuLieu(annee, mois, jour, lieu, 0);
}

std::string Date(int annee, int mois, int jour)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d-%02d-%04d", jour, mois, annee);
    return texte;
}

// The civil date and time at the site, the evening's date expected. Sunrises
// by PyEphem (the Sun's centre at -0:50, no refraction): Paris 26-12-2026
// 08:43 (TU+1), Sydney 11-07-2026 06:59 (TU+10); Tromsø has none on
// 21-12-2026 (polar night) nor on 21-06-2026 (midnight sun).
TEST(NuitDeLInstant, LaNuitPasseeJusquAuLeverPuisCeSoir)
{
    const struct {
        const TSite& site;
        int annee, mois, jour, heure, minute;
        const char* soir;
    } cas[] = {
        {Paris, 2026, 12, 26, 3, 0, "25-12-2026"},
        {Paris, 2026, 12, 26, 8, 30, "25-12-2026"},
        {Paris, 2026, 12, 26, 9, 0, "26-12-2026"},
        {Paris, 2026, 12, 26, 11, 59, "26-12-2026"},
        {Paris, 2026, 12, 26, 12, 30, "26-12-2026"},
        {Paris, 2026, 12, 26, 23, 30, "26-12-2026"},
        {Paris, 2027, 1, 1, 0, 30, "31-12-2026"},
        // The night summer time ends: 03:00 after the change, then past
        // the sunrise (07:26 TU+1).
        {Paris, 2026, 10, 25, 3, 0, "24-10-2026"},
        {Paris, 2026, 10, 25, 9, 0, "25-10-2026"},
        {Tromso, 2026, 12, 22, 11, 0, "21-12-2026"},
        {Tromso, 2026, 12, 22, 13, 0, "22-12-2026"},
        {Tromso, 2026, 6, 22, 9, 0, "21-06-2026"},
        {Sydney, 2026, 7, 11, 6, 45, "10-07-2026"},
        {Sydney, 2026, 7, 11, 7, 15, "11-07-2026"},
    };
    for (const auto& c : cas) {
        const TDemande d = Demande(c.site, c.annee, c.mois, c.jour);
        const double maintenant =
            astro::DebutDeNuit(c.annee, c.mois, c.jour, d.heure) + (c.heure * 60 + c.minute - 720) / 1440.0;
        int annee = 0, mois = 0, jour = 0;
        NuitDeLInstant(maintenant, d.site, d.heure, annee, mois, jour);
        EXPECT_EQ(Date(annee, mois, jour), c.soir)
            << c.site.nom << " " << Date(c.annee, c.mois, c.jour) << " " << c.heure << ":" << c.minute;
    }
}

std::string LigneLune(const TNuit& nuit, const std::vector<TPhenomeneDuSoir>& phenomenes = {})
{
    for (const auto& [legende, texte] : nuit.Resume(phenomenes))
        if (legende == "Lune")
            return texte;
    return "(absent)";
}

// Ages at the middle of the night (00:00 civil time) from PyEphem:
//   /usr/bin/python3 -c "import ephem; d=ephem.Date('2026/12/25 23:00'); print(d - ephem.previous_new_moon(d))"
// 03-03-2026: 14.46 days, yet past the full Moon of 11:38 UT: waning.
TEST(NuitResume, LaLuneCroitOuDecroitEtSonAge)
{
    const struct {
        const TSite& site;
        int annee, mois, jour;
        const char* fin;  // the end of the Moon's line
    } cas[] = {
        {Paris, 2026, 12, 25, "d\xC3\xA9" "croissante, \xC3\xA2g\xC3\xA9" "e de 16,9 jours, \xC3\xA9" "clair\xC3\xA9" "e \xC3\xA0 95 %"},
        {Paris, 2027, 1, 8, ", croissante, \xC3\xA2g\xC3\xA9" "e de 1,1 jour, \xC3\xA9" "clair\xC3\xA9" "e \xC3\xA0 1 %"},
        {Paris, 2027, 1, 16, ", croissante, \xC3\xA2g\xC3\xA9" "e de 9,1 jours, "},
        {Paris, 2026, 3, 3, ", d\xC3\xA9" "croissante, \xC3\xA2g\xC3\xA9" "e de 14,5 jours, "},
        {Sydney, 2026, 7, 10, ", d\xC3\xA9" "croissante, \xC3\xA2g\xC3\xA9" "e de 25,5 jours, "},
    };
    for (const auto& c : cas) {
        const TNuit nuit(Catalogue(), Demande(c.site, c.annee, c.mois, c.jour));
        const std::string lune = LigneLune(nuit);
        SCOPED_TRACE(lune);
        if (std::string_view(c.fin).ends_with(" %"))
            EXPECT_TRUE(lune.ends_with(c.fin)) << c.site.nom << " " << Date(c.annee, c.mois, c.jour);
        else
            EXPECT_NE(lune.find(c.fin), std::string::npos) << c.site.nom << " " << Date(c.annee, c.mois, c.jour);
    }
    const TNuit noel(Catalogue(), Demande(Paris, 2026, 12, 25));
    EXPECT_EQ(LigneLune(noel), "lever 18:42, coucher 10:48 (26-12-2026), d\xC3\xA9" "croissante, \xC3\xA2g\xC3\xA9"
                               "e de 16,9 jours, \xC3\xA9" "clair\xC3\xA9" "e \xC3\xA0 95 %");
}

// The phenomena's line names each in time order with the summary's times,
// before the note of a site without a zone name; none, no line.
TEST(NuitResume, LesPhenomenesDeLaNuit)
{
    const TDemande d = Demande(Paris, 2026, 12, 25);
    const TNuit nuit(Catalogue(), d);
    const double minuit = nuit.Ciel().Debut() + 0.5;  // 00:00 TU+1, 26-12-2026
    const std::vector<TPhenomeneDuSoir> phenomenes = {
        {minuit + 1.5 / 24, "Dernier quartier"},
        {minuit - 2 / 24.0, "Rapprochement (Lune \xE2\x80\x93 R\xC3\xA9gulus)"},
    };
    const auto resume = nuit.Resume(phenomenes);
    ASSERT_EQ(resume.size(), nuit.Resume().size() + 1);
    EXPECT_EQ(resume.back(), std::pair(std::string("Ph\xC3\xA9" "nom\xC3\xA8" "nes"),
                                       std::string("Rapprochement (Lune \xE2\x80\x93 R\xC3\xA9gulus) \xC3\xA0 22:00 ; "
                                                   "Dernier quartier \xC3\xA0 01:30 (26-12-2026)")));
    for (const auto& [legende, texte] : nuit.Resume())
        EXPECT_NE(legende, "Ph\xC3\xA9" "nom\xC3\xA8" "nes");

    TDemande fixe = d;
    fixe.heure = astro::THeureLegale(1);
    const auto note = TNuit(Catalogue(), fixe).Resume(phenomenes);
    ASSERT_GE(note.size(), 2u);
    EXPECT_EQ(note.back().first, "Heure l\xC3\xA9gale");
    EXPECT_EQ(note[note.size() - 2].first, "Ph\xC3\xA9" "nom\xC3\xA8" "nes");
}

// A calendar's row as the summary names it: the kind's caption, its bodies
// in brackets unless the caption says them.
TEST(PhenomeneDuSoir, LeLibelleEtSesObjets)
{
    const struct {
        const char* libelle;
        const char* objets;
        const char* texte;
    } cas[] = {
        {"Pleine lune", "Lune", "Pleine lune"},
        {"Rapprochement", "Lune \xE2\x80\x93 Jupiter", "Rapprochement (Lune \xE2\x80\x93 Jupiter)"},
        {"Opposition", "Mars", "Opposition (Mars)"},
        {"Essaim d'\xC3\xA9toiles filantes", "", "Essaim d'\xC3\xA9toiles filantes"},
    };
    for (const auto& c : cas) {
        calculs::phenomenes::TPhenomene p;
        p.evenement.JJUtc = 2461400.25;
        p.objets = c.objets;
        const TPhenomeneDuSoir soir = PhenomeneDuSoir(p, c.libelle);
        EXPECT_EQ(soir.texte, c.texte);
        EXPECT_EQ(soir.jj, 2461400.25);
    }
}

} // namespace
