#include "shell/FormSomm.h"

#include "platform/Surface.h"
#include "windows/Registre.h"

#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The window keeps the calculators' size, which the placement of the
// windows opened after it depends on; the pages of the "Aide" menu follow
// the calculators' lines (the last at 232), spaced as they are, and the
// picture grows to hold them and scrolls.
constexpr int Largeur = 640;
constexpr int Hauteur = 260;
constexpr int PremierePage = 252;
constexpr int Interligne = 15;
constexpr int EntreRubriques = 20;
constexpr int Marge = 28;

struct Ligne {
    int y;
    const char* texte;
};

// Each heading has the same y as the first line of its description, for instance 95 for "Distances
// :". This also makes the Surface's readable text join the two on one line, so both tables must
// move together.
const Ligne Titres[] = {
    {10, "Précession :"}, {45, "C.Locales :"}, {95, "Distances :"},
    {130, "Calendrier:"}, {180, "Séparation:"}, {215, "AstroPhoto:"},
};

const Ligne Descriptions[] = {
    {10, " - Calcul de la position apparente à une date donnée ( à 0 h TU)."},
    {25, "   (données initiales = alf Petite Ourse / Polaire )"},
    {45, " - Coordonnées Locales : Azimut et Hauteur d'un Astre."},
    {60, " - Heures de Lever, Passage au Méridien et Coucher d'un astre."},
    {75, "   (données initiales = alf Grand Chien / Sirius)"},
    {95, " - Conversion des Distances en Astronomie."},
    {110, "   (Années-Lumière, Unités Astronomique, Millions de Kilomètres)"},
    {130, " - 1/ Conversion Date Julienne > Date Calendaire et vice-versa."},
    {145, "      (Date et Heure, Jour Julien, .....)"},
    {160, " - 2/ Intervalle de temps entre deux dates calendaires."},
    {180, " - Distance angulaire entre deux astres sur la sphère céleste."},
    {195, "   (Données initiales = alf Gémeaux (Castor) et bet Gémeaux (Pollux))"},
    {215, " - 1/ Magnitude limite des étoiles pour photo au foyer."},
    {232, " - 2/ Temps de poses pour divers astres (au foyer ou avec oculaire)."},
};

// The lines of the calculators, then those of the pages.
struct Sommaire {
    std::vector<Ligne> titres{std::begin(Titres), std::end(Titres)};
    std::vector<Ligne> descriptions{std::begin(Descriptions), std::end(Descriptions)};
    int hauteur = Hauteur;
};

Sommaire Composer()
{
    Sommaire sommaire;
    int y = PremierePage;
    for (const PageAide* page : PagesAide()) {
        sommaire.titres.push_back({y, page->rubrique});
        int derniere = y;
        for (const char* ligne : page->resume)
            if (ligne) {
                derniere = y;
                sommaire.descriptions.push_back({y, ligne});
                y += Interligne;
            }
        sommaire.hauteur = std::max(sommaire.hauteur, derniere + Marge);
        y = derniere + EntreRubriques;
    }
    return sommaire;
}

} // namespace

TFormSomm::TFormSomm() : Image1(new platform::Surface(this, "Image1"))
{
    setObjectName(QStringLiteral("FormSomm"));
    setWindowTitle(QStringLiteral("Sommaire"));
    Image1->setAccessibleName(QStringLiteral("Sommaire"));
    // A palette, not a style sheet: a style sheet would bring Qt's style
    // sheet engine into the start-up for one colour.
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);
    setAutoFillBackground(true);
    Defilement = new QScrollArea(this);
    Defilement->setObjectName(QStringLiteral("Defilement"));
    Defilement->setFrameShape(QFrame::NoFrame);
    Defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Defilement->setWidget(Image1);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(Defilement);
    resize(Largeur, Hauteur);
    FormCreate();
}

QSize TFormSomm::sizeHint() const
{
    // The size given at construction, so that a container asking for the preferred size gets one
    // that shows the whole image.
    return {Largeur, Hauteur};
}

// Drawn once: a later resizing neither redraws nor enlarges the image. All
// the headings first, then the descriptions.
void TFormSomm::FormCreate()
{
    const Sommaire sommaire = Composer();
    // As wide as the window, less the scroll bar once the picture is taller.
    const int barre = sommaire.hauteur > Hauteur ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    const int largeur = Largeur - barre;
    Image1->Dimensionner(largeur, sommaire.hauteur);
    Image1->Rectangle(0, 0, largeur, sommaire.hauteur);
    Image1->police.nom = QStringLiteral("Arial");
    Image1->police.gras = true;
    Image1->police.souligne = true;
    for (const Ligne& l : sommaire.titres)
        Image1->TextOut(15, l.y, QString::fromUtf8(l.texte));
    Image1->police.gras = false;
    Image1->police.souligne = false;
    for (const Ligne& l : sommaire.descriptions)
        Image1->TextOut(90, l.y, QString::fromUtf8(l.texte));
}
