/*
 * Keeps the names' keys end to end in one string, with their lengths, first characters and sorts
 * in arrays that share one index, and searches them by a plain scan. A name goes to the latest
 * entry, so an entry's names stay side by side and noms_ stays sorted by entry; Accord's binary
 * search and Parcourir's merging both rest on that. A match is packed into one byte, the smallest
 * is kept for each entry, and Classer orders and cuts the result. Chercher turns to the index
 * instead while parOrdre_ is filled, which AjouterNom undoes.
 */
#include "astro/RechercheNoms.h"

#include <algorithm>
#include <cstring>

namespace astro {

namespace {

// The largest value the 16-bit lengths and word counts of TNom can hold.
constexpr std::size_t Plafond = 0xFFFF;

std::string_view Coupee(std::string_view texte)
{
    return texte.substr(0, Plafond);
}

// A name's match as one number, the lower the better: the kind of match,
// then, for a whole name, the sort of the name.
constexpr std::uint8_t Note(TAccord accord, TSorteDeNom sorte = TSorteDeNom::Propre)
{
    // The sort takes the low two bits, so the kind decides first: a whole alternative name gives 0
    // << 2 | 2 = 2, a name's beginning 4, a word's beginning 8. All stay below Aucun, so std::min
    // picks the better match.
    return static_cast<std::uint8_t>(static_cast<unsigned>(accord) << 2 | static_cast<unsigned>(sorte));
}

TEntreeTrouvee Trouvee(std::uint32_t entree, std::uint8_t note)
{
    return {entree, static_cast<TAccord>(note >> 2), static_cast<TSorteDeNom>(note & 3)};
}

} // namespace

TRequete::TRequete(std::string cle, std::string tapee) : Cle(std::move(cle)), Tapee(std::move(tapee))
{
    // Compares the members, as the parameters have been moved from. An empty Tapee spares the
    // searches a second comparison of each name.
    if (Tapee == Cle)
        Tapee.clear();
}

void TRechercheNoms::Reserver(std::size_t entrees, std::size_t noms)
{
    rangs_.reserve(entrees);
    noms_.reserve(noms);
    // initiales_ and sortes_ run parallel to noms_, one element for each name.
    initiales_.reserve(noms);
    sortes_.reserve(noms);
}

std::uint32_t TRechercheNoms::AjouterEntree(double rang)
{
    rangs_.push_back(rang);
    return static_cast<std::uint32_t>(rangs_.size() - 1);
}

void TRechercheNoms::AjouterNom(std::string_view cle, std::span<const std::uint16_t> mots, std::string_view suite1,
                                std::string_view suite2, TSorteDeNom sorte)
{
    // Cut before the search for a duplicate, so that the comparison is made on what would be
    // stored.
    cle = Coupee(cle);
    suite1 = Coupee(suite1);
    suite2 = Coupee(suite2);
    // Without an entry, the size less one below would wrap round.
    if (cle.empty() || rangs_.empty())
        return;
    // Dropped even if the name proves a duplicate, since that may still improve a sort the index
    // has copied.
    debutsNoms_.clear();
    debutsMots_.clear();
    parOrdre_.clear();
    entieres_.clear();
    const auto entree = static_cast<std::uint32_t>(rangs_.size() - 1);
    const std::string_view cles(cles_);
    // Walks back from the last name and stops at the first one of another entry. The three lengths
    // are compared as well as the bytes: "ab" with suite "c" and "a" with suite "bc" are stored
    // alike but are different names.
    for (auto autre = noms_.rbegin(); autre != noms_.rend() && autre->Entree == entree; ++autre)
        if (autre->Longueur == cle.size() && autre->Suite1 == suite1.size() && autre->Suite2 == suite2.size()
            && cles.substr(autre->Cle, cle.size()) == cle
            && cles.substr(autre->Cle + cle.size(), suite1.size()) == suite1
            && cles.substr(autre->Cle + cle.size() + suite1.size(), suite2.size()) == suite2) {
            // Turns the reverse iterator into an index: for the last name, rend() - autre is the
            // size, so one less is its place.
            TSorteDeNom& sienne = sortes_[static_cast<std::size_t>(noms_.rend() - autre) - 1];
            sienne = std::min(sienne, sorte);
            return;
        }
    // Expects ascending offsets, as it stops at the first one outside the key: with a key of 5
    // bytes, offsets 2, 5, 7 leave only 2. This also keeps cle[mots[m]] below within bounds.
    const auto dedans = std::find_if(mots.begin(), mots.end(), [&](std::uint16_t m) { return m >= cle.size(); });
    const std::size_t nombreMots = std::min<std::size_t>(static_cast<std::size_t>(dedans - mots.begin()), Plafond);
    // The first word is not in mots, so its character is added here.
    std::uint32_t initiales = Bit(cle[0]);
    for (std::size_t m = 0; m < nombreMots; ++m)
        initiales |= Bit(cle[mots[m]]);
    // The offsets are the present sizes of cles_ and mots_, so this must come before the appends
    // below.
    noms_.push_back({static_cast<std::uint32_t>(cles_.size()), static_cast<std::uint32_t>(mots_.size()), entree,
                     static_cast<std::uint16_t>(cle.size()), static_cast<std::uint16_t>(nombreMots),
                     static_cast<std::uint16_t>(suite1.size()), static_cast<std::uint16_t>(suite2.size())});
    initiales_.push_back(initiales);
    sortes_.push_back(sorte);
    cles_ += cle;
    cles_ += suite1;
    cles_ += suite2;
    cles_ += '\0';
    suites_ = suites_ || !suite1.empty() || !suite2.empty();
    mots_.insert(mots_.end(), mots.begin(), mots.begin() + static_cast<std::ptrdiff_t>(nombreMots));
}

// What a search reads, in locals: the pushes of the scan would otherwise
// make the compiler read the members again for every name. Its functions
// are inlined, as the scan's loop: a call for each name would cost more
// than its comparisons.
struct TRechercheNoms::TLecture {
    const char* Cles;
    const std::uint16_t* Mots;
    std::string_view Cle, Tapee;  // Cle not empty
    bool NomEntier;

