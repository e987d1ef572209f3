#include "calculations/Csv.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace calculs {

namespace {

constexpr char Separateur = ';';
constexpr char Guillemet = '"';

// The bytes that end a run of plain field text outside quotes, and that a
// written field must be quoted for.
constexpr std::array<bool, 256> Speciaux = [] {
    std::array<bool, 256> t{};
    for (char c : {Separateur, Guillemet, '\r', '\n'})
        t[static_cast<unsigned char>(c)] = true;
    return t;
}();

bool Blanc(char c)
{
    return c == ' ' || c == '\t';
}

bool Ascii(const std::string& champ)
{
    return std::all_of(champ.begin(), champ.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool Utf8Valide(const std::string& champ)
{
    const auto* o = reinterpret_cast<const unsigned char*>(champ.data());
    const auto* fin = o + champ.size();
    while (o != fin) {
        const unsigned char c = *o++;
        if (c < 0x80)
            continue;
        int suite;
        unsigned char min = 0x80, max = 0xBF; // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            suite = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            if (c == 0xE0)
                min = 0xA0;
            else if (c == 0xED)
                max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            if (c == 0xF0)
                min = 0x90;
            else if (c == 0xF4)
                max = 0x8F;
        } else
            return false;
        if (fin - o < suite || *o < min || *o > max)
            return false;
        for (int i = 1; i < suite; ++i)
            if ((o[i] & 0xC0) != 0x80)
                return false;
        o += suite;
    }
    return true;
}

} // namespace

constexpr int Fin = std::char_traits<char>::eof();

LecteurCsv::LecteurCsv(std::istream& entree, TGuillemets guillemets)
    : entree_(entree.rdbuf()), tampon_(1 << 16), guillemets_(guillemets)
{
    lu_ = fin_ = tampon_.data();
    SauterBom();
}

LecteurCsv::LecteurCsv(std::string_view texte, TGuillemets guillemets)
    : entree_(nullptr), lu_(texte.data()), fin_(texte.data() + texte.size()), guillemets_(guillemets)
{
    SauterBom();
}

// A UTF-8 byte order mark at the very start is dropped.
void LecteurCsv::SauterBom()
{
    static constexpr std::string_view Bom = "\xEF\xBB\xBF";
    while (std::size_t(fin_ - lu_) < Bom.size() && Remplir()) {
    }
    if (std::string_view(lu_, std::min(Bom.size(), std::size_t(fin_ - lu_))) == Bom)
        lu_ += Bom.size();
}

bool LecteurCsv::Remplir()
{
    if (!entree_)
        return false;
    const std::size_t reste = std::size_t(fin_ - lu_);
    std::memmove(tampon_.data(), lu_, reste);
    lu_ = tampon_.data();
    fin_ = lu_ + reste;
    if (entree_->sgetc() == Fin)
        return false;
    // What the stream has buffered: the rows of a pipe are computed as
    // they come, not once a whole piece has arrived.
    const std::streamsize place = std::streamsize(tampon_.size() - reste);
    const std::streamsize lus = entree_->sgetn(tampon_.data() + reste, std::clamp(entree_->in_avail(), std::streamsize(1), place));
    fin_ += lus;
    return lus > 0;
}

int LecteurCsv::Suivant()
{
    if (lu_ == fin_ && !Remplir())
        return Fin;
    return static_cast<unsigned char>(*lu_++);
}

int LecteurCsv::Regarder()
{
    if (lu_ == fin_ && !Remplir())
        return Fin;
    return static_cast<unsigned char>(*lu_);
}

bool LecteurCsv::Lire(std::vector<std::string>& champs)
{
    if (!erreur_.empty() || Regarder() == Fin) {
        champs.clear();
        return false;
    }
    debutEnregistrement_ = ligne_;
    std::size_t n = 0;
    auto nouveau = [&]() -> std::string& {
        if (n == champs.size())
            champs.emplace_back();
        else
            champs[n].clear();
        return champs[n];
    };
    std::string* champ = &nouveau();
    bool entreGuillemets = false;
    bool guillemetsOuverts = false; // the field started with a quote
    // The field holds only blanks so far: kept up to date byte by byte, so
    // that a quote after them is told in constant time.
    bool blancs = true;
    std::int64_t ligneGuillemet = 0;
    // Inside quotes every CR, and every LF not after a CR, ends a line.
    bool apresCr = false;
    auto compter = [&](char c) {
        if (c == '\r' || (c == '\n' && !apresCr))
            ++ligne_;
        apresCr = c == '\r';
    };
    for (;;) {
        // A run of plain bytes at once: up to a quote inside quotes, up to
        // a separator, quote or line end outside.
        const char* debut = lu_;
        if (entreGuillemets)
            for (; lu_ != fin_ && *lu_ != Guillemet; ++lu_)
                compter(*lu_);
        else {
            while (lu_ != fin_ && !Speciaux[static_cast<unsigned char>(*lu_)])
                ++lu_;
            blancs = blancs && std::all_of(debut, lu_, Blanc);
        }
        champ->append(debut, lu_);
        const int c = Suivant();
        if (c == Fin) {
            if (!entreGuillemets)
                break;
            ligneErreur_ = ligneGuillemet;
            erreur_ = "ligne " + std::to_string(ligneGuillemet) + " : guillemet ouvert jamais fermé";
            champs.clear();
            return false;
        }
        if (entreGuillemets) {
            if (c != Guillemet) { // the run stopped at the end of the bytes read
                compter(char(c));
                *champ += char(c);
            } else if (Regarder() == Guillemet) {
                *champ += char(Suivant());
                apresCr = false;
            } else
                entreGuillemets = false;
            continue;
        }
        const bool ouvrant = champ->empty() || (guillemets_ == TGuillemets::ApresBlancs && blancs);
        if (c == Guillemet && ouvrant && !guillemetsOuverts) {
            champ->clear();
            entreGuillemets = guillemetsOuverts = true;
            ligneGuillemet = ligne_;
            apresCr = false;
        } else if (c == Separateur) {
            ++n;
            champ = &nouveau();
            guillemetsOuverts = false;
            blancs = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && Regarder() == '\n')
                Suivant();
            ++ligne_;
            break;
        } else {
            // A quote kept, or any byte where the run met the end of the
            // bytes read.
            *champ += char(c);
            blancs = blancs && Blanc(char(c));
        }
    }
    champs.resize(n + 1);
    Decoder(champs);
    return true;
}

