/*
 * Converts texts both ways: dates and times read from a spreadsheet's CSV take the form the
 * calculations expect, and displayed texts become cells a spreadsheet can compute with. On the way
 * in, LireColonne picks LireDate or LireHeure by the column's name and turns their verdict into
 * the row's error. On the way out, Ligne passes texts to Cellule, which tries a number, an angle,
 * then a time, and otherwise gives the text back unchanged. Entete and Ligne expand the same names
 * in the same order, so a change to one needs the same change in the other. No state is kept
 * between calls.
 */
#include "calculations/Tableur.h"

#include "calculations/Messages.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace calculs::tableur {

namespace {

// Two bytes in UTF-8, so the degree sign is matched as a string and cannot be passed as a single
// char.
constexpr std::string_view Degre = "\xC2\xB0";

// Compares with the ASCII range directly: no locale is involved, and a byte of a UTF-8 sequence is
// simply not a digit.
bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// A cursor over a text, for the small forms read here.
struct Curseur {
    // Borrowed: the runs that Chiffres gives are views into the same text, which must stay alive
    // and unchanged while they are used.
    std::string_view texte;
    // Moves only past characters already matched, so it never exceeds texte.size() and
    // texte.substr(i) cannot throw.
    std::size_t i = 0;

    bool Fin() const { return i == texte.size(); }
    bool Prendre(char c)
    {
        if (Fin() || texte[i] != c)
            return false;
        ++i;
        return true;
    }
    bool Prendre(std::string_view mot)
    {
        if (texte.substr(i).starts_with(mot)) {
            i += mot.size();
            return true;
        }
        return false;
    }
    // The run of digits here, of at most `plus` (0: any number).
    std::string_view Chiffres(std::size_t plus = 0)
    {
        const std::size_t debut = i;
        // With a limit of 2, "1998" gives "19" and the cursor stays on "98"; the caller's next
        // test then meets a digit where it wants a separator.
        while (!Fin() && Chiffre(texte[i]) && (plus == 0 || i - debut < plus))
            ++i;
        return texte.substr(debut, i - debut);
    }
};

// Pads only: "5" gives "05", while a run of two digits or more comes back whole.
std::string DeuxChiffres(std::string_view chiffres)
{
    std::string deux(chiffres.size() < 2 ? 2 - chiffres.size() : 0, '0');
    return deux.append(chiffres);
}

// Expects digits only, few enough for an int; an empty run gives 0.
int Entier(std::string_view chiffres)
{
    int n = 0;
    for (char c : chiffres)
        n = n * 10 + (c - '0');
    return n;
}

std::string_view SansBlancs(std::string_view texte)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

// A number's digits, grouped by single blanks in threes after a first
// group of one to three, or not grouped; the blanks removed.
std::optional<std::string> Groupes(Curseur& c)
{
    const std::string_view premier = c.Chiffres();
    if (premier.empty())
        return std::nullopt;
    std::string entier(premier);
    // Needs a blank and at least three more characters, and a first group of three digits or
    // fewer. "9 460 730" grows from "9" to "9460", then "9460730"; "1234 567" is not taken as
    // grouped.
    while (premier.size() <= 3 && c.texte.substr(c.i).size() >= 4 && c.texte[c.i] == ' ') {
        Curseur groupe{c.texte, c.i + 1};
        // The run is read without a limit so that "1 2345" stops here. The cursor then stays
        // before the blank, and Nombre refuses the text for what is left over.
        if (groupe.Chiffres().size() != 3)
            break;
        entier += c.texte.substr(c.i + 1, 3);
        c.i = groupe.i;
    }
    return entier;
}

// The number form of Cellule, or nothing; empty for a number whose decimal
// mark is of the other kind, which Cellule leaves as it is.
std::optional<std::string> Nombre(std::string_view nu, char separateur)
{
    Curseur c{nu};
    std::string signe;
    if (c.Prendre('+'))
        signe = "+";
    else if (c.Prendre('-'))
        signe = "-";
    const std::optional<std::string> entier = Groupes(c);
    if (!entier)
        return std::nullopt;
    std::string fraction;
    // 0 stands for no decimal mark, which keeps whole numbers clear of the separator test below.
    char marque = 0;
    if (!c.Fin() && (nu[c.i] == '.' || nu[c.i] == ',')) {
        marque = nu[c.i++];
        fraction = c.Chiffres();
        if (fraction.empty())
            return std::nullopt;
    }
    // The blank and the unit are taken together or not at all: for "12 abc" the cursor returns to
    // before the blank, and the end test refuses the text.
    const std::size_t avantUnite = c.i;
    c.Prendre(' ');
    if (!c.Prendre("mm") && !c.Prendre(Degre))
        c.i = avantUnite;
    if (!c.Fin())
        return std::nullopt;
    // A point is accepted under either separator, a comma only when it is the separator. With '.'
    // as separator, "0,58" gives the empty string, which differs from nullopt: Cellule then stops
    // instead of trying the other forms.
    if (marque != 0 && marque != '.' && marque != separateur)
        return std::string();
    return signe + *entier + (fraction.empty() ? "" : separateur + fraction);
}

// Seconds "SS" or "SS.S": their value, or nothing.
std::optional<double> Secondes(Curseur& c)
{
    const std::size_t debut = c.i;
    if (c.Chiffres().empty())
        return std::nullopt;
    if (c.Prendre('.') && c.Chiffres().empty())
        return std::nullopt;
    // Whatever the C library's locale: the windows run under the user's,
    // where strtod would stop at the point.
    double secondes = 0;
    std::from_chars(c.texte.data() + debut, c.texte.data() + c.i, secondes);
    return secondes;
}

// The degrees of a signed sexagesimal angle ("+48:50", "-002:20:15") or of
// one with its units ("  4° 30' 20\"", " 29 °"), and whether it has
// minutes; nothing for any other text.
struct TDegres {
    // Already signed, the minutes and seconds included.
    double degres;
    // Chooses the precision in Cellule: six decimals when true, none when false.
    bool minutes;
};

std::optional<TDegres> Sexagesimal(std::string_view nu)
{
    Curseur c{nu};
    const bool moins = c.Prendre('-');
    if (!moins && !c.Prendre('+'))
        return std::nullopt;
    // The declarators are evaluated from left to right, so the degrees are consumed before the
    // colon is looked for. Without a colon m is empty and the text is refused.
    const std::string_view d = c.Chiffres(), m = c.Prendre(':') ? c.Chiffres() : std::string_view();
    if (d.empty() || m.empty())
        return std::nullopt;
    double s = 0;
    if (c.Prendre(':')) {
        const std::optional<double> lues = Secondes(c);
        if (!lues)
            return std::nullopt;
        s = *lues;
    }
    if (!c.Fin())
        return std::nullopt;
    // The sign is applied to the whole sum, so "-00:30" gives -0.5 although its degrees are zero.
    // "-002:20:15" is -(2 + 20/60 + 15/3600) = -2.3375.
    const double degres = Entier(d) + Entier(m) / 60.0 + s / 3600;
    return TDegres{moins ? -degres : degres, true};
}

// An optional part of an angle with units: a blank, a number, its unit.
std::optional<double> Partie(Curseur& c, char unite, bool decimale)
{
    // Works on a copy and commits it only once the unit is found. In an angle that has seconds but
    // no minutes, the try for minutes therefore leaves the number in place for the try for
    // seconds.
    Curseur essai = c;
    essai.Prendre(' ');
    std::optional<double> x;
    if (decimale)
        x = Secondes(essai);
    else if (const std::string_view chiffres = essai.Chiffres(); !chiffres.empty())
        x = Entier(chiffres);
    if (!x || !essai.Prendre(unite))
        return std::nullopt;
    c = essai;
    return x;
}

// The sign is optional here, since the degree sign is required and already marks the text as an
// angle. "4° 30' 20\"" gives 4 + 0.5 + 0.005556 = 4.505556. Whole degrees such as "29 °" do not
// get this far from Cellule: Nombre takes them first.
std::optional<TDegres> AvecUnites(std::string_view nu)
{
    Curseur c{nu};
    const bool moins = c.Prendre('-');
    if (!moins)
        c.Prendre('+');
    const std::string_view d = c.Chiffres();
    c.Prendre(' ');
    if (d.empty() || !c.Prendre(Degre))
        return std::nullopt;
    double degres = Entier(d);
    const std::optional<double> minutes = Partie(c, '\'', false);
    degres += minutes.value_or(0) / 60;
    degres += Partie(c, '"', true).value_or(0) / 3600;
    if (!c.Fin())
        return std::nullopt;
    return TDegres{moins ? -degres : degres, minutes.has_value()};
}

// "20:30", "03:06:19.0", "03:06:19,0": a time, as the windows show hours.
bool EstHeure(std::string_view nu)
{
    // Starting with digits leaves signed texts out, and the required colon leaves plain numbers
    // out. The ranges are not checked: this recognises a form, not a valid time.
    Curseur c{nu};
    if (c.Chiffres().empty() || !c.Prendre(':') || c.Chiffres().empty())
        return false;
    if (c.Prendre(':')) {
        if (c.Chiffres().empty())
            return false;
        if ((c.Prendre('.') || c.Prendre(',')) && c.Chiffres().empty())
            return false;
    }
    return c.Fin();
}

// x with `decimales` digits after the separator, whatever the C library's
// locale.
std::string Decimales(double x, int decimales, char separateur)
{
    char texte[64];
    // to_chars adds no terminating zero, so the string is built up to the end it returns; its
    // decimal point is then replaced by the separator.
    const auto fin = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::fixed, decimales).ptr;
    std::string s(texte, fin);
    std::replace(s.begin(), s.end(), '.', separateur);
    return s;
}

