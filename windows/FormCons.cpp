/*
 * Holds the advice notes and the small fixed window that paints them. A note is a title and a list
 * of lines, each with the height in pixels at which it is drawn, so the layout lies in the data.
 * On each activation the window looks up the description numbered by the shared SujetConseil and
 * paints its note; that number must therefore be set before the window is shown.
 */
#include "windows/FormCons.h"

#include "platform/Controles.h"
#include "platform/Surface.h"
#include "state/TableFenetres.h"
#include "windows/Registre.h"

// Null at the start; the constructor does not fill it in.
TFormCons* FormCons = nullptr;

// Lines are 15 pixels apart, from 25 to 220, which leaves room for the button below. The month
// quoted is a twelfth of the year, 365.2422 / 12 = 30.43685, so the two figures go together.
const NoteConseil conseils::Intervalle = {
    "Intervalle de Temps entre deux Dates.",
    {
        {25, "Attention : Toujours utiliser le séparateur '.' (point)"},
        {40, "pour entrer les données sous forme de nombre décimal"},
        {55, "----------------------------------------------------"},
        {70, "Les intervalles de temps en Années+Mois+Jours etc ..."},
        {85, "'soit..soit..' peuvent sembler bizarres !  "},
        {100, "En fait, ils sont calculés sur les bases suivantes :"},
        {115, "1 année = 365.2422 jours"},
        {130, "et 1 mois = 30.43685 jours"},
        {145, "c'est-à-dire sur des moyennes, "},
        {160, "car il aurait été trop compliqué de tenir compte"},
        {175, "des années bissextiles et des nombre de jours exacts"},
        {190, "des mois intermédiaires écoulés ...."},
        {205, "Par contre, les nombres totals de jours, heures, minutes"},
        {220, "et secondes sont exacts."},
    },
};

// Each line is drawn by its own call, so sentences are broken by hand to fit the window's width.
const NoteConseil conseils::Magnitude = {
    "Temps de pose calculé / Magnitude Limite.",
    {
        {25, "Le Temps de Pose calculé par le programme est indicatif."},
        {40, "(Etat de l'atmosphère, pollution lumineuse). Il faut faire"},
        {55, "plusieurs poses autour de la valeur indiquée..."},
        {70, "Par exemple si le programme indique 1 secondes,"},
        {85, "on fera 1/2, 1 et 2 secondes."},
        {100, "La pose est calculée pour des objets ponctuels:"},
        {115, " étoiles, astéroïdes"},
        {130, "Pour les comètes et les amas globulaires, on peut"},
        {145, "utiliser la pose indiquée, mais il faut ajouter 4 à la"},
        {160, "magnitude de l'objet. Par exemple, pour une comète de"},
        {175, "magnitude totale +7, il faudra une magnitude limite de +11"},
        {190, "pour avoir une bonne photo."},
    },
};

// A step of 30 instead of 15, as from 70 to 100, leaves a blank line between paragraphs.
const NoteConseil conseils::Poses = {
    "Temps de pose calculé.",
    {
        {40, "Le Temps de Pose calculé par le programme est indicatif."},
        {55, "Il faudrait tenir compte de nombreux autres facteurs :"},
        {70, "transparence de l'atmosphère, pollution lumineuse, etc"},
        {100, "Il est donc recommandé de faire plusieurs prises de vue"},
        {115, "avec des poses en progression géomètrique de facteur 2"},
        {130, "autour de la pose indiquée par le programme."},
        {160, "Par exemple si le programme indique 1 secondes,"},
        {175, "on fera 1/2, 1 et 2 secondes."},
    },
};

// The years quoted are only text; nothing here enforces them.
const NoteConseil conseils::Coordonnees = {
    "Nota a/s Coord. Locales / Lever-Méridien-Coucher",
    {
        {40, "Ce module ne s'applique qu'aux astres FIXES (étoiles,"},
        {55, "galaxies,..etc) et non aux planètes et autres astres mobiles."},
        {70, "Il fonctionne pour les années entre 1 (0001) et 9999"},
        {85, "mais lorsque la date est éloignée de l'année 2000,"},
        {100, "IL FAUT TENIR COMPTE DE LA PRÉCESSION et donc"},
        {115, "utiliser d'abord le module \"Précession\" pour calculer"},
        {130, "les COORDONNÉES MOYENNES de l'astre fixe pour"},
        {145, "l'année de la date."},
    },
};

namespace {

// Shared by the window, the drawing surface and the button's position, which must agree.
constexpr int Largeur = 309;
constexpr int Hauteur = 274;

} // namespace

TFormCons::TFormCons()
    : BitBtn1(new platform::Button(this, "BitBtn1", QStringLiteral("&Fermer")))
    , surface_(new platform::Surface(this, "Surface"))
{
    setObjectName(QStringLiteral("FormCons"));
    setWindowTitle(QStringLiteral("Conseils"));
    surface_->setAccessibleName(QStringLiteral("Conseils"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Largeur, Hauteur);
    surface_->Dimensionner(Largeur, Hauteur);
    surface_->police.nom = QStringLiteral("Times New Roman");
    // 13 pixels high counts the whole character cell, as the platform's
    // font height does: a 12-pixel em gives that cell, and the longest
    // lines then fit the 309-pixel window.
    surface_->police.pixels = 12;
    BitBtn1->Image(QStyle::SP_DialogCloseButton);
    BitBtn1->ResultatModal = platform::mrOk;
    // Placed after its image is set, since an icon changes the size hint. A button 80 wide and 24
    // high would go to x = 114, y = 242.
    BitBtn1->move((Largeur - BitBtn1->sizeHint().width()) / 2, Hauteur - BitBtn1->sizeHint().height() - 8);
    // The surface covers the whole window, so the button must be brought above it to be seen and
    // clicked.
    BitBtn1->raise();
    // The same button answers as default and as cancel, there being nothing to choose.
    BoutonDefaut = BitBtn1;
    BoutonAnnuler = BitBtn1;
    move(300, 150);
}

// The previous note is cleared first: the window is shown again without
// being erased.
void TFormCons::FormActivate()
{
    // Clearing precedes the lookup, so a window without a note shows an empty surface, not the
    // last note.
    surface_->Effacer();
    const DescriptionFenetre* fenetre = DescriptionDe(SujetConseil);
    if (!fenetre || !fenetre->conseil)
        return;
    const NoteConseil& note = *fenetre->conseil;
    surface_->police.gras = true;
    surface_->police.couleur = QColor(0, 0, 255);
    surface_->TextOut(5, 5, QString::fromUtf8(note.titre));
    // The surface keeps its font settings from one call to the next; without this reset the lines
    // would be bold and blue like the title.
    surface_->police.gras = false;
    surface_->police.couleur = Qt::black;
    for (const auto& [y, texte] : note.lignes)
        surface_->TextOut(5, y, QString::fromUtf8(texte));
}
