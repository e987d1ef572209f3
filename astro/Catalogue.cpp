/*
 * Builds one list of objects, the solar system's bodies followed by the lines of a tab-separated
 * file, and finds them by name. Nothing is read at construction: the methods that need the list
 * first call Charger, which fills the objects, the refusals, the error and the name index once,
 * whichever thread comes first. Trouver needs no more than that, while Noms and Chercher go
 * through Classer, which adds a second stage of indexing once. The index answers with entry
 * numbers that are positions in the object list, so both must be filled in the same order.
 */
#include "astro/Catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace astro {

namespace {

// LireLigne takes its fields by position in this heading, so a column moved or added here changes
// the indices there and the count below.
constexpr std::string_view EnTete = "genre\tnom\tdesignations\tautres_noms\tad\tdec\tmu_ad\tmu_dec\t"
                                    "magnitude\tgrand_axe\tpetit_axe\tconstellation\thip";
constexpr std::size_t NombreColonnes = 13;

// NaN compares unequal even to itself, so an unknown value has to be tested with std::isnan.
constexpr double Inconnu = std::numeric_limits<double>::quiet_NaN();

struct TCorpsConnu {
    TCorps Corps;
    const char* Nom;
    const char* AutresNoms;
    float Rang;  // a typical bright magnitude, to order the bodies among equal matches
};
// Charger puts these first in the object list, in this order, and Rang relies on it to tell a body
// from a catalogue object by its index alone.
constexpr TCorpsConnu CorpsConnus[] = {
    {TCorps::Soleil, "Soleil", "Sun", -26.7f},     {TCorps::Lune, "Lune", "Moon", -12.7f},
    {TCorps::Mercure, "Mercure", "Mercury", -1.0f}, {TCorps::Venus, "Vénus", "Venus", -4.4f},
    {TCorps::Mars, "Mars", "", -2.0f},             {TCorps::Jupiter, "Jupiter", "", -2.7f},
    {TCorps::Saturne, "Saturne", "Saturn", 0.0f},  {TCorps::Uranus, "Uranus", "", 5.7f},
    {TCorps::Neptune, "Neptune", "", 7.8f}};

// A number filling the whole field, finite, within [minimum, maximum]; an
// empty field gives `vide` when allowed.
bool LireNombre(std::string_view champ, bool obligatoire, double minimum, double maximum, double vide,
                double& valeur)
{
    if (champ.empty()) {
        valeur = vide;
        return !obligatoire;
    }
    // std::from_chars skips no leading space and may stop early, so "12x" is caught by comparing
    // the end reached with the end of the field; it also accepts "inf" and "nan", hence the finite
    // test.
    const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), valeur);
    return erreur == std::errc() && fin == champ.data() + champ.size() && std::isfinite(valeur)
           && valeur >= minimum && valeur <= maximum;
}

// A Bayer designation without its component number ("α1 Cen" gives
// "α Cen"); empty for any other text.
std::string SansComposante(std::string_view designation)
{
    // The Greek letters take two bytes in UTF-8, the first being CE or CF, so the component's
    // digits start at index 2. For "α1 Cen" the scan stops at index 3, on the space, and bytes 0
    // and 1 are joined to " Cen".
    const bool grec = designation.size() > 2 && (designation[0] == '\xCE' || designation[0] == '\xCF');
    std::size_t chiffres = 2;
    while (grec && chiffres < designation.size() && designation[chiffres] >= '0' && designation[chiffres] <= '9')
        ++chiffres;
    if (!grec || chiffres == 2 || chiffres == designation.size() || designation[chiffres] != ' ')
        return {};
    std::string sans(designation.substr(0, 2));
    sans.append(designation.substr(chiffres));
    return sans;
}

// How many names Charger may give the object, at most: its own, each
// designation (one that begins with a Greek letter perhaps also without its
// component number) and each other name.
std::size_t NomsAuPlus(const TObjet& objet)
{
    // Follows the calls to indexer in Charger: two designations, one of them Greek, and one other
    // name give 1 + 2 + 1 + 1 = 5. A kind of name added there must be counted here too.
    std::size_t noms = 1;
    ChaqueElement(objet.Designations, [&](std::string_view d) {
        noms += d.starts_with('\xCE') || d.starts_with('\xCF') ? 2 : 1;
    });
    ChaqueElement(objet.AutresNoms, [&](std::string_view) { ++noms; });
    return noms;
}

