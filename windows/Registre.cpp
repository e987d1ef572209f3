/*
 * Holds the windows' table, fixed at compile time, and searches it by number or by class. A row
 * pairs a window's meta-object with a function that creates the window, so code that goes through
 * the table need not name the class. The order of the rows is data too: Fenetres returns them as
 * they stand, and PagesAide collects their help pages in that order.
 */
#include "windows/Registre.h"

#include "state/TableFenetres.h"
#include "windows/Form1.h"
#include "windows/FormAzt.h"
#include "windows/FormCarteCiel.h"
#include "windows/FormCarteRecherche.h"
#include "windows/FormChamp.h"
#include "windows/FormCons.h"
#include "windows/FormCourbe.h"
#include "windows/FormDis.h"
#include "windows/FormJulCal.h"
#include "windows/FormPhEto.h"
#include "windows/FormPho.h"
#include "windows/FormPhenomenes.h"
#include "windows/FormPre.h"
#include "windows/FormSep.h"
#include "windows/FormSoir.h"
#include "windows/PagesAide.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace {

// Gives each window class a creator of the same signature, which a plain function pointer in the
// row can hold. T needs a constructor that takes the row.
template <class T>
platform::Form* Nouvelle(const DescriptionFenetre& description)
{
    return new T(description);
}

// T needs its own Q_OBJECT: without it T::staticMetaObject would be the base class's, and both the
// class name and the search by type would go wrong. Only addresses are stored, which lets the
// table be constexpr.
template <class T>
constexpr ClasseFenetre Classe()
{
    return {&T::staticMetaObject, &Nouvelle<T>};
}

constexpr SousMenu Calendrier{"Calendrier", "Calendrier"};
constexpr SousMenu AstroPhoto{"astrophoto", "AstroPhoto"};

constexpr const char* VoirMenu = "Utilisez le Menu \"Fenêtre\"pour rendre la fenêtre visible";
constexpr const char* VoirMenuBis = "Utilisez le Menu \"Fenêtre\" pour la rendre visible !";

// The position of a row sets its place in the lists, not its number: 12 stands second and 13 last.
// Pointers a row leaves out are null, so 13, which has no titreMenu, has no menu command; a new
// row with a command belongs above it.
constexpr DescriptionFenetre Table[] = {
    {.numero = 1, .classe = Classe<TFormPre>(), .titreMenu = "Précession", .action = "precession",
     .calcul = "precession", .image = "precession",
     .premiereLigne = "La fenêtre Précession existe déjà", .secondeLigne = VoirMenu},
    {.numero = 12, .classe = Classe<TFormAzt>(), .titreMenu = "C. Locales", .action = "Local",
     .calcul = "coordonnees", .image = "coordonnees-locales",
     .premiereLigne = "La fenêtre Azimut / Hauteur existe déjà", .secondeLigne = VoirMenu,
     .conseil = &conseils::Coordonnees},
    {.numero = 3, .classe = Classe<TFormDis>(), .titreMenu = "Distances", .action = "distances",
     .calcul = "distances", .image = "distances",
     .premiereLigne = "La fenêtre Distances en Astronomie existe déjà", .secondeLigne = VoirMenu},
    {.numero = 5, .classe = Classe<TFormJulCal>(), .titreMenu = "Julien > Cal > Julien ", .sousMenu = &Calendrier,
     .action = "JulCal", .calcul = "calendrier", .image = "jour-julien",
     .premiereLigne = "La fenêtre Dates Jul>Cal existe déja", .secondeLigne = VoirMenuBis},
    {.numero = 6, .classe = Classe<TForm1>(), .titreMenu = "Intervalle Temps", .sousMenu = &Calendrier,
     .action = "InterTemps", .calcul = "intervalle", .image = "intervalle",
     .premiereLigne = "La fenêtre Intervalle/Dates existe déja", .secondeLigne = VoirMenuBis,
     .conseil = &conseils::Intervalle},
    {.numero = 8, .classe = Classe<TFormSep>(), .titreMenu = "Séparation", .action = "separation",
     .calcul = "separation", .image = "separation",
     .premiereLigne = "La fenêtre \"Séparation\" existe déja", .secondeLigne = VoirMenuBis},
    {.numero = 9, .classe = Classe<TFormPhEto>(), .titreMenu = "Magnitude Limite", .sousMenu = &AstroPhoto,
     .action = "magnitude", .calcul = "magnitude", .image = "magnitude-limite",
     .premiereLigne = "La fenêtre Magnitude Etoiles existe déjà", .secondeLigne = VoirMenu,
     .conseil = &conseils::Magnitude},
    {.numero = 10, .classe = Classe<TFormPho>(), .titreMenu = "Objets Divers", .sousMenu = &AstroPhoto,
     .action = "poses", .calcul = "poses", .image = "temps-de-pose",
     .premiereLigne = "La fenêtre \"Photo / Objets divers\" existe déja", .secondeLigne = VoirMenuBis,
     .conseil = &conseils::Poses},
    {.numero = 14, .classe = Classe<TFormSoir>(), .titreMenu = "Ce soir", .action = "soir", .image = "ce-soir",
     .premiereLigne = "La fenêtre Ce soir existe déjà", .secondeLigne = VoirMenu, .aide = &aides::Soir},
    {.numero = 15, .classe = Classe<TFormPhenomenes>(), .titreMenu = "Phénomènes", .action = "phenomenes",
     .image = "phenomenes", .premiereLigne = "La fenêtre Phénomènes existe déjà", .secondeLigne = VoirMenu,
     .aide = &aides::Phenomenes},
    {.numero = 17, .classe = Classe<TFormCarteCiel>(), .titreMenu = "Carte du ciel", .action = "carteCiel",
     .image = "carte-du-ciel", .premiereLigne = "La fenêtre Carte du ciel existe déjà", .secondeLigne = VoirMenu,
     .aide = &aides::CarteCiel},
    {.numero = 18, .classe = Classe<TFormCarteRecherche>(), .titreMenu = "Carte de recherche",
     .action = "carteRecherche", .image = "carte-de-recherche",
     .premiereLigne = "La fenêtre Carte de recherche existe déjà", .secondeLigne = VoirMenu,
     .aide = &aides::CarteRecherche},
    // The AstroPhoto submenu's third command, after the menu bar's; its help
    // page comes after Ce soir's and Phénomènes'.
    {.numero = 16, .classe = Classe<TFormChamp>(), .titreMenu = "Champ et échantillonnage", .sousMenu = &AstroPhoto,
     .action = "champ", .calcul = "champ", .image = "champ-echantillonnage",
     .premiereLigne = "La fenêtre Champ et échantillonnage existe déjà", .secondeLigne = VoirMenu,
     .aide = &aides::Champ},
    // Opened by the local coordinates window's "Courbe…" button.
    {.numero = 13, .classe = Classe<TFormCourbe>(), .image = "courbe-nuit",
     .premiereLigne = "La fenêtre Hauteur au cours de la nuit existe déjà", .secondeLigne = VoirMenuBis,
     .aide = &aides::Courbe},
};

