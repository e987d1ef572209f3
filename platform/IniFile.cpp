#include "platform/IniFile.h"

#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/MessageDlg.h"
#include "platform/Verrou.h"

// Bytes in, bytes out: the file's code page is handled by our callers. The
// implementation is compiled here since our name order is not one of the
// instantiations the packaged library provides.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;


// Windows-1252 lower case of one byte: ASCII letters, the accented capitals
// C0..DE (but the sign × at D7) and Š, Œ, Ž, Ÿ.
unsigned char Minuscule(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
    if (c == 0x9F) return 0xFF;
    return c;
}

// Name order of the sections and keys: bytes compared after case folding,
// unsigned so that accented letters sort consistently.
struct MoinsSansCasse {
    bool operator()(const char* gauche, const char* droite) const
    {
        const auto* g = reinterpret_cast<const unsigned char*>(gauche);
        const auto* d = reinterpret_cast<const unsigned char*>(droite);
        while (*g && Minuscule(*g) == Minuscule(*d)) {
            ++g;
            ++d;
        }
        return Minuscule(*g) < Minuscule(*d);
    }
};

using Ini = CSimpleIniTempl<char, MoinsSansCasse, SI_ConvertA<char>>;

// Collects SimpleIni's output with CR LF line ends (it writes LF on Linux).
class EcrivainCrLf : public Ini::OutputWriter {
public:
    explicit EcrivainCrLf(std::string& sortie) : sortie_(sortie) {}
    void Write(const char* morceau) override
    {
        for (; *morceau; ++morceau) {
            if (*morceau == '\n') sortie_ += '\r';
            sortie_ += *morceau;
        }
    }

private:
    std::string& sortie_;
};

// The whole file; empty when it does not exist, nullopt when it exists but
// cannot be read (a write must then not replace it).
std::optional<std::string> LireOctets(const fs::path& chemin)
{
    const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::string();
        return std::nullopt;
    }
    std::string octets;
    char tampon[65536];
    ssize_t lus;
    while ((lus = read(fd, tampon, sizeof tampon)) != 0) {
        if (lus > 0) octets.append(tampon, static_cast<std::size_t>(lus));
        else if (errno != EINTR) break;
    }
    close(fd);
    if (lus < 0) return std::nullopt;
    return octets;
}

// A section name holding "]" (a site name written by an earlier version)
// would end at its first "]" in the parser, and its entries would go to
// another section. Such a "]" stands in memory as this byte, one the code
// page leaves undefined, and is written back as "]".
constexpr char CrochetDansNom = '\x9D';

std::string NomEnMemoire(std::string section)
{
    std::replace(section.begin(), section.end(), ']', CrochetDansNom);
    return section;
}

// Applies `changer` to the inside of each section head, the bytes between
// the line's first "[" (its first non-blank) and its last "]".
template <typename Changer>
void ChangerTetesDeSection(std::string& octets, Changer changer)
{
    for (std::size_t debut = 0; debut < octets.size();) {
        std::size_t fin = octets.find_first_of("\r\n", debut);
        if (fin == std::string::npos) fin = octets.size();
        const std::size_t crochet = octets.find_first_not_of(" \t", debut);
        if (crochet < fin && octets[crochet] == '[') {
            const std::size_t dernier = octets.rfind(']', fin - 1);
            if (dernier != std::string::npos && dernier > crochet)
                std::for_each(octets.begin() + crochet + 1, octets.begin() + dernier, changer);
        }
        debut = fin + 1;
    }
}

// The file parsed into `ini`; false when it cannot be read.
bool Charger(const fs::path& chemin, Ini& ini)
{
    ini.SetSpaces(false); // "key=value", no blanks around the sign
    std::optional<std::string> octets = LireOctets(chemin);
    if (!octets) return false;
    ChangerTetesDeSection(*octets, [](char& c) { if (c == ']') c = CrochetDansNom; });
    return ini.LoadData(*octets) >= 0;
}

// Decimal integer: leading blanks, an optional sign, digits, nothing after,
// within 32 bits.
std::optional<std::int32_t> EntierDecimal(std::string_view texte)
{
    const std::size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) return std::nullopt;
    texte.remove_prefix(debut);
    const bool negatif = texte.front() == '-';
    if (negatif || texte.front() == '+') texte.remove_prefix(1);
    if (texte.empty() || texte.front() < '0' || texte.front() > '9') return std::nullopt;
    std::int64_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) return std::nullopt;
    valeur = negatif ? -valeur : valeur;
    if (valeur < INT32_MIN || valeur > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(valeur);
}

// Why a value to be written would not read back as written, "" when it
// would: a line break would end the line, and ReadString stops at its
// length.
std::string RefusRelecture(const IniFile::Changement& changement)
{
    if (changement.genre != IniFile::Changement::Genre::Ecrire) return "";
    const std::string cle = "la valeur de « " + AnsiEnUtf8(changement.Cle) + " »";
    if (changement.Valeur.find_first_of("\r\n") != std::string::npos) return cle + " contient un saut de ligne";
    if (!changement.Complete && changement.Valeur.size() > IniFile::LongueurLue)
        return cle + " dépasse " + std::to_string(IniFile::LongueurLue) + " caractères";
    return "";
}

} // namespace

// The file as parsed; empty when it is missing or unreadable.
struct IniFile::Lecture {
    Ini ini;
};

