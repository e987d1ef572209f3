#include "platform/Ansi.h"

#include <cerrno>
#include <iconv.h>

namespace platform {

namespace {

// What to write for a sequence the converter refused, and how many input
// bytes that covers.
struct Repli {
    std::size_t octetsPris;
    std::string remplacement;
};

// One direction of glibc's iconv, opened once per thread. Should the
// converter be missing, every sequence goes to the fallback, so a conversion
// still never fails.
class Convertisseur {
public:
    Convertisseur(const char* vers, const char* de) : cd_(iconv_open(vers, de)) {}
    ~Convertisseur()
    {
        if (cd_ != Absent()) iconv_close(cd_);
    }
    Convertisseur(const Convertisseur&) = delete;
    Convertisseur& operator=(const Convertisseur&) = delete;

    // Converts `entree`; each refused sequence is replaced as `repli` says.
    template <class FonctionRepli>
    std::string Convertir(std::string_view entree, FonctionRepli repli)
    {
        std::string sortie;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* lu = const_cast<char*>(entree.data()); // iconv never writes its input
        std::size_t reste = entree.size();
        while (reste > 0) {
            char tampon[1024];
            char* ecrit = tampon;
            std::size_t place = sizeof tampon;
            const std::size_t r = iconv(cd_, &lu, &reste, &ecrit, &place);
            sortie.append(tampon, ecrit);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                const Repli remplace = repli(std::string_view(lu, reste));
                sortie += remplace.remplacement;
                lu += remplace.octetsPris;
                reste -= remplace.octetsPris;
            }
        }
        return sortie;
    }

private:
    static iconv_t Absent() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

bool EstSuite(unsigned char octet) { return (octet & 0xC0) == 0x80; }

// The UTF-8 form of U+0080..U+00FF, the character whose code is the byte.
std::string Latin1EnUtf8(unsigned char octet)
{
    return {static_cast<char>(0xC0 | (octet >> 6)), static_cast<char>(0x80 | (octet & 0x3F))};
}

// glibc refuses the five undefined bytes of Windows-1252: they become the C1
// control of the same code.
Repli RepliDepuisAnsi(std::string_view reste)
{
    return {1, Latin1EnUtf8(static_cast<unsigned char>(reste[0]))};
}

// Length of the well-formed UTF-8 character at the start of `texte`, 0 when
// the bytes there are not one.
std::size_t LongueurCaractere(std::string_view texte)
{
    const auto tete = static_cast<unsigned char>(texte[0]);
    const std::size_t longueur = tete >= 0xF0 && tete <= 0xF4 ? 4
                                 : tete >= 0xE0             ? 3
                                 : tete >= 0xC2             ? 2
                                                            : 0;
    if (longueur == 0 || texte.size() < longueur) return 0;
    for (std::size_t i = 1; i < longueur; ++i)
        if (!EstSuite(static_cast<unsigned char>(texte[i]))) return 0;
    return longueur;
}

bool EstOctetIndefini(unsigned char octet)
{
    return octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
}

// A character the code page lacks becomes '?', except the five C1 controls
// that stand for the undefined bytes; a malformed byte becomes '?' alone.
Repli RepliVersAnsi(std::string_view reste)
{
    const std::size_t longueur = LongueurCaractere(reste);
    if (longueur == 0) return {1, "?"};
    const auto code = static_cast<unsigned char>(reste[1]);
    if (longueur == 2 && static_cast<unsigned char>(reste[0]) == 0xC2 && EstOctetIndefini(code))
        return {2, std::string(1, static_cast<char>(code))};
    return {longueur, "?"};
}

// Where to end a piece of at most `taille` bytes of `utf8`: before the start
// of a character, unless the bytes there are no characters at all.
std::size_t FinMorceau(std::string_view utf8, std::size_t taille)
{
    if (taille >= utf8.size()) return utf8.size();
    for (std::size_t fin = taille; fin > 0; --fin)
        if (!EstSuite(static_cast<unsigned char>(utf8[fin]))) return fin;
    return taille;
}

// Both encodings write the ASCII characters alike: such a text needs no
// converter (most texts of a batch of rows are ASCII).
bool EstAscii(std::string_view texte)
{
    for (unsigned char c : texte)
        if (c >= 0x80)
            return false;
    return true;
}

// Below 80 hex the code page is ASCII, from A0 hex on Latin-1: those bytes
// are their code points and need no converter (the texts of a batch of rows
// are such). False, with utf8 unfinished, at a byte of 80..9F hex.
bool SansConvertisseur(std::string_view texte, std::string& utf8)
{
    utf8.resize(texte.size() * 2);
    char* ecrit = utf8.data();
    for (unsigned char c : texte) {
        if (c < 0x80) {
            *ecrit++ = char(c);
        } else if (c >= 0xA0) {
            *ecrit++ = static_cast<char>(0xC0 | (c >> 6));
            *ecrit++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            return false;
        }
    }
    utf8.resize(std::size_t(ecrit - utf8.data()));
    return true;
}

} // namespace

void AnsiEnUtf8(std::string_view ansi, std::string& utf8)
{
    if (SansConvertisseur(ansi, utf8))
        return;
    thread_local Convertisseur convertisseur("UTF-8", "WINDOWS-1252");
    utf8 = convertisseur.Convertir(ansi, RepliDepuisAnsi);
}

std::string AnsiEnUtf8(std::string_view ansi)
{
    std::string utf8;
    AnsiEnUtf8(ansi, utf8);
    return utf8;
}

void Utf8EnAnsi(std::string_view utf8, std::string& ansi)
{
    if (EstAscii(utf8))
        ansi.assign(utf8);
    else
        ansi = Utf8EnAnsi(utf8);
}

std::string Utf8EnAnsi(std::string_view utf8)
{
    if (EstAscii(utf8))
        return std::string(utf8);
    // In this direction glibc's cost for each refused character grows with
    // the input still ahead of it; short pieces keep long texts from taking
    // time in the square of their length.
    constexpr std::size_t TailleMorceau = 256;
    thread_local Convertisseur convertisseur("WINDOWS-1252", "UTF-8");
    std::string ansi;
    while (!utf8.empty()) {
        const std::size_t fin = FinMorceau(utf8, TailleMorceau);
        ansi += convertisseur.Convertir(utf8.substr(0, fin), RepliVersAnsi);
        utf8.remove_prefix(fin);
    }
    return ansi;
}

} // namespace platform
