// The sky by name: the catalogue of named stars and deep-sky objects
// (data/catalogue.tsv, read whole on first use) and the Sun, the Moon and
// the planets, and the search over all their names.
//
// Unlike the fixed-format fields, every text here is UTF-8: the names hold
// Greek letters that Windows-1252 lacks.
#pragma once

#include "astro/Corps.h"
#include "astro/FichierTsv.h"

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

// The main designation: the first of Designations, or empty.
std::string_view DesignationPrincipale(const TObjet& objet);

// How a name matched a query; the lower, the better.
enum class TAccord : std::uint8_t { NomEntier, DebutDuNom, DebutDUnMot };

struct TTrouve {
    const TObjet* Objet;
    TAccord Accord;
};

// The search key of a text: lower-case ASCII letters and digits without
// accents, blanks, hyphens, apostrophes or dots; each Greek letter, written
// as a letter or spelt in any usual way ("α", "alf", "alp", "alpha"), in one
// spelling. Other characters are kept as they are. `debutsMots` (if given)
// receives the key's offsets where the text's second and later words begin.
// `epelerDernier` false leaves the last word as typed, for a query being
// typed: "del" may be the beginning of "Delphinus" rather than delta.
std::string CleDeRecherche(std::string_view texte, std::vector<std::uint16_t>* debutsMots = nullptr,
                           bool epelerDernier = true);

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
    // matches `requete` as CleDeRecherche writes both: the whole name, then
    // a name's beginning, then a word's beginning; among equals the brighter
    // first (a body before the catalogue, unknown magnitudes last), then in
    // the catalogue's order. At most `maximum`; none for an empty key.
    std::vector<TTrouve> Chercher(std::string_view requete, std::size_t maximum) const;

private:
    struct TNom {
        std::uint32_t Cle;         // offset in cles_
        std::uint32_t Mots;        // offset in mots_ of its word starts
        std::uint32_t Objet;       // index in objets_
        std::uint16_t Longueur;    // of the key
        std::uint16_t NombreMots;  // word starts beyond the first
    };

    void Charger() const;
    void LireFichier() const;
    void LireLigne(std::string_view ligne, std::size_t numero) const;

    std::string chemin_;
    mutable std::once_flag charge_;
    mutable std::string texte_;
    mutable std::string erreur_;
    mutable std::vector<TRefus> refus_;
    mutable std::vector<TObjet> objets_;
    mutable std::string cles_;
    mutable std::vector<std::uint16_t> mots_;
    mutable std::vector<TNom> noms_;
    mutable std::vector<float> rangs_;  // brightness order of each object
};

} // namespace astro
