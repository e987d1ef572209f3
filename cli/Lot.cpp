#include "cli/Lot.h"

#include "astro/Lecture.h"
#include "calculations/Csv.h"
#include "calculations/Tableur.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace cli {

namespace {

// Windows-1252 letters folded to lower case without accents, as header
// names are matched.
constexpr std::array<char, 256> Replies = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const auto plier = [&](std::string_view octets, char lettre) {
        for (char c : octets)
            t[static_cast<unsigned char>(c)] = lettre;
    };
    plier("\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", 'a');
    plier("\xC7\xE7", 'c');
    plier("\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", 'e');
    plier("\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", 'i');
    plier("\xD1\xF1", 'n');
    plier("\xD2\xD3\xD4\xD5\xD6\xD8\xF2\xF3\xF4\xF5\xF6\xF8", 'o');
    plier("\x8A\x9A", 's');
    plier("\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", 'u');
    plier("\xDD\xFD\xFF\x9F", 'y');
    plier("\x8E\x9E", 'z');
    return t;
}();

// A header name as it is matched: blanks around it removed (no-break
// spaces too), lower case, no accents.
std::string NomCompare(const std::string& nom)
{
    std::string ansi = platform::Utf8EnAnsi(nom);
    const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\xA0'; };
    const auto debut = std::find_if_not(ansi.begin(), ansi.end(), blanc);
    const auto fin = std::find_if_not(ansi.rbegin(), std::make_reverse_iterator(debut), blanc).base();
    std::string replie;
    for (auto c = debut; c != fin; ++c)
        replie += Replies[static_cast<unsigned char>(*c)];
    return replie;
}

// The index of each named column among the matched names, or -1.
std::vector<int> Indices(const std::vector<std::string>& noms, const std::vector<const char*>& cherches)
{
    std::vector<int> indices;
    for (const char* nom : cherches) {
        const auto i = std::find(noms.begin(), noms.end(), nom);
        indices.push_back(i == noms.end() ? -1 : int(i - noms.begin()));
    }
    return indices;
}

