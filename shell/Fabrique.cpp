/*
 * Maps a window number to its class name, its two warning lines and a function that creates it.
 * The entries form a constant table that DescriptionDe searches from the top, so their order need
 * not follow the numbers.
 */
#include "shell/Fabrique.h"

#include "windows/Form1.h"
#include "windows/FormDis.h"
#include "windows/FormJulCal.h"
#include "windows/FormSep.h"
#include "windows/FormPhEto.h"
#include "windows/FormPho.h"
#include "windows/FormAzt.h"
#include "windows/FormCourbe.h"
#include "windows/FormPre.h"


namespace {

// Each instantiation is a plain function whose address fits the creer field. T needs a default
// constructor and must derive from platform::Form; the caller receives a new object at each call.
template <class T>
platform::Form* Creer()
{
    return new T;
}

constexpr const char* VoirMenu = "Utilisez le Menu \"Fenêtre\"pour rendre la fenêtre visible";
constexpr const char* VoirMenuBis = "Utilisez le Menu \"Fenêtre\" pour la rendre visible !";

const DescriptionFenetre Descriptions[] = {
    {1, "TFormPre", "La fenêtre Précession existe déjà", VoirMenu, Creer<TFormPre>},
    {12, "TFormAzt", "La fenêtre Azimut / Hauteur existe déjà", VoirMenu, Creer<TFormAzt>},
    {3, "TFormDis", "La fenêtre Distances en Astronomie existe déjà", VoirMenu, Creer<TFormDis>},
    {5, "TFormJulCal", "La fenêtre Dates Jul>Cal existe déja", VoirMenuBis, Creer<TFormJulCal>},
    {6, "TForm1", "La fenêtre Intervalle/Dates existe déja", VoirMenuBis, Creer<TForm1>},
    {9, "TFormPhEto", "La fenêtre Magnitude Etoiles existe déjà", VoirMenu, Creer<TFormPhEto>},
    {10, "TFormPho", "La fenêtre \"Photo / Objets divers\" existe déja", VoirMenuBis, Creer<TFormPho>},
    {8, "TFormSep", "La fenêtre \"Séparation\" existe déja", VoirMenuBis, Creer<TFormSep>},
    {courbe::NumeroFenetre, "TFormCourbe", "La fenêtre Hauteur au cours de la nuit existe déjà", VoirMenuBis,
     Creer<TFormCourbe>},
};

} // namespace

const DescriptionFenetre* DescriptionDe(int n)
{
    // Looks at the numero field, not the position: 12 finds the second entry. The pointer returned
    // refers to the static table, so it stays valid and must not be freed.
    for (const auto& d : Descriptions)
        if (d.numero == n)
            return &d;
    return nullptr;
}
