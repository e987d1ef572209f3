// The planner's table over the whole catalogue: each filter keeps exactly
// the rows it should, a change of criteria recomputes no night (with a
// horizon, the stretches kept give a fresh night's rows), the row texts;
// the observer's list file.
#include "calculations/CriteresNuit.h"
#include "calculations/ListeObservateur.h"
#include "calculations/Nuit.h"
#include "calculations/Objets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>

namespace {

using namespace calculs::nuit;
using namespace std::literals;

// Radians per degree. The sites below are given in radians, while the criteria and the rows'
// altitudes and separations are in degrees.
constexpr double Degre = std::numbers::pi / 180;

const astro::TCatalogue& Catalogue()
{
    // Built on the first call and shared by all the tests. Rows and lists refer to objects by
    // address, so comparing pointers works only as long as everything comes from this one
    // catalogue.
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

// Paris, the night of 25-12-2026 (a full Moon up all the dark hours), or
// another.
const TNuit& Nuit(int jour = 25, int mois = 12, int annee = 2026)
{
    // Nights are kept between tests because a table over the whole catalogue is costly. Each sits
    // behind a unique_ptr so that the references already returned stay valid when the vector
    // grows.
    static std::vector<std::unique_ptr<TNuit>> nuits;
    // The date alone identifies a night: site and offset are the same for all of them. A night
    // with another site must be built apart, as the horizon test does.
    for (const auto& n : nuits)
        if (n->Demande().jour == jour && n->Demande().mois == mois && n->Demande().annee == annee)
            return *n;
    TDemande d;
    d.annee = annee;
    d.mois = mois;
    d.jour = jour;
    // Longitude counts positive to the west, so Paris, 2°20' east, is negative.
    d.site = {(48 + 50.0 / 60) * Degre, (2 + 20.0 / 60) * Degre * -1};
    // A fixed hour ahead of UT, which suits Paris for the winter dates asked for here; a summer
    // date would need 2.
    d.heure.DecalageHeures = 1;
    nuits.push_back(std::make_unique<TNuit>(Catalogue(), d));
    return *nuits.back();
}

// Takes the first match of the search. The address is what matters to the callers, who compare it
// with the rows' pointers.
const astro::TObjet& Objet(const char* nom)
{
    const auto trouves = Catalogue().Chercher(nom, 1);
    EXPECT_FALSE(trouves.empty()) << nom;
    return *trouves.front().Objet;
}

bool Contient(const std::vector<TLigne>& lignes, const astro::TObjet& o)
{
    // Identity is tested by address, not by name, since two stars can share a name.
    return std::any_of(lignes.begin(), lignes.end(), [&](const TLigne& l) { return l.objet == &o; });
}

TEST(NuitTableau, ChaqueFiltreGardeSesLignes)
{
    const TNuit& nuit = Nuit();
    const std::vector<TLigne> tous = nuit.Tableau({});
    ASSERT_GT(tous.size(), 1000u);
    struct TCas {
        const char* nom;
        TCriteres criteres;
        bool (*garde)(const TLigne&);
    };
    const auto criteres = [](auto modifier) {
        TCriteres c;
        modifier(c);
        return c;
    };
    const std::vector<TCas> cas = {
        {"defaut", {}, [](const TLigne& l) { return l.duree >= 30; }},
        {"magnitude", criteres([](TCriteres& c) { c.magnitudeMaximale = 6; }),
         [](const TLigne& l) { return l.magnitude <= 6; }},
        {"sans magnitude", criteres([](TCriteres& c) {
             c.magnitudeMaximale = 6;
             c.sansMagnitude = true;
         }),
         [](const TLigne& l) { return std::isnan(l.magnitude) || l.magnitude <= 6; }},
        {"galaxies", criteres([](TCriteres& c) { c.genres = Bit(TGenre::Galaxie); }),
         [](const TLigne& l) { return GenreDe(*l.objet) == TGenre::Galaxie; }},
        {"hauteur", criteres([](TCriteres& c) { c.hauteurMinimale = 60; }),
         [](const TLigne& l) {
             return l.passage.HauteurCulmination >= 60 - 1e-9;
         }},
        {"constellation", criteres([](TCriteres& c) { c.constellation = "ori"; }),
         [](const TLigne& l) { return l.objet->Constellation == "Ori"; }},
        {"taille", criteres([](TCriteres& c) {
             c.tailleMinimale = 10;
             c.tailleMaximale = 30;
         }),
         [](const TLigne& l) { return l.objet->GrandAxe >= 10 && l.objet->GrandAxe <= 30; }},
        {"lune", criteres([](TCriteres& c) { c.distanceLune = 60; }),
         [](const TLigne& l) { return l.minutesLune == 0 || l.separationLune >= 60; }},
        {"duree", criteres([](TCriteres& c) { c.dureeMinimale = 300; }),
         [](const TLigne& l) { return l.duree >= 300; }},
    };
    for (const TCas& c : cas) {
        const std::vector<TLigne> lignes = nuit.Tableau(c.criteres);
        EXPECT_FALSE(lignes.empty()) << c.nom;
        EXPECT_LT(lignes.size(), c.nom == std::string("defaut") ? tous.size() + 1 : tous.size()) << c.nom;
        for (const TLigne& l : lignes)
            ASSERT_TRUE(c.garde(l)) << c.nom << ": " << l.objet->Nom;
        // Every row of the whole table that meets the filter is kept.
        if (c.nom != std::string("hauteur") && c.nom != std::string("lune"))
            for (const TLigne& l : tous) {
                if (c.garde(l)) {
                    ASSERT_TRUE(Contient(lignes, *l.objet)) << c.nom << ": " << l.objet->Nom;
                }
            }
    }
}

TEST(NuitTableau, SansMagnitudeConnueEtTousLesGenres)
{
    // With a limit, the objects without a magnitude only when asked for;
    // without one, always.
    const auto sansMagnitude = [](const std::vector<TLigne>& lignes) {
        return std::any_of(lignes.begin(), lignes.end(), [](const TLigne& l) { return std::isnan(l.magnitude); });
    };
    TCriteres c;
    c.magnitudeMaximale = 3;
    EXPECT_FALSE(sansMagnitude(Nuit().Tableau(c)));
    c.sansMagnitude = true;
    EXPECT_TRUE(sansMagnitude(Nuit().Tableau(c)));
    EXPECT_TRUE(sansMagnitude(Nuit().Tableau({})));
    // A type none of the check boxes names passes only with every type.
    astro::TObjet autre{};
    autre.Genre = "Autre";
    autre.Corps = astro::TCorps::Aucun;
    EXPECT_EQ(GenreDe(autre), TGenre::Autre);
    c = {};
    c.genres = TousLesGenres & ~Bit(TGenre::Autre);
    for (const TLigne& l : Nuit().Tableau(c))
        ASSERT_NE(GenreDe(*l.objet), TGenre::Autre) << l.objet->Nom;
}

TEST(NuitTableau, TriEtDureeNulle)
{
    const std::vector<TLigne> lignes = Nuit().Tableau({});
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        const TLigne &a = lignes[i - 1], &b = lignes[i];
        // Longest first, compared in whole minutes as the table shows them: 300.4 and 299.6 both
        // count as 300 and are then ordered by magnitude.
        ASSERT_GE(std::round(a.duree), std::round(b.duree));
        // Only an unknown magnitude in the second row is let through. If the first were NaN and
        // the second known, the comparison below would fail, so unknown magnitudes must come last
        // among equal durations.
        if (std::round(a.duree) == std::round(b.duree) && !std::isnan(b.magnitude)) {
            ASSERT_LE(a.magnitude, b.magnitude) << a.objet->Nom << " " << b.objet->Nom;
        }
    }
    TCriteres zero;
    // A minimum of zero admits short stretches but not empty ones: an object never up in the dark
    // still gets no row.
    zero.dureeMinimale = 0;
    const std::vector<TLigne> tous = Nuit().Tableau(zero);
    EXPECT_GT(tous.size(), lignes.size());
    EXPECT_TRUE(std::any_of(tous.begin(), tous.end(), [](const TLigne& l) { return l.duree < 30; }));
    for (const TLigne& l : tous)
        ASSERT_GT(l.duree, 0);
    // No object stays at the exact zenith, so this minimum must empty the table.
    TCriteres zenith;
    zenith.hauteurMinimale = 90;
    EXPECT_TRUE(Nuit().Tableau(zenith).empty());
}

// A full Moon up through the whole darkness: no darkness without it.
TEST(NuitTableau, SeulementSansLune)
{
    TCriteres c;
    c.luneCouchee = true;
    EXPECT_TRUE(Nuit().Tableau(c).empty());
    const auto resume = Nuit().Resume();
    ASSERT_EQ(resume.size(), 7u);  // the fixed zone's note last
    EXPECT_EQ(resume[5].second, "aucune");
    // On 25-02-2025 a thin crescent rises at dawn.
    const TNuit& nouvelle = Nuit(25, 2, 2025);
    const std::vector<TLigne> sansLune = nouvelle.Tableau(c);
    ASSERT_FALSE(sansLune.empty());
    for (const TLigne& l : sansLune)
        ASSERT_EQ(l.minutesLune, 0) << l.objet->Nom;
    EXPECT_NE(nouvelle.Resume()[5].second, "aucune");
}

TEST(NuitTableau, TexteEtListe)
{
    TCriteres c;
    c.texte = "M 42";
    const std::vector<TLigne> m42 = Nuit().Tableau(c);
    ASSERT_FALSE(m42.empty());
    EXPECT_EQ(m42.front().objet, &Objet("M 42"));
    c = {};
    c.seulementListe = true;
    // A star, a galaxy and a planet. The other criteria keep their defaults, so all three must
    // also be well placed on this night.
    c.liste = {&Objet("M 31"), &Objet("Capella"), &Objet("Jupiter")};
    const std::vector<TLigne> liste = Nuit().Tableau(c);
    EXPECT_EQ(liste.size(), 3u);
    for (const astro::TObjet* o : c.liste)
        EXPECT_TRUE(Contient(liste, *o)) << o->Nom;
}

// With a site's horizon each object's stretch is kept per minimum altitude
// and darkness: a table after others on the same night gives the rows of a
// night computed afresh for its criteria, whatever came before (minima
// revisited after others have pushed theirs out, the Moon's choice
// switched back and forth). 05-03-2025: a crescent sets about 02:30.
TEST(NuitTableau, ChangementDeFiltreAvecHorizonCommeUneNuitNeuve)
{
    TDemande d = Nuit(5, 3, 2025).Demande();
    // Pairs of azimuth and altitude in degrees. The uneven profile makes objects pass behind it at
    // different times, so stretches depend on more than the minimum altitude.
    d.site.Horizon = astro::LireCleHorizon("0:20 60:35 100:10 150:15 160:45 200:45 210:15 270:32 320:20").Horizon;
    // This one night serves the whole sequence below, so whatever it keeps from one table is there
    // for the next.
    const TNuit nuit(Catalogue(), d);
    const auto critere = [](auto modifier) {
        TCriteres c;
        modifier(c);
        return c;
    };
    // The order matters: the minimum altitude goes from its default to 20, 10, 45, then back to
    // 20, 10 and the default, with the Moon's choice switched in between.
    const TCriteres suite[] = {
        critere([](TCriteres& c) { c.magnitudeMaximale = 6; }),
        critere([](TCriteres&) {}),
        critere([](TCriteres& c) { c.genres = Bit(TGenre::Galaxie); }),
        critere([](TCriteres& c) { c.constellation = "ori"; }),
        critere([](TCriteres& c) { c.texte = "M 4"; }),
        critere([](TCriteres& c) { c.tailleMinimale = 10; c.tailleMaximale = 60; }),
        critere([](TCriteres& c) { c.dureeMinimale = 0; }),
        critere([](TCriteres& c) { c.dureeMinimale = 240; }),
        critere([](TCriteres& c) { c.distanceLune = 40; }),
        critere([](TCriteres& c) { c.luneCouchee = true; }),
        critere([](TCriteres& c) { c.luneCouchee = true; c.magnitudeMaximale = 9; }),
        critere([](TCriteres& c) { c.hauteurMinimale = 20; }),
        critere([](TCriteres& c) { c.hauteurMinimale = 10; c.magnitudeMaximale = 8; }),
        critere([](TCriteres& c) { c.hauteurMinimale = 45; }),
        critere([](TCriteres& c) { c.hauteurMinimale = 20; c.luneCouchee = true; }),
        critere([](TCriteres& c) { c.hauteurMinimale = 10; }),
        critere([](TCriteres& c) { c.magnitudeMaximale = 4; }),
        critere([](TCriteres& c) { c.seulementListe = true; c.liste = {&Objet("M 31"), &Objet("Jupiter"), &Objet("Lune")}; }),
    };
    for (std::size_t k = 0; k < std::size(suite); ++k) {
        const std::vector<TLigne> lignes = nuit.Tableau(suite[k]);
        // Built anew at each step, so that nothing kept from earlier criteria can reach the
        // expected rows.
        const std::vector<TLigne> neuves = TNuit(Catalogue(), d).Tableau(suite[k]);
        ASSERT_EQ(lignes.size(), neuves.size()) << k;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            const TLigne &a = lignes[i], &b = neuves[i];
            ASSERT_EQ(a.objet, b.objet) << k << ", " << i;
            // Compared exactly, without tolerance: a stretch that was kept must equal the
            // recomputed one to the last bit.
            ASSERT_TRUE(a.passage.Debut == b.passage.Debut && a.passage.Fin == b.passage.Fin
                        && a.passage.Culmination == b.passage.Culmination && a.minutes == b.minutes
                        && a.separationLune == b.separationLune && a.minutesLune == b.minutesLune)
                << k << ", " << a.objet->Nom;
        }
    }
}