// The five characters of slot k of the events' labels, its blanks removed:
// slots of 5 characters, one blank apart; a character is a UTF-8 sequence.
std::string Libelle(std::string_view libelles, int k)
{
    std::string libelle;
    int caractere = 0;
    for (std::size_t i = 0; i < libelles.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and do not start a character. The first
        // byte is skipped because character 0 is already current.
        if ((libelles[i] & 0xC0) != 0x80 && i > 0)
            ++caractere;
        // Slot 0 covers characters 0 to 4, slot 1 characters 6 to 10; the character between them
        // is the separating blank.
        if (caractere >= 6 * k && caractere < 6 * k + 5)
            libelle += libelles[i];
    }
    return std::string(SansBlancs(libelle));
}

// Entete and Ligne both loop on this count, which keeps the titles and the cells aligned.
constexpr int Evenements = 6;

// Both names must be adjacent and in this order; an "evenements" without "heures" after it is
// treated as an ordinary column.
bool PaireEvenements(const std::vector<std::string>& noms, std::size_t i)
{
    return noms[i] == "evenements" && i + 1 < noms.size() && noms[i + 1] == "heures";
}

} // namespace

Lecture LireDate(std::string& texte)
{
    Curseur c{texte};
    const std::string_view jour = c.Chiffres(2);
    // 0 at the end of the text matches neither separator, which also avoids reading past the last
    // character.
    const char separateur = c.Fin() ? 0 : texte[c.i];
    if (jour.empty() || (separateur != '/' && separateur != '-') || !c.Prendre(separateur))
        return Lecture::Lue;
    const std::string_view mois = c.Chiffres(2);
    if (mois.empty() || !c.Prendre(separateur))
        return Lecture::Lue;
    const std::string_view annee = c.Chiffres();
    if (annee.empty())
        return Lecture::Lue;
    // Tested before the early return below, so "01-01-98" is refused just as "01/01/98" is.
    if (annee.size() <= 2)
        return Lecture::AnneeCourte;
    if (separateur == '-' && jour.size() == 2 && mois.size() == 2)
        return Lecture::Lue; // the windows' form already
    std::string lue = DeuxChiffres(jour);
    // The rest is copied before texte is replaced, because jour, mois, annee and c.texte all view
    // texte. "5/3/1998" becomes "05-03-1998".
    lue.append("-").append(DeuxChiffres(mois)).append("-").append(annee).append(c.texte.substr(c.i));
    texte = std::move(lue);
    return Lecture::Lue;
}

