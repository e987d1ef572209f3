// The index of the ranked search over names: the keys sorted from their
// beginnings and from their words' beginnings, so that the names a query
// begins are a range found in a few comparisons, each whole key with the
// sort of its name, and each entry's place in the order of equal matches,
// so that the best of a long range are kept without ranking it all. Beside
// it, the hash of the whole keys, for a whole name alone: one probe, and
// none of the sorting.
#include "astro/RechercheNoms.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>

namespace astro {

namespace {

// The first eight bytes of a key from `debut` as one number that orders
// them as strcmp does, zeros from its NUL on.
std::uint64_t Tete(const char* debut)
{
    std::uint64_t tete = 0;
    bool fini = false;
    for (int i = 0; i < 8; ++i) {
        fini = fini || debut[i] == '\0';
        tete = tete << 8 | (fini ? 0u : static_cast<unsigned char>(debut[i]));
    }
    return tete;
}

// The starts in strcmp's order of the keys they begin, through their first
// eight bytes first: the sort at loading compares mostly numbers.
template <typename TDebut>
void Trier(std::vector<TDebut>& debuts, const char* cles)
{
    struct TATrier {
        std::uint64_t Tete;
        TDebut Debut;
    };
    std::vector<TATrier> tries;
    tries.reserve(debuts.size());
    for (const TDebut& d : debuts)
        tries.push_back({Tete(cles + d.Position), d});
    std::sort(tries.begin(), tries.end(), [cles](const TATrier& a, const TATrier& b) {
        if (a.Tete != b.Tete)
            return a.Tete < b.Tete;
        // Equal heads either both ended (their last byte is NUL) or go on.
        return (a.Tete & 0xFF) != 0 && std::strcmp(cles + a.Debut.Position + 8, cles + b.Debut.Position + 8) < 0;
    });
    for (std::size_t i = 0; i < tries.size(); ++i)
        debuts[i] = tries[i].Debut;
}

} // namespace

void TRechercheNoms::Indexer()
{
    debutsNoms_.clear();
    debutsMots_.clear();
    sortesNoms_.clear();
    parOrdre_.clear();
    if (suites_ || rangs_.empty())
        return;
    if (entieres_.empty())
        IndexerEntiers();
    // Equal matches in Classer's order, whatever makes it.
    parOrdre_.resize(rangs_.size());
    std::iota(parOrdre_.begin(), parOrdre_.end(), 0u);
    std::sort(parOrdre_.begin(), parOrdre_.end(), [this](std::uint32_t a, std::uint32_t b) {
        return Avant({a, TAccord::NomEntier}, {b, TAccord::NomEntier});
    });
    std::vector<std::uint32_t> ordre(parOrdre_.size());
    for (std::uint32_t i = 0; i < parOrdre_.size(); ++i)
        ordre[parOrdre_[i]] = i;

    // The names sorted with their sorts, then the sorts set apart.
    struct TDebutNom {
        std::uint32_t Position, Ordre;
        TSorteDeNom Sorte;
    };
    std::vector<TDebutNom> debutsNoms;
    debutsNoms.reserve(noms_.size());
    debutsMots_.reserve(mots_.size());
    for (std::size_t n = 0; n < noms_.size(); ++n) {
        const TNom& nom = noms_[n];
        debutsNoms.push_back({nom.Cle, ordre[nom.Entree], sortes_[n]});
        for (std::uint16_t m = 0; m < nom.NombreMots; ++m)
            debutsMots_.push_back({nom.Cle + mots_[nom.Mots + m], ordre[nom.Entree]});
    }
    Trier(debutsNoms, cles_.data());
    Trier(debutsMots_, cles_.data());
    debutsNoms_.reserve(debutsNoms.size());
    sortesNoms_.reserve(debutsNoms.size());
    for (const TDebutNom& d : debutsNoms) {
        debutsNoms_.push_back({d.Position, d.Ordre});
        sortesNoms_.push_back(d.Sorte);
    }
}

TEntreeTrouvee TRechercheNoms::TCleEntiere::Trouvee() const
{
    return {EntreeSorte >> 2, TAccord::NomEntier, static_cast<TSorteDeNom>(EntreeSorte & 3)};
}

void TRechercheNoms::IndexerEntiers()
{
    entieres_.clear();
    // A slot holds an entry's number in 30 bits.
    if (suites_ || rangs_.empty() || rangs_.size() >= std::size_t(1) << 30)
        return;
    cles_.shrink_to_fit();
    mots_.shrink_to_fit();
    noms_.shrink_to_fit();
    initiales_.shrink_to_fit();
    sortes_.shrink_to_fit();
    rangs_.shrink_to_fit();
    std::size_t cases = 16;
    while (3 * cases < 4 * noms_.size())
        cases *= 2;
    entieres_.assign(cases, {0, TCleEntiere::Vide});
    for (std::size_t n = 0; n < noms_.size(); ++n) {
        const TNom& nom = noms_[n];
        const TCleEntiere nouvelle{nom.Cle, nom.Entree << 2 | static_cast<std::uint32_t>(sortes_[n])};
        TCleEntiere& c = entieres_[CaseEntiere({cles_.data() + nom.Cle, nom.Longueur})];
        if (c.EntreeSorte == TCleEntiere::Vide || Avant(nouvelle.Trouvee(), c.Trouvee()))
            c = nouvelle;
    }
}

// The slot of the key: the one that holds it, else the empty one where it
// would go.
std::size_t TRechercheNoms::CaseEntiere(std::string_view cle) const
{
    const std::size_t masque = entieres_.size() - 1;
    const char* const cles = cles_.data();
    for (std::size_t i = std::hash<std::string_view>()(cle) & masque;; i = (i + 1) & masque) {
        const TCleEntiere& c = entieres_[i];
        if (c.EntreeSorte == TCleEntiere::Vide
            || (std::strncmp(cles + c.Position, cle.data(), cle.size()) == 0 && cles[c.Position + cle.size()] == '\0'))
            return i;
    }
}

std::optional<TEntreeTrouvee> TRechercheNoms::Entier(const TRequete& requete) const
{
    if (entieres_.empty()) {
        const std::vector<TEntreeTrouvee> trouvees = Chercher(requete, 1, true);
        return trouvees.empty() ? std::nullopt : std::optional(trouvees.front());
    }
    std::optional<TEntreeTrouvee> meilleure;
    for (const std::string_view cle : {std::string_view(requete.Cle), std::string_view(requete.Tapee)}) {
        if (cle.empty())
            continue;
        const TCleEntiere& c = entieres_[CaseEntiere(cle)];
        if (c.EntreeSorte == TCleEntiere::Vide)
            continue;
        const TEntreeTrouvee trouvee = c.Trouvee();
        if (!meilleure || Avant(trouvee, *meilleure))
            meilleure = trouvee;
    }
    return meilleure;
}

std::span<const TRechercheNoms::TDebut> TRechercheNoms::Plage(const std::vector<TDebut>& debuts,
                                                                std::string_view debut) const
{
    const char* cles = cles_.data();
    const auto compare = [&](const TDebut& d) { return std::strncmp(cles + d.Position, debut.data(), debut.size()); };
    const auto premier = std::partition_point(debuts.begin(), debuts.end(), [&](const TDebut& d) { return compare(d) < 0; });
    const auto fin = std::partition_point(premier, debuts.end(), [&](const TDebut& d) { return compare(d) == 0; });
    return {premier, fin};
}

// The first `Nombre` distinct places in parOrdre_ of those given, but the
// Exclues (sorted). Once it holds that many, a place after its last is
// passed on one comparison: a long range costs little more than reading it.
struct TRechercheNoms::TRetenues {
    std::size_t Nombre;
    const std::vector<std::uint32_t>& Exclues;
    std::vector<std::uint32_t> Ordres;
    std::uint32_t Seuil = std::numeric_limits<std::uint32_t>::max();