    // Whether the name's key from `debut`, followed by one of its suites,
    // begins with q; `entier` asks for it to end there too, after the name
    // or after a suite.
    [[gnu::always_inline]] bool Commence(const TNom& nom, std::string_view q, std::size_t debut, bool entier) const
    {
        // With the key "lyon" and the suite "france", the query "lyonfr" from 0 has 4 bytes
        // compared with the key, and its remaining "fr" with the suite's beginning.
        const std::size_t reste = nom.Longueur - debut;
        const char* k = Cles + nom.Cle + debut;
        if (q.size() <= reste)
            return (!entier || q.size() == reste) && std::memcmp(k, q.data(), q.size()) == 0;
        if ((nom.Suite1 == 0 && nom.Suite2 == 0) || std::memcmp(k, q.data(), reste) != 0)
            return false;
        const std::string_view suite = q.substr(reste);
        const std::string_view suite1(Cles + nom.Cle + nom.Longueur, nom.Suite1);
        const std::string_view suite2(Cles + nom.Cle + nom.Longueur + nom.Suite1, nom.Suite2);
        // The remainder is not empty here, so a missing suite, of length 0, cannot match it. Each
        // suite is tried directly after the key: a query that runs through both does not match.
        if (entier)
            return suite == suite1 || suite == suite2;
        return suite1.starts_with(suite) || suite2.starts_with(suite);
    }

    [[gnu::always_inline]] std::uint8_t AccordAvec(const TNom& nom, TSorteDeNom sorte, std::string_view q) const
    {
        const char* k = Cles + nom.Cle;
        if (k[0] == q[0]) {
            // Tried before the beginning, which a whole name would satisfy too, but with a worse
            // note.
            if (Commence(nom, q, 0, true))
                return Note(TAccord::NomEntier, sorte);
            if (!NomEntier && Commence(nom, q, 0, false))
                return Note(TAccord::DebutDuNom);
        }
        if (NomEntier)
            return Aucun;
        const std::uint16_t* mots = Mots + nom.Mots;
        // The comparison runs from the word to the end of the key, so a query may span several
        // words. In "ursamajor" with a word at 4, "maj" matches there and gives 8. The first word
        // that matches is enough, as they all give the same note.
        for (std::uint16_t m = 0; m < nom.NombreMots; ++m)
            if (k[mots[m]] == q[0] && Commence(nom, q, mots[m], false))
                return Note(TAccord::DebutDUnMot);
        return Aucun;
    }

    // How a name matches by either key (Note), Aucun when it does not.
    [[gnu::always_inline]] std::uint8_t Accord(const TNom& nom, TSorteDeNom sorte) const
    {
        const std::uint8_t a = AccordAvec(nom, sorte, Cle);
        // 0 is the best note there is, so the second key is not tried after it; Aucun, the
        // largest, loses to any match.
        return Tapee.empty() || a == 0 ? a : std::min(a, AccordAvec(nom, sorte, Tapee));
    }

