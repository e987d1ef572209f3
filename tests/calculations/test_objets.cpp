// Objects by name in the calculations: the field texts each window gets,
// the moving bodies' events and the object calculation, against astropy's
// and PyEphem's places (tools/ephemerides/references_objets.py; the ends of
// the day, references_fin_de_jour.py), never against the program's own
// output.
#include "astro/Lecture.h"
#include "calculations/Objets.h"
#include "ReferencesFinDeJour.h"
#include "ReferencesObjets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace calculs;
using references::TReferenceObjet;

const astro::TCatalogue& Catalogue()
{
    static const astro::TCatalogue catalogue(ORVALIS_CATALOGUE);
    return catalogue;
}

astro::TLieu Lieu(double latitude, double longitudeEst)
{
    astro::TLieu lieu;
    lieu.Latitude = latitude * std::numbers::pi / 180;
    lieu.Longitude = -longitudeEst * std::numbers::pi / 180;
    return lieu;
}

double Nombre(const std::string& texte)
{
    astro::Etendu x = 0;
    EXPECT_TRUE(astro::LireReel(texte, x)) << "'" << texte << "'";
    return double(x);
}

// A declination's degrees and minutes (and seconds) texts, the sign on the
// degrees ("-00" too).
double Declinaison(const std::string& degres, const std::string& minutes, const std::string& secondes = "0")
{
    const double valeur = std::fabs(Nombre(degres)) + Nombre(minutes) / 60 + Nombre(secondes) / 3600;
    return degres.find('-') != std::string::npos ? -valeur : valeur;
}

// The difference of two right ascensions in degrees, across 0 h.
double EcartAD(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

// What the reference can be trusted to from the places' theories: a
// catalogue object's mean place within 0.1"; a body as PyEphem's within its
// table's bounds (the Moon 30", the Sun 5", a giant planet 90").
double Tolerance(const TReferenceObjet& ref)
{
    const std::string nom = ref.Nom;
    if (nom == "Lune")
        return 30.0 / 3600;
    if (nom == "Soleil")
        return 5.0 / 3600;
    if (nom == "Jupiter" || nom == "Saturne")
        return 90.0 / 3600;
    return 0.1 / 3600;
}

const astro::TObjet& Objet(const TReferenceObjet& ref)
{
    const astro::TObjet* objet = objets::Choisir(Catalogue(), ref.Requete);
    EXPECT_NE(objet, nullptr) << ref.Requete;
    static const astro::TObjet aucun{};
    if (!objet)
        return aucun;
    EXPECT_EQ(std::string(objet->Nom), ref.Nom) << ref.Requete;
    return *objet;
}

TEST(Objets, UnNomInconnuNeDonneRien)
{
    for (const char* requete : {"", "   ", "atlantide", "NGC 99999"})
        EXPECT_EQ(objets::Choisir(Catalogue(), requete), nullptr) << requete;
    EXPECT_EQ(objets::MessageInconnu("Atlantide"), "Objet inconnu : Atlantide");
    EXPECT_EQ(objets::MessageInconnu("\xCE\xB1 Xyz"), "Objet inconnu : \xCE\xB1 Xyz");
}

// Local coordinates: "HH", "MM.M", "+DD", "MM" of the place of date at the
// inputs' instant, rounded as shown (half a tenth of a minute, half a
// minute of arc), the body's from the site.
TEST(Objets, CoordonneesLocalesALaDateEtAuLieu)
{
    for (const TReferenceObjet& ref : references::Objets) {
        SCOPED_TRACE(ref.Requete);
        TTextes e = {ref.Date, ref.Heure, "xx", "xx", "xx", "xx"};
        ASSERT_FALSE(objets::RemplirCoordonnees(Objet(ref), e, Lieu(ref.Latitude, ref.Longitude)));
        EXPECT_EQ(e[coordonnees::AdH].size(), 2u);
        EXPECT_EQ(e[coordonnees::AdM].size(), 4u);
        EXPECT_EQ(e[coordonnees::DecD].size(), 3u);
        EXPECT_EQ(e[coordonnees::DecM].size(), 2u);
        const double ad = (Nombre(e[coordonnees::AdH]) + Nombre(e[coordonnees::AdM]) / 60) * 15;
        const double dec = Declinaison(e[coordonnees::DecD], e[coordonnees::DecM]);
        const double tolerance = Tolerance(ref);
        EXPECT_NEAR(EcartAD(ad, ref.AdLieu), 0, 0.05 / 60 * 15 + tolerance / std::cos(ref.DecLieu * std::numbers::pi / 180));
        EXPECT_NEAR(dec, ref.DecLieu, 0.5 / 60 + tolerance);
        // The fields read back as the window's own calculation reads them.
        EXPECT_FALSE(coordonnees::Calculer(e, Lieu(ref.Latitude, ref.Longitude)).refus);
    }
}

// A date the calculation refuses is refused the same way, the fields kept.
TEST(Objets, DateRefuseeChampsGardes)
{
    const astro::TObjet& vega = *objets::Choisir(Catalogue(), "vega");
    TTextes e = {"32-01-2025", "22:00", "06", "45.0", "-16", "43"};
    const TTextes avant = e;
    const std::optional<TRefus> refus = objets::RemplirCoordonnees(vega, e, Lieu(48.8, 2.3));
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->champ, coordonnees::Date);
    EXPECT_EQ(refus->message, coordonnees::Calculer(avant, Lieu(48.8, 2.3)).refus->message);
    EXPECT_EQ(e, avant);
}

