/*
 * Each function here that returns a result draws the input texts of one calculation from the
 * stream it is handed, runs the calculation on them and returns what it gives, while small helpers
 * write the single fields. The table at the end ties these functions to a name and a number of
 * draws, and the caller does the looping. The stream is the only state and they all share it, so
 * one draw more, fewer or elsewhere shifts the inputs that follow and changes their digests.
 */
#include "Generateur.h"

#include "astro/Lieu.h"
#include "calculations/CalculIntervalle.h"
#include "calculations/Calendrier.h"
#include "calculations/Coordonnees.h"
#include "calculations/Diametre.h"
#include "calculations/Distances.h"
#include "calculations/Magnitude.h"
#include "calculations/Poses.h"
#include "calculations/Precession.h"
#include "calculations/Separation.h"

#include <stdexcept>
#include <string>

namespace empreinte {

namespace {

using calculs::TResultat;
using calculs::TTextes;
using std::string;

// Two digits, zero in front.
string D2(std::int64_t n)
{
    return Zeros(n, 2);
}

// The sign is kept apart from the digits so that zero can carry one: 0 gives "+" or "-" evenly,
// which lets "-00:30" occur. Only zero uses up a draw.
string Signe(TAlea& a, std::int64_t n)
{
    if (n == 0)
        return a.Chance(500) ? "+" : "-";
    return n < 0 ? "-" : "+";
}

char Separateur(TAlea& a)
{
    return a.Chance(500) ? '.' : ',';
}

// A field's value: mostly within [min, max], now and then one step beyond.
std::int64_t Valeur(TAlea& a, std::int64_t min, std::int64_t max)
{
    // 15 values in a thousand fall outside, half on each side: for 0 to 23 that is -1 or 24.
    if (a.Chance(15))
        return a.Chance(500) ? min - 1 : max + 1;
    return a.Entre(min, max);
}

// "JJ-MM-AAAA": the year in four characters, "-999" at the lowest; a day
// of 0 to 31 whatever the month, mostly one that every month has.
string DateExistante(TAlea& a)
{
    const std::int64_t jour = a.Chance(900) ? a.Entre(1, 28) : a.Entre(0, 31);
    const std::int64_t annee = a.Entre(-999, 9999);
    // -5 takes three digits and its sign, "-005", while 5 takes four, "0005".
    return D2(jour) + '-' + D2(Valeur(a, 1, 12)) + '-' + (annee < 0 ? Zeros(annee, 3) : Zeros(annee, 4));
}

// "JJ-MM-AAAA" with "<" behind a year before Christ, from 4713 BC.
string DateHistorique(TAlea& a)
{
    const std::int64_t annee = a.Entre(-4713, 9999);
    const std::int64_t jour = Valeur(a, 1, 31);
    const std::int64_t mois = Valeur(a, 1, 12);
    // -4713 is written "4713<" and 44 is "0044"; a drawn 0 stays "0000" without a mark.
    return D2(jour) + '-' + D2(mois) + '-' + Zeros(annee < 0 ? -annee : annee, 4) + (annee < 0 ? "<" : "");
}

string Heure(TAlea& a)
{
    // The hours have a statement of their own because C++ does not fix the order in which the
    // operands of + are evaluated: two draws in one expression could swap under another compiler.
    const std::int64_t heures = Valeur(a, 0, 23);
    return D2(heures) + ':' + D2(Valeur(a, 0, 59));
}

// A decimal number text of 1 to `entiers` integer digits and 0 to
// `decimales` decimals (18 digits at most), now and then with an exponent.
string Nombre(TAlea& a, int entiers, int decimales)
{
    // Integer digits and decimals are drawn as one whole number, then the point is placed: d = 2
    // and three integer digits drawn as 12345 give "123.45". Leading zeros vanish, so 00512 gives
    // "5.12". Beyond 18 digits in all, n could overflow its 64 bits.
    const int d = static_cast<int>(a.Entre(0, decimales));
    std::int64_t n = 0;
    for (int i = static_cast<int>(a.Entre(1, entiers)) + d; i > 0; --i)
        n = n * 10 + a.Entre(0, 9);
    string s = Decimal(n, d);
    if (a.Chance(100))
        s += 'e' + std::to_string(a.Entre(-12, 12));
    return s;
}

// A latitude and a longitude typed in the site's texts, or any angle.
astro::TLieu Lieu(TAlea& a)
{
    astro::TLieu lieu;
    if (a.Chance(500)) {
        // 2u - 1 covers [-1, 1), so these angles in radians span the whole range without passing
        // through a text.
        lieu.Latitude = (2 * a.Unite() - 1) * astro::Pi / 2;
        lieu.Longitude = (2 * a.Unite() - 1) * astro::Pi;
        return lieu;
    }
    const std::int64_t lat = a.Entre(-90, 90), lon = a.Entre(-180, 180);
    // At 90 or 180 degrees the minutes stay 0, as more would leave the range; no draw is used
    // then.
    const std::int64_t latMin = lat == 90 || lat == -90 ? 0 : a.Entre(0, 59);
    const std::int64_t lonMin = lon == 180 || lon == -180 ? 0 : a.Entre(0, 59);
    const string latTexte = Signe(a, lat) + D2(lat < 0 ? -lat : lat) + ':' + D2(latMin);
    const string lonTexte = Signe(a, lon) + Zeros(lon < 0 ? -lon : lon, 3) + ':' + D2(lonMin);
    // The texts are built to be valid, so a refusal means that this function and the reader
    // disagree; the run stops rather than digest a wrong site.
    if (astro::LireCoordLieu(latTexte, lonTexte, true, lieu.Latitude, lieu.Longitude) != astro::ChampLieu::Aucun)
        throw std::logic_error("site refused: " + latTexte + " " + lonTexte);
    return lieu;
}

TResultat Coordonnees(TAlea& a)
{
    const std::int64_t dec = Valeur(a, -90, 90);
    // A braced list is evaluated from left to right, so its draws keep this order under any
    // compiler. Seconds are drawn in tenths: 599 gives "59.9", and the values just outside give
    // "-0.1" and "60.0".
    const TTextes e = {DateExistante(a),
                       Heure(a),
                       D2(Valeur(a, 0, 23)),
                       Decimal(Valeur(a, 0, 599), 1),
                       Signe(a, dec) + D2(dec < 0 ? -dec : dec),
                       D2(Valeur(a, 0, 59))};
    return calculs::coordonnees::Calculer(e, Lieu(a));
}

TResultat CalendrierDate(TAlea& a)
{
    return calculs::calendrier::Calculer(calculs::calendrier::Source::Date, {DateHistorique(a), Heure(a), "", ""});
}

// "+AAAA-MM-JJ.JJJJ", the year astronomical; "-0000" is 1 BC.
TResultat CalendrierAstro(TAlea& a)
{
    const std::int64_t annee = a.Entre(-4712, 9999);
    // Year 0 gets "-" half the time; otherwise, like a positive year, it gets "+" nine times in
    // ten and a blank for the rest.
    const string signe = annee < 0 || (annee == 0 && a.Chance(500)) ? "-" : a.Chance(900) ? "+" : " ";
    const int decimales = a.Chance(900) ? 4 : static_cast<int>(a.Entre(0, 3));
    std::int64_t echelle = 1;
    for (int i = 0; i < decimales; ++i)
        echelle *= 10;
    // The day is drawn in units of its last decimal, from 1 up to just under 32. With 4 decimals,
    // 10000 is padded to "010000" and becomes "01.0000"; the highest, 319999, becomes "31.9999".
    const std::int64_t jour = a.Entre(echelle, 32 * echelle - 1);
    string texteJour = Zeros(jour, decimales + 2);
    if (decimales > 0)
        texteJour.insert(2, 1, '.');
    const string texte = signe + Zeros(annee < 0 ? -annee : annee, 4) + '-' + D2(Valeur(a, 1, 12)) + '-' + texteJour;
    return calculs::calendrier::Calculer(calculs::calendrier::Source::DateAstro, {"", "", texte, ""});
}

TResultat CalendrierJourJulien(TAlea& a)
{
    const int decimales = a.Chance(800) ? 4 : static_cast<int>(a.Entre(0, 6));
    std::int64_t echelle = 1;
    for (int i = 0; i < decimales; ++i)
        echelle *= 10;
    // Scaled in the same way, this runs from -1 to 5373485 days, so some negative day numbers are
    // drawn too.
    const std::int64_t jj = a.Entre(-echelle, 5373485 * echelle);
    return calculs::calendrier::Calculer(calculs::calendrier::Source::JourJulien, {"", "", "", Decimal(jj, decimales)});
}

TResultat Precession(TAlea& a)
{
    const std::int64_t equinoxe = a.Chance(800) ? a.Entre(1800, 2200) : a.Entre(-4712, 9999);
    // 90 degrees can come up only as the step beyond the range. The sign is written for a negative
    // or zero declination and left out for a positive one: "-5", "+0" or "-0", "5".
    const std::int64_t dec = Valeur(a, -89, 89);
    const TTextes e = {std::to_string(equinoxe),
                       std::to_string(Valeur(a, 0, 23)),
                       std::to_string(Valeur(a, 0, 59)),
                       Decimal(Valeur(a, 0, 599), 1),
                       (dec == 0 ? Signe(a, 0) : string(dec < 0 ? "-" : "")) + std::to_string(dec < 0 ? -dec : dec),
                       std::to_string(Valeur(a, 0, 59)),
                       std::to_string(Valeur(a, 0, 59)),
                       Decimal(a.Entre(-50000, 50000), 4),
                       Decimal(a.Entre(-50000, 50000), 3),
                       DateExistante(a)};
    return calculs::precession::Calculer(e);
}

// "HH:MM:SS.S" and "+DD:MM:SS".
string AscensionDroite(TAlea& a)
{
    const std::int64_t heures = Valeur(a, 0, 23);
    const std::int64_t minutes = Valeur(a, 0, 59);
    return D2(heures) + ':' + D2(minutes) + ':' + Zeros(Valeur(a, 0, 599), 3).insert(2, 1, '.');
}

string Declinaison(TAlea& a)
{
    const std::int64_t d = Valeur(a, -90, 90);
    // Exactly at a pole the minutes and seconds are 0 and use no draw; 91, the step beyond, still
    // draws them.
    const bool pole = d == 90 || d == -90;
    const string signe = Signe(a, d);
    const std::int64_t minutes = pole ? 0 : Valeur(a, 0, 59);
    const std::int64_t secondes = pole ? 0 : Valeur(a, 0, 59);
    return signe + D2(d < 0 ? -d : d) + ':' + D2(minutes) + ':' + D2(secondes);
}

TResultat Separation(TAlea& a)
{
    const TTextes e = {AscensionDroite(a), Declinaison(a), AscensionDroite(a), Declinaison(a)};
    return calculs::separation::Calculer(e, Separateur(a));
}

// Grouped by blanks in threes from the right, as the number texts write.
string Groupe(const string& s)
{
    const auto point = s.find_first_of(".e");
    const std::size_t fin = point == string::npos ? s.size() : point;
    string g;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The distance to the end of the integer part decides where a blank goes, so decimals and
        // exponent stay whole: "-123456.5" gives "-123 456.5". The test on the sign prevents "-
        // 123 456.5".
        if (i > 0 && i < fin && (fin - i) % 3 == 0 && s[i - 1] != '-')
            g += ' ';
        g += s[i];
    }
    return g;
}

TResultat Distances(TAlea& a)
{
    const auto unite = static_cast<calculs::distances::Unite>(a.Entre(0, astro::NombreUnitesDistance - 1));
    string texte = Nombre(a, 10, 8);
    if (a.Chance(50))
        texte += 'e' + std::to_string(a.Entre(20, 40));
    if (a.Chance(100))
        texte = "-" + texte;
    if (a.Chance(200))
        texte = Groupe(texte);
    // Only the field of the drawn unit is filled; the others stay empty, and the unit doubles as
    // the index of its field.
    TTextes e(astro::NombreUnitesDistance);
    e[unite] = texte;
    return calculs::distances::Calculer(unite, e);
}

// An interval amount of up to `entiers` integer digits, signed, sometimes
// grouped.
string Quantite(TAlea& a, int entiers)
{
    string s = Nombre(a, entiers, 4);
    if (a.Chance(300))
        s = "-" + s;
    return a.Chance(300) ? Groupe(s) : s;
}

TResultat Intervalle(TAlea& a)
{
    namespace i = calculs::intervalle;
    // The cast relies on the modes being numbered without gaps from Date1 to Sec3. All eight texts
    // are filled whatever the mode.
    const auto mode = static_cast<i::Mode>(a.Entre(i::Date1, i::Sec3));
    const TTextes e = {DateHistorique(a), Heure(a), DateHistorique(a), Heure(a),
                       Quantite(a, 7), Quantite(a, 9), Quantite(a, 10), Quantite(a, 10)};
    return i::Calculer(mode, e);
}

TResultat Magnitude(TAlea& a)
{
    namespace m = calculs::magnitude;
    TTextes e = {Nombre(a, 4, 1), Decimal(a.Entre(10, 220), 1), "", std::to_string(a.Entre(12, 6400)),
                 Nombre(a, 3, 4), Nombre(a, 4, 1), "1/" + std::to_string(a.Entre(1, 99999)), Decimal(a.Entre(-50, 250), 1)};
    // One time in five a word replaces the number in the Min field, and in half of those cases
    // Sec1 gets a word as well. The replaced numbers have already been drawn.
    if (a.Chance(200)) {
        e[m::Min] = m::Petit;
        if (a.Chance(500))
            e[m::Sec1] = a.Chance(500) ? m::Petit : m::Grand;
    }
    return m::Calculer(a.Chance(500), e);
}

TResultat Poses(TAlea& a)
{
    namespace p = calculs::poses;
    const auto objets = p::Objets();
    // The last text is the name of an object picked from the list, which must not be empty: the
    // highest index is its size less one.
    const TTextes e = {Nombre(a, 4, 1),  Nombre(a, 3, 1), Decimal(a.Entre(5, 50), 1),
                       Nombre(a, 2, 1),  Nombre(a, 3, 1), std::to_string(a.Entre(12, 6400)),
                       objets[static_cast<std::size_t>(a.Entre(0, static_cast<std::int64_t>(objets.size()) - 1))].nom};
    return p::Calculer(a.Chance(500), e);
}

TResultat Diametre(TAlea& a)
{
    return calculs::diametre::Calculer({Nombre(a, 5, 1), Nombre(a, 5, 3)}, Separateur(a));
}

// The order and the counts are part of the digest. The test matches these names to its expected
// ones by position and runs one stream through the whole table, so changing a row also alters the
// rows below it.
const TCalcul TableCalculs[] = {
    {"coordonnees", 300000, Coordonnees},
    {"calendrier-date", 150000, CalendrierDate},
    {"calendrier-astro", 100000, CalendrierAstro},
    {"calendrier-jour-julien", 100000, CalendrierJourJulien},
    {"precession", 100000, Precession},
    {"separation", 60000, Separation},
    {"distances", 140000, Distances},
    {"intervalle", 160000, Intervalle},
    {"magnitude", 60000, Magnitude},
    {"poses", 60000, Poses},
    {"diametre", 50000, Diametre},
};

} // namespace

std::span<const TCalcul> Calculs()
{
    // The span only points at the table, which is static and so outlives any caller.
    return TableCalculs;
}

} // namespace empreinte
