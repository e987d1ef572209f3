#include "shell/FormSomm.h"

#include "platform/Surface.h"
#include "windows/Registre.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int Largeur = 640;
// The calculators' lines end at 232: the pages of the "Aide" menu follow,
// spaced as those lines are, and the page grows to hold them.
constexpr int PremierePage = 252;
constexpr int Interligne = 15;
constexpr int EntreRubriques = 20;
constexpr int Marge = 28;

struct Ligne {
    int y;
    const char* texte;
};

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
    int hauteur = 260;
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

TFormSomm::TFormSomm() : Image1(new platform::Surface(this, "Image1")), hauteur_(Composer().hauteur)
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
    resize(Largeur, hauteur_);
    FormCreate();
}

QSize TFormSomm::sizeHint() const
{
    return {Largeur, hauteur_};
}

// Drawn once: a later resizing neither redraws nor enlarges the image. All
// the headings first, then the descriptions.
void TFormSomm::FormCreate()
{
    const Sommaire sommaire = Composer();
    Image1->Dimensionner(width(), height());
    Image1->Rectangle(0, 0, width(), height());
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