// The Sun's, the Moon's and a planet's rise, transit and set are the
// moving body's, as PyEphem finds them, within two minutes, in the line
// forms of a star's.
TEST(Objets, EvenementsDesCorpsCommePyEphem)
{
    for (const TReferenceObjet& ref : references::Objets) {
        const astro::TObjet& objet = Objet(ref);
        if (objet.Corps == astro::TCorps::Aucun)
            continue;
        SCOPED_TRACE(ref.Requete);
        const astro::TLieu lieu = Lieu(ref.Latitude, ref.Longitude);
        TTextes e = {ref.Date, ref.Heure, "", "", "", ""};
        objets::RemplirCoordonnees(objet, e, lieu);
        const TResultat r = objets::CalculerCoordonnees(objet, e, lieu);
        ASSERT_FALSE(r.refus);
        const std::string libelles = r.Texte(coordonnees::Libelles), heures = r.Texte(coordonnees::Heures);
        ASSERT_EQ(heures.size(), 35u);
        ASSERT_EQ(libelles.size(), 35u);
        std::size_t k = 0;
        for (const references::TEvenementObjet& attendu : ref.Evenements) {
            const char* libelle = attendu.Genre == astro::TGenreEvenement::Passage ? "M\xE9r. "
                                  : attendu.Genre == astro::TGenreEvenement::Lever ? "Lever"
                                                                                  : "Cou. ";
            EXPECT_EQ(libelles.substr(k * 6, 5), libelle) << k;
            const double minutes = Nombre(heures.substr(k * 6, 2)) * 60 + Nombre(heures.substr(k * 6 + 3, 2));
            EXPECT_NEAR(minutes, attendu.Minutes, 2) << k;
            ++k;
        }
        for (; k < 6; ++k)
            EXPECT_EQ(heures.substr(k * 6, 5), "*****") << k;
        // The rest is the local coordinates' calculation of the fields.
        const TResultat fixe = coordonnees::Calculer(e, lieu);
        for (int sortie : {coordonnees::JourJulien, coordonnees::TempsSideral, coordonnees::Azimut, coordonnees::Hauteur})
            EXPECT_EQ(r.Texte(sortie), fixe.Texte(sortie));
    }
}