IniFile::IniFile(std::string FileName) : fileName_(std::move(FileName)) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

const IniFile::Lecture& IniFile::Lu() const
{
    if (!lu_) {
        lu_ = std::make_unique<Lecture>();
        if (!Charger(AnsiEnUtf8(fileName_), lu_->ini)) lu_->ini.Reset();
    }
    return *lu_;
}

std::string IniFile::ReadString(const std::string& Section, const std::string& Ident,
                                const std::string& Default) const
{
    const char* valeur = Lu().ini.GetValue(NomEnMemoire(Section).c_str(), Ident.c_str(), nullptr);
    if (!valeur) return Default;
    return std::string(valeur, strnlen(valeur, LongueurLue));
}

std::string IniFile::LireValeurComplete(const std::string& Section, const std::string& Ident,
                                        const std::string& Default) const
{
    const char* valeur = Lu().ini.GetValue(NomEnMemoire(Section).c_str(), Ident.c_str(), nullptr);
    return valeur ? std::string(valeur) : Default;
}

std::int32_t IniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                                  std::int32_t Default) const
{
    return EntierDecimal(ReadString(Section, Ident, "")).value_or(Default);
}

bool IniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    return Appliquer({Ecrire(Section, Ident, Value)});
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSection(const std::string& Section) const
{
    const Ini& ini = Lu().ini;
    Ini::TNamesDepend cles;
    ini.GetAllKeys(NomEnMemoire(Section).c_str(), cles);
    cles.sort(Ini::Entry::LoadOrder());
    std::vector<std::pair<std::string, std::string>> entrees;
    for (const Ini::Entry& cle : cles)
        entrees.emplace_back(cle.pItem, ini.GetValue(NomEnMemoire(Section).c_str(), cle.pItem, ""));
    return entrees;
}

std::vector<std::string> IniFile::Sections() const
{
    Ini::TNamesDepend sections;
    Lu().ini.GetAllSections(sections);
    sections.sort(Ini::Entry::LoadOrder());
    std::vector<std::string> noms;
    for (const Ini::Entry& section : sections) {
        std::string nom = section.pItem;
        std::replace(nom.begin(), nom.end(), CrochetDansNom, ']');
        noms.push_back(std::move(nom));
    }
    return noms;
}

IniFile::Changement IniFile::Ecrire(std::string Section, std::string Cle, std::string Valeur)
{
    return {Changement::Genre::Ecrire, std::move(Section), std::move(Cle), std::move(Valeur)};
}

IniFile::Changement IniFile::EcrireComplete(std::string Section, std::string Cle, std::string Valeur)
{
    return {Changement::Genre::Ecrire, std::move(Section), std::move(Cle), std::move(Valeur), true};
}

IniFile::Changement IniFile::SupprimerCle(std::string Section, std::string Cle)
{
    return {Changement::Genre::SupprimerCle, std::move(Section), std::move(Cle), {}};
}

IniFile::Changement IniFile::SupprimerSection(std::string Section)
{
    return {Changement::Genre::SupprimerSection, std::move(Section), {}, {}};
}

bool IniFile::Appliquer(const std::vector<Changement>& changements)
{
    for (const Changement& changement : changements)
        if (const std::string refus = RefusRelecture(changement); !refus.empty()) {
            MessageDlg(TypeMessage::Erreur, "Ne peut écrire dans " + AnsiEnUtf8(fileName_) + " : " + refus + ".");
            return false;
        }
    lu_.reset();
    const fs::path chemin = AnsiEnUtf8(fileName_);
    // Read, changed and replaced under the file's lock: another program's
    // write cannot fall between the read and the rename and be lost.
    std::optional<Verrou> verrou(std::in_place, chemin);
    Ini ini;
    bool pret = Charger(chemin, ini);
    for (const Changement& changement : changements) {
        if (!pret) break;
        const std::string section = NomEnMemoire(changement.Section);
        switch (changement.genre) {
        case Changement::Genre::Ecrire:
            pret = ini.SetValue(section.c_str(), changement.Cle.c_str(), changement.Valeur.c_str()) >= 0;
            break;
        case Changement::Genre::SupprimerCle:
            // A key that is not there is no failure: the file holds what was asked.
            ini.Delete(section.c_str(), changement.Cle.c_str(), false);
            break;
        case Changement::Genre::SupprimerSection:
            ini.Delete(section.c_str(), nullptr);
            break;
        }
    }
    std::string contenu;
    EcrivainCrLf ecrivain(contenu);
    pret = pret && ini.Save(ecrivain) >= 0;
    ChangerTetesDeSection(contenu, [](char& c) { if (c == CrochetDansNom) c = ']'; });
    const bool ecrit = pret && EcrireFichier(chemin.string(), contenu) == 0;
    verrou.reset(); // the box must not keep the other programs waiting
    if (!ecrit) MessageDlg(TypeMessage::Erreur, "Ne peut écrire dans " + AnsiEnUtf8(fileName_));
    return ecrit;
}

bool IniFile::WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value)
{
    return WriteString(Section, Ident, std::to_string(Value));
}

bool MemeNom(std::string_view gauche, std::string_view droite)
{
    return std::equal(gauche.begin(), gauche.end(), droite.begin(), droite.end(), [](char g, char d) {
        return Minuscule(static_cast<unsigned char>(g)) == Minuscule(static_cast<unsigned char>(d));
    });
}

} // namespace platform
