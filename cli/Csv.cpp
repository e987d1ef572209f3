#include "cli/Csv.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace cli {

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

bool BesoinGuillemets(const std::string& champ)
{
    return std::any_of(champ.begin(), champ.end(), [](char c) { return Speciaux[static_cast<unsigned char>(c)]; });
}

} // namespace

constexpr int Fin = std::char_traits<char>::eof();

// A UTF-8 byte order mark at the very start is dropped.
LecteurCsv::LecteurCsv(std::istream& entree) : entree_(*entree.rdbuf()), tampon_(1 << 16)
{
    lu_ = fin_ = tampon_.data();
    static constexpr std::string_view Bom = "\xEF\xBB\xBF";
    while (std::size_t(fin_ - lu_) < Bom.size() && Remplir()) {
    }
    if (std::string_view(lu_, std::min(Bom.size(), std::size_t(fin_ - lu_))) == Bom)
        lu_ += Bom.size();
}

bool LecteurCsv::Remplir()
{
    const std::size_t reste = std::size_t(fin_ - lu_);
    std::memmove(tampon_.data(), lu_, reste);
    lu_ = tampon_.data();
    fin_ = lu_ + reste;
    if (entree_.sgetc() == Fin)
        return false;
    // What the stream has buffered: the rows of a pipe are computed as
    // they come, not once a whole piece has arrived.
    const std::streamsize place = std::streamsize(tampon_.size() - reste);
    const std::streamsize lus = entree_.sgetn(tampon_.data() + reste, std::clamp(entree_.in_avail(), std::streamsize(1), place));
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
    if (Regarder() == Fin) {
        champs.clear();
        return false;
    }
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
    for (;;) {
        // A run of plain bytes at once: up to a quote inside quotes, up to
        // a separator, quote or line end outside.
        const char* debut = lu_;
        if (entreGuillemets)
            lu_ = std::find(lu_, fin_, Guillemet);
        else
            while (lu_ != fin_ && !Speciaux[static_cast<unsigned char>(*lu_)])
                ++lu_;
        champ->append(debut, lu_);
        const int c = Suivant();
        if (c == Fin)
            break;
        if (entreGuillemets) {
            if (c != Guillemet) // the run stopped at the end of the bytes read
                *champ += char(c);
            else if (Regarder() == Guillemet)
                *champ += char(Suivant());
            else
                entreGuillemets = false;
            continue;
        }
        if (c == Guillemet && champ->empty() && !guillemetsOuverts) {
            entreGuillemets = guillemetsOuverts = true;
        } else if (c == Separateur) {
            ++n;
            champ = &nouveau();
            guillemetsOuverts = false;
        } else if (c == '\n' || (c == '\r' && Regarder() == '\n')) {
            if (c == '\r')
                Suivant();
            break;
        } else {
            *champ += char(c);
        }
    }
    champs.resize(n + 1);
    return true;
}

void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs)
{
    // The record is put together first: one write per record, not per field,
    // into room for the worst case (every byte a doubled quote).
    thread_local std::string ligne;
    std::size_t place = 2;
    for (const std::string& champ : champs)
        place += 2 * champ.size() + 3;
    ligne.resize(place);
    char* ecrit = ligne.data();
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i > 0)
            *ecrit++ = Separateur;
        const std::string& champ = champs[i];
        if (!BesoinGuillemets(champ)) {
            ecrit = std::copy(champ.begin(), champ.end(), ecrit);
            continue;
        }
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
    sortie.write(ligne.data(), std::streamsize(ecrit - ligne.data()));
}

} // namespace cli
