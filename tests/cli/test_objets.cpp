// Objects named in a batch: the object columns fill the row's coordinates
// as the windows fill their fields, written in the row's coordinate columns
// or in columns added for them; unknown names refuse their row; the object
// calculation's texts stay UTF-8. Each filled row is checked against the
// same row with its coordinates typed, and the places against astropy's
// and PyEphem's (tests/calculations/ReferencesObjets.h).
#include "../calculations/ReferencesObjets.h"
#include "calculations/Csv.h"
#include "cli/Lot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Enregistrements = std::vector<std::vector<std::string>>;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

calculs::TContexte Contexte(const char* latitude = "+48:50", const char* longitude = "-002:20")
{
    calculs::TContexte contexte;
    contexte.lieu.LatTexte = latitude;
    contexte.lieu.LonTexte = longitude;
    contexte.lieu.ZoneTexte = "+1";
    contexte.catalogue = &Catalogue();
    contexte.dateTU = "01-01-2025";
    contexte.heureTU = "00:00";
    EXPECT_EQ(astro::LireCoordLieu(latitude, longitude, false, contexte.lieu.Latitude, contexte.lieu.Longitude),
              astro::ChampLieu::Aucun);
    return contexte;
}

struct TSortie {
    std::string erreur, avis;
    cli::TBilan bilan;
    Enregistrements lignes;  // the header first

    // The column's text in row `ligne` (1: the first row after the header).
    const std::string& operator()(std::size_t ligne, const std::string& colonne) const
    {
        const auto& entete = lignes.at(0);
        const auto i = std::find(entete.begin(), entete.end(), colonne);
        EXPECT_NE(i, entete.end()) << colonne;
        return lignes.at(ligne).at(i == entete.end() ? 0 : std::size_t(i - entete.begin()));
    }
};

TSortie Lot(const char* calcul, const std::string& entree, const calculs::TContexte& contexte = Contexte())
{
    TSortie s;
    std::istringstream flux(entree);
    std::ostringstream sortie, avis;
    s.erreur = cli::CalculerLot(*calculs::CalculateurNomme(calcul), contexte, flux, sortie, avis, s.bilan);
    s.avis = avis.str();
    std::istringstream relue(sortie.str());
    calculs::LecteurCsv lecteur(relue);
    std::vector<std::string> champs;
    while (lecteur.Lire(champs))
        s.lignes.push_back(champs);
    return s;
}

// The coordinates' columns, absent from the file, are added after its own
// and hold the object's place; the results are those of the same row typed.
TEST(LotObjets, CoordonneesAjouteesCommeLaFenetre)
{
    const TSortie s = Lot("coordonnees", "etoile;objet;date;heure\nV\xC3\xA9ga;vega;01-01-2025;22:00\n"
                                         "Lune;Lune;25-03-2024;20:00\nrien;;01-01-1998;00:00\n");
    ASSERT_EQ(s.erreur, "");
    EXPECT_EQ(s.lignes[0], (std::vector<std::string>{"etoile", "objet", "date", "heure", "ad_h", "ad_m", "dec_d",
                                                     "dec_m", "jour_julien", "temps_sideral", "azimut", "hauteur",
                                                     "evenements", "heures", "erreur"}));
    EXPECT_EQ(s.avis, "");  // no input takes the window's initial value but in the row without a name
    const references::TReferenceObjet& vega = references::Objets[0];
    const double ad = (std::stod(s(1, "ad_h")) + std::stod(s(1, "ad_m")) / 60) * 15;
    const double dec = std::stod(s(1, "dec_d").substr(1)) + std::stod(s(1, "dec_m")) / 60;
    EXPECT_NEAR(ad, vega.AdLieu, 0.0125 + 1e-4);
    EXPECT_NEAR(dec, vega.DecLieu, 0.5 / 60 + 1e-4);
    // The row without a name computes the window's design coordinates.
    EXPECT_EQ(s(3, "ad_h"), "06");
    EXPECT_EQ(s(3, "heures"), "04:37_19:07_23:50_*****_*****_*****");
    const std::string typee = "date;heure;ad_h;ad_m;dec_d;dec_m\n01-01-2025;22:00;" + s(1, "ad_h") + ";" + s(1, "ad_m")
                              + ";" + s(1, "dec_d") + ";" + s(1, "dec_m") + "\n";
    const TSortie t = Lot("coordonnees", typee);
    for (const char* colonne : {"jour_julien", "temps_sideral", "azimut", "hauteur", "evenements", "heures"})
        EXPECT_EQ(s(1, colonne), t(1, colonne)) << colonne;
    EXPECT_EQ(s(1, "erreur"), "");
    // The Moon's events are the moving body's, PyEphem's within 2 minutes:
    // its set, then its rise (references::Objets[4]).
    EXPECT_EQ(s(2, "evenements"), "Cou.  Lever");
    const std::string& heures = s(2, "heures");
    const references::TReferenceObjet& lune = references::Objets[4];
    for (std::size_t k = 0; k < lune.Evenements.size(); ++k)
        EXPECT_NEAR(std::stod(heures.substr(k * 6, 2)) * 60 + std::stod(heures.substr(k * 6 + 3, 2)),
                    lune.Evenements[k].Minutes, 2);
}