TEST(NuitTableau, TextesDesLignes)
{
    const TNuit& nuit = Nuit();
    const std::vector<TLigne> lignes = nuit.Tableau({});
    // The year can be fixed because both dates of this night, 25 and 26 December, fall in 2026.
    const std::regex heure("[0-2][0-9]:[0-5][0-9]"), date("[0-3][0-9]-[01][0-9]-2026");
    for (const TLigne& l : lignes) {
        const std::vector<std::string> t = Textes(nuit, l, ',');
        ASSERT_EQ(t.size(), Colonnes().size());
        ASSERT_EQ(t[0], l.objet->Nom);
        ASSERT_TRUE(std::regex_match(t[6], heure) && std::regex_match(t[7], heure)) << t[6] << " " << t[7];
        ASSERT_TRUE(std::regex_match(t[14], date)) << t[14];
        ASSERT_EQ(t[8], std::to_string(std::lround(l.duree)));
        // With a comma asked for as decimal separator, no point may remain in the magnitude.
        ASSERT_EQ(t[4].find('.'), std::string::npos) << t[4];
    }
    EXPECT_EQ(nuit.Titre(), "Nuit du 25-12-2026 au 26-12-2026");
    const auto resume = nuit.Resume();
    EXPECT_EQ(resume[0].second, "16:59");
    // A time falling on the following day carries its date; the evening one above does not.
    EXPECT_EQ(resume[3].second, "08:43 (26-12-2026)");
}