// A catalogue star keeps the events of its fields, exactly as without a name.
TEST(Objets, EvenementsDUneEtoileInchanges)
{
    const astro::TObjet& sirius = *objets::Choisir(Catalogue(), "sirius");
    const astro::TLieu lieu = Lieu(48.8333, 2.3333);
    TTextes e = {"01-01-1998", "00:00", "", "", "", ""};
    objets::RemplirCoordonnees(sirius, e, lieu);
    const TResultat avec = objets::CalculerCoordonnees(sirius, e, lieu), sans = coordonnees::Calculer(e, lieu);
    ASSERT_EQ(avec.ecrits.size(), sans.ecrits.size());
    for (std::size_t k = 0; k < avec.ecrits.size(); ++k)
        EXPECT_EQ(avec.ecrits[k].texte, sans.ecrits[k].texte);
}

// At the ends of the UT day, as PyEphem finds them: Uranus setting in the
// day's last half minute at Sydney is written 23:59, not 00:00, and
// Betelgeuse, which sets at Paris just after 0 h and again just before the
// day ends, shows both sets, as a planet does.
TEST(Objets, EvenementsAuxBoutsDuJourCommePyEphem)
{
    for (const references::TJourneeFinDeJour& jour : references::JourneesFinDeJour) {
        SCOPED_TRACE(jour.Requete);
        const astro::TObjet* objet = objets::Choisir(Catalogue(), jour.Requete);
        ASSERT_NE(objet, nullptr);
        const astro::TLieu lieu = Lieu(jour.Latitude, jour.Longitude);
        TTextes e = {jour.Date, "00:00", "", "", "", ""};
        objets::RemplirCoordonnees(*objet, e, lieu);
        const TResultat r = objets::CalculerCoordonnees(*objet, e, lieu);
        ASSERT_FALSE(r.refus);
        const std::string libelles = r.Texte(coordonnees::Libelles), heures = r.Texte(coordonnees::Heures);
        std::size_t k = 0;
        for (const references::TEvenementFinDeJour& attendu : jour.Evenements) {
            const char* libelle = attendu.Genre == astro::TGenreEvenement::Passage ? "M\xE9r. "
                                  : attendu.Genre == astro::TGenreEvenement::Lever ? "Lever"
                                                                                  : "Cou. ";
            EXPECT_EQ(libelles.substr(k * 6, 5), libelle) << k << ' ' << heures;
            // The day's last minute is 23:59.
            const double minutes = std::min(std::round(attendu.Secondes / 60), 1439.0);
            EXPECT_NEAR(Nombre(heures.substr(k * 6, 2)) * 60 + Nombre(heures.substr(k * 6 + 3, 2)), minutes, 1)
                << k << ' ' << heures;
            ++k;
        }
        for (; k < 6; ++k)
            EXPECT_EQ(heures.substr(k * 6, 5), "*****") << k;
    }
}

// Precession: the equinox "2000", the J2000 place and the proper motion in
// the window's units; the window's precession of those fields gives the
// mean place of date that astropy gives for the catalogue's star.
TEST(Objets, PrecessionDepuisJ2000AvecMouvementPropre)
{
    for (const TReferenceObjet& ref : references::Objets) {
        SCOPED_TRACE(ref.Requete);
        const astro::TObjet& objet = Objet(ref);
        TTextes e = precession::Modele;
        e[precession::Date] = ref.Date;
        ASSERT_FALSE(objets::RemplirPrecession(objet, e));
        EXPECT_EQ(e[precession::Equinoxe], "2000");
        EXPECT_EQ(e[precession::AdS].size(), 4u);
        const double ad = (Nombre(e[precession::AdH]) + Nombre(e[precession::AdM]) / 60
                           + Nombre(e[precession::AdS]) / 3600) * 15;
        const double dec = Declinaison(e[precession::DecD], e[precession::DecM], e[precession::DecS]);
        const double tolerance = objet.Corps == astro::TCorps::Aucun ? 0.6 / 3600 : Tolerance(ref);
        EXPECT_NEAR(EcartAD(ad, ref.AdJ2000), 0, 0.05 / 3600 * 15 + tolerance / std::cos(dec * std::numbers::pi / 180));
        EXPECT_NEAR(dec, ref.DecJ2000, tolerance);
        const TResultat r = precession::Calculer(e);
        ASSERT_FALSE(r.refus);
        if (objet.Corps != astro::TCorps::Aucun) {
            EXPECT_EQ(e[precession::MuAd], "0.00000");
            continue;
        }
        // The window's own precession formulas, from the rounded fields:
        // they part from IAU 1976's by 3" over 90 years (Arcturus in
        // 2090, without its motion); a proper motion read in the wrong
        // units or without cos(dec) moves these stars by arcminutes.
        const std::string adDate = r.Texte(precession::Ad), decDate = r.Texte(precession::Dec);
        const double a = (Nombre(adDate.substr(0, 2)) + Nombre(adDate.substr(3, 2)) / 60 + Nombre(adDate.substr(6)) / 3600) * 15;
        const double d = Declinaison(decDate.substr(0, decDate.size() - 6), decDate.substr(decDate.size() - 5, 2),
                                     decDate.substr(decDate.size() - 2));
        EXPECT_NEAR(EcartAD(a, ref.MoyenneMinuit.Ad) * std::cos(d * std::numbers::pi / 180), 0, 4.0 / 3600);
        EXPECT_NEAR(d, ref.MoyenneMinuit.Dec, 4.0 / 3600);
    }
}

