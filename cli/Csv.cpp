#include "cli/Csv.h"

namespace cli {

namespace {

constexpr char Separateur = ';';
constexpr char Guillemet = '"';

bool BesoinGuillemets(const std::string& champ)
{
    for (char c : champ)
        if (c == Separateur || c == Guillemet || c == '\r' || c == '\n')
            return true;
    return false;
}

} // namespace

constexpr int Fin = std::char_traits<char>::eof();

// A UTF-8 byte order mark at the very start is dropped.
LecteurCsv::LecteurCsv(std::istream& entree) : entree_(*entree.rdbuf())
{
    static const std::string Bom = "\xEF\xBB\xBF";
    while (attente_.size() < Bom.size() && entree_.sgetc() == static_cast<unsigned char>(Bom[attente_.size()]))
        attente_ += char(entree_.sbumpc());
    if (attente_ == Bom)
        attente_.clear();
}

int LecteurCsv::Suivant()
{
    if (attente_.empty())
        return entree_.sbumpc();
    const int c = static_cast<unsigned char>(attente_.front());
    attente_.erase(0, 1);
    return c;
}

int LecteurCsv::Regarder()
{
    return attente_.empty() ? entree_.sgetc() : static_cast<unsigned char>(attente_.front());
}

bool LecteurCsv::Lire(std::vector<std::string>& champs)
{
    champs.clear();
    if (Regarder() == Fin)
        return false;
    std::string champ;
    bool entreGuillemets = false;
    bool guillemetsOuverts = false; // the field started with a quote
    for (int c = Suivant(); c != Fin; c = Suivant()) {
        if (entreGuillemets) {
            if (c != Guillemet)
                champ += char(c);
            else if (Regarder() == Guillemet)
                champ += char(Suivant());
            else
                entreGuillemets = false;
            continue;
        }
        if (c == Guillemet && champ.empty() && !guillemetsOuverts) {
            entreGuillemets = guillemetsOuverts = true;
        } else if (c == Separateur) {
            champs.push_back(std::move(champ));
            champ.clear();
            guillemetsOuverts = false;
        } else if (c == '\n' || (c == '\r' && Regarder() == '\n')) {
            if (c == '\r')
                Suivant();
            break;
        } else {
            champ += char(c);
        }
    }
    champs.push_back(std::move(champ));
    return true;
}

void EcrireCsv(std::ostream& sortie, const std::vector<std::string>& champs)
{
    // The record is put together first: one write per record, not per field.
    thread_local std::string ligne;
    ligne.clear();
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i > 0)
            ligne += Separateur;
        const std::string& champ = champs[i];
        if (!BesoinGuillemets(champ)) {
            ligne += champ;
            continue;
        }
        ligne += Guillemet;
        for (char c : champ) {
            if (c == Guillemet)
                ligne += Guillemet;
            ligne += c;
        }
        ligne += Guillemet;
    }
    ligne += "\r\n";
    sortie.write(ligne.data(), std::streamsize(ligne.size()));
}

} // namespace cli