// A site's summary says which civil time its times are in when the site
// names no zone: its fixed offset, the summer hour included, may not be the
// clocks' there. Paris, 15-07-2026: sunset at 19:49:27 UT by PyEphem (the
// Sun's centre at -0:50, no refraction), so 20:49 at TU+1, 21:49 at TU+2
// and in Europe/Paris:
//   /usr/bin/python3 -c "import ephem; o=ephem.Observer(); o.lat,o.lon='48:50','2:20'; o.pressure=0;
//     o.horizon='-0:50'; print(o.next_setting(ephem.Sun(),start='2026/7/15 12:00',use_center=True))"
TEST(NuitResume, UnLieuSansFuseauLeDit)
{
    const struct {
        const char* fuseau;
        int heureEte;
        const char* coucher;
        const char* note;  // nullptr: no note
    } cas[] = {
        {"", 0, "20:49", "TU+1, lieu sans fuseau horaire"},
        {"", 1, "21:49", "TU+2, lieu sans fuseau horaire"},
        {"Europe/Paris", 0, "21:49", nullptr},
        {"Europe/Paris", 1, "21:49", nullptr},
    };
    for (const auto& c : cas) {
        astro::TLieu lieu;
        lieu.Latitude = (48 + 50.0 / 60) * Degre;
        lieu.Longitude = -(2 + 20.0 / 60) * Degre;
        lieu.Zone = 1;
        lieu.Fuseau = c.fuseau;
        const TNuit nuit(Catalogue(), DemandeDuLieu(2026, 7, 15, lieu, c.heureEte));
        const auto resume = nuit.Resume();
        SCOPED_TRACE(std::string(c.fuseau) + " " + std::to_string(c.heureEte));
        ASSERT_GE(resume.size(), 6u);
        EXPECT_EQ(resume[0], std::pair("Coucher du Soleil"s, std::string(c.coucher)));
        if (c.note)
            EXPECT_EQ(resume.back(), std::pair("Heure l\xC3\xA9gale"s, std::string(c.note)));
        else
            EXPECT_EQ(resume.back().first, "Nuit noire sans Lune");
    }
}

