/*
 * Turns the CSV text of an object list into entries and back, finds the catalogue objects they
 * name, and applies changes to a list. LireListe has the raw bytes checked by Verifier before the
 * CSV reader runs, so a damaged text is refused with its line. ObjetsDesEntrees gives one pointer
 * per entry, in the same order, and both Resoudre and Appliquer rely on that shared index. No
 * state is kept between calls, and the pointers lead into the catalogue, which must outlive them.
 */
#include "calculations/ListeObservateur.h"

#include "calculations/Csv.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <unordered_map>

namespace calculs::nuit {

namespace {

// The length of the valid UTF-8 sequence at s[i], or 0.
std::size_t Sequence(std::string_view s, std::size_t i)
{
    const auto octet = [&](std::size_t k) { return (unsigned char)s[k]; };
    const unsigned char c = octet(i);
    if (c < 0x80)
        return 1;
    std::size_t n;
    // The smallest code point that needs n bytes. A longer form than necessary is refused with it:
    // E0 80 80 decodes to 0, below 0x800.
    unsigned min;
    // C0 and C1 could only begin such overlong forms, so they fall through to the refusal, as do
    // the continuation bytes 80 to BF.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else
        return 0;
    if (i + n > s.size())
        return 0;
    // The shift leaves the lead byte's payload bits: mask 1F for two bytes, 0F for three, 07 for
    // four. C3 A8 gives 3, then 3 << 6 | 28 hex = E8 hex.
    unsigned code = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (octet(i + k) & 0x3F);
    }
    // Surrogates (D800 to DFFF) and codes past 10FFFF have the right byte pattern but are not
    // characters.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

std::string SansBlancs(std::string_view s)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanc(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// Whether a header field names the column `nom` (lower-case ASCII).
bool Nomme(std::string_view champ, std::string_view nom)
{
    const std::string s = SansBlancs(champ);
    // The sizes are compared first because std::equal reads as many characters of nom as s has.
    return s.size() == nom.size()
           && std::equal(s.begin(), s.end(), nom.begin(), [](char a, char b) { return std::tolower((unsigned char)a) == b; });
}

TListeLue Refus(std::size_t ligne, const std::string& motif)
{
    // The entries stay empty, so a refusal after a partial read hands out no name.
    TListeLue l;
    l.ligne = ligne;
    l.erreur = "Liste, ligne " + std::to_string(ligne) + " : " + motif;
    return l;
}

// The first damaged byte, with its line: a NUL, or in UTF-8 only a byte
// that is not UTF-8. Lines counted as the CSV reader counts them.
TListeLue Verifier(std::string_view texte, TEncodageListe encodage)
{
    std::size_t ligne = 1;
    for (std::size_t i = 0; i < texte.size();) {
        if (texte[i] == '\0')
            return Refus(ligne, "caract\xC3\xA8re nul");
        // Outside UTF-8 only mode the step is one byte and n is never 0, which leaves NUL as the
        // one refusal.
        const std::size_t n = encodage == TEncodageListe::Utf8 ? Sequence(texte, i) : 1;
        if (n == 0)
            return Refus(ligne, "texte qui n'est pas en UTF-8");
        // A CR followed by LF is not counted, its LF is, so a CR LF pair makes one line; a lone CR
        // or a lone LF makes one too.
        ligne += texte[i] == '\n' || (texte[i] == '\r' && (i + 1 == texte.size() || texte[i + 1] != '\n'));
        i += n;
    }
    return {};
}

} // namespace

TListeLue LireListe(std::string_view texte, TEncodageListe encodage)
{
    if (TListeLue refus = Verifier(texte, encodage); !refus.erreur.empty())
        return refus;
    LecteurCsv lecteur(texte, TGuillemets::ApresBlancs);
    TListeLue l;
    std::vector<std::string> champs;
    bool entete = true;
    // Without a header the names come from column 0, and npos fails the bounds test below, so the
    // designations stay empty.
    std::size_t colonne = 0, colonneDesignation = std::string::npos;
    while (lecteur.Lire(champs)) {
        // Only the first record can be the header. When it has no "objet" field it is not skipped
        // but read below as an ordinary entry.
        if (entete) {
            entete = false;
            const auto trouve = std::find_if(champs.begin(), champs.end(), [](auto& c) { return Nomme(c, "objet"); });
            if (trouve != champs.end()) {
                colonne = std::size_t(trouve - champs.begin());
                const auto designation =
                    std::find_if(champs.begin(), champs.end(), [](auto& c) { return Nomme(c, "designation"); });
                if (designation != champs.end())
                    colonneDesignation = std::size_t(designation - champs.begin());
                continue;
            }
        }
        if (colonne < champs.size())
            if (std::string nom = SansBlancs(champs[colonne]); !nom.empty())
                l.entrees.push_back({std::move(nom), colonneDesignation < champs.size()
                                                         ? SansBlancs(champs[colonneDesignation])
                                                         : std::string()});
    }
    // Tested after the loop, since the reader reports an open quote by stopping; the entries
    // gathered so far are dropped.
    if (!lecteur.Erreur().empty())
        return Refus(std::size_t(lecteur.LigneErreur()), "guillemet non ferm\xC3\xA9");
    l.ligneWindows1252 = std::size_t(lecteur.LigneWindows1252());
    return l;
}

std::string EcrireListe(const std::vector<TEntreeListe>& entrees)
{
    std::string texte = "\xEF\xBB\xBF";
    AjouterCsv(texte, {"objet", "designation"});
    for (const TEntreeListe& e : entrees)
        AjouterCsv(texte, {e.nom, e.designation});
    return texte;
}

std::vector<const astro::TObjet*> ObjetsDesEntrees(const astro::TCatalogue& catalogue,
                                                   const std::vector<TEntreeListe>& entrees)
{
    // No entry, no index to build (the window opens with an empty list).
    if (entrees.empty())
        return {};
    // A whole name only: the index's.
    const auto chercher = [&](const std::string& nom) { return catalogue.Trouver(nom); };
    // The planner's rows by their exact name and main designation first.
    std::unordered_map<std::string, const astro::TObjet*> exacts;
    // emplace keeps the first object met, so the catalogue's order decides between two with the
    // same name and designation.
    for (const astro::TObjet& o : catalogue.Objets())
        exacts.emplace(std::string(o.Nom) + '\t' + std::string(astro::DesignationPrincipale(o)), &o);
    // A long list repeats its names: each distinct entry searched once.
    std::unordered_map<std::string, const astro::TObjet*> resolues;
    std::vector<const astro::TObjet*> objets;
    objets.reserve(entrees.size());
    for (const TEntreeListe& e : entrees) {
        // The length in front keeps different pairs apart: "ab" with "c" gives "2:abc", "a" with
        // "bc" gives "1:abc". A failed search is remembered as nullptr and not repeated.
        const auto [resolue, nouvelle] =
            resolues.try_emplace(std::to_string(e.nom.size()) + ':' + e.nom + e.designation, nullptr);
        if (nouvelle) {
            const auto exact = exacts.find(e.nom + '\t' + e.designation);
            const astro::TObjet* objet = exact != exacts.end() ? exact->second : chercher(e.designation);
            resolue->second = objet ? objet : chercher(e.nom);
        }
        objets.push_back(resolue->second);
    }
    return objets;
}

TListeResolue Resoudre(const astro::TCatalogue& catalogue, const std::vector<TEntreeListe>& entrees)
{
    const std::vector<const astro::TObjet*> objets = ObjetsDesEntrees(catalogue, entrees);
    TListeResolue r;
    for (std::size_t i = 0; i < entrees.size(); ++i)
        if (objets[i])
            r.objets.push_back(objets[i]);
        else
            r.inconnus.push_back(entrees[i].nom);
    return r;
}

std::vector<TEntreeListe> Appliquer(const astro::TCatalogue& catalogue, const std::vector<TEntreeListe>& actuelle,
                                    const TChangementListe& changement)
{
    // One search for both lists: the catalogue's index is built per call.
    std::vector<TEntreeListe> toutes = actuelle;
    toutes.insert(toutes.end(), changement.entrees.begin(), changement.entrees.end());
    const std::vector<const astro::TObjet*> objets = ObjetsDesEntrees(catalogue, toutes);
    using TCle = std::tuple<const astro::TObjet*, std::string, std::string>;
    // A known object is its own identity, so two spellings of it compare equal; the texts count
    // only when the pointer is null.
    const auto cle = [&](std::size_t i) {
        return objets[i] ? TCle{objets[i], {}, {}} : TCle{nullptr, toutes[i].nom, toutes[i].designation};
    };
    const std::size_t debutChangement = actuelle.size();
    std::set<TCle> donnees;
    for (std::size_t i = debutChangement; i < toutes.size(); ++i)
        donnees.insert(cle(i));

    std::vector<TEntreeListe> liste;
    std::set<TCle> presentes;
    // Remplacer skips this loop and starts from an empty list. Ajouter keeps repeats already in
    // the current list, as the result of the insertion is not looked at here.
    if (changement.genre != TChangementListe::TGenre::Remplacer)
        for (std::size_t i = 0; i < debutChangement; ++i)
            if (changement.genre != TChangementListe::TGenre::Retirer || !donnees.contains(cle(i))) {
                presentes.insert(cle(i));
                liste.push_back(actuelle[i]);
            }
    // A failed insertion drops both an entry the list already holds and a repeat within the
    // change.
    if (changement.genre != TChangementListe::TGenre::Retirer)
        for (std::size_t i = debutChangement; i < toutes.size(); ++i)
            if (presentes.insert(cle(i)).second)
                liste.push_back(toutes[i]);
    return liste;
}

} // namespace calculs::nuit
