// The planner on nights in which summer time begins or ends (Paris, Sydney,
// Santiago), on ordinary nights beside them and in a zone without summer
// time (Tokyo): sunset and sunrise against PyEphem, each time of the night
// labelled with the offset Python's zoneinfo gives at that instant, the
// summary's line on the change, and nothing more on an ordinary night.
#include "ReferencesChangement.h"
#include "calculations/Nuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace calculs::nuit;

constexpr double Degre = std::numbers::pi / 180;
constexpr double Minute = 1.0 / 1440;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

bool HeureMinute(const std::string& texte)
{
    return texte.size() == 5 && texte[2] == ':'
           && std::all_of(texte.begin(), texte.end(), [](char c) { return c == ':' || (c >= '0' && c <= '9'); });
}

// A summary's time: "HH:MM", then the offset on a night of change (" TU+2"),
// then " (JJ-MM-AAAA)" when not the evening's date; the minutes of the day
// and the offset's text, or -1 when the text has another form.
int Minutes(std::string texte, std::string& decalage)
{
    if (const std::size_t date = texte.find(" ("); date != std::string::npos) {
        if (texte.size() != date + 13 || texte.back() != ')')
            return -1;
        texte.resize(date);
    }
    decalage = texte.substr(std::min<std::size_t>(5, texte.size()));
    if (!HeureMinute(texte.substr(0, 5)) || !(decalage.empty() || decalage.starts_with(" TU")))
        return -1;
    return std::stoi(texte.substr(0, 2)) * 60 + std::stoi(texte.substr(3, 2));
}

std::string Resume(const TNuit& nuit, const std::string& legende)
{
    for (const auto& [l, texte] : nuit.Resume())
        if (l == legende)
            return texte;
    return "(absent)";
}

TEST(NuitChangementDHeure, HeuresEtDecalagesCommePyEphemEtZoneinfo)
{
    for (const references::TNuitChangement& r : references::NuitsChangement) {
        TDemande d;
        d.annee = r.annee;
        d.mois = r.mois;
        d.jour = r.jour;
        d.site = {r.latitude * Degre, -r.longitude * Degre};
        d.heure = astro::THeureLegale(0, r.fuseau);
        const TNuit nuit(Catalogue(), d);
        const bool change = r.changement != 0;
        ASSERT_EQ(!std::isnan(nuit.Changement()), change) << r.nom;
        if (change) {
            EXPECT_NEAR(nuit.Changement(), r.changement, 1.0 / 86400) << r.nom;
            ASSERT_FALSE(nuit.Resume().empty());
            EXPECT_EQ(nuit.Resume().front().first, "Changement d'heure") << r.nom;
            EXPECT_EQ(nuit.Resume().front().second, r.texte) << r.nom;
        } else {
            EXPECT_EQ(Resume(nuit, "Changement d'heure"), "(absent)") << r.nom;
        }

        for (const auto& [legende, jj, reference] :
             {std::tuple{"Coucher du Soleil", nuit.Ciel().CoucherSoleil, r.coucher},
              std::tuple{"Lever du Soleil", nuit.Ciel().LeverSoleil, r.lever}}) {
            EXPECT_NEAR(jj, reference.jj, 2 * Minute) << r.nom << ", " << legende;
            const std::string texte = Resume(nuit, legende);
            std::string decalage;
            const int minutes = Minutes(texte, decalage);
            ASSERT_GE(minutes, 0) << r.nom << ", " << legende << " : " << texte;
            EXPECT_LE(std::abs(std::remainder(minutes - reference.minuteLocale, 1440.0)), 2)
                << r.nom << ", " << legende << " : " << texte;
            EXPECT_EQ(decalage, change ? std::string(" ") + reference.texteDecalage : "")
                << r.nom << ", " << legende << " : " << texte;
        }

        // The rows: the export's times stay "HH:MM"; the window's carry the
        // offset before or after the change.
        const std::vector<TLigne> lignes = nuit.Tableau({});
        ASSERT_FALSE(lignes.empty()) << r.nom;
        for (const TLigne& l : lignes) {
            const std::vector<std::string> exporte = Textes(nuit, l, ','), affiche = Textes(nuit, l, ',', true);
            for (const auto& [colonne, jj] : {std::pair{6, l.passage.Debut}, std::pair{7, l.passage.Fin}}) {
                ASSERT_TRUE(HeureMinute(exporte[colonne])) << exporte[colonne];
                const std::string decalage =
                    !change ? "" : std::string(" ") + (jj < r.changement ? r.coucher : r.lever).texteDecalage;
                EXPECT_EQ(affiche[colonne], exporte[colonne] + decalage) << r.nom << ", " << l.objet->Nom;
            }
        }
    }
}

} // namespace
