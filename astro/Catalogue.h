// The sky by name: the catalogue of named stars and deep-sky objects
// (data/catalogue.tsv, read whole on first use; the ranked search's index
// sorted on the first ranked search) and the Sun, the Moon and
// the planets, and the search over all their names.
//
// Unlike the fixed-format fields, every text here is UTF-8: the names hold
// Greek letters that Windows-1252 lacks.
#pragma once

#include "astro/Corps.h"
#include "astro/FichierTsv.h"
#include "astro/RechercheNoms.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace astro {

struct TObjet {
    std::string_view Genre;          // "Étoile", "Galaxie", …; "Système solaire" for a body
    std::string_view Nom;            // the name shown: French common name, else main designation
    std::string_view Designations;   // "α Lyr|3 Lyr|HIP 91262", the main one first; may be empty
    std::string_view AutresNoms;     // other common names, '|' between them; may be empty
    std::string_view Constellation;  // IAU abbreviation ("Lyr"); empty for a body
    // J2000 position in degrees, [0, 360) and [-90, 90]; NaN for a body,
    // whose position the ephemeris gives.
    double AscDroite;
    double Declinaison;
    // Proper motion, milliarcseconds a year, the right ascension's term
    // multiplied by cos(declination); 0 when none is known.
    double MuAscDroite;
    double MuDeclinaison;
    double Magnitude;  // V; NaN when unknown and for a body
    double GrandAxe;   // apparent size, arcminutes; NaN when none
    double PetitAxe;
    std::int32_t Hip;  // Hipparcos number; 0 when none
    TCorps Corps;
};

// Calls f with each piece of a '|' list (Designations, AutresNoms), in
// order; none for an empty list.
template <typename F>
void ChaqueElement(std::string_view liste, F&& f)
{
    while (!liste.empty()) {
        const auto barre = liste.find('|');
        f(liste.substr(0, barre));
        if (barre == std::string_view::npos)
            break;
        liste.remove_prefix(barre + 1);
    }
}

// The main designation: the first of Designations, or empty.
std::string_view DesignationPrincipale(const TObjet& objet);

struct TTrouve {
    const TObjet* Objet;
    TAccord Accord;
};

class TCatalogue {
public:
    // Reads nothing yet: the file is read whole on first use.
    explicit TCatalogue(std::string chemin);
    TCatalogue(const TCatalogue&) = delete;
    TCatalogue& operator=(const TCatalogue&) = delete;

    const std::string& Chemin() const { return chemin_; }

    // Empty, or "Catalogue des objets introuvable : PATH" when the file is
    // missing or unreadable (the Solar System is still found).
    const std::string& Erreur() const;
    // The lines refused; each as "Catalogue des objets, ligne N : MOTIF" by
    // TexteRefus.
    const std::vector<TRefus>& Refus() const;
    std::string TexteRefus(const TRefus& refus) const;

    // The Solar System bodies first, then the file's objects in its order.
    std::span<const TObjet> Objets() const;

    // The objects one of whose names (Nom, a designation or another name)
    // matches `requete` as CleDeRecherche writes both (TRechercheNoms,
    // astro/RechercheNoms.h): the whole name, then a name's beginning, then
    // a word's beginning. A whole name is first an object's own (Nom, when
    // not one of its designations), then a designation, then another name:
    // "Alcor" is Alcor even if Mizar lists it. Among equals the brighter
    // first (a body before the catalogue, unknown magnitudes last), then in
    // the catalogue's order. At most `maximum`; none for an empty key.
    std::vector<TTrouve> Chercher(std::string_view requete, std::size_t maximum) const;

    // The object a whole name names, its key found in the names' hash:
    // Chercher's first when its match is NomEntier, the same equal first;
    // null when no name of any object is the query.
    const TObjet* Trouver(std::string_view nom) const;

    // The search over the objects' names, an entry per object in Objets()'
    // order, indexed (Indexer).
    const TRechercheNoms& Noms() const;

private:
    // The file read and the names' hash built, for Trouver; then, for the
    // ranked searches alone, their index sorted.
    void Charger() const;
    void Classer() const;
    void LireFichier() const;
    void LireLigne(std::string_view ligne, std::size_t numero) const;

    std::string chemin_;
    mutable std::once_flag charge_, classe_;
    mutable std::string texte_;
    mutable std::string erreur_;
    mutable std::vector<TRefus> refus_;
    mutable std::vector<TObjet> objets_;
    mutable TRechercheNoms noms_;  // an entry per object, in objets_' order
};

} // namespace astro