// The size column says of an object what the object calculation says: two
// unequal axes, two equal ones, a major axis alone.
TEST(NuitTableau, TailleCommeLeCalculObjet)
{
    const TNuit& nuit = Nuit();
    TCriteres tout;
    tout.hauteurMinimale = 0;
    tout.dureeMinimale = 0;
    bool vues[3] = {};
    for (const TLigne& l : nuit.Tableau(tout)) {
        const astro::TObjet& o = *l.objet;
        if (std::isnan(o.GrandAxe))
            continue;
        const int forme = std::isnan(o.PetitAxe) ? 2 : o.PetitAxe == o.GrandAxe ? 1 : 0;
        const std::string nom(astro::DesignationPrincipale(o));
        if (vues[forme] || calculs::objets::Choisir(Catalogue(), nom) != &o)
            continue;
        vues[forme] = true;
        const calculs::TResultat objet =
            calculs::objets::Calculer(Catalogue(), {nom, "25-12-2026", "22:00"}, astro::TLieu(), ',');
        ASSERT_FALSE(objet.refus) << nom;
        EXPECT_EQ(Textes(nuit, l, ',')[5], objet.Texte(calculs::objets::Taille)) << nom;
    }
    EXPECT_TRUE(vues[0] && vues[1] && vues[2]);
}