    void Donner(std::uint32_t ordre)
    {
        if (ordre >= Seuil || std::binary_search(Exclues.begin(), Exclues.end(), ordre))
            return;
        Ordres.push_back(ordre);
        if (Ordres.size() >= 2 * Nombre + 64)
            Reduire();
    }

    void Reduire()
    {
        std::sort(Ordres.begin(), Ordres.end());
        Ordres.erase(std::unique(Ordres.begin(), Ordres.end()), Ordres.end());
        if (Ordres.size() >= Nombre) {
            Ordres.resize(Nombre);
            Seuil = Ordres.empty() ? 0 : Ordres.back();
        }
    }
};

std::vector<TEntreeTrouvee> TRechercheNoms::ChercherIndexe(const TRequete& requete, std::size_t maximum,
                                                           bool nomEntier) const
{
    std::vector<TEntreeTrouvee> trouvees;
    if (requete.Cle.empty())
        return trouvees;
    maximum = std::min(maximum, parOrdre_.size());
    // The names each key begins: those it is whole (the shortest sort
    // first), then the longer; the words it begins, when asked for.
    struct TPlages {
        std::string_view Cle;
        std::span<const TDebut> Entiers, Debuts;
    };
    TPlages plages[2];
    std::size_t nombrePlages = 0;
    for (const std::string_view cle : {std::string_view(requete.Cle), std::string_view(requete.Tapee)})
        if (!cle.empty()) {
            const std::span<const TDebut> plage = Plage(debutsNoms_, cle);
            const auto entiers = std::partition_point(plage.begin(), plage.end(), [&](const TDebut& d) {
                return cles_[d.Position + cle.size()] == '\0';
            });
            plages[nombrePlages++] = {cle, {plage.begin(), entiers}, {entiers, plage.end()}};
        }
    // Each kind of match in turn, the better first, a whole name by each
    // sort of name in turn: an entry found by one is better than by any
    // after, and once there are enough, the worse kinds cannot be among
    // them. A beginning is not ranked by the sort of its name.
    struct TPassage {
        TAccord Accord;
        TSorteDeNom Sorte;  // for a whole name, the only sort it takes
    };
    constexpr TPassage Passages[] = {{TAccord::NomEntier, TSorteDeNom::Propre},
                                     {TAccord::NomEntier, TSorteDeNom::Designation},
                                     {TAccord::NomEntier, TSorteDeNom::Autre},
                                     {TAccord::DebutDuNom, TSorteDeNom::Propre},
                                     {TAccord::DebutDUnMot, TSorteDeNom::Propre}};
    std::vector<std::uint32_t> prises;
    for (const TPassage& passage : Passages) {
        if (trouvees.size() >= maximum || (nomEntier && passage.Accord != TAccord::NomEntier))
            break;
        TRetenues retenues{maximum - trouvees.size(), prises, {}};
        for (const TPlages& p : std::span(plages, nombrePlages))
            switch (passage.Accord) {
            case TAccord::NomEntier:
                for (const TDebut& d : p.Entiers)
                    if (sortesNoms_[static_cast<std::size_t>(&d - debutsNoms_.data())] == passage.Sorte)
                        retenues.Donner(d.Ordre);
                break;
            case TAccord::DebutDuNom:
                for (const TDebut& d : p.Debuts)
                    retenues.Donner(d.Ordre);
                break;
            case TAccord::DebutDUnMot:
                for (const TDebut& d : Plage(debutsMots_, p.Cle))
                    retenues.Donner(d.Ordre);
                break;
            }
        retenues.Reduire();
        for (const std::uint32_t ordre : retenues.Ordres)
            trouvees.push_back({parOrdre_[ordre], passage.Accord, passage.Sorte});
        prises.insert(prises.end(), retenues.Ordres.begin(), retenues.Ordres.end());
        std::sort(prises.begin(), prises.end());
    }
    Classer(trouvees, maximum);
    return trouvees;
}

} // namespace astro