    std::uint32_t Initiales() const { return Bit(Cle[0]) | (Tapee.empty() ? 0 : Bit(Tapee[0])); }
};

std::optional<TEntreeTrouvee> TRechercheNoms::Accord(std::uint32_t entree, const TRequete& requete,
                                                     bool nomEntier) const
{
    if (requete.Cle.empty())
        return std::nullopt;
    const TLecture lecture{cles_.data(), mots_.data(), requete.Cle, requete.Tapee, nomEntier};
    // Only Entree is compared, so the other fields of the sought TNom do not matter. An entry
    // without names gives an empty range, hence no match.
    const auto [debut, fin] = std::equal_range(noms_.begin(), noms_.end(), TNom{0, 0, entree, 0, 0, 0, 0},
                                               [](const TNom& a, const TNom& b) { return a.Entree < b.Entree; });
    std::uint8_t meilleur = Aucun;
    for (auto nom = debut; nom != fin; ++nom)
        meilleur = std::min(meilleur, lecture.Accord(*nom, sortes_[static_cast<std::size_t>(nom - noms_.begin())]));
    if (meilleur == Aucun)
        return std::nullopt;
    return Trouvee(entree, meilleur);
}

std::vector<TEntreeTrouvee> TRechercheNoms::Chercher(const TRequete& requete, std::size_t maximum,
                                                     bool nomEntier) const
{
    if (!parOrdre_.empty())
        return ChercherIndexe(requete, maximum, nomEntier);
    return Parcourir(requete, maximum, nomEntier);
}

std::vector<TEntreeTrouvee> TRechercheNoms::Parcourir(const TRequete& requete, std::size_t maximum,
                                                      bool nomEntier) const
{
    std::vector<TEntreeTrouvee> trouvees;
    if (requete.Cle.empty() || maximum == 0)
        return trouvees;
    const TLecture lecture{cles_.data(), mots_.data(), requete.Cle, requete.Tapee, nomEntier};
    const std::uint32_t filtre = lecture.Initiales();
    const std::uint32_t* const initiales = initiales_.data();
    const TNom* const noms = noms_.data();
    const TSorteDeNom* const sortes = sortes_.data();
    const std::size_t nombre = noms_.size();
    std::uint8_t meilleure = Aucun;  // the last entry's best note
    for (std::size_t n = 0; n < nombre; ++n) {
        // Shared bits can only let a name through in vain, never hide one: '1' and 'q' both give
        // bit 17, and the full comparison then decides.
        if ((initiales[n] & filtre) == 0)
            continue;
        const std::uint8_t a = lecture.Accord(noms[n], sortes[n]);
        if (a == Aucun)
            continue;
        // An entry's names are together: its best match is kept.
        if (!trouvees.empty() && trouvees.back().Entree == noms[n].Entree) {
            // The note is kept beside the list so that two matches compare as single numbers: 4
            // followed by 2 leaves the entry with 2.
            meilleure = std::min(meilleure, a);
            trouvees.back() = Trouvee(noms[n].Entree, meilleure);
        } else {
            meilleure = a;
            trouvees.push_back(Trouvee(noms[n].Entree, a));
        }
    }
    Classer(trouvees, maximum);
    return trouvees;
}

bool TRechercheNoms::Avant(const TEntreeTrouvee& a, const TEntreeTrouvee& b) const
{
    // The same order as the notes, then the rank. The entry's number comes last so that two
    // different entries never tie on equal ranks, and the result does not hang on how the sort
    // treats equals.
    if (a.Accord != b.Accord)
        return a.Accord < b.Accord;
    if (a.Sorte != b.Sorte)
        return a.Sorte < b.Sorte;
    if (rangs_[a.Entree] != rangs_[b.Entree])
        return rangs_[a.Entree] < rangs_[b.Entree];
    return a.Entree < b.Entree;
}

void TRechercheNoms::Classer(std::vector<TEntreeTrouvee>& trouvees, std::size_t maximum) const
{
    // Bounded by the size, as partial_sort's middle must lie within the list. Only that many are
    // put in order; the rest, left in no set order, are dropped by the resize.
    const std::size_t gardees = std::min(maximum, trouvees.size());
    std::partial_sort(trouvees.begin(), trouvees.begin() + static_cast<std::ptrdiff_t>(gardees), trouvees.end(),
                      [this](const TEntreeTrouvee& a, const TEntreeTrouvee& b) { return Avant(a, b); });
    trouvees.resize(gardees);
}

} // namespace astro
