// Search keys: names folded so that the ways people type them meet.
#include "astro/RechercheNoms.h"

#include <array>

namespace astro {

namespace {

// The letters of U+00C0..U+00FF and U+0100..U+017F without their marks;
// '*' marks a letter written with two, ' ' a sign that separates words.
constexpr char Latin1[] = "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y";
constexpr char LatinA[] = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**"
                          "rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(sizeof Latin1 == 64 + 1 && sizeof LatinA == 128 + 1);

const char* LettresDoubles(char32_t c)
{
    switch (c) {
    case 0xC6: case 0xE6: return "ae";
    case 0xDE: case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x132: case 0x133: return "ij";
    default: return "oe";  // U+0152, U+0153
    }
}

// The Greek letters from alpha (U+03B1, U+0391 in capitals) to omega, final
// sigma included, by their names.
constexpr std::array<const char*, 25> Grec = {
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda", "mu",
    "nu", "xi", "omicron", "pi", "rho", "sigma", "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega"};

// The usual spellings of the Greek letters in designations (the three-letter
// abbreviations, their variants and the French names) and the name each
// stands for.
struct TEpellation {
    const char* Ecrit;
    const char* Nom;
};
constexpr TEpellation Epellations[] = {
    {"alf", "alpha"}, {"alp", "alpha"}, {"bet", "beta"}, {"gam", "gamma"}, {"del", "delta"},
    {"eps", "epsilon"}, {"zet", "zeta"}, {"the", "theta"}, {"tet", "theta"}, {"iot", "iota"},
    {"kap", "kappa"}, {"lam", "lambda"}, {"lamda", "lambda"}, {"ksi", "xi"}, {"omi", "omicron"},
    {"sig", "sigma"}, {"ups", "upsilon"}, {"khi", "chi"}, {"ome", "omega"}};

// One code point of UTF-8 at `p` (advanced past it); an invalid byte is
// returned alone, with `valide` false.
char32_t CodePoint(std::string_view texte, std::size_t& p, bool& valide)
{
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char premier = octet(p);
    const int suite = premier < 0x80 ? 0 : premier < 0xC2 ? -1 : premier < 0xE0 ? 1 : premier < 0xF0 ? 2 : premier < 0xF5 ? 3 : -1;
    valide = suite >= 0 && p + suite < texte.size();
    for (int i = 1; valide && i <= suite; ++i)
        valide = (octet(p + i) & 0xC0) == 0x80;
    if (!valide || suite == 0) {
        ++p;
        return premier;
    }
    char32_t c = premier & (0x3F >> suite);
    for (int i = 1; i <= suite; ++i)
        c = (c << 6) | (octet(p + i) & 0x3F);
    p += suite + 1;
    return c;
}

// The key's last word, from `debut`, in the spelling of its Greek letter:
// "alf1" becomes "alpha1".
void Epeler(std::string& cle, std::size_t debut)
{
    std::size_t chiffres = cle.size();
    while (chiffres > debut && cle[chiffres - 1] >= '0' && cle[chiffres - 1] <= '9')
        --chiffres;
    const std::string_view lettres(cle.data() + debut, chiffres - debut);
    for (const auto& e : Epellations)
        if (lettres == e.Ecrit) {
            cle.replace(debut, lettres.size(), e.Nom);
            return;
        }
}

} // namespace

std::string CleDeRecherche(std::string_view texte, std::vector<std::uint16_t>* debutsMots, bool epelerDernier)
{
    std::string cle;
    cle.reserve(texte.size() + 8);
    std::size_t debutMot = 0;
    bool dansMot = false;
    const auto finirMot = [&](bool dernier) {
        if (!dansMot)
            return;
        if (!dernier || epelerDernier)
            Epeler(cle, debutMot);
        dansMot = false;
    };
    const auto ajouter = [&](std::string_view lettres) {
        if (!dansMot) {
            dansMot = true;
            debutMot = cle.size();
            if (debutMot > 0 && debutsMots)
                debutsMots->push_back(static_cast<std::uint16_t>(debutMot));
        }
        cle += lettres;
    };
    for (std::size_t p = 0; p < texte.size();) {
        const std::size_t debut = p;
        bool valide;
        const char32_t c = CodePoint(texte, p, valide);
        char lettre = 0;
        if (!valide) {
            ajouter(texte.substr(debut, 1));  // kept as it is
        } else if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                lettre = static_cast<char>(c - 'A' + 'a');
            else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                lettre = static_cast<char>(c);
            else
                finirMot(false);
        } else if (c == 0xB2 || c == 0xB3 || c == 0xB9) {
            lettre = c == 0xB9 ? '1' : c == 0xB2 ? '2' : '3';  // superscript component numbers
        } else if (c == 0x2070 || (c >= 0x2074 && c <= 0x2079)) {
            lettre = static_cast<char>('0' + (c - 0x2070));
        } else if (c < 0xC0 || (c >= 0x2000 && c <= 0x206F)) {
            finirMot(false);  // no-break blanks, quotes, dashes and other signs
        } else if (c < 0x180) {
            lettre = c < 0x100 ? Latin1[c - 0xC0] : LatinA[c - 0x100];
            if (lettre == ' ')
                finirMot(false);
            else if (lettre == '*')
                ajouter(LettresDoubles(c));
            if (lettre == ' ' || lettre == '*')
                lettre = 0;
        } else if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) {
            ajouter(Grec[c - 0x391]);
        } else if (c >= 0x3B1 && c <= 0x3C9) {
            ajouter(Grec[c - 0x3B1]);
        } else {
            ajouter(texte.substr(debut, p - debut));  // kept as it is
        }
        if (lettre)
            ajouter(std::string_view(&lettre, 1));
    }
    finirMot(true);
    return cle;
}

} // namespace astro