// Whether `nom` is one of the designations: an object named only by its
// designation ("NGC 1579") has no name of its own to win with.
bool EstUneDesignation(std::string_view nom, std::string_view designations)
{
    bool est = false;
    ChaqueElement(designations, [&](std::string_view designation) { est = est || designation == nom; });
    return est;
}

} // namespace

std::string_view DesignationPrincipale(const TObjet& objet)
{
    // Without a separator find gives npos, and substr then keeps the whole text.
    return objet.Designations.substr(0, objet.Designations.find('|'));
}

TCatalogue::TCatalogue(std::string chemin) : chemin_(std::move(chemin)) {}

const std::string& TCatalogue::Erreur() const
{
    Charger();
    return erreur_;
}

const std::vector<TRefus>& TCatalogue::Refus() const
{
    Charger();
    return refus_;
}

std::string TCatalogue::TexteRefus(const TRefus& refus) const
{
    return "Catalogue des objets, ligne " + std::to_string(refus.Ligne) + " : " + refus.Motif;
}

std::span<const TObjet> TCatalogue::Objets() const
{
    Charger();
    return objets_;
}

namespace {

// An object's rank among equal matches: a body's typical bright magnitude,
// else the catalogue's, as a float; unknown magnitudes last.
float Rang(const TObjet& objet, std::size_t indice)
{
    if (indice < std::size(CorpsConnus))
        return CorpsConnus[indice].Rang;
    // Infinity keeps the ranks comparable, which a NaN would not.
    return std::isnan(objet.Magnitude) ? std::numeric_limits<float>::infinity()
                                       : static_cast<float>(objet.Magnitude);
}

} // namespace

void TCatalogue::Charger() const
{
    std::call_once(charge_, [this] {
        for (const auto& c : CorpsConnus)
            objets_.push_back({"Système solaire", c.Nom, {}, c.AutresNoms, {}, Inconnu, Inconnu, 0, 0,
                               Inconnu, Inconnu, Inconnu, 0, c.Corps});
        // A file that can't be read only sets the error: the bodies above are still indexed and
        // found.
        LireFichier();
        std::size_t noms = 0;
        for (const TObjet& o : objets_)
            noms += NomsAuPlus(o);
        noms_.Reserver(objets_.size(), noms);
        std::vector<std::uint16_t> mots;
        for (std::size_t i = 0; i < objets_.size(); ++i) {
            const TObjet& o = objets_[i];
            // One entry for each object, in list order, so that entry i is objets_[i]; the names
            // added next carry no entry number of their own.
            noms_.AjouterEntree(Rang(o, i));
            const auto indexer = [&](std::string_view nom, TSorteDeNom sorte) {
                mots.clear();
                const std::string cle = CleDeRecherche(nom, &mots);
                noms_.AjouterNom(cle, mots, {}, {}, sorte);
            };
            indexer(o.Nom, EstUneDesignation(o.Nom, o.Designations) ? TSorteDeNom::Designation : TSorteDeNom::Propre);
            ChaqueElement(o.Designations, [&](std::string_view designation) {
                indexer(designation, TSorteDeNom::Designation);
                // "α1 Cen" is found as "α Cen" too.
                const auto composante = SansComposante(designation);
                if (!composante.empty())
                    indexer(composante, TSorteDeNom::Designation);
            });
            ChaqueElement(o.AutresNoms, [&](std::string_view autre) { indexer(autre, TSorteDeNom::Autre); });
        }
        noms_.IndexerEntiers();
    });
}

void TCatalogue::Classer() const
{
    Charger();
    // Has its own flag, apart from Charger's, so that an exact lookup doesn't wait for this stage.
    std::call_once(classe_, [this] { noms_.Indexer(); });
}

