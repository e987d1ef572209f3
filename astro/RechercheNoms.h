// The search over names shared by the catalogue of objects and the list of
// places: names folded into search keys (CleDeRecherche), and the ranked
// search of a query's key among them, whole names first, then a name's
// beginning, then a word's beginning, equals by the caller's rank.
//
// A whole name is ranked by what it is to its entry too: an entry's own
// name first, then a designation, then an alternative name, and only then
// by rank. A query that is one object's proper name and another's
// alternative one ("Alcor", which a brighter Mizar may list) names the
// first. A beginning is ranked as before, by rank alone: the user has not
// named anything yet, and the brighter object is the likelier one.
//
// Parcourir reads every name. Indexer sorts the keys and the words'
// beginnings once, after the last name; Chercher then reads only the ranges
// that begin with the query, whole names first, and gives what Parcourir
// gives. Accord scores one entry, and Classer's order of equal matches is
// the index's too. Entier finds a whole name alone through a hash of the
// keys (IndexerEntiers), which costs a small part of the sorting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace astro {

// How a name matched a query; the lower, the better.
enum class TAccord : std::uint8_t { NomEntier, DebutDuNom, DebutDUnMot };

// What a name is to its entry; the lower, the better in a whole-name match.
enum class TSorteDeNom : std::uint8_t {
    Propre,       // its own name: a star's proper name, an object's common one, a place's
    Designation,  // a catalogue's ("α Lyr", "M 31", "HIP 91262")
    Autre,        // another name it is known by, which may be another's own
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

// A query's keys: the whole query's, and the one with its last word as
// typed (CleDeRecherche's epelerDernier false), kept only when it differs.
struct TRequete {
    TRequete(std::string cle, std::string tapee);
    std::string Cle;
    std::string Tapee;  // empty when the same as Cle
};

// The query's keys of a text, CleDeRecherche's with and without
// epelerDernier, the text folded once.
TRequete RequeteDe(std::string_view texte);

struct TEntreeTrouvee {
    std::uint32_t Entree;  // its number, in the order added
    TAccord Accord;        // the best of its names'
    // For NomEntier, the best sort of its names that are the query; Propre
    // for a beginning, whose rank it does not change.
    TSorteDeNom Sorte = TSorteDeNom::Propre;
};

class TRechercheNoms {
public:
    // Room for that many entries and names, for a list whose size is known.
    void Reserver(std::size_t entrees, std::size_t noms);

    // A new entry (an object, a place), ranked `rang` among its equals in a
    // match: the lower first, then the first added. Gives its number.
    std::uint32_t AjouterEntree(double rang);

    // A name of the last entry added: its key (no NUL in it, as none in
    // CleDeRecherche's) and the offsets of its words
    // after the first (CleDeRecherche's), and up to two keys that may follow
    // it in a query (a place's region and country: "lyon france" is Lyon's
    // whole name). An empty key, or one the entry already has with the same
    // suites, adds nothing. Keys and suites beyond 65,535 bytes are cut
    // there, and the words that start beyond. A key the entry already has
    // keeps the better of its sorts.
    void AjouterNom(std::string_view cle, std::span<const std::uint16_t> mots, std::string_view suite1 = {},
                    std::string_view suite2 = {}, TSorteDeNom sorte = TSorteDeNom::Propre);

    std::size_t Entrees() const { return rangs_.size(); }

    // The hash of the whole keys for Entier, after the last name; gives back
    // the room the lists reserved beyond their names. Not for a list whose
    // names have suites; a name added later drops it, as the index.
    void IndexerEntiers();

    // Sorts the names' keys and their words' beginnings for Chercher (and
    // IndexerEntiers first, when not done). Not for a list whose names have
    // suites (Chercher reads them all); a name added later drops the index.
    // Once the hash is there, it changes nothing that Entier, Parcourir or
    // Accord read, which may run on other threads meanwhile: a list can be
    // sorted on its first ranked search only.
    void Indexer();