std::string Liste(const std::vector<std::string>& noms)
{
    std::string texte;
    for (const std::string& nom : noms)
        texte += (texte.empty() ? "" : ", ") + nom;
    return texte;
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

// What a spreadsheet does to a French file's texts, undone: a decimal
// comma, and the "+" dropped before a positive angle.
void Virgule(std::string& texte)
{
    std::replace(texte.begin(), texte.end(), ',', '.');
}

void Signe(std::string& texte)
{
    if (!texte.empty() && texte[0] >= '0' && texte[0] <= '9')
        texte.insert(texte.begin(), '+');
}

bool EstTexte(std::string_view colonne)
{
    return colonne == "objet" || colonne == "mode";
}

bool EstSignee(std::string_view colonne)
{
    return colonne == "dec_d" || colonne == "dec1" || colonne == "dec2";
}

// The row error of a refused site text.
std::string RefusLieu(astro::ChampLieu champ)
{
    return std::string(astro::MessageCoordLieu) + (champ == astro::ChampLieu::Latitude ? " (latitude)" : " (longitude)");
}

std::string RefusZone()
{
    return std::string(astro::MessageCoordLieu) + " (zone)";
}

// The site's texts read as the settings file's are, its zone as the site
// dialog takes it; the row error of a refused one, else empty.
std::string LireLieu(astro::TLieu& lieu)
{
    astro::Reel latitude, longitude;
    const astro::ChampLieu refus = astro::LireCoordLieu(lieu.LatTexte, lieu.LonTexte, false, latitude, longitude);
    if (refus != astro::ChampLieu::Aucun)
        return RefusLieu(refus);
    if (!astro::LireZone(lieu.ZoneTexte, lieu.Zone))
        return RefusZone();
    lieu.Latitude = latitude;
    lieu.Longitude = longitude;
    return {};
}

class Lot {
public:
    Lot(const calculs::TCalculateur& calcul, const calculs::TContexte& contexte, const std::vector<std::string>& entete,
        std::ostream& avis, bool tableur)
        : calcul_(calcul), contexte_(contexte), avis_(avis), largeur_(entete.size()), tableur_(tableur)
    {
        std::vector<std::string> noms;
        std::unordered_map<std::string, std::size_t> vus;
        for (const std::string& nom : entete) {
            noms.push_back(NomCompare(nom));
            if (!noms.back().empty() && !vus.emplace(noms.back(), noms.size() - 1).second) {
                erreur_ = "colonne « " + nom + " » donnée deux fois dans l'en-tête";
                return;
            }
        }
        entrees_ = Indices(noms, calcul.entrees);
        objets_ = Indices(noms, calcul.colonnesObjets);
        const bool nommes = std::any_of(objets_.begin(), objets_.end(), [](int i) { return i >= 0; });
        lieu_ = calcul.lieu ? Indices(noms, {"latitude", "longitude", "zone"}) : std::vector<int>{-1, -1, -1};
        std::vector<std::string> absentes, attendues;
        for (std::size_t i = 0; i < entrees_.size(); ++i) {
            attendues.push_back(calcul.entrees[i]);
            // An input an object fills is not the window's initial value.
            const bool remplie = nommes && std::count(calcul.remplies.begin(), calcul.remplies.end(), int(i)) > 0;
            if (entrees_[i] < 0 && !remplie)
                absentes.push_back(calcul.entrees[i]);
            numerique_.push_back(!EstTexte(calcul.entrees[i]));
            signee_.push_back(EstSignee(calcul.entrees[i]));
        }
        if (calcul.lieu)
            attendues.insert(attendues.end(), {"latitude", "longitude", "zone"});
        attendues.insert(attendues.end(), calcul.colonnesObjets.begin(), calcul.colonnesObjets.end());
        if (absentes.size() == entrees_.size() && std::all_of(lieu_.begin(), lieu_.end(), [](int i) { return i < 0; })
            && !nommes) {
            erreur_ = "aucune colonne d'entrée du calcul " + std::string(calcul.nom) + " dans l'en-tête ; colonnes attendues : "
                      + Liste(attendues);
            return;
        }
        if (!absentes.empty())
            avis << "colonnes absentes, valeur initiale de la fenêtre : " << Liste(absentes) << '\n';
        // The output's own names, which a column of the file gives way to.
        for (const calculs::TColonneResultat& colonne : calcul.resultats)
            nomsResultats_.push_back(NomDeSortie(calcul, colonne));
        entete_ = tableur ? calculs::tableur::Entete(nomsResultats_) : nomsResultats_;
        cellulesResultats_ = entete_.size();
        entete_.push_back("erreur");
        for (std::size_t i = 0; i < largeur_; ++i) {
            if (std::find(entete_.begin(), entete_.end(), noms[i]) == entete_.end())
                copiees_.push_back(i);
            else
                avis << "colonne « " << entete[i] << " » remplacée par la nouvelle colonne du même nom\n";
        }
        // With an object column, the inputs its objects fill show the
        // texts computed from: in the file's own column, else in one added
        // after the row's columns.
        remplacees_.assign(copiees_.size(), -1);
        if (nommes) {
            for (int champ : calcul.remplies) {
                if (entrees_[champ] < 0) {
                    ajoutees_.push_back(champ);
                    continue;
                }
                const auto copiee = std::find(copiees_.begin(), copiees_.end(), std::size_t(entrees_[champ]));
                if (copiee != copiees_.end())
                    remplacees_[copiee - copiees_.begin()] = champ;
            }
        }
        std::vector<std::string> copie;
        for (std::size_t i : copiees_)
            copie.push_back(entete[i]);
        for (int champ : ajoutees_)
            copie.push_back(calcul.entrees[champ]);
        entete_.insert(entete_.begin(), copie.begin(), copie.end());
        if (calcul.lieu) {
            astro::TLieu lieu = contexte.lieu;
            refusLieu_ = LireLieu(lieu);
        }
    }

    // Why the header is refused, else empty.
    const std::string& Erreur() const { return erreur_; }
    const std::vector<std::string>& Entete() const { return entete_; }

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
        const std::size_t colonnes = copiees_.size() + ajoutees_.size();
        enregistrement_.resize(colonnes + cellulesResultats_ + 1);
        // The site is copied only for a row that gives its own.
        std::optional<calculs::TContexte> propre;
        if (erreur.empty())
            erreur = LieuDeLaLigne(lue, propre);
        std::optional<calculs::TResultat> r;
        std::string refusForme;
        calculs::TEntrees& entrees = Entrees(lue, refusForme);
        if (erreur.empty())
            erreur = std::move(refusForme);
        if (erreur.empty() && calcul_.remplir) {
            if (std::optional<std::string> inconnu = calcul_.remplir(entrees, propre ? *propre : contexte_))
                erreur = std::move(*inconnu);
        }
        if (erreur.empty()) {
            r = calcul_.calculer(entrees, propre ? *propre : contexte_);
            if (r->refus)
                erreur = platform::AnsiEnUtf8(SurUneLigne(r->refus->message)) + " ("
                         + calcul_.entrees[r->refus->champ] + ")";
        }
        for (std::size_t k = 0; k < copiees_.size(); ++k) {
            if (remplacees_[k] >= 0)
                Ecrire(entrees.textes[remplacees_[k]], enregistrement_[k]);
            else
                enregistrement_[k].assign(Champ(lue, copiees_[k]));
        }
        for (std::size_t k = 0; k < ajoutees_.size(); ++k)
            Ecrire(entrees.textes[ajoutees_[k]], enregistrement_[copiees_.size() + k]);
        if (Nomme(entrees))
            DireCatalogue();
        EcrireResultats(erreur.empty() ? &*r : nullptr, entrees, colonnes);
        enregistrement_.back() = erreur;
        calculee = erreur.empty();
        return enregistrement_;
    }

private:
    // An input the program wrote (an object's coordinates), as a result is.
    void Ecrire(const std::string& texte, std::string& champ) const
    {
        if (calcul_.utf8)
            champ = texte;
        else
            platform::AnsiEnUtf8(texte, champ);
        if (tableur_)
            champ = calculs::tableur::Cellule(champ, contexte_.separateur);
    }

    // The result columns from `debut` on: the texts of r as the window
    // shows them, or empty for a refused row (no r); in the spreadsheet's
    // cells with --tableur.
    void EcrireResultats(const calculs::TResultat* r, const calculs::TEntrees& entrees, std::size_t debut)
    {
        std::vector<std::string>& textes = tableur_ ? textes_ : enregistrement_;
        const std::size_t premier = tableur_ ? 0 : debut;
        textes_.resize(calcul_.resultats.size());
        for (std::size_t i = 0; i < calcul_.resultats.size(); ++i) {
            std::string& texte = textes[premier + i];
            if (!r)
                texte.clear();
            else if (calcul_.utf8)
                texte.assign(calculs::TexteResultat(*r, calcul_.resultats[i], entrees));
            else
                platform::AnsiEnUtf8(calculs::TexteResultat(*r, calcul_.resultats[i], entrees), texte);
        }
        if (!tableur_)
            return;
        calculs::tableur::Ligne(nomsResultats_, textes_, contexte_.separateur, cellules_);
        std::copy(cellules_.begin(), cellules_.end(), enregistrement_.begin() + std::ptrdiff_t(debut));
    }

    // A field of the row; a cut row's missing fields are empty.
    static std::string_view Champ(const std::vector<std::string>& ligne, std::size_t indice)
    {
        return indice < ligne.size() ? std::string_view(ligne[indice]) : std::string_view();
    }

    // A site column given a text in the row, in Windows-1252.
    static std::optional<std::string> Donnee(const std::vector<std::string>& ligne, int indice)
    {
        if (indice < 0 || Champ(ligne, indice).empty())
            return std::nullopt;
        return platform::Utf8EnAnsi(ligne[indice]);
    }

    // Whether the row names an object, which reads the catalogue.
    bool Nomme(const calculs::TEntrees& e) const
    {
        if (calcul_.utf8)
            return true;
        return std::any_of(e.objets.begin(), e.objets.end(), [](const std::string& o) { return !o.empty(); });
    }

    // What kept the catalogue from being read, said once: the object
    // columns then name only the Solar System.
    void DireCatalogue()
    {
        if (catalogueDit_ || !contexte_.catalogue)
            return;
        catalogueDit_ = true;
        const astro::TCatalogue& catalogue = *contexte_.catalogue;
        if (!catalogue.Erreur().empty())
            avis_ << catalogue.Erreur() << '\n';
        for (const astro::TRefus& refus : catalogue.Refus())
            avis_ << catalogue.TexteRefus(refus) << '\n';
    }

    // The row's inputs, in vectors kept from row to row; refus: the row
    // error of the first date or time refused, else left empty.
    calculs::TEntrees& Entrees(const std::vector<std::string>& ligne, std::string& refus)
    {
        donnees_.textes.resize(entrees_.size());
        donnees_.donnes.resize(entrees_.size());
        for (std::size_t i = 0; i < entrees_.size(); ++i) {
            std::string& texte = donnees_.textes[i];
            if (entrees_[i] < 0) {
                texte = calcul_.modele[i];
                donnees_.donnes[i] = false;
                continue;
            }
            const std::string_view lu = Champ(ligne, entrees_[i]);
            if (calcul_.utf8)
                texte.assign(lu);
            else
                platform::Utf8EnAnsi(lu, texte);
            if (numerique_[i])
                Virgule(texte);
            if (signee_[i])
                Signe(texte);
            if (refus.empty())
                refus = calculs::tableur::LireColonne(calcul_.entrees[i], texte);
            donnees_.donnes[i] = !lu.empty();
        }
        donnees_.objets.resize(objets_.size());
        for (std::size_t k = 0; k < objets_.size(); ++k) {
            donnees_.objets[k].assign(objets_[k] < 0 ? std::string_view() : Champ(ligne, objets_[k]));
            if (refus.empty())
                refus = calculs::tableur::LireColonne(calcul_.colonnesObjets[k], donnees_.objets[k]);
        }
        donnees_.choisis.clear();
        return donnees_;
    }

    // The row's own site texts; the error text of a refused one, else
    // empty.
    std::string LieuDeLaLigne(const std::vector<std::string>& ligne, std::optional<calculs::TContexte>& propre) const
    {
        if (!calcul_.lieu)
            return {};
        auto lat = Donnee(ligne, lieu_[0]), lon = Donnee(ligne, lieu_[1]), zone = Donnee(ligne, lieu_[2]);
        if (!(lat || lon || zone))
            return refusLieu_;
        propre = contexte_;
        astro::TLieu& lieu = propre->lieu;
        if (lat) {
            Signe(*lat);
            lieu.LatTexte = *lat;
        }
        if (lon)
            lieu.LonTexte = *lon;
        if (zone) {
            Virgule(*zone);
            lieu.ZoneTexte = *zone;
        }
        return LireLieu(lieu);
    }

    const calculs::TCalculateur& calcul_;
    const calculs::TContexte& contexte_;
    std::ostream& avis_;
    std::size_t largeur_;
    std::string erreur_;
    std::vector<std::string> entete_;
    std::vector<std::size_t> copiees_; // the columns of the file written out
    std::vector<int> entrees_;
    std::vector<int> objets_;      // the object columns in the file, or -1
    std::vector<int> remplacees_;  // for each copied column, the input an object fills in it, or -1
    std::vector<int> ajoutees_;    // the inputs objects fill that the file lacks, added to the output
    bool catalogueDit_ = false;
    std::vector<bool> numerique_;
    std::vector<bool> signee_;
    bool tableur_;
    std::vector<std::string> nomsResultats_;
    std::size_t cellulesResultats_ = 0; // the result columns written
    std::vector<std::string> textes_, cellules_; // a row's results, and as cells, with --tableur
    std::vector<int> lieu_;
    std::string refusLieu_; // the row error of the site given, when refused
    calculs::TEntrees donnees_;
    std::vector<std::string> enregistrement_;
};

} // namespace

