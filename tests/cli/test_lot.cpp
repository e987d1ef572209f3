// A whole batch on the files spreadsheets and users give: header names as
// typed, missing and doubled columns, a French spreadsheet's numbers and
// angles, the row's own site, a refused write, a field of 1 MB. Rows are
// checked against the same rows in the program's own forms, so that a
// result computed on the wrong inputs shows.
#include "calculations/Csv.h"
#include "cli/Lot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Enregistrements = std::vector<std::vector<std::string>>;

calculs::TContexte Paris()
{
    calculs::TContexte contexte;
    contexte.lieu.LatTexte = "+48:50";
    contexte.lieu.LonTexte = "-002:20";
    contexte.lieu.ZoneTexte = "+1";
    contexte.lieu.Zone = 1;
    EXPECT_EQ(astro::LireCoordLieu("+48:50", "-002:20", false, contexte.lieu.Latitude, contexte.lieu.Longitude),
              astro::ChampLieu::Aucun);
    return contexte;
}

struct TLot {
    std::string erreur;
    std::string sortie;
    std::string avis;
    cli::TBilan bilan;
    Enregistrements enregistrements; // the output read back

    // The output columns from `premiere` on, of every row but the header.
    Enregistrements Colonnes(std::size_t premiere) const
    {
        Enregistrements lignes;
        for (std::size_t i = 1; i < enregistrements.size(); ++i)
            lignes.emplace_back(enregistrements[i].begin() + std::ptrdiff_t(premiere), enregistrements[i].end());
        return lignes;
    }
};

TLot Lot(const char* nom, const std::string& entree, const calculs::TContexte& contexte = Paris())
{
    const calculs::TCalculateur* calcul = calculs::CalculateurNomme(nom);
    EXPECT_NE(calcul, nullptr) << nom;
    TLot lot;
    std::istringstream flux(entree);
    std::ostringstream sortie, avis;
    lot.erreur = cli::CalculerLot(*calcul, contexte, flux, sortie, avis, lot.bilan);
    lot.sortie = sortie.str();
    lot.avis = avis.str();
    std::istringstream relue(lot.sortie);
    calculs::LecteurCsv lecteur(relue);
    std::vector<std::string> champs;
    while (lecteur.Lire(champs))
        lot.enregistrements.push_back(champs);
    return lot;
}