// The camera's field: the smaller side by 2 atan(d / 2F) whichever side
// is the smaller, the focal length times the Barlow's or reducer's factor;
// an object fits up to that side included, one without size never, and
// without a camera the criterion leaves nothing out; the column's percent.
TEST(NuitTableau, TientDansLeChamp)
{
    struct TCote {
        double focale, facteur, largeur, hauteur, attendu;  // arcminutes, 2 atan(d / 2F) by hand
    } const cotes[] = {
        {1000, 1, 23.5, 15.6, 53.627762}, {1000, 1, 15.6, 23.5, 53.627762}, {1000, 2, 23.5, 15.6, 26.814289},
        {400, 0.5, 17.6, 13.2, 226.808979}, {50, 1, 36, 24, 1619.487994}};
    for (const TCote& c : cotes)
        EXPECT_NEAR(PetitCoteDuChamp(c.focale, c.facteur, c.largeur, c.hauteur), c.attendu, 1e-5)
            << c.focale << " x " << c.facteur;

    const TNuit& nuit = Nuit();
    const astro::TObjet& m31 = Objet("M 31");   // 177.83'
    const astro::TObjet& m42 = Objet("M 42");   // 90'
    const astro::TObjet& m57 = Objet("M 57");   // 1.27'
    const astro::TObjet& sirius = Objet("Sirius");  // no size
    ASSERT_TRUE(std::isnan(sirius.GrandAxe));
    TCriteres base;
    base.hauteurMinimale = 5;
    base.dureeMinimale = 0;
    const std::vector<TLigne> toutes = nuit.Tableau(base);
    for (const astro::TObjet* o : {&m31, &m42, &m57, &sirius})
        ASSERT_TRUE(Contient(toutes, *o)) << o->Nom;
    struct TCas {
        bool tient;
        double champ;
        bool m31, m42, m57, sirius;
    };
    const TCas cas[] = {
        {false, 53.6, true, true, true, true},
        {true, NAN, true, true, true, true},  // no camera: the criterion waits
        {true, 53.6, false, false, true, false},
        {true, 90, false, true, true, false},  // a side equal to the axis fits
        {true, 89.99, false, false, true, false},
        {true, 1e4, true, true, true, false},
        {true, 1.2, false, false, false, false},
    };
    for (const TCas& k : cas) {
        TCriteres c = base;
        c.tientDansLeChamp = k.tient;
        c.champ = k.champ;
        const std::vector<TLigne> lignes = nuit.Tableau(c);
        const std::string cas_ = std::to_string(k.tient) + " " + std::to_string(k.champ);
        EXPECT_EQ(Contient(lignes, m31), k.m31) << cas_;
        EXPECT_EQ(Contient(lignes, m42), k.m42) << cas_;
        EXPECT_EQ(Contient(lignes, m57), k.m57) << cas_;
        EXPECT_EQ(Contient(lignes, sirius), k.sirius) << cas_;
        if (!k.tient || std::isnan(k.champ)) {
            EXPECT_EQ(lignes.size(), toutes.size()) << cas_;
        }
    }

    struct TTexte {
        const astro::TObjet* objet;
        double champ;
        char separateur;
        const char* attendu;
    } textes[] = {
        {&m31, 53.627762, '.', "331.6"}, {&m42, 90, ',', "100,0"}, {&m57, 127, '.', "1.0"},
        {&m57, 1e4, '.', "0.0"},         {&sirius, 53.6, '.', ""},  {&m31, NAN, '.', ""},
    };
    for (const TTexte& t : textes)
        EXPECT_EQ(TexteTailleSurChamp(*t.objet, t.champ, t.separateur), t.attendu) << t.objet->Nom << " " << t.champ;
}