std::string NomDeSortie(const calculs::TCalculateur& calcul, const calculs::TColonneResultat& colonne)
{
    const auto& e = calcul.entrees;
    const bool entree = std::find_if(e.begin(), e.end(), [&](const char* nom) { return std::string_view(nom) == colonne.nom; })
                        != e.end();
    return std::string(colonne.nom) + (entree ? "_resultat" : "");
}

std::string CalculerLot(const calculs::TCalculateur& calcul, const calculs::TContexte& contexte, std::istream& entree,
                        std::ostream& sortie, std::ostream& avis, TBilan& bilan, bool tableur)
{
    calculs::LecteurCsv lecteur(entree);
    std::vector<std::string> ligne;
    if (!lecteur.Lire(ligne))
        return lecteur.Erreur().empty() ? "pas de ligne d'en-tête" : lecteur.Erreur();
    std::int64_t ditWindows1252 = 0;
    const auto direEncodage = [&] {
        if (lecteur.LigneWindows1252() == 0 || ditWindows1252 != 0)
            return;
        ditWindows1252 = lecteur.LigneWindows1252();
        avis << "le fichier n'est pas en UTF-8 (ligne " << ditWindows1252
             << ") : lu comme Windows-1252 à partir de cette ligne\n";
    };
    direEncodage();
    Lot lot(calcul, contexte, ligne, avis, tableur);
    if (!lot.Erreur().empty())
        return lot.Erreur();
    calculs::EcrireCsv(sortie, lot.Entete());
    while (sortie && lecteur.Lire(ligne)) {
        direEncodage();
        if (ligne.size() == 1 && ligne[0].empty())
            continue; // a blank line
        bool calculee = false;
        calculs::EcrireCsv(sortie, lot.Calculer(ligne, calculee));
        ++(calculee ? bilan.calculees : bilan.refusees);
    }
    if (!sortie)
        return EcritureImpossible;
    return lecteur.Erreur();
}

} // namespace cli
