// The night summary's Sun at Tromsø in the polar night and under the
// midnight sun, and on ordinary nights beside them, against PyEphem: one
// true sentence when the Sun neither sets nor rises, the sunset and sunrise
// lines otherwise.
#include "ReferencesSoleil.h"
#include "calculations/Nuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace calculs::nuit;
using references::TSoleilNuit;

constexpr double Degre = std::numbers::pi / 180;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

// The minutes of the day of a summary's "HH:MM…", or -1.
int Minutes(const std::string& texte)
{
    if (texte.size() < 5 || texte[2] != ':')
        return -1;
    return std::stoi(texte.substr(0, 2)) * 60 + std::stoi(texte.substr(3, 2));
}

TEST(NuitSoleil, UneSeulePhraseVraieSansCoucherNiLever)
{
    const std::string leve = "le Soleil ne se couche pas", couche = "le Soleil ne se l\xC3\xA8ve pas";
    for (const references::TNuitSoleil& r : references::NuitsSoleil) {
        SCOPED_TRACE(r.nom);
        TDemande d;
        d.annee = r.annee;
        d.mois = r.mois;
        d.jour = r.jour;
        d.site = {r.latitude * Degre, -r.longitude * Degre};
        d.heure.DecalageHeures = r.zone;
        const TNuit nuit(Catalogue(), d);
        std::vector<std::string> soleil, coucher, lever;
        int phrases = 0;
        for (const auto& [legende, texte] : nuit.Resume()) {
            if (legende == "Soleil")
                soleil.push_back(texte);
            else if (legende == "Coucher du Soleil")
                coucher.push_back(texte);
            else if (legende == "Lever du Soleil")
                lever.push_back(texte);
            phrases += texte == leve || texte == couche;
        }
        if (r.soleil == TSoleilNuit::CoucherEtLever) {
            EXPECT_TRUE(soleil.empty());
            EXPECT_EQ(phrases, 0);
            ASSERT_EQ(coucher.size(), 1u);
            ASSERT_EQ(lever.size(), 1u);
            for (const auto& [texte, jj] : {std::pair{coucher[0], r.coucher}, std::pair{lever[0], r.lever}}) {
                const astro::TInstantLegal attendu = astro::EnHeureLegale(jj, d.heure);
                const int ecart = std::abs(Minutes(texte) - (attendu.Heure * 60 + attendu.Minute));
                EXPECT_LE(std::min(ecart, 1440 - ecart), 1) << texte;
            }
            continue;
        }
        EXPECT_TRUE(coucher.empty() && lever.empty());
        EXPECT_EQ(phrases, 1);
        ASSERT_EQ(soleil.size(), 1u);
        EXPECT_EQ(soleil[0], r.soleil == TSoleilNuit::ResteLeve ? leve : couche);
    }
}

} // namespace