TEST(NuitGenres, TypesDuCatalogue)
{
    const std::pair<const char*, TGenre> cas[] = {
        {"Sirius", TGenre::Etoile},      {"M 31", TGenre::Galaxie},           {"M 13", TGenre::AmasGlobulaire},
        {"M 45", TGenre::AmasOuvert},    {"M 57", TGenre::NebuleusePlanetaire}, {"M 42", TGenre::Nebuleuse},
        {"M 1", TGenre::Nebuleuse},      {"Saturne", TGenre::SystemeSolaire}, {"Lune", TGenre::SystemeSolaire},
    };
    for (const auto& [nom, genre] : cas)
        EXPECT_EQ(int(GenreDe(Objet(nom))), int(genre)) << nom;
    EXPECT_EQ(NomsDesGenres().size(), 8u);
}

TEST(ListeObservateur, Lecture)
{
    struct TCas {
        std::string_view texte;
        std::vector<std::string> noms;
        std::size_t ligne;
    };
    const TCas cas[] = {
        {"objet\nM 31\nSirius\n", {"M 31", "Sirius"}, 0},
        {"\xEF\xBB\xBFtype;Objet;duree\r\nGalaxie;M 31;600\r\n\r\n;;\r\nx; Véga ;1\r\n", {"M 31", "Véga"}, 0},
        {"M 31\nSirius", {"M 31", "Sirius"}, 0},
        {"objet\n\"a;b\"\n\"dit \"\"x\"\"\"\n\"deux\nlignes\"\n", {"a;b", "dit \"x\"", "deux\nlignes"}, 0},
        {"objet\nM 31\n\xC3(\n", {}, 3},
        {"objet\nM\0 31\n"sv, {}, 2},
        {"objet\nM 31\r\rM 13\n\"ouvert\nx\n", {}, 5},
        {"objet\n\xED\xA0\x80\n", {}, 2},
        {"", {}, 0},
        // A quote after blanks opens the field; the one left open is named
        // by its own line, after a quoted field over two lines.
        {"objet;designation\n  \"M;31\" ; \"x\"\n", {"M;31"}, 0},
        {"objet\n\"a\nb\";\"c\n", {}, 3},
    };
    for (const TCas& c : cas) {
        const TListeLue l = LireListe(c.texte);
        EXPECT_EQ(l.ligne, c.ligne) << c.texte;
        std::vector<std::string> noms;
        for (const TEntreeListe& e : l.entrees)
            noms.push_back(e.nom);
        EXPECT_EQ(noms, c.noms) << c.texte;
        if (c.ligne) {
            EXPECT_EQ(l.erreur.rfind("Liste, ligne " + std::to_string(c.ligne) + " : ", 0), 0u) << l.erreur;
        }
    }
}

