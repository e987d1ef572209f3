#include "cli/Lot.h"

#include "astro/Lecture.h"
#include "cli/Csv.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace cli {

namespace {

// The index of each named column in the header, or -1.
std::vector<int> Indices(const std::vector<std::string>& entete, const std::vector<const char*>& noms)
{
    std::vector<int> indices;
    for (const char* nom : noms) {
        const auto i = std::find(entete.begin(), entete.end(), nom);
        indices.push_back(i == entete.end() ? -1 : int(i - entete.begin()));
    }
    return indices;
}

// One line of text: every run of line breaks becomes one blank.
std::string SurUneLigne(const std::string& texte)
{
    std::string ligne;
    for (char c : texte) {
        const bool saut = c == '\r' || c == '\n';
        if (!saut)
            ligne += c;
        else if (ligne.empty() || ligne.back() != ' ')
            ligne += ' ';
    }
    return ligne;
}

class Lot {
public:
    Lot(const calculs::TCalculateur& calcul, const calculs::TContexte& contexte, const std::vector<std::string>& entete)
        : calcul_(calcul), contexte_(contexte), largeur_(entete.size()), entrees_(Indices(entete, calcul.entrees)),
          lieu_(Indices(entete, {"latitude", "longitude", "zone"}))
    {
    }

    // The output record of a row: the row as wide as the header, its
    // results and its error; true when computed. The record's strings are
    // kept from row to row.
    const std::vector<std::string>& Calculer(const std::vector<std::string>& lue, bool& calculee)
    {
        std::string erreur;
        if (lue.size() > largeur_) {
            erreur = "Ligne de " + std::to_string(lue.size()) + " champs pour " + std::to_string(largeur_)
                     + " colonnes";
        }
        enregistrement_.resize(largeur_ + calcul_.resultats.size() + 1);
        for (std::size_t i = 0; i < largeur_; ++i)
            enregistrement_[i].assign(i < lue.size() ? std::string_view(lue[i]) : std::string_view());
        const std::vector<std::string>& ligne = enregistrement_;
        // The site is copied only for a row that gives its own.
        std::optional<calculs::TContexte> propre;
        if (erreur.empty())
            erreur = LieuDeLaLigne(ligne, propre);
        std::optional<calculs::TResultat> r;
        const calculs::TEntrees& entrees = Entrees(ligne);
        if (erreur.empty()) {
            r = calcul_.calculer(entrees, propre ? *propre : contexte_);
            if (r->refus)
                erreur = platform::AnsiEnUtf8(SurUneLigne(r->refus->message)) + " ("
                         + calcul_.entrees[r->refus->champ] + ")";
        }
        std::size_t k = largeur_;
        for (const calculs::TColonneResultat& colonne : calcul_.resultats) {
            if (erreur.empty())
                platform::AnsiEnUtf8(calculs::TexteResultat(*r, colonne, entrees), enregistrement_[k++]);
            else
                enregistrement_[k++].clear();
        }
        enregistrement_[k] = erreur;
        calculee = erreur.empty();
        return enregistrement_;
    }

private:
    // A site column given a text in the row.
    static std::optional<std::string> Donnee(const std::vector<std::string>& ligne, int indice)
    {
        if (indice < 0 || ligne[indice].empty())
            return std::nullopt;
        return ligne[indice];
    }

    // The row's inputs, in vectors kept from row to row.
    const calculs::TEntrees& Entrees(const std::vector<std::string>& ligne)
    {
        donnees_.textes.resize(entrees_.size());
        donnees_.donnes.resize(entrees_.size());
        for (std::size_t i = 0; i < entrees_.size(); ++i) {
            const std::string* texte = entrees_[i] < 0 ? nullptr : &ligne[entrees_[i]];
            if (texte)
                platform::Utf8EnAnsi(*texte, donnees_.textes[i]);
            else
                donnees_.textes[i] = calcul_.modele[i];
            donnees_.donnes[i] = texte && !texte->empty();
        }
        return donnees_;
    }

    // The row's own site texts, read as the settings file's are; the error
    // text of a refused one, else empty.
    std::string LieuDeLaLigne(const std::vector<std::string>& ligne, std::optional<calculs::TContexte>& propre) const
    {
        if (!calcul_.lieu)
            return {};
        const auto lat = Donnee(ligne, lieu_[0]), lon = Donnee(ligne, lieu_[1]), zone = Donnee(ligne, lieu_[2]);
        if (!(lat || lon || zone))
            return {};
        propre = contexte_;
        astro::TLieu& lieu = propre->lieu;
        if (lat)
            lieu.LatTexte = platform::Utf8EnAnsi(*lat);
        if (lon)
            lieu.LonTexte = platform::Utf8EnAnsi(*lon);
        if (zone) {
            lieu.ZoneTexte = platform::Utf8EnAnsi(*zone);
            lieu.Zone = astro::ValeurEntiere(lieu.ZoneTexte);
        }
        astro::Reel latitude, longitude;
        if (astro::LireCoordLieu(lieu.LatTexte, lieu.LonTexte, false, latitude, longitude)) {
            lieu.Latitude = latitude;
            lieu.Longitude = longitude;
            return {};
        }
        // The site reader checks the latitude first.
        const bool latitudeRefusee = !astro::LireCoordLieu(lieu.LatTexte, "+000:00", false, latitude, longitude);
        return std::string(astro::MessageCoordLieu) + (latitudeRefusee ? " (latitude)" : " (longitude)");
    }

    const calculs::TCalculateur& calcul_;
    const calculs::TContexte& contexte_;
    std::size_t largeur_;
    std::vector<int> entrees_;
    std::vector<int> lieu_;
    calculs::TEntrees donnees_;
    std::vector<std::string> enregistrement_;
};

} // namespace

bool CalculerLot(const calculs::TCalculateur& calcul, const calculs::TContexte& contexte, std::istream& entree,
                 std::ostream& sortie, TBilan& bilan)
{
    LecteurCsv lecteur(entree);
    std::vector<std::string> ligne;
    if (!lecteur.Lire(ligne))
        return false;
    Lot lot(calcul, contexte, ligne);
    for (const calculs::TColonneResultat& colonne : calcul.resultats)
        ligne.push_back(colonne.nom);
    ligne.push_back("erreur");
    EcrireCsv(sortie, ligne);
    while (lecteur.Lire(ligne)) {
        if (ligne.size() == 1 && ligne[0].empty())
            continue; // a blank line
        bool calculee = false;
        EcrireCsv(sortie, lot.Calculer(ligne, calculee));
        ++(calculee ? bilan.calculees : bilan.refusees);
    }
    return true;
}

} // namespace cli