Lecture LireHeure(std::string& texte)
{
    Curseur c{texte};
    const std::string_view heures = c.Chiffres(2);
    if (heures.empty() || !c.Prendre(':'))
        return Lecture::Lue;
    const std::string_view minutes = c.Chiffres();
    if (minutes.size() != 2)
        return Lecture::Lue;
    std::string_view secondes;
    // Once a second colon is there, exactly two digits must follow; without it secondes stays
    // empty and the form is H:MM.
    if (c.Prendre(':') && (secondes = c.Chiffres()).size() != 2)
        return Lecture::Lue;
    if (!c.Fin())
        return Lecture::Lue;
    // Comes before the test on the hour, so "09:05:75" is refused even though its hour needs no
    // change. Minutes are not range-checked here.
    if (!secondes.empty() && Entier(secondes) > 59)
        return Lecture::Incorrecte;
    if (heures.size() == 2)
        return Lecture::Lue;
    std::string lue = DeuxChiffres(heures);
    lue.append(":").append(minutes);
    if (!secondes.empty())
        lue.append(":").append(secondes);
    texte = std::move(lue);
    return Lecture::Lue;
}

std::string LireColonne(std::string_view colonne, std::string& texte)
{
    Lecture lue = Lecture::Lue;
    if (colonne == "date" || colonne == "date1" || colonne == "date2")
        lue = LireDate(texte);
    else if (colonne == "heure" || colonne == "heure1" || colonne == "heure2")
        lue = LireHeure(texte);
    // Both readers leave texte unchanged when they refuse, so the caller still holds the text as
    // it was read.
    const auto refus = [&](std::string message) { return message.append(" (").append(colonne).append(")"); };
    switch (lue) {
    case Lecture::Lue: return {};
    case Lecture::AnneeCourte: return refus(MessageAnneeCourte);
    case Lecture::Incorrecte: break;
    }
    return refus(platform::AnsiEnUtf8(DonneesIncorrectes));
}

