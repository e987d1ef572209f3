// Search keys: names folded so that the ways people type them meet.
#include "astro/RechercheNoms.h"

#include <algorithm>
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
    std::string_view Ecrit;
    std::string_view Nom;
};
constexpr TEpellation Epellations[] = {
    {"alf", "alpha"}, {"alp", "alpha"}, {"bet", "beta"}, {"gam", "gamma"}, {"del", "delta"},
    {"eps", "epsilon"}, {"zet", "zeta"}, {"the", "theta"}, {"tet", "theta"}, {"iot", "iota"},
    {"kap", "kappa"}, {"lam", "lambda"}, {"lamda", "lambda"}, {"ksi", "xi"}, {"omi", "omicron"},
    {"sig", "sigma"}, {"ups", "upsilon"}, {"khi", "chi"}, {"ome", "omega"}};
// Epellation passes a word of any other length without reading the table.
static_assert(std::all_of(std::begin(Epellations), std::end(Epellations),
                          [](const TEpellation& e) { return e.Ecrit.size() == 3 || e.Ecrit.size() == 5; }));

// A word of at most eight bytes, none NUL, as one number: two words are the
// same when their numbers are.
constexpr std::uint64_t Code(std::string_view mot)
{
    std::uint64_t code = 0;
    for (const char c : mot)
        code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

constexpr auto CodesEcrits = [] {
    std::array<std::uint64_t, std::size(Epellations)> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = Code(Epellations[i].Ecrit);
    return codes;
}();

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

// The spelling that the key's last word, from `debut`, is ("alf" in
// "alf1"), and in `longueur` its letters' length; null when none is.
const TEpellation* Epellation(std::string_view cle, std::size_t debut, std::size_t& longueur)
{
    std::size_t chiffres = cle.size();
    while (chiffres > debut && cle[chiffres - 1] >= '0' && cle[chiffres - 1] <= '9')
        --chiffres;
    longueur = chiffres - debut;
    if (longueur != 3 && longueur != 5)
        return nullptr;  // no spelling has another length: most words end here
    const std::uint64_t code = Code(cle.substr(debut, longueur));
    for (std::size_t i = 0; i < CodesEcrits.size(); ++i)
        if (CodesEcrits[i] == code)
            return &Epellations[i];
    return nullptr;
}

// The key's last word, from `debut`, in the spelling of its Greek letter:
// "alf1" becomes "alpha1".
void Epeler(std::string& cle, std::size_t debut)
{
    std::size_t longueur;
    if (const TEpellation* e = Epellation(cle, debut, longueur))
        cle.replace(debut, longueur, e->Nom);
}

// The key of CleDeRecherche(texte, debutsMots, false), and in `ouvert`
// where its last word begins when the text ends inside it (its spelling
// left as typed), else npos: CleDeRecherche(texte) is that key with the word
// from `ouvert` spelt.
std::string Plier(std::string_view texte, std::vector<std::uint16_t>* debutsMots, std::size_t& ouvert)
{
    std::string cle;
    cle.reserve(texte.size());  // the usual length: a short one stays in the string itself
    std::size_t debutMot = 0;
    bool dansMot = false;
    const auto finirMot = [&] {
        if (!dansMot)
            return;
        Epeler(cle, debutMot);
        dansMot = false;
    };
    const auto commencer = [&] {
        if (dansMot)
            return;
        dansMot = true;
        debutMot = cle.size();
        if (debutMot > 0 && debutsMots)
            debutsMots->push_back(static_cast<std::uint16_t>(debutMot));
    };
    const auto ajouter = [&](std::string_view lettres) {
        commencer();
        cle += lettres;
    };
    for (std::size_t p = 0; p < texte.size();) {
        // ASCII, most names' every byte, without decoding.
        if (const char a = texte[p]; static_cast<unsigned char>(a) < 0x80) {
            ++p;
            const bool majuscule = a >= 'A' && a <= 'Z';
            if (majuscule || (a >= 'a' && a <= 'z') || (a >= '0' && a <= '9')) {
                commencer();
                cle += majuscule ? static_cast<char>(a - 'A' + 'a') : a;
            } else {
                finirMot();
            }
            continue;
        }
        const std::size_t debut = p;
        bool valide;
        const char32_t c = CodePoint(texte, p, valide);
        char lettre = 0;
        if (!valide) {
            ajouter(texte.substr(debut, 1));  // kept as it is
        } else if (c == 0xB2 || c == 0xB3 || c == 0xB9) {
            lettre = c == 0xB9 ? '1' : c == 0xB2 ? '2' : '3';  // superscript component numbers
        } else if (c == 0x2070 || (c >= 0x2074 && c <= 0x2079)) {
            lettre = static_cast<char>('0' + (c - 0x2070));
        } else if (c < 0xC0 || (c >= 0x2000 && c <= 0x206F)) {
            finirMot();  // no-break blanks, quotes, dashes and other signs
        } else if (c < 0x180) {
            lettre = c < 0x100 ? Latin1[c - 0xC0] : LatinA[c - 0x100];
            if (lettre == ' ')
                finirMot();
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
    ouvert = dansMot ? debutMot : std::string::npos;
    return cle;
}

} // namespace

std::string CleDeRecherche(std::string_view texte, std::vector<std::uint16_t>* debutsMots, bool epelerDernier)
{
    std::size_t ouvert;
    std::string cle = Plier(texte, debutsMots, ouvert);
    if (epelerDernier && ouvert != std::string::npos)
        Epeler(cle, ouvert);
    return cle;
}

TRequete RequeteDe(std::string_view texte)
{
    std::size_t ouvert, longueur = 0;
    std::string tapee = Plier(texte, nullptr, ouvert);
    const TEpellation* e = ouvert == std::string::npos ? nullptr : Epellation(tapee, ouvert, longueur);
    if (!e)
        return TRequete(std::move(tapee), {});  // one key: most queries
    std::string cle = tapee;
    cle.replace(ouvert, longueur, e->Nom);
    return TRequete(std::move(cle), std::move(tapee));
}

} // namespace astro