    // The entries one of whose names matches the query: the whole name (or
    // the name and a suite), then a name's beginning (or the name and a
    // suite's beginning), then a word's beginning likewise, by either of
    // the query's keys; ranked as Classer does. With `nomEntier`, whole
    // names only. At most `maximum`; none for an empty key. Reads the index
    // when there is one, else every name as Parcourir.
    std::vector<TEntreeTrouvee> Chercher(const TRequete& requete, std::size_t maximum, bool nomEntier = false) const;

    // Chercher(requete, 1, true)'s entry, if any: the one a whole name
    // names. After IndexerEntiers, through the hash of the whole keys; else
    // as Chercher.
    std::optional<TEntreeTrouvee> Entier(const TRequete& requete) const;

    // Chercher without the index: every name read.
    std::vector<TEntreeTrouvee> Parcourir(const TRequete& requete, std::size_t maximum, bool nomEntier = false) const;

    // How an entry matches the query, its names' best; none when none does.
    std::optional<TEntreeTrouvee> Accord(std::uint32_t entree, const TRequete& requete, bool nomEntier) const;

    // Keeps the best `maximum` entries, in order: the best match first (for
    // whole names, the better sort of name first), then the lower rank, then
    // the first added.
    void Classer(std::vector<TEntreeTrouvee>& trouvees, std::size_t maximum) const;

private:
    // Whether a comes before b in Classer's order.
    bool Avant(const TEntreeTrouvee& a, const TEntreeTrouvee& b) const;

    struct TNom {
        std::uint32_t Cle;             // offset in cles_ of the key, its suites after it
        std::uint32_t Mots;            // offset in mots_ of its word starts
        std::uint32_t Entree;
        std::uint16_t Longueur;        // of the key
        std::uint16_t NombreMots;      // word starts beyond the first
        std::uint16_t Suite1, Suite2;  // the suites' lengths
    };
    // A bit for each character a word may begin with, several sharing one.
    static constexpr std::uint32_t Bit(char c) { return 1u << (static_cast<unsigned char>(c) & 31); }
    static constexpr std::uint8_t Aucun = 0xFF;
    struct TLecture;
    // Where a key or a word of it begins in cles_ (it ends at the NUL after
    // the name), and its entry's place in parOrdre_.
    struct TDebut {
        std::uint32_t Position;
        std::uint32_t Ordre;
    };
    struct TRetenues;
    std::span<const TDebut> Plage(const std::vector<TDebut>& debuts, std::string_view debut) const;
    std::vector<TEntreeTrouvee> ChercherIndexe(const TRequete& requete, std::size_t maximum, bool nomEntier) const;

    std::string cles_;  // each name's key, its suites, a NUL
    std::vector<std::uint16_t> mots_;
    std::vector<TNom> noms_;  // each entry's together, in the entries' order
    // Each name's words' first characters (Bit): a name none of whose words
    // begins with the query's first character is passed on these alone,
    // without reading its key.
    std::vector<std::uint32_t> initiales_;
    std::vector<TSorteDeNom> sortes_;  // each name's, apart: read only on a match
    std::vector<double> rangs_;  // each entry's
    bool suites_ = false;        // whether a name has one
    // The index: the keys from their beginnings and from their words',
    // each sorted as strcmp orders them, and the entries in Classer's order
    // for equal matches.
    std::vector<TDebut> debutsNoms_, debutsMots_;
    // The sort of each of debutsNoms_' names, which ranks whole matches;
    // apart, as a beginning's range is read without it.
    std::vector<TSorteDeNom> sortesNoms_;
    std::vector<std::uint32_t> parOrdre_;
    // The whole keys, open addressing, a power of two slots at most three
    // quarters full: for each distinct key, the best of the names that are
    // it. Eight bytes a slot, that the table stays in the caches.
    struct TCleEntiere {
        std::uint32_t Position;     // of the key in cles_, its NUL after it
        std::uint32_t EntreeSorte;  // the entry's number, then the sort in two bits; Vide when none
        static constexpr std::uint32_t Vide = 0xFFFFFFFF;
        TEntreeTrouvee Trouvee() const;
    };
    std::vector<TCleEntiere> entieres_;
    std::size_t CaseEntiere(std::string_view cle) const;
};

} // namespace astro