int SeparerSecondes(std::string& heure)
{
    if (heure.size() != 8 || heure[2] != ':' || heure[5] != ':')
        return 0;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7})
        if (!Chiffre(heure[i]))
            return 0;
    // Read before the resize, which cuts the seconds off.
    const int secondes = Entier(std::string_view(heure).substr(6));
    heure.resize(5);
    return secondes;
}

std::string Cellule(std::string_view texte, char separateur)
{
    // The blanks are removed for recognition only; a text of no known form is returned with them.
    const std::string_view nu = SansBlancs(texte);
    // Numbers go first. An empty result means a decimal mark of the other kind, and the text is
    // kept as it stands.
    if (const std::optional<std::string> nombre = Nombre(nu, separateur))
        return nombre->empty() ? std::string(texte) : *nombre;
    std::optional<TDegres> angle = Sexagesimal(nu);
    if (!angle)
        angle = AvecUnites(nu);
    if (angle)
        return Decimales(angle->degres, angle->minutes ? 6 : 0, separateur);
    if (EstHeure(nu)) {
        std::string heure(nu);
        for (char& c : heure)
            if (c == '.' || c == ',')
                c = separateur;
        return heure;
    }
    return std::string(texte);
}

std::vector<std::string> Entete(const std::vector<std::string>& noms)
{
    std::vector<std::string> entete;
    for (std::size_t i = 0; i < noms.size(); ++i) {
        if (PaireEvenements(noms, i)) {
            for (int k = 1; k <= Evenements; ++k) {
                entete.push_back("evenement_" + std::to_string(k));
                entete.push_back("heure_evenement_" + std::to_string(k));
            }
            // Steps over "heures", already covered by the pairs of columns.
            ++i;
        } else if (noms[i] == "taille") {
            entete.insert(entete.end(), {"grand_axe", "petit_axe"});
        } else
            entete.push_back(noms[i]);
    }
    return entete;
}

void Ligne(const std::vector<std::string>& noms, const std::vector<std::string>& textes, char separateur,
           std::vector<std::string>& cellules)
{
    cellules.clear();
    for (std::size_t i = 0; i < noms.size(); ++i) {
        const std::string& texte = textes[i];
        if (PaireEvenements(noms, i)) {
            // Consumes the times along with the labels, while texte still refers to the labels.
            // textes must hold one text for each name.
            const std::string_view heures = textes[++i];
            std::size_t debut = 0;
            for (int k = 0; k < Evenements; ++k) {
                // Without a further "_", the slot runs to the end. debut then passes the end, and
                // the remaining slots come out empty, so the row keeps its twelve cells.
                const std::size_t fin = std::min(heures.find('_', debut), heures.size());
                const std::string_view heure = debut < heures.size() ? heures.substr(debut, fin - debut) : "";
                debut = fin + 1;
                cellules.push_back(Libelle(texte, k));
                // A "*" anywhere in the slot marks a time that does not exist, and its cell is
                // left empty.
                cellules.emplace_back(heure.find('*') == std::string_view::npos ? heure : "");
            }
        } else if (noms[i] == "taille") {
            // "12 x 8" gives "12" and "8", as Cellule drops the blanks around a number. Without an
            // "x" the whole text goes to the first axis and the second is empty, which keeps the
            // column count.
            const std::size_t x = texte.find('x');
            cellules.push_back(Cellule(std::string_view(texte).substr(0, x), separateur));
            cellules.push_back(x == std::string::npos ? "" : Cellule(std::string_view(texte).substr(x + 1), separateur));
        } else
            cellules.push_back(Cellule(texte, separateur));
    }
}

} // namespace calculs::tableur
