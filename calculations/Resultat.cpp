/*
 * Looks up the texts a calculation has written and builds the refusals for a faulty date, whose
 * selections are 0-based offsets into "JJ-MM-AAAA".
 */
#include "calculations/Resultat.h"

namespace calculs {

const std::string& TResultat::Texte(int sortie) const
{
    // Static because a reference is returned, which must outlive the call.
    static const std::string Aucun;
    for (auto e = ecrits.rbegin(); e != ecrits.rend(); ++e)
        if (e->sortie == sortie)
            return e->texte;
    return Aucun;
}

TRefus RefusDate(int champ, astro::ChampDate refuse, const char* message)
{
    switch (refuse) {
    case astro::ChampDate::Annee:
        return {champ, Marque::Partie, 6, 4, message};
    case astro::ChampDate::Mois:
        return {champ, Marque::Partie, 3, 2, message};
    case astro::ChampDate::Jour:
        return {champ, Marque::Partie, 0, 2, message};
    case astro::ChampDate::Aucun:
        break;
    }
    return {champ, Marque::Focus, 0, 0, message};
}

TRefus RefusDateTropLongue(int champ, const std::string& texte, const char* message)
{
    // "13-11-20285" has 11 characters, so 5 are selected from offset 6.
    return {champ, Marque::Partie, 6, static_cast<int>(texte.size()) - 6, message};
}

} // namespace calculs
