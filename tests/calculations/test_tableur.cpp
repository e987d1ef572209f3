// The spreadsheet's cells: an angle's degrees whatever the C library's
// locale (the windows run under the user's), the day's events one column
// per label and per time (a label holding an accented letter), a size as
// its two axes.
#include "calculations/Tableur.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using namespace calculs::tableur;

TEST(Tableur, AnglesSousUneLocaleAVirgule)
{
    const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) << "the tests' fr_FR locale (LOCPATH) is missing";
    const struct {
        const char* texte;
        char separateur;
        const char* cellule;
    } cas[] = {
        {"  4\xC2\xB0 30' 20.5\"", '.', "4.505694"},
        {"+48:50:30", '.', "48.841667"},
        {"-00:30:00", ',', "-0,500000"},
        {"03:06:19.5", '.', "03:06:19.5"},
    };
    std::vector<std::string> cellules;
    for (const auto& c : cas)
        cellules.push_back(Cellule(c.texte, c.separateur));
    std::setlocale(LC_NUMERIC, avant.c_str());
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(cellules[i], cas[i].cellule) << cas[i].texte;
}

TEST(Tableur, EvenementsEtTailleEnColonnes)
{
    const std::vector<std::string> noms = {"evenements", "heures", "taille", "magnitude"};
    std::vector<std::string> entete = {"evenement_1", "heure_evenement_1", "evenement_2", "heure_evenement_2",
                                       "evenement_3", "heure_evenement_3", "evenement_4", "heure_evenement_4",
                                       "evenement_5", "heure_evenement_5", "evenement_6", "heure_evenement_6",
                                       "grand_axe",   "petit_axe",         "magnitude"};
    EXPECT_EQ(Entete(noms), entete);
    std::vector<std::string> cellules;
    Ligne(noms, {"Cou.  Lever M\xC3\xA9r.", "04:37_19:07_23:50_*****_*****_*****", "177,83 x 69,66", "4.36"}, ',',
          cellules);
    EXPECT_EQ(cellules, (std::vector<std::string>{"Cou.", "04:37", "Lever", "19:07", "M\xC3\xA9r.", "23:50", "", "",
                                                  "", "", "", "", "177,83", "69,66", "4,36"}));
    // A row without results: every cell empty but the major axis given.
    Ligne(noms, {"", "", "8.40", ""}, '.', cellules);
    std::vector<std::string> attendues(entete.size(), "");
    attendues[12] = "8.40";
    EXPECT_EQ(cellules, attendues);
}

} // namespace