// A list read as the command line reads a spreadsheet's export: from the
// first record that is not UTF-8 on, as Windows-1252, the line said; a NUL
// still refuses it.
TEST(ListeObservateur, Windows1252)
{
    const struct {
        std::string_view texte;
        std::vector<std::string> noms;
        std::size_t ligneWindows1252, ligneRefusee;
    } cas[] = {
        {"objet;type\r\nM 31;Galaxie\r\nV\xE9ga;\xC9toile\r\n", {"M 31", "V\xC3\xA9ga"}, 3, 0},
        {"objet\nV\xC3\xA9ga\n", {"V\xC3\xA9ga"}, 0, 0},
        {"objet\nV\xE9ga\nM\0 31\n"sv, {}, 0, 3},
    };
    for (const auto& c : cas) {
        const TListeLue l = LireListe(c.texte, TEncodageListe::Utf8OuWindows1252);
        std::vector<std::string> noms;
        for (const TEntreeListe& e : l.entrees)
            noms.push_back(e.nom);
        EXPECT_EQ(noms, c.noms) << c.texte;
        EXPECT_EQ(l.ligneWindows1252, c.ligneWindows1252) << c.texte;
        EXPECT_EQ(l.ligne, c.ligneRefusee) << c.texte;
    }
    EXPECT_EQ(LireListe(cas[0].texte).erreur, "Liste, ligne 3 : texte qui n'est pas en UTF-8");
}

