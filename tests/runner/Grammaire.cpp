/*
 * Finds which command a line's words name, then checks the remaining words against that command's
 * argument letters. Both steps rest on one table, filled from the group lists at its first use.
 * Reconnaitre gives a Forme in that table and the index of the first argument; ErreurArguments
 * takes that Forme with the words from there on.
 */
#include "tests/runner/Grammaire.h"

#include <charconv>
#include <cstdio>

namespace {

std::vector<Forme>& Table()
{
    static std::vector<Forme> table = [] {
        std::vector<Forme> formes;
        for (auto groupe : {FormesDecor, FormesAction, FormesControles, FormesProgramme, FormesDisposition})
            for (Forme& forme : groupe())
                formes.push_back(std::move(forme));
        return formes;
    }();
    return table;
}

// Searches from the front, so with equal keys the earlier entry wins: a form added by
// AjouterFormes does not replace a built-in one.
const Forme* Chercher(const std::string& cle)
{
    for (const Forme& forme : Table())
        if (forme.cle == cle)
            return &forme;
    return nullptr;
}

bool Entier(const std::string& texte, bool naturel)
{
    int valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [p, erreur] = std::from_chars(texte.data(), fin, valeur);
    // Requiring p == fin refuses "12x", and a number too large for int sets erreur. "-3" passes as
    // an integer but not as a natural number.
    return erreur == std::errc() && p == fin && !(naturel && valeur < 0);
}

bool DateValide(const std::string& texte)
{
    int a = 0, m = 0, j = 0;
    char reste = 0;
    // The final %c would catch a character left over after the day and raise the count to 4, so
    // exactly 3 means the text ended there.
    if (texte.size() != 10 || std::sscanf(texte.c_str(), "%4d-%2d-%2d%c", &a, &m, &j, &reste) != 3)
        return false;
    static const int jours[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
    // The month is checked before it indexes jours. February counts 29 days here; the return below
    // takes the 29th away in common years, so 2000-02-29 passes and 1900-02-29 does not.
    if (m < 1 || m > 12 || j < 1 || j > jours[m - 1])
        return false;
    return !(m == 2 && j == 29 && !bissextile);
}

bool HeureValide(const std::string& texte)
{
    int h = 0, m = 0, s = 0;
    char reste = 0;
    // In the short form s keeps its 0, so one range check serves both lengths.
    const bool court = texte.size() == 5 && std::sscanf(texte.c_str(), "%2d:%2d%c", &h, &m, &reste) == 2;
    const bool long_ = texte.size() == 8 && std::sscanf(texte.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &reste) == 3;
    return (court || long_) && h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
}

bool UnDe(const std::string& texte, std::initializer_list<const char*> valeurs)
{
    for (const char* valeur : valeurs)
        if (texte == valeur)
            return true;
    return false;
}

bool Convient(char sorte, const Mot& mot)
{
    switch (sorte) {
    case 'i': return Entier(mot.texte, false);
    case 'n': return Entier(mot.texte, true);
    case 'k': return UnDe(mot.texte, {"Enter", "Escape", "Tab"});
    case 'b': return UnDe(mot.texte, {"&OK", "&Annuler", "&Oui", "&Non"});
    case 'K': return UnDe(mot.texte, {"warning", "error", "information"});
    case 'D': return DateValide(mot.texte);
    case 'H': return HeureValide(mot.texte);
    case 'c': return UnDe(mot.texte, {".", ","});
    case 'u': return !mot.cite && mot.texte == "unchanged";
    default: return true; // w, t, v: any word
    }
}

} // namespace

void AjouterFormes(const std::vector<Forme>& formes)
{
    // Inserting can move the table's storage, so add forms before keeping any pointer that
    // Reconnaitre returned.
    Table().insert(Table().end(), formes.begin(), formes.end());
}

std::optional<Reconnaissance> Reconnaitre(const std::vector<Mot>& mots)
{
    // Three words is the longest key tried. With n = 2 matching, the arguments start at index 2.
    for (std::size_t n = std::min<std::size_t>(3, mots.size()); n > 0; --n) {
        std::string cle;
        bool motsCles = true;
        for (std::size_t i = 0; i < n; ++i) {
            motsCles = motsCles && !mots[i].cite;
            cle += (i ? " " : "") + mots[i].texte;
        }
        // A quoted word rules out this length only: for `click "OK"`, n = 2 is skipped and n = 1
        // finds "click".
        if (!motsCles)
            continue;
        if (const Forme* forme = Chercher(cle))
            return Reconnaissance{forme, n};
    }
    return std::nullopt;
}

std::optional<std::string> ErreurArguments(const Forme& forme, std::span<const Mot> arguments)
{
    const std::string usage = "expected `" + forme.usage + "`";
    std::size_t i = 0;
    const std::string& sortes = forme.arguments;
    // Letters take arguments from left to right without going back: an optional argument that is
    // present but does not fit is an error, and is not offered to the next letter. For "wn?" and
    // one word, w takes it, then n finds none left and is let go.
    for (std::size_t s = 0; s < sortes.size(); ++s) {
        const char suffixe = s + 1 < sortes.size() ? sortes[s + 1] : 0;
        const bool repete = suffixe == '*';
        const bool facultatif = repete || suffixe == '?';
        do {
            if (i == arguments.size()) {
                if (facultatif)
                    break;
                return usage + ", missing an argument";
            }
            if (!Convient(sortes[s], arguments[i]))
                return usage + ", seen \"" + arguments[i].texte + "\"";
            // Under '*' the loop runs until the arguments are used up, so a letter after it finds
            // none left.
            ++i;
        } while (repete);
        // Steps over the ? or * so that it is not taken for an argument letter.
        if (facultatif)
            ++s;
    }
    if (i < arguments.size())
        return usage + ", seen more arguments";
    return std::nullopt;
}