// Each window has an entry of the window table of its own, and each menu
// command an object name (the scenarios choose commands by caption, the
// tools by object name).
static_assert(std::ranges::all_of(Table, [](const DescriptionFenetre& d) {
    // A number used twice makes the count 2 and stops the build, as does one out of range or a
    // caption without an action name. Gaps are allowed: no row has 2, 4, 7 or 11.
    return d.numero >= 1 && d.numero <= NombreFenetres
        && std::ranges::count(Table, d.numero, &DescriptionFenetre::numero) == 1 && (!d.titreMenu || d.action);
}));

} // namespace

std::span<const DescriptionFenetre> Fenetres()
{
    return Table;
}

std::span<const PageAide* const> PagesAide()
{
    // Filled once, on the first call; the span returned stays valid because nothing changes the
    // vector afterwards.
    static const std::vector<const PageAide*> pages = [] {
        std::vector<const PageAide*> toutes;
        // Rows without a page are skipped, which leaves Soir, Phenomenes, CarteCiel,
        // CarteRecherche, Champ, then Courbe.
        for (const DescriptionFenetre& d : Table)
            if (d.aide)
                toutes.push_back(d.aide);
        // The reference matters: the address of a copy would dangle after each turn. The pages
        // behind this span must last as long as the vector, that is, to the end of the program.
        for (const PageAide& page : aides::DansLesFenetres())
            toutes.push_back(&page);
        return toutes;
    }();
    return pages;
}

// Compares numbers, not positions: 12 gives the second row and 2 gives null, so the caller must
// test the result. The pointer leads into the table itself and is not to be deleted.
const DescriptionFenetre* DescriptionDe(int n)
{
    const auto d = std::ranges::find(Table, n, &DescriptionFenetre::numero);
    return d == std::ranges::end(Table) ? nullptr : d;
}

const DescriptionFenetre* DescriptionDuType(const QMetaObject* type)
{
    // Meta-objects are compared by address, so only the exact class matches: a class derived from
    // a row's window, with a meta-object of its own, gives null. The DescriptionDe template
    // dereferences this result, so its T must have a row.
    const auto d = std::ranges::find_if(Table, [type](const DescriptionFenetre& f) { return f.classe.type == type; });
    return d == std::ranges::end(Table) ? nullptr : d;
}