// Separation: each object's place of date from the Earth's centre, as the
// window's fields take it.
TEST(Objets, SeparationPlacesDuJourDuCentre)
{
    for (const TReferenceObjet& ref : references::Objets) {
        SCOPED_TRACE(ref.Requete);
        const astro::TObjet& objet = Objet(ref);
        TTextes e = separation::Modele;
        ASSERT_TRUE(objets::RemplirSeparation(objet, 2, e, ref.Date, ref.Heure));
        EXPECT_EQ(e[separation::AD1], separation::Modele[separation::AD1]);
        const std::string& ad = e[separation::AD2];
        const std::string& dec = e[separation::DE2];
        const double a = (Nombre(ad.substr(0, 2)) + Nombre(ad.substr(3, 2)) / 60 + Nombre(ad.substr(6)) / 3600) * 15;
        const double d = Declinaison(dec.substr(0, 3), dec.substr(4, 2), dec.substr(7, 2));
        // Rounded to a tenth of a second of time (0.75") and a second of arc.
        EXPECT_NEAR(EcartAD(a, ref.AdCentre) * std::cos(d * std::numbers::pi / 180), 0, Tolerance(ref) + 0.75 / 3600);
        EXPECT_NEAR(d, ref.DecCentre, Tolerance(ref) + 0.5 / 3600);
        EXPECT_FALSE(separation::Calculer(e, '.').refus);
    }
    TTextes e = separation::Modele;
    EXPECT_FALSE(objets::RemplirSeparation(*objets::Choisir(Catalogue(), "lune"), 1, e, "01-13-2025", "00:00"));
    EXPECT_EQ(e, separation::Modele);
}