void LecteurCsv::Decoder(std::vector<std::string>& champs)
{
    if (ligneWindows1252_ == 0) {
        if (std::all_of(champs.begin(), champs.end(), Utf8Valide))
            return;
        ligneWindows1252_ = debutEnregistrement_;
    }
    for (std::string& champ : champs) {
        if (Ascii(champ))
            continue;
        platform::AnsiEnUtf8(champ, converti_);
        champ.swap(converti_);
    }
}

namespace {

// The room a record may take: every byte a doubled quote, a separator and
// the two quotes of each field, the line end.
std::size_t Place(const std::vector<std::string>& champs)
{
    std::size_t place = 2;
    for (const std::string& champ : champs)
        place += 2 * champ.size() + 3;
    return place;
}

// The record written from `ecrit`, which has Place(champs) bytes of room;
// gives the end.
char* Enregistrement(char* ecrit, const std::vector<std::string>& champs)
{
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i > 0)
            *ecrit++ = Separateur;
        const std::string& champ = champs[i];
        // Copied as it is while looking for a byte that needs the quotes:
        // one pass over most fields, a short one each.
        char* const debutChamp = ecrit;
        bool special = false;
        for (const char c : champ) {
            special |= Speciaux[static_cast<unsigned char>(c)];
            *ecrit++ = c;
        }
        if (!special)
            continue;
        ecrit = debutChamp;
        *ecrit++ = Guillemet;
        for (char c : champ) {
            if (c == Guillemet)
                *ecrit++ = Guillemet;
            *ecrit++ = c;
        }
        *ecrit++ = Guillemet;
    }
    *ecrit++ = '\r';
    *ecrit++ = '\n';
    return ecrit;
}

} // namespace

void AjouterCsv(std::string& texte, const std::vector<std::string>& champs)
{
    const std::size_t debut = texte.size();
    texte.resize(debut + Place(champs));
    texte.resize(std::size_t(Enregistrement(texte.data() + debut, champs) - texte.data()));
}

void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs)
{
    // One write per record, not per field, from a buffer reused that only
    // grows: no bytes cleared for each record.
    thread_local std::string tampon;
    if (const std::size_t place = Place(champs); tampon.size() < place)
        tampon.resize(place);
    const char* fin = Enregistrement(tampon.data(), champs);
    sortie.write(tampon.data(), fin - tampon.data());
}

} // namespace calculs
