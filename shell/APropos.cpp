/*
 * Fills a constant rich-text page with the program's version and shows it in a label above a
 * single button. All the work is in the constructor: the initialiser list creates both children,
 * because the shared layout call and the focus need them to exist. The box holds no other state,
 * and its caller shows it modally.
 */
#include "shell/APropos.h"

#include "platform/Controles.h"
#include "platform/Version.h"
#include "shell/TexteEtFermer.h"

namespace {

// The attribution follows packaging/copyright, which gives it in full; %1
// is the version.
const char* const TexteAPropos =
    "<p><b>Orvalis %1</b><br>"
    "Calculs d'astronomie pour l'observateur et l'astrophotographe.</p>"
    "<p>© 2026 les développeurs d'Orvalis. Ce programme est un logiciel libre, distribué selon les "
    "termes de la licence publique générale GNU (GPL), version 3 ou ultérieure, sans aucune garantie.</p>"
    "<p><b>Données du catalogue des objets</b></p>"
    "<ul>"
    "<li>Étoiles : positions, mouvements propres et magnitudes issus d'Hipparcos et de Tycho, "
    "par Jason Harris et les développeurs de KStars (GPL-2+).</li>"
    "<li>Objets du ciel profond : OpenNGC, de Mattia Verga, version v20210306, sous licence "
    "CC-BY-SA-4.0 ; modifié ici : doublons écartés, positions arrondies, noms français, numéros "
    "Caldwell et constellations ajoutés.</li>"
    "<li>Noms des étoiles et des nébuleuses, numéros HIP et Caldwell, traductions françaises : "
    "les développeurs et traducteurs de Stellarium (GPL-2+) ; noms français d'étoiles : les "
    "traducteurs de KStars (GPL-2+).</li>"
    "</ul>"
    "<p><b>Liste des lieux</b> : villes, observatoires, fuseaux horaires, populations et altitudes "
    "des lieux de Stellarium, par Fabien Chéreau et les développeurs de Stellarium (GPL-2+) ; "
    "villes de KStars, par l'équipe de KStars (GPL-2+) ; pays déduits des fuseaux horaires.</p>"
    "<p>Le Soleil, la Lune, la précession et la nutation sont calculés par la bibliothèque ERFA, "
    "dérivée de SOFA de l'Union astronomique internationale (licence BSD à trois clauses) ; les "
    "planètes par la théorie VSOP87 de Pierre Bretagnon et Gérard Francou (Bureau des longitudes, "
    "1988), d'après les séries distribuées avec KStars (GPL-2+), réduites ici aux termes utiles de "
    "1900 à 2100.</p>";

} // namespace

// arg replaces the lowest-numbered marker in the text, here %1, the only one. Both strings go
// through fromUtf8 so that their accents survive.
TAPropos::TAPropos()
    : Texte(new platform::Label(this, "Texte", QString::fromUtf8(TexteAPropos).arg(QString::fromUtf8(platform::Version)))),
      FermerBtn(new platform::Button(this, "FermerBtn", QStringLiteral("&Fermer")))
{
    setObjectName(QStringLiteral("APropos"));
    setWindowTitle(QStringLiteral("À propos d'Orvalis"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Texte->setTextFormat(Qt::RichText);
    Texte->setWordWrap(true);
    // Read and copied, never edited.
    Texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A wrapped label has no natural line length, so this gives it one: about 70 average
    // characters, or 560 pixels where a character averages 8. It follows the font, so larger text
    // widens the box.
    Texte->setMinimumWidth(Texte->fontMetrics().averageCharWidth() * 70);
    DisposerTexteEtFermer(*this, Texte, FermerBtn);
    // Selectable text lets the label take the focus on a click, so the button is given it
    // explicitly at the start.
    FermerBtn->setFocus();
}