std::size_t Occurrences(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (auto i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
        ++n;
    return n;
}

const std::string Lignes = "02-03-2000;21:30;05;55.2;+07;24\r\n"
                           "15-08-2021;03:05;18;36.9;+38;47\r\n";

// Header names as spreadsheets and users write them give the same results
// as the program's own names: case, accents, blanks around, no-break
// spaces.
TEST(Lot, NomsDeColonnesReconnus)
{
    const TLot reference = Lot("coordonnees", "date;heure;ad_h;ad_m;dec_d;dec_m\r\n" + Lignes);
    ASSERT_EQ(reference.erreur, "");
    ASSERT_EQ(reference.bilan.calculees, 2);
    for (const char* entete : {"Date;Heure;AD_H;ad_m ;DEC_D;Dec_M", " date ;\theure\t;ad_h;ad_m;dec_d;dec_m",
                               "DATE;HEURE;AD_H;AD_M;D\xC3\x89" "C_D;d\xC3\xA9" "c_m",
                               "\xC2\xA0" "date\xC2\xA0;Heure;Ad_h;Ad_m;Dec_d;Dec_m"}) {
        const TLot lot = Lot("coordonnees", std::string(entete) + "\r\n" + Lignes);
        EXPECT_EQ(lot.erreur, "") << entete;
        EXPECT_EQ(lot.avis, "") << entete;
        EXPECT_EQ(lot.Colonnes(0), reference.Colonnes(0)) << entete;
    }
}

// A header without any of the calculation's input columns is refused, and
// the message names them; nothing is written.
TEST(Lot, SansColonneDEntree)
{
    const struct {
        const char* calcul;
        std::string entree;
        const char* attendues;
    } cas[] = {
        {"coordonnees", "nom\r\nSirius\r\n", "date, heure, ad_h, ad_m, dec_d, dec_m, latitude, longitude, zone"},
        {"separation", "x;y\r\n1;2\r\n", "ad1, dec1, ad2, dec2"},
        {"separation", std::string("\xFF\x00\x13\x80;\x01\n\x7F\xFE;;\n", 12), "ad1, dec1, ad2, dec2"},
        {"precession", "\r\n\r\n", "equinoxe, ad_h"},
    };
    for (const auto& c : cas) {
        const TLot lot = Lot(c.calcul, c.entree);
        EXPECT_NE(lot.erreur.find("aucune colonne d'entrée du calcul " + std::string(c.calcul)), std::string::npos)
            << lot.erreur;
        EXPECT_NE(lot.erreur.find(c.attendues), std::string::npos) << lot.erreur;
        EXPECT_EQ(lot.sortie, "");
        EXPECT_EQ(lot.bilan.calculees + lot.bilan.refusees, 0);
    }
    // One site column is an input of a calculation that reads the site.
    EXPECT_EQ(Lot("coordonnees", "zone\r\n+1\r\n").erreur, "");
}

// Every absent input column that takes its initial value is named, once,
// however many rows follow.
TEST(Lot, ColonnesAbsentesNommees)
{
    const TLot lot = Lot("precession", "ad_h;Equinoxe\r\n02;2000\r\n03;2000\r\n04;1950\r\n");
    EXPECT_EQ(lot.erreur, "");
    EXPECT_EQ(lot.avis,
              "colonnes absentes, valeur initiale de la fenêtre : ad_m, ad_s, dec_d, dec_m, dec_s, mu_ad, mu_dec, date\n");
    EXPECT_EQ(Lot("separation", "ad1;dec1;ad2;dec2\r\n").avis, "");
}

TEST(Lot, ColonneEnDoubleRefusee)
{
    const struct {
        const char* entete;
        const char* erreur;
    } cas[] = {
        {"ad1;dec1;AD1 ;ad2;dec2", "colonne « AD1  » donnée deux fois dans l'en-tête"},
        {"nom;ad1;dec1;ad2;dec2;Nom", "colonne « Nom » donnée deux fois dans l'en-tête"},
    };
    for (const auto& c : cas) {
        const TLot lot = Lot("separation", std::string(c.entete) + "\r\n07:34:32.2;+31:53:27;07:45:15.3;+28:01:43\r\n");
        EXPECT_EQ(lot.erreur, c.erreur);
        EXPECT_EQ(lot.sortie, "");
    }
    // Columns without a name are not names given twice.
    EXPECT_EQ(Lot("separation", "ad1;;;dec1\r\n").erreur, "");
}

// No output holds two columns of the same name: a result named as an input
// is written NAME_resultat, and a file that is an earlier output gives the
// same header again, its old results replaced.
TEST(Lot, NomsDeSortieUniques)
{
    for (const calculs::TCalculateur& calcul : calculs::Calculateurs()) {
        std::string entete;
        for (const char* nom : calcul.entrees) {
            if (!entete.empty())
                entete += ';';
            entete += nom;
        }
        const TLot premier = Lot(calcul.nom, entete + "\r\n");
        ASSERT_EQ(premier.erreur, "") << calcul.nom;
        ASSERT_EQ(premier.enregistrements.size(), 1u) << calcul.nom;
        const std::vector<std::string>& noms = premier.enregistrements[0];
        EXPECT_EQ(std::set<std::string>(noms.begin(), noms.end()).size(), noms.size()) << calcul.nom << ": " << entete;
        EXPECT_EQ(noms.size(), calcul.entrees.size() + calcul.resultats.size() + 1) << calcul.nom;
        const TLot second = Lot(calcul.nom, premier.sortie);
        ASSERT_EQ(second.erreur, "") << calcul.nom;
        ASSERT_EQ(second.enregistrements.size(), 1u) << calcul.nom;
        EXPECT_EQ(second.enregistrements[0], noms) << calcul.nom;
        EXPECT_EQ(Occurrences(second.avis, "remplacée par la nouvelle colonne du même nom"), calcul.resultats.size() + 1)
            << second.avis;
    }
    const TLot calendrier = Lot("calendrier", "jour_julien\r\n");
    EXPECT_EQ(calendrier.enregistrements.at(0),
              (std::vector<std::string>{"jour_julien", "jour_julien_resultat", "date_resultat", "heure_resultat",
                                        "date_astro_resultat", "erreur"}));
}

// One row of a calculation as a French spreadsheet writes it and as the
// program writes it, under the same header.
struct TCasTableur {
    const char* calcul;
    const char* entete;
    const char* tableur;
    const char* programme;

    std::size_t Entrees() const { return std::size_t(std::count(entete, entete + std::strlen(entete), ';')) + 1; }
};

// Both forms of the row computed, to the same results; `tableur` gets the
// spreadsheet's run.
void CommeLeProgramme(const TCasTableur& c, const calculs::TContexte& contexte, TLot& tableur)
{
    const std::string entete = std::string(c.entete) + "\r\n";
    tableur = Lot(c.calcul, entete + c.tableur + "\r\n", contexte);
    const TLot programme = Lot(c.calcul, entete + c.programme + "\r\n", contexte);
    ASSERT_EQ(programme.bilan.calculees, 1) << c.programme << "\n" << programme.sortie;
    EXPECT_EQ(tableur.bilan.calculees, 1) << c.tableur << "\n" << tableur.sortie;
    EXPECT_EQ(tableur.Colonnes(c.Entrees()), programme.Colonnes(c.Entrees())) << c.tableur;
}

// A French spreadsheet's export: a decimal comma, and no "+" before a
// positive declination or latitude. Each row gives the results of the same
// row in the program's own forms.
TEST(Lot, ExportDeTableurFrancais)
{
    const TCasTableur cas[] = {
        {"coordonnees", "date;heure;ad_h;ad_m;dec_d;dec_m", "01-01-1998;00:00;05;55,2;07;24",
         "01-01-1998;00:00;05;55.2;+07;24"},
        {"coordonnees", "date;heure;ad_h;ad_m;dec_d;dec_m;latitude", "01-01-1998;22:00;06;45,0;-16;43;43:56",
         "01-01-1998;22:00;06;45.0;-16;43;+43:56"},
        {"separation", "ad1;dec1;ad2;dec2", "07:34:32,2;31:53:27;07:45:15,3;28:01:43",
         "07:34:32.2;+31:53:27;07:45:15.3;+28:01:43"},
        {"precession", "equinoxe;ad_h;ad_m;ad_s;dec_d;dec_m;dec_s;mu_ad;mu_dec;date",
         "1950;02;31;50,4;89;15;51;0,19;-0,015;01-01-2020", "1950;02;31;50.4;+89;15;51;0.19;-0.015;01-01-2020"},
        {"distances", "ua", "1,5", "1.5"},
        {"calendrier", "jour_julien", "2450375,8868", "2450375.8868"},
    };
    for (const auto& c : cas) {
        TLot tableur;
        ASSERT_NO_FATAL_FAILURE(CommeLeProgramme(c, Paris(), tableur));
        // The row itself is copied as read.
        std::string copie;
        for (std::size_t i = 0; i < c.Entrees(); ++i)
            copie += (i ? ";" : "") + tableur.enregistrements.at(1).at(i);
        EXPECT_EQ(copie, c.tableur);
    }
    // A longitude has no sign to drop: west and east are both written.
    EXPECT_EQ(Lot("coordonnees", "longitude\r\n002:20\r\n").Colonnes(1).at(0).back(), "Donn\xC3\xA9" "es incorectes (longitude)");
}

// The dates and times a French spreadsheet writes back: "JJ/MM/AAAA" reads
// as "JJ-MM-AAAA" and an hour of one digit as two, in every calculation's
// date columns, the separation's object columns included.
TEST(Lot, DatesEtHeuresDuTableurCommeCellesDuProgramme)
{
    const TCasTableur cas[] = {
        {"coordonnees", "date;heure;ad_h;ad_m;dec_d;dec_m", "01/01/1998;00:00;06;45.0;-16;43",
         "01-01-1998;00:00;06;45.0;-16;43"},
        {"coordonnees", "date;heure;ad_h;ad_m;dec_d;dec_m", "01/01/1998;00:00:00;06;45.0;-16;43",
         "01-01-1998;00:00;06;45.0;-16;43"},
        {"coordonnees", "date;heure;ad_h;ad_m;dec_d;dec_m", "1/1/1998;9:05:00;06;45.0;-16;43",
         "01-01-1998;09:05;06;45.0;-16;43"},
        {"calendrier", "date;heure", "19/10/1996<;09:17", "19-10-1996<;09:17"},
        {"precession", "date", "01/01/2050", "01-01-2050"},
        {"intervalle", "date1;heure1;date2;heure2", "21/10/1996;12:00;01/01/2000;0:00",
         "21-10-1996;12:00;01-01-2000;00:00"},
        {"separation", "objet1;objet2;date;heure", "Lune;Soleil;25/12/2026;22:00:00", "Lune;Soleil;25-12-2026;22:00"},
        {"objet", "objet;date;heure", "Lune;25/12/2026;22:00:00", "Lune;25-12-2026;22:00"},
    };
    calculs::TContexte contexte = Paris();
    const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    contexte.catalogue = &catalogue;
    for (const auto& c : cas) {
        TLot tableur;
        ASSERT_NO_FATAL_FAILURE(CommeLeProgramme(c, contexte, tableur));
    }
}

// The value of the named output column in the first row, its blanks
// removed.
std::string Valeur(const TLot& lot, const std::string& colonne)
{
    const std::vector<std::string>& noms = lot.enregistrements.at(0);
    const auto i = std::find(noms.begin(), noms.end(), colonne);
    EXPECT_NE(i, noms.end()) << colonne;
    if (i == noms.end() || lot.enregistrements.size() < 2)
        return "?";
    const std::string& texte = lot.enregistrements[1].at(std::size_t(i - noms.begin()));
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? "" : texte.substr(debut, texte.find_last_not_of(' ') + 1 - debut);
}

// A time's seconds count where the calculation takes the time (the values
// from the instant's own arithmetic: 12:00:30 is 0.500347 of a day), and a
// year of two digits, which the windows would take for the first century,
// refuses its row and says to give four digits.
TEST(Lot, SecondesEtAnneesADeuxChiffres)
{
    const std::string deuxChiffres = "Ann\xC3\xA9" "e \xC3\xA0 deux chiffres : donnez l'ann\xC3\xA9" "e sur quatre chiffres";
    const struct {
        const char* calcul;
        const char* entete;
        const char* ligne;
        const char* colonne;
        std::string attendu;
    } cas[] = {
        {"calendrier", "date;heure", "01/01/1998;12:00:30", "jour_julien_resultat", "2450815.0003"},
        {"calendrier", "date;heure", "01/01/1998;12:00:30", "date_astro_resultat", "+1998-01-01.5003"},
        {"calendrier", "date;heure", "01/01/1998;12:00:30", "heure_resultat", "12:00:30"},
        {"calendrier", "date;heure", "01/01/1998;23:59:59", "jour_julien_resultat", "2450815.5000"},
        {"calendrier", "date;heure", "01/01/1998;23:59", "jour_julien_resultat", "2450815.4993"},
        {"coordonnees", "date;heure", "01/01/1998;00:00:00", "jour_julien", "2450814.5000"},
        {"coordonnees", "date;heure", "01-01-1998;23:59:59", "jour_julien", "2450815.5000"},
        {"intervalle", "date1;heure1;date2;heure2", "01/01/1998;00:00:00;01/01/1998;00:00:30", "secondes_resultat",
         "30"},
        {"intervalle", "date1;heure1;date2;heure2", "01/01/1998;23:59:59;02/01/1998;00:00:00", "secondes_resultat", "1"},
        {"intervalle", "date1;heure1;secondes", "01/01/1998;00:00:30;30", "heure2_resultat", "00:01"},
        {"coordonnees", "date;heure", "01/01/98;00:00", "erreur", deuxChiffres + " (date)"},
        {"coordonnees", "date;heure", "01-01-98;00:00", "erreur", deuxChiffres + " (date)"},
        {"calendrier", "date;heure", "01/01/98;00:00", "erreur", deuxChiffres + " (date)"},
        {"calendrier", "date;heure", "01/01/98;00:00", "jour_julien_resultat", ""},
        {"calendrier", "date;heure", "01/01/0098;00:00", "jour_julien_resultat", "1756852.5000"},
        {"precession", "date", "1/1/50", "erreur", deuxChiffres + " (date)"},
        {"intervalle", "date1;heure1;date2;heure2", "01/01/1998;00:00;01/01/00;00:00", "erreur",
         deuxChiffres + " (date2)"},
        {"separation", "objet1;objet2;date;heure", "Lune;Soleil;25/12/26;22:00", "erreur", deuxChiffres + " (date)"},
        {"objet", "objet;date;heure", "Lune;25/12/26;22:00", "erreur", deuxChiffres + " (date)"},
        {"coordonnees", "date;heure", "01/01/1998;00:00:60", "erreur", "Donn\xC3\xA9" "es incorrectes (heure)"},
    };
    calculs::TContexte contexte = Paris();
    const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    contexte.catalogue = &catalogue;
    for (const auto& c : cas) {
        const TLot lot = Lot(c.calcul, std::string(c.entete) + "\r\n" + c.ligne + "\r\n", contexte);
        EXPECT_EQ(Valeur(lot, c.colonne), c.attendu) << c.calcul << ": " << c.ligne << "\n" << lot.sortie;
    }
}

// The row's own site: each refused text is named by its column, the zone
// as the site dialog takes it; a row without one uses the site given, and
// a site given refused refuses the rows that rely on it.
TEST(Lot, LieuDeLaLigne)
{
    const std::string entete = "date;latitude;longitude;zone\r\n";
    const TLot lot = Lot("coordonnees", entete
                                            + "01-01-1998;+48:50;-002:20;+1\r\n"
                                              "01-01-1998;+95:00;-002:20;+1\r\n"
                                              "01-01-1998;+48:50;-190:00;+1\r\n"
                                              "01-01-1998;+48:50;-002:20;zz\r\n"
                                              "01-01-1998;+48:50;-002:20;13\r\n"
                                              "01-01-1998;+48:50;-002:20;5,5\r\n"
                                              "01-01-1998;;;\r\n");
    const std::string refus = "Donn\xC3\xA9" "es incorectes";
    std::vector<std::string> erreurs;
    for (const auto& ligne : lot.Colonnes(0))
        erreurs.push_back(ligne.back());
    EXPECT_EQ(erreurs, (std::vector<std::string>{"", refus + " (latitude)", refus + " (longitude)", refus + " (zone)",
                                                 refus + " (zone)", refus + " (zone)", ""}));
    calculs::TContexte sansLieu;
    const TLot refuse = Lot("coordonnees", entete + "01-01-1998;;;\r\n01-01-1998;+48:50;-002:20;+1\r\n", sansLieu);
    EXPECT_EQ(refuse.Colonnes(0).at(0).back(), refus + " (latitude)");
    EXPECT_EQ(refuse.Colonnes(0).at(1).back(), "");
    EXPECT_EQ(refuse.Colonnes(0).at(1), lot.Colonnes(0).at(0));
}

// A file in Windows-1252 comes out in UTF-8, and the batch says so; an
// unterminated quote stops it with its line.
TEST(Lot, EncodageEtGuillemets)
{
    const TLot lot = Lot("coordonnees", "\xE9toile;date\r\nB\xE9telgeuse;01-01-1998\r\n");
    EXPECT_EQ(lot.erreur, "");
    EXPECT_EQ(lot.enregistrements.at(1).at(0), "B\xC3\xA9telgeuse");
    EXPECT_EQ(lot.enregistrements.at(0).at(0), "\xC3\xA9toile");
    EXPECT_NE(lot.avis.find("le fichier n'est pas en UTF-8 (ligne 1) : lu comme Windows-1252"), std::string::npos)
        << lot.avis;
    const TLot ouvert = Lot("coordonnees", "nom;date\r\nSirius;01-01-1998\r\n\"Rigel;01-01-1998\r\nVega;01-01-1998\r\n");
    EXPECT_EQ(ouvert.erreur, "ligne 3 : guillemet ouvert jamais fermé");
    EXPECT_EQ(ouvert.bilan.calculees, 1);
}

// An output that refuses its writes after some bytes, as a full disk does.
class SortiePleine : public std::streambuf {
public:
    explicit SortiePleine(std::size_t place) : place_(place) {}

protected:
    int_type overflow(int_type c) override
    {
        if (place_ == 0)
            return traits_type::eof();
        --place_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        const auto ecrits = std::min<std::streamsize>(n, std::streamsize(place_));
        place_ -= std::size_t(ecrits);
        return ecrits;
    }

private:
    std::size_t place_;
};

// A refused write stops the batch at once, whatever rows are left.
TEST(Lot, EcritureRefusee)
{
    std::string entree = "date;heure\r\n";
    for (int i = 0; i < 1000; ++i)
        entree += "01-01-1998;00:00\r\n";
    for (const std::size_t place : {0, 10, 200, 5000}) {
        SortiePleine tampon(place);
        std::ostream sortie(&tampon);
        std::istringstream flux(entree);
        std::ostringstream avis;
        cli::TBilan bilan;
        EXPECT_EQ(cli::CalculerLot(*calculs::CalculateurNomme("coordonnees"), Paris(), flux, sortie, avis, bilan),
                  cli::EcritureImpossible)
            << place;
        // Rows are about 80 bytes: the batch stopped at the first refusal.
        EXPECT_LE(bilan.calculees, std::int64_t(place / 50 + 1)) << place;
    }
}

// A field of 1 MB goes through the batch whole: copied as read in a column
// of the file, refused with its column's name in an input column.
TEST(Lot, ChampDUnMegaoctet)
{
    const std::string long_(1 << 20, '7');
    const std::string entete = "etoile;date;heure;ad_h;ad_m;dec_d;dec_m\r\n";
    const std::string suite = ";01-01-1998;00:00;06;45.0;-16;43\r\n";
    const TLot court = Lot("coordonnees", entete + "S" + suite);
    const TLot copie = Lot("coordonnees", entete + long_ + suite);
    ASSERT_EQ(copie.bilan.calculees, 1);
    EXPECT_EQ(copie.enregistrements.at(1).at(0), long_);
    EXPECT_EQ(copie.Colonnes(1), court.Colonnes(1));
    const TLot refuse = Lot("coordonnees", entete + "S;" + long_ + ";00:00;06;45.0;-16;43\r\n");
    EXPECT_EQ(refuse.bilan.refusees, 1);
    EXPECT_EQ(refuse.enregistrements.at(1).at(1), long_);
    EXPECT_NE(refuse.enregistrements.at(1).back().find("(date)"), std::string::npos) << refuse.enregistrements.at(1).back();
}

} // namespace