// A name of a million quotes reads whole, and the names after it (read
// once per quote, the name so far was copied at each one).
TEST(ListeObservateur, MillionDeGuillemets)
{
    constexpr std::size_t Guillemets = 1280000;
    const std::string nom = "M 31" + std::string(Guillemets, '"');
    const TListeLue l = LireListe("objet\n" + nom + "\n\"M 42\"\n");
    ASSERT_EQ(l.erreur, "");
    ASSERT_EQ(l.entrees.size(), 2u);
    EXPECT_EQ(l.entrees[0].nom, nom);
    EXPECT_EQ(l.entrees[1].nom, "M 42");
}

TEST(ListeObservateur, AllerRetourEtInconnus)
{
    const std::vector<TEntreeListe> noms = {{"M 31", ""}, {"Marfak", "α Per"}, {"a;b", "x\ny"}, {"\"cité\"", ""},
                                            {"Objet de nulle part", ""}, {"objet", "designation"}};
    const TListeLue relue = LireListe(EcrireListe(noms));
    EXPECT_TRUE(relue.erreur.empty());
    EXPECT_EQ(relue.entrees, noms);
    const TListeResolue r = Resoudre(Catalogue(), noms);
    ASSERT_FALSE(r.objets.empty());
    EXPECT_EQ(r.objets.front(), &Objet("M 31"));
    // A name two stars share, told apart by the designation.
    ASSERT_GE(r.objets.size(), 2u);
    EXPECT_EQ(r.objets[1], &Objet("α Per"));
    EXPECT_NE(std::find(r.inconnus.begin(), r.inconnus.end(), "Objet de nulle part"), r.inconnus.end());
    EXPECT_EQ(r.objets.size() + r.inconnus.size(), noms.size());
    // Entry by entry: each its object, or none where the name is unknown.
    const std::vector<const astro::TObjet*> chacune = ObjetsDesEntrees(Catalogue(), noms);
    ASSERT_EQ(chacune.size(), noms.size());
    EXPECT_EQ(chacune[0], &Objet("M 31"));
    EXPECT_EQ(chacune[1], &Objet("α Per"));
    EXPECT_EQ(chacune[4], nullptr);
    std::vector<std::string> inconnus;
    for (std::size_t i = 0; i < noms.size(); ++i)
        if (!chacune[i])
            inconnus.push_back(noms[i].nom);
    EXPECT_EQ(inconnus, r.inconnus);
    // Repeated, each entry has its object still: an entry's search kept
    // for the next one alike, not for another.
    std::vector<TEntreeListe> repetees;
    for (int k = 0; k < 3; ++k)
        repetees.insert(repetees.end(), noms.begin(), noms.end());
    const std::vector<const astro::TObjet*> trois = ObjetsDesEntrees(Catalogue(), repetees);
    for (std::size_t i = 0; i < repetees.size(); ++i)
        EXPECT_EQ(trois[i], chacune[i % noms.size()]) << i;
}

// The exported table imports back as the same objects.
TEST(ListeObservateur, TableauExporteRelu)
{
    const TNuit& nuit = Nuit();
    TCriteres c;
    c.constellation = "Cas";
    const std::vector<TLigne> lignes = nuit.Tableau(c);
    ASSERT_FALSE(lignes.empty());
    std::string csv = "\xEF\xBB\xBF";
    for (const char* colonne : Colonnes())
        csv += std::string(colonne) + ";";
    csv += "\r\n";
    for (const TLigne& l : lignes) {
        // A field is quoted only if it holds the separator. The semicolon after each field leaves
        // an empty last column, in the header as in the rows, which the reader must accept.
        for (const std::string& t : Textes(nuit, l, ','))
            csv += (t.find(';') == std::string::npos ? t : "\"" + t + "\"") + ";";
        csv += "\r\n";
    }
    const TListeResolue r = Resoudre(Catalogue(), LireListe(csv).entrees);
    EXPECT_TRUE(r.inconnus.empty());
    // Equal sizes are required before comparing by index; the order of the rows must survive the
    // round trip too.
    ASSERT_EQ(r.objets.size(), lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(r.objets[i], lignes[i].objet) << lignes[i].objet->Nom;
}

} // namespace
