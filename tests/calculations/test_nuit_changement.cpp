// The planner on nights in which summer time begins or ends (Paris, Sydney,
// Santiago), on ordinary nights beside them and in a zone without summer
// time (Tokyo): sunset and sunrise against PyEphem, each time of the night
// labelled with the offset Python's zoneinfo gives at that instant, the
// summary's line on the change, and nothing more on an ordinary night.
#include "ReferencesChangement.h"
#include "calculations/Nuit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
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

std::string Resume(const TNuit& nuit, const std::string& legende)
{
    for (const auto& [l, texte] : nuit.Resume())
        if (l == legende)
            return texte;
    return "(absent)";
}

TEST(NuitChangementDHeure, HeuresEtDecalagesCommePyEphemEtZoneinfo)
{
    // "HH:MM", the offset on a night of change, the date when not the evening's.
    const std::regex forme(R"(^(\d\d):(\d\d)( TU[+-]\d+)?( \(\d\d-\d\d-\d{4}\))?$)");
    const std::regex heureMinute(R"(\d\d:\d\d)");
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
            std::smatch m;
            ASSERT_TRUE(std::regex_match(texte, m, forme)) << r.nom << ", " << legende << " : " << texte;
            const int minutes = std::stoi(m[1]) * 60 + std::stoi(m[2]);
            EXPECT_LE(std::abs(std::remainder(minutes - reference.minuteLocale, 1440.0)), 2)
                << r.nom << ", " << legende << " : " << texte;
            EXPECT_EQ(m[3].str(), change ? std::string(" ") + reference.texteDecalage : "")
                << r.nom << ", " << legende << " : " << texte;
        }

        // The rows: the export's times stay "HH:MM"; the window's carry the
        // offset before or after the change.
        const std::vector<TLigne> lignes = nuit.Tableau({});
        ASSERT_FALSE(lignes.empty()) << r.nom;
        for (const TLigne& l : lignes) {
            const std::vector<std::string> exporte = Textes(nuit, l, ','), affiche = Textes(nuit, l, ',', true);
            for (const auto& [colonne, jj] : {std::pair{6, l.passage.Debut}, std::pair{7, l.passage.Fin}}) {
                ASSERT_TRUE(std::regex_match(exporte[colonne], heureMinute)) << exporte[colonne];
                const std::string decalage =
                    !change ? "" : std::string(" ") + (jj < r.changement ? r.coucher : r.lever).texteDecalage;
                EXPECT_EQ(affiche[colonne], exporte[colonne] + decalage) << r.nom << ", " << l.objet->Nom;
            }
        }
    }
}

} // namespace
