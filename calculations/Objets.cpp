#include "calculations/Objets.h"

#include "astro/Angles.h"
#include "astro/Calendrier.h"
#include "astro/LeverCorps.h"
#include "astro/SystemeSolaire.h"
#include "astro/TexteNombre.h"
#include "calculations/Messages.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <utility>

namespace calculs::objets {

namespace {

// Radians in a degree. The catalogue's angles are in degrees, PositionCorps and the text functions
// work in radians.
constexpr double Degre = std::numbers::pi / 180;
// Significant digits enough for any decimal text here: the decimals alone
// limit it.
constexpr int TousChiffres = 15;

bool EstCorps(const astro::TObjet& objet)
{
    return objet.Corps != astro::TCorps::Aucun;
}

// The UT Julian Day of a date at a fraction of its day, as the windows
// count days (the Julian calendar before 15 October 1582).
double JourJulien(const astro::DateSaisie& date, astro::Reel fraction)
{
    astro::Reel JJ;
    double T;
    astro::JourJulien(date.annee, date.mois, date.jour, fraction, JJ, T);
    return double(JJ);
}

double Instant(const astro::DateSaisie& date, const astro::HeureSaisie& heure, int secondes)
{
    return JourJulien(date, coordonnees::FractionDuJour(heure.heures, heure.minutes, secondes));
}

// A catalogue object's mean place of date: its proper motion, then
// precession. The precession matrix depends on the instant alone, so rows
// of a batch at one instant share the last one built.
astro::TCoordEquatoriales PlaceCatalogue(const astro::TObjet& objet, double JJ)
{
    thread_local std::optional<std::pair<double, astro::TPrecessionEtoiles>> derniere;
    if (!derniere || derniere->first != JJ)
        derniere.emplace(JJ, astro::TPrecessionEtoiles(JJ));
    return derniere->second(
        {objet.AscDroite * Degre, objet.Declinaison * Degre, objet.MuAscDroite, objet.MuDeclinaison});
}

// Asks for the bytes from p on to be brought into the caches, when they
// will be read only after other work: a batch's rows name objects far apart
// in memory. Changes nothing but the time.
void Precharger(const void* p, std::size_t n)
{
    if (n == 0)
        return;
    const char* const octets = static_cast<const char*>(p);
    for (std::size_t i = 0; i < n; i += 64)
        __builtin_prefetch(octets + i);
    __builtin_prefetch(octets + n - 1);
}

// The date and time inputs read as the local coordinates read theirs,
// through texts kept from call to call.
std::optional<TRefus> LireDateHeure(const TTextes& e, astro::DateSaisie& date, astro::HeureSaisie& heure)
{
    thread_local TTextes dateHeure(2);
    dateHeure[coordonnees::Date].assign(e[Date]);
    dateHeure[coordonnees::Heure].assign(e[Heure]);
    return coordonnees::LireDateHeure(dateHeure, date, heure);
}

// The place of date: a body's apparent one, from the site when one is
// given.
astro::TCoordEquatoriales PlaceDeDate(const astro::TObjet& objet, double JJ, const astro::TObservateur* lieu)
{
    // The site matters only to a body, and null puts the observer at the Earth's centre; a
    // catalogue object ignores it.
    if (!EstCorps(objet))
        return PlaceCatalogue(objet, JJ);
    const astro::TPositionCorps p = astro::PositionCorps(objet.Corps, JJ, lieu);
    return {p.AscDroite, p.Declinaison};
}

// Pads with a zero, 7 giving "07"; a longer number keeps all its digits, and 24 characters hold
// the longest long long with its sign.
std::string DeuxChiffres(long long n)
{
    char texte[24];
    std::snprintf(texte, sizeof texte, "%02lld", n);
    return texte;
}

// "HH:MM:SS.S" and "+DD:MM:SS" of an angle in radians.
std::string TexteAD(double ascDroite)
{
    return astro::AngleEnHMS(astro::Reel(ascDroite));
}

std::string TexteDec(double declinaison)
{
    return astro::AngleEnDMS(astro::Reel(declinaison));
}

std::string Decimal(double x, int decimales, char separateur)
{
    return astro::TexteFixe(x, TousChiffres, decimales, separateur);
}

} // namespace

const astro::TObjet* Choisir(const astro::TCatalogue& catalogue, std::string_view requete)
{
    // A whole name, as most rows give, is the index's; the ranked search
    // only for what it does not settle.
    if (const astro::TObjet* exact = catalogue.Trouver(requete))
        return exact;
    const std::vector<astro::TTrouve> trouves = catalogue.Chercher(requete, 1);
    return trouves.empty() ? nullptr : trouves.front().Objet;
}

std::string MessageInconnu(std::string_view requete)
{
    return std::string(ObjetInconnu) + " : " + std::string(requete);
}

std::optional<TRefus> RemplirCoordonnees(const astro::TObjet& objet, TTextes& e, const astro::TLieu& lieu,
                                         int secondes)
{
    astro::DateSaisie date;
    astro::HeureSaisie heure;
    if (std::optional<TRefus> refus = coordonnees::LireDateHeure(e, date, heure))
        return refus;
    const astro::TObservateur site = astro::ObservateurDuLieu(lieu);
    const astro::TCoordEquatoriales place = PlaceDeDate(objet, Instant(date, heure, secondes), &site);
    // Tenths of a minute of time, and whole minutes of arc, as the fields
    // hold them.
    const long long dixiemes = std::llround(place.AscDroite * 12 / std::numbers::pi * 600) % (24 * 600);
    const long long minutesArc = std::llround(std::fabs(place.Declinaison) / Degre * 60);
    e[coordonnees::AdH] = DeuxChiffres(dixiemes / 600);
    char minutes[24];
    std::snprintf(minutes, sizeof minutes, "%02lld.%lld", dixiemes % 600 / 10, dixiemes % 10);
    e[coordonnees::AdM] = minutes;
    char degres[24];
    std::snprintf(degres, sizeof degres, "%c%02lld", place.Declinaison < 0 && minutesArc > 0 ? '-' : '+',
                  minutesArc / 60);
    e[coordonnees::DecD] = degres;
    e[coordonnees::DecM] = DeuxChiffres(minutesArc % 60);
    return std::nullopt;
}

TResultat CalculerCoordonnees(const astro::TObjet& objet, const TTextes& e, const astro::TLieu& lieu,
                              int secondes)
{
    TResultat r = coordonnees::Calculer(e, lieu, secondes);
    if (r.refus || !EstCorps(objet))
        return r;
    astro::DateSaisie date;
    astro::HeureSaisie heure;
    coordonnees::LireDateHeure(e, date, heure);
    const astro::TLeverPassageCoucher jour =
        astro::LeverPassageCoucherCorps(objet.Corps, JourJulien(date, 0), astro::ObservateurDuLieu(lieu));
    for (TEcrit& ecrit : r.ecrits) {
        if (ecrit.sortie == coordonnees::Libelles)
            ecrit.texte = jour.TexteLibelles;
        else if (ecrit.sortie == coordonnees::Heures)
            ecrit.texte = jour.TexteHeures;
    }
    return r;
}

// The date field is read only for a body: a catalogue object is filled even when that field holds
// no date.
std::optional<TRefus> RemplirPrecession(const astro::TObjet& objet, TTextes& e)
{
    namespace p = precession;
    double ascDroite = objet.AscDroite * Degre, declinaison = objet.Declinaison * Degre;
    double muAd = 0, muDec = 0;
    if (EstCorps(objet)) {
        astro::DateSaisie date;
        if (const astro::ChampDate refus = astro::LireDateExistante(e[p::Date], date); refus != astro::ChampDate::Aucun)
            return RefusDate(p::Date, refus, DonneesNonValables);
        const astro::TPositionCorps place = astro::PositionCorps(objet.Corps, JourJulien(date, 0));
        // The J2000 place, not the place of date, to agree with the equinox 2000 written below.
        ascDroite = place.AscDroiteJ2000;
        declinaison = place.DeclinaisonJ2000;
    } else {
        // The catalogue's right ascension term includes cos(dec); the
        // window's is the rate of the right ascension itself.
        muAd = objet.MuAscDroite / 1000 / 15 / std::cos(declinaison);
        // Thousandths of an arcsecond to arcseconds. The right ascension is also divided by 15,
        // the arcseconds in a second of time: 150 at declination 60 degrees gives 0.15 / 15 / 0.5
        // = 0.02 s a year.
        muDec = objet.MuDeclinaison / 1000;
    }
    const std::string ad = TexteAD(ascDroite), dec = TexteDec(declinaison);
    e[p::Equinoxe] = "2000";
    e[p::AdH] = ad.substr(0, 2);
    e[p::AdM] = ad.substr(3, 2);
    e[p::AdS] = ad.substr(6, 4);
    // Cut from the end, where ":MM:SS" always takes six characters: "-05:23:28" gives "-05", "23"
    // and "28". The sign stays with the degrees.
    e[p::DecD] = dec.substr(0, dec.size() - 6);
    e[p::DecM] = dec.substr(dec.size() - 5, 2);
    e[p::DecS] = dec.substr(dec.size() - 2, 2);
    // The decimal point is fixed, since these texts are inputs; only the results of Calculer
    // follow the caller's separator.
    e[p::MuAd] = Decimal(muAd, 5, '.');
    e[p::MuDec] = Decimal(muDec, 4, '.');
    return std::nullopt;
}

bool RemplirSeparation(const astro::TObjet& objet, int numero, TTextes& e, const std::string& dateTexte,
                       const std::string& heureTexte, int secondes)
{
    astro::DateSaisie date;
    astro::HeureSaisie heure;
    if (coordonnees::LireDateHeure({dateTexte, heureTexte}, date, heure))
        return false;
    const astro::TCoordEquatoriales place = PlaceDeDate(objet, Instant(date, heure, secondes), nullptr);
    e[numero == 1 ? separation::AD1 : separation::AD2] = TexteAD(place.AscDroite);
    e[numero == 1 ? separation::DE1 : separation::DE2] = TexteDec(place.Declinaison);
    return true;
}

std::string TexteTaille(double grandAxe, double petitAxe, char separateur)
{
    if (std::isnan(grandAxe))
        return {};
    std::string texte = Decimal(grandAxe, 2, separateur);
    if (!std::isnan(petitAxe))
        texte.append(" x ").append(Decimal(petitAxe, 2, separateur));
    return texte;
}

namespace {

// The object calculation's first four results: the texts of the catalogue.
void EcrireNoms(TResultat& r, const astro::TObjet& objet)
{
    r.Ecrire(Nom, std::string(objet.Nom));
    r.Ecrire(Designation, std::string(astro::DesignationPrincipale(objet)));
    r.Ecrire(Genre, std::string(objet.Genre));
    r.Ecrire(Constellation, std::string(objet.Constellation));
}

} // namespace

TResultat Calculer(const astro::TCatalogue& catalogue, const TTextes& e, const astro::TLieu& lieu, char separateur,
                   int secondes)
{
    TResultat r;
    const astro::TObjet* trouve = Choisir(catalogue, e[Objet]);
    if (!trouve)
        return r.Refuser({Objet, Marque::Rien, 0, 0, ObjetInconnu});
    // The object's record comes while the date is read, its texts while
    // its place is computed: neither needs them.
    Precharger(trouve, sizeof *trouve);
    astro::DateSaisie date;
    astro::HeureSaisie heure;
    if (std::optional<TRefus> refus = LireDateHeure(e, date, heure)) {
        // Read as the local coordinates' first two inputs.
        refus->champ = refus->champ == coordonnees::Date ? Date : Heure;
        return r.Refuser(std::move(*refus));
    }
    const double JJ = Instant(date, heure, secondes);
    const astro::TObjet& objet = *trouve;
    for (const std::string_view texte : {objet.Nom, objet.Designations, objet.Genre, objet.Constellation})
        Precharger(texte.data(), texte.size());
    if (!EstCorps(objet)) {
        const astro::TCoordEquatoriales place = PlaceCatalogue(objet, JJ);
        std::string ad = TexteAD(place.AscDroite), dec = TexteDec(place.Declinaison);
        EcrireNoms(r, objet);
        r.Ecrire(Ad, std::move(ad));
        r.Ecrire(Dec, std::move(dec));
        if (!std::isnan(objet.Magnitude))
            r.Ecrire(Magnitude, Decimal(objet.Magnitude, 2, separateur));
        if (!std::isnan(objet.GrandAxe))
            r.Ecrire(Taille, TexteTaille(objet.GrandAxe, objet.PetitAxe, separateur));
        return r;
    }
    EcrireNoms(r, objet);
    const astro::TObservateur site = astro::ObservateurDuLieu(lieu);
    const astro::TPositionCorps p = astro::PositionCorps(objet.Corps, JJ, &site);
    r.Ecrire(Ad, TexteAD(p.AscDroite));
    r.Ecrire(Dec, TexteDec(p.Declinaison));
    r.Ecrire(Magnitude, Decimal(p.Magnitude, 2, separateur));
    const bool lune = objet.Corps == astro::TCorps::Lune;
    r.Ecrire(Distance, Decimal(p.Distance, lune ? 0 : 6, separateur));
    r.Ecrire(Diametre, Decimal(p.Diametre, 1, separateur));
    if (objet.Corps != astro::TCorps::Soleil)
        r.Ecrire(Phase, Decimal(p.FractionEclairee * 100, 1, separateur));
    return r;
}

} // namespace calculs::objets
