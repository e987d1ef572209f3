#include "state/HeureEte.h"

#include "state/Parametres.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

std::vector<TSuiviHeureEte*>& Suivis()
{
    static std::vector<TSuiviHeureEte*> suivis;
    return suivis;
}

} // namespace

TSuiviHeureEte::TSuiviHeureEte(std::function<void()> changement) : changement_(std::move(changement))
{
    Suivis().push_back(this);
}

TSuiviHeureEte::~TSuiviHeureEte()
{
    std::erase(Suivis(), this);
}

void ChangerHeureEte(bool ete)
{
    const std::int16_t valeur = ete ? 1 : 0;
    if (HeureEte == valeur)
        return;
    HeureEte = valeur;
    // A copy: a window the change closes leaves the list meanwhile, and is
    // then not called.
    const std::vector<TSuiviHeureEte*> suivis = Suivis();
    for (TSuiviHeureEte* suivi : suivis)
        if (std::find(Suivis().begin(), Suivis().end(), suivi) != Suivis().end())
            suivi->changement_();
}