// The file's own coordinate columns take the object's texts; an unknown
// name refuses its row, which keeps its typed texts.
TEST(LotObjets, ColonnesDuFichierRemplaceesNomInconnuRefuse)
{
    const TSortie s = Lot("coordonnees", "objet;date;heure;ad_h;ad_m;dec_d;dec_m\n"
                                         "sirius;01-01-1998;00:00;00;00.0;+00;00\n"
                                         "Atlantide;01-01-1998;00:00;06;45,0;-16;43\n");
    ASSERT_EQ(s.lignes[0].size(), 14u);
    EXPECT_EQ(s(1, "ad_h"), "06");
    EXPECT_EQ(s(1, "dec_d"), "-16");
    EXPECT_EQ(s(2, "erreur"), "Objet inconnu (objet)");
    EXPECT_EQ(s(2, "ad_m"), "45.0");
    EXPECT_EQ(s(2, "jour_julien"), "");
    EXPECT_EQ(s.bilan.refusees, 1);
}

// Precession: the equinox, J2000 place and motion written; a body's at the
// row's date.
TEST(LotObjets, PrecessionDepuisLeCatalogue)
{
    const TSortie s = Lot("precession", "objet;date\nArcturus;15-06-2090\njupiter;01-01-2025\ninconnu;01-01-2025\n");
    ASSERT_EQ(s.erreur, "");
    EXPECT_EQ(s(1, "equinoxe"), "2000");
    // Arcturus's motion in the catalogue: -1093.5 mas/yr times cos(dec),
    // so -0.07725 s/yr of right ascension, and -1999.4 mas/yr.
    EXPECT_NEAR(std::stod(s(1, "mu_ad")), -1.0935 / 15 / std::cos(19.182417 * 3.14159265358979 / 180), 1e-5);
    EXPECT_EQ(s(1, "mu_dec"), "-1.9994");
    const references::TReferenceObjet& arcturus = references::Objets[1];
    const std::string& ad = s(1, "ad");
    EXPECT_NEAR((std::stod(ad.substr(0, 2)) + std::stod(ad.substr(3, 2)) / 60 + std::stod(ad.substr(6)) / 3600) * 15,
                arcturus.MoyenneMinuit.Ad, 4.0 / 3600);
    EXPECT_EQ(s(2, "mu_ad"), "0.00000");
    EXPECT_EQ(s(3, "erreur"), "Objet inconnu (objet)");
    EXPECT_EQ(s.bilan.calculees, 2);
}

// Separation: both places at the row's instant, or the computer's without
// one; an unknown second name names its column.
TEST(LotObjets, SeparationDeDeuxObjets)
{
    const TSortie s = Lot("separation", "objet1;objet2;date;heure\nvega;altair;01-01-2025;00:00\nvega;altair;;\n"
                                        "vega;xyzzy;01-01-2025;00:00\nlune;vega;01-01-2025;25:00\n");
    ASSERT_EQ(s.erreur, "");
    EXPECT_EQ(s.lignes[0], (std::vector<std::string>{"objet1", "objet2", "date", "heure", "ad1", "dec1", "ad2", "dec2",
                                                     "separation", "degres", "minutes", "secondes", "erreur"}));
    // Vega and Altair, 34.1952 degrees apart (their J2000 places).
    EXPECT_NEAR(std::stod(s(1, "degres")), 34.1952, 2e-3);
    // The computer's instant of the context is the same.
    EXPECT_EQ(s(2, "ad1"), s(1, "ad1"));
    EXPECT_EQ(s(3, "erreur"), "Objet inconnu (objet2)");
    EXPECT_EQ(s(4, "erreur"), "Donn\xC3\xA9" "es incorrectes (heure)");
}

// The object calculation: UTF-8 names and designations in and out, Greek
// letters included; the row's site; refusals by column.
TEST(LotObjets, CalculObjetEnUtf8)
{
    const TSortie s = Lot("objet", "objet;date;heure\n\xCE\xB1 Lyr;01-01-2025;22:00\nlune;25-03-2024;20:00\n"
                                   "Atlantide;01-01-2025;22:00\nvega;01-01-2025;24:00\n");
    ASSERT_EQ(s.erreur, "");
    EXPECT_EQ(s(1, "objet"), "\xCE\xB1 Lyr");
    EXPECT_EQ(s(1, "nom"), "V\xC3\xA9ga");
    EXPECT_EQ(s(1, "designation"), "\xCE\xB1 Lyr");
    EXPECT_EQ(s(1, "type"), "\xC3\x89toile");
    EXPECT_EQ(s(1, "constellation"), "Lyr");
    EXPECT_EQ(s(1, "distance"), "");
    const references::TReferenceObjet& lune = references::Objets[4];
    EXPECT_NEAR(std::stod(s(2, "distance")), lune.Distance, 60);
    EXPECT_EQ(s(3, "erreur"), "Objet inconnu (objet)");
    EXPECT_EQ(s(4, "erreur"), "Donn\xC3\xA9" "es incorrectes (heure)");
    // Without a catalogue file the Solar System is still found, and the
    // reason is said once.
    calculs::TContexte contexte = Contexte();
    const astro::TCatalogue absent("/nonexistent/catalogue.tsv");
    contexte.catalogue = &absent;
    const TSortie sans = Lot("objet", "objet\nvega\nlune\n", contexte);
    EXPECT_EQ(sans(1, "erreur"), "Objet inconnu (objet)");
    EXPECT_EQ(sans(2, "nom"), "Lune");
    EXPECT_EQ(sans.avis, "colonnes absentes, valeur initiale de la fen\xC3\xAAtre : date, heure\n"
                         "Catalogue des objets introuvable : /nonexistent/catalogue.tsv\n");
}

} // namespace