// The object calculation: the catalogue's names in UTF-8, the place of
// date, and a body's distance, diameter, magnitude and phase as PyEphem's.
TEST(Objets, CalculDeLObjet)
{
    for (const TReferenceObjet& ref : references::Objets) {
        SCOPED_TRACE(ref.Requete);
        const astro::TObjet& objet = Objet(ref);
        const TResultat r =
            objets::Calculer(Catalogue(), {ref.Requete, ref.Date, ref.Heure}, Lieu(ref.Latitude, ref.Longitude), ',');
        ASSERT_FALSE(r.refus);
        EXPECT_EQ(r.Texte(objets::Nom), ref.Nom);
        const std::string& ad = r.Texte(objets::Ad);
        const std::string& dec = r.Texte(objets::Dec);
        const double a = (Nombre(ad.substr(0, 2)) + Nombre(ad.substr(3, 2)) / 60 + Nombre(ad.substr(6)) / 3600) * 15;
        const double d = Declinaison(dec.substr(0, 3), dec.substr(4, 2), dec.substr(7, 2));
        EXPECT_NEAR(EcartAD(a, ref.AdLieu) * std::cos(d * std::numbers::pi / 180), 0, Tolerance(ref) + 0.75 / 3600);
        EXPECT_NEAR(d, ref.DecLieu, Tolerance(ref) + 0.5 / 3600);
        const auto valeur = [&](int sortie) {
            std::string texte = r.Texte(sortie);
            std::replace(texte.begin(), texte.end(), ',', '.');
            return Nombre(texte);
        };
        if (objet.Corps == astro::TCorps::Aucun) {
            EXPECT_EQ(r.Texte(objets::Distance), "");
            EXPECT_EQ(r.Texte(objets::Phase), "");
            continue;
        }
        EXPECT_EQ(r.Texte(objets::Constellation), "");
        EXPECT_NEAR(valeur(objets::Distance), ref.Distance, objet.Corps == astro::TCorps::Lune ? 60 : 2e-4);
        EXPECT_NEAR(valeur(objets::Diametre), ref.Diametre, ref.Diametre * 0.01);
        // PyEphem's Moon is brighter than Allen's law away from the full
        // Moon; its illuminated part is the geocentric one, which the
        // site's parallax moves by up to 0.9 %.
        if (objet.Corps != astro::TCorps::Lune) {
            EXPECT_NEAR(valeur(objets::Magnitude), ref.Magnitude, 0.25);
        }
        if (objet.Corps == astro::TCorps::Soleil) {
            EXPECT_EQ(r.Texte(objets::Phase), "");
        } else {
            EXPECT_NEAR(valeur(objets::Phase), ref.Phase, 1.0);
        }
    }
}

// Names, designations with their Greek letters, types, constellations and
// sizes as the catalogue gives them; the decimals with the separator given.
TEST(Objets, CalculDeLObjetTextesDuCatalogue)
{
    struct Cas {
        const char* requete;
        const char* nom;
        const char* designation;
        const char* genre;
        const char* constellation;
        const char* magnitude;
        const char* taille;
    };
    const Cas cas[] = {
        {"alpha lyr", "V\xC3\xA9ga", "\xCE\xB1 Lyr", "\xC3\x89toile", "Lyr", "0,03", ""},
        {"m31", "Galaxie d'Androm\xC3\xA8" "de", "M 31", "Galaxie", "And", "4,36", "177,83 x 69,66"},
        {"jupiter", "Jupiter", "", "Syst\xC3\xA8me solaire", "", nullptr, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.requete);
        const TResultat r = objets::Calculer(Catalogue(), {c.requete, "01-01-2025", "00:00"}, Lieu(48.8, 2.3), ',');
        ASSERT_FALSE(r.refus);
        EXPECT_EQ(r.Texte(objets::Nom), c.nom);
        EXPECT_EQ(r.Texte(objets::Designation), c.designation);
        EXPECT_EQ(r.Texte(objets::Genre), c.genre);
        EXPECT_EQ(r.Texte(objets::Constellation), c.constellation);
        if (c.magnitude) {
            EXPECT_EQ(r.Texte(objets::Magnitude), c.magnitude);
        }
        EXPECT_EQ(r.Texte(objets::Taille), c.taille);
    }
    struct Refus {
        TTextes entrees;
        int champ;
    };
    for (const Refus& refus : {Refus{{"atlantide", "01-01-2025", "00:00"}, objets::Objet},
                               Refus{{"", "01-01-2025", "00:00"}, objets::Objet},
                               Refus{{"vega", "01-13-2025", "00:00"}, objets::Date},
                               Refus{{"vega", "01-01-2025", "24:00"}, objets::Heure}}) {
        const TResultat r = objets::Calculer(Catalogue(), refus.entrees, Lieu(48.8, 2.3), '.');
        ASSERT_TRUE(r.refus) << refus.entrees[0];
        EXPECT_EQ(r.refus->champ, refus.champ) << refus.entrees[0];
        EXPECT_TRUE(r.ecrits.empty());
    }
}

} // namespace
