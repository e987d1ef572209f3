/*
 * Cuts a line into words with a single index that moves from left to right. Decouper skips blanks
 * and reads plain words itself; at an opening quote it passes the index to LireCite, which leaves
 * it after the closing quote. On an error the words already read stay in the result, so check
 * erreur before using mots.
 */
#include "tests/runner/Mots.h"

namespace {

bool Blanc(char c)
{
    return c == ' ' || c == '\t';
}

// The character an escape stands for, or 0 when the backslash is not one and
// stands for itself.
char Echappement(char c)
{
    switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case 'r': return '\r';
    case 'n': return '\n';
    case 't': return '\t';
    default: return 0;
    }
}

// Reads the quoted word that starts at ligne[i]; i ends after its closing quote.
bool LireCite(std::string_view ligne, std::size_t& i, Mot& mot, std::string& erreur)
{
    for (++i; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c == '"') {
            ++i;
            // Refuses "a"b, which could otherwise pass for one word or two. The end of the line is
            // as good as a blank.
            if (i < ligne.size() && !Blanc(ligne[i])) {
                erreur = "a blank must follow a closing quote";
                return false;
            }
            return true;
        }
        // 0 can mean "no escape" because no escape stands for a NUL character. In "C:\dir" the \d
        // is kept as two characters, while \" adds a quote without ending the word.
        const char echappe = c == '\\' && i + 1 < ligne.size() ? Echappement(ligne[i + 1]) : 0;
        if (echappe)
            ++i;
        mot.texte += echappe ? echappe : c;
    }
    erreur = "missing closing quote";
    return false;
}

} // namespace

Decoupage Decouper(std::string_view ligne)
{
    Decoupage resultat;
    std::size_t i = 0;
    while (true) {
        while (i < ligne.size() && Blanc(ligne[i]))
            ++i;
        if (i == ligne.size())
            return resultat;
        Mot mot;
        if (ligne[i] == '"') {
            mot.cite = true;
            if (!LireCite(ligne, i, mot, resultat.erreur))
                return resultat;
        } else {
            // Quotes and backslashes inside a plain word are ordinary characters: ab"c is one
            // word.
            while (i < ligne.size() && !Blanc(ligne[i]))
                mot.texte += ligne[i++];
        }
        // An empty pair of quotes still gives a word, with empty text and cite set.
        resultat.mots.push_back(std::move(mot));
    }
}

// The result points into the caller's text and is valid only as long as that text.
std::string_view SansBlancs(std::string_view ligne)
{
    while (!ligne.empty() && Blanc(ligne.front()))
        ligne.remove_prefix(1);
    while (!ligne.empty() && Blanc(ligne.back()))
        ligne.remove_suffix(1);
    return ligne;
}

bool LigneIgnoree(std::string_view ligne)
{
    const std::string_view texte = SansBlancs(ligne);
    return texte.empty() || texte.front() == '#';
}