void TCatalogue::LireFichier() const
{
    if (!LireFichierEntier(chemin_, texte_)) {
        erreur_ = "Catalogue des objets introuvable : " + chemin_;
        return;
    }
    // Shrinking may move the text, so it comes before any view into it is taken.
    texte_.shrink_to_fit();
    // A heading and three objects without a final newline hold three newlines: enough room for the
    // objects either way.
    const std::size_t lignes = static_cast<std::size_t>(std::count(texte_.begin(), texte_.end(), '\n'));
    objets_.reserve(objets_.size() + lignes);
    ParcourirTsv(texte_, EnTete, refus_, [this](std::string_view ligne, std::size_t numero) { LireLigne(ligne, numero); });
}

void TCatalogue::LireLigne(std::string_view ligne, std::size_t numero) const
{
    std::string_view champs[NombreColonnes];
    if (const char* motif = CouperTsv(ligne, champs)) {
        refus_.push_back({numero, motif});
        return;
    }
    // The first fault found ends the line, so a line gives at most one refusal, and no object.
    const auto refuser = [&](const char* motif, const char* colonne) {
        refus_.push_back({numero, std::string(motif) + " (" + colonne + ")"});
    };
    if (champs[0].empty())
        return refuser("texte manquant", "genre");
    if (champs[1].empty())
        return refuser("texte manquant", "nom");
    if (champs[11].empty())
        return refuser("texte manquant", "constellation");

    TObjet o{champs[0], champs[1], champs[2], champs[3], champs[11], 0, 0, 0, 0, 0, 0, 0, 0, TCorps::Aucun};
    struct TNombre {
        double* Valeur;
        std::size_t Colonne;
        const char* Nom;
        bool Obligatoire;
        double Minimum, Maximum, Vide;
    };
    // The bounds are inclusive: the largest double below 360 keeps out 360 itself, the same
    // direction as 0. An empty proper motion becomes 0, whereas an empty magnitude or axis stays
    // unknown.
    const TNombre nombres[] = {
        {&o.AscDroite, 4, "ad", true, 0, std::nextafter(360.0, 0.0), 0},
        {&o.Declinaison, 5, "dec", true, -90, 90, 0},
        {&o.MuAscDroite, 6, "mu_ad", false, -1e5, 1e5, 0},
        {&o.MuDeclinaison, 7, "mu_dec", false, -1e5, 1e5, 0},
        {&o.Magnitude, 8, "magnitude", false, -30, 30, Inconnu},
        {&o.GrandAxe, 9, "grand_axe", false, 0, 1e5, Inconnu},
        {&o.PetitAxe, 10, "petit_axe", false, 0, 1e5, Inconnu}};
    for (const auto& nombre : nombres)
        if (!LireNombre(champs[nombre.Colonne], nombre.Obligatoire, nombre.Minimum, nombre.Maximum, nombre.Vide,
                        *nombre.Valeur))
            return refuser("nombre incorrect", nombre.Nom);
    // An empty field leaves the number at 0, meaning none, which is why a written 0 is refused.
    if (!champs[12].empty()) {
        const auto [fin, erreur] = std::from_chars(champs[12].data(), champs[12].data() + champs[12].size(), o.Hip);
        if (erreur != std::errc() || fin != champs[12].data() + champs[12].size() || o.Hip <= 0)
            return refuser("nombre incorrect", "hip");
    }
    objets_.push_back(o);
}

const TRechercheNoms& TCatalogue::Noms() const
{
    Classer();
    return noms_;
}

const TObjet* TCatalogue::Trouver(std::string_view nom) const
{
    Charger();
    const std::optional<TEntreeTrouvee> trouvee = noms_.Entier(RequeteDe(nom));
    // The pointer stays good as long as the catalogue, since the list no longer changes once
    // loaded.
    return trouvee ? &objets_[trouvee->Entree] : nullptr;
}

std::vector<TTrouve> TCatalogue::Chercher(std::string_view requete, std::size_t maximum) const
{
    Classer();
    const std::vector<TEntreeTrouvee> trouvees = noms_.Chercher(RequeteDe(requete), maximum);
    std::vector<TTrouve> resultat;
    resultat.reserve(trouvees.size());
    for (const TEntreeTrouvee& t : trouvees)
        resultat.push_back({&objets_[t.Entree], t.Accord});
    return resultat;
}

} // namespace astro
