/*
 * Holds the French texts of the help pages as constant data, one PageAide for each window, dialog
 * or input they explain. A page joins short plain text, which names the subject and the way to
 * reach it, with a longer HTML body on its use and its keys. Six pages are named constants that
 * code can refer to directly; the others stand in a private array handed out whole by
 * DansLesFenetres. Nothing here is computed, so a key, button name or limit changed in a window
 * must be changed by hand in its page, and often in the pages of the windows that lead to it.
 */
#include "windows/PagesAide.h"

#include "windows/Registre.h"

// Each page says what its window does, how to open it and which keys work
// in it; the keys are those the windows give their controls.
namespace aides {

// The initialisers go by position, in the same order on the other pages: an identifier that
// differs from page to page, the title, a label ending in a colon, two plain lines (what it is,
// then how to reach it, in brackets) and the HTML body. The body is one string made of adjacent
// literals, so a piece that breaks between words must keep its last space. The order it tells,
// longest first and then brightest, is that of the rows given to TModeleSoir::Remplir, and the
// best months fill in late because that column stays empty until DefinirMois receives them.
const PageAide Soir{
    "aideSoir", "Ce soir", "Ce soir :",
    {" - Ce qu'on peut observer une nuit depuis le lieu courant ; Ma liste.",
     "   (menu « Ce soir » ; tableau : Entrée, Inser, Suppr, Alt+V)"},
    "<p>La fenêtre <b>Ce soir</b> donne les étoiles, les objets du ciel profond, la Lune et les "
    "planètes que l'on peut observer pendant la nuit noire depuis le lieu courant : pour chacun, le "
    "plus long moment où il est au-dessus de la hauteur minimale et de l'horizon du lieu, le plus "
    "long d'abord, puis le plus brillant. La dernière colonne, « Meilleurs mois », donne ceux de "
    "l'année de chaque étoile ou objet du ciel profond, comme la visibilité dans l'année ; elle se "
    "remplit quelques instants après l'ouverture, le temps de leur calcul. La case « Au mieux ce "
    "mois-ci » ne garde que les objets dont le mois de la nuit est l'un des meilleurs.</p>"
    "<p><b>Pour l'ouvrir :</b> la commande « Ce soir » de la barre de menus (Alt, les flèches "
    "jusqu'à « Ce soir », puis Entrée).</p>"
    "<p><b>Au clavier :</b></p><ul>"
    "<li>Tab parcourt la date de la nuit, les filtres (hauteur et durée minimales, magnitude, "
    "constellation, nom, distance à la Lune), les types d'objets, le résumé de la nuit, puis le "
    "tableau ; un filtre changé refait aussitôt le tableau.</li>"
    "<li>F9 ou Ctrl+Entrée (Édition › Calculer) refait le calcul de la nuit, pour le lieu courant "
    "s'il a changé.</li>"
    "<li>Dans le tableau, les flèches changent de ligne et Maj+flèches en choisit plusieurs ; "
    "Entrée ouvre la hauteur au cours de la nuit de l'objet de la ligne, ou des objets choisis, "
    "comme « Tracer la sélection ».</li>"
    "<li>Alt+V, aussi depuis le tableau, ouvre la visibilité dans l'année de l'objet de la "
    "ligne.</li>"
    "<li>Ctrl+1 à Ctrl+9 trient le tableau sur la première à la neuvième colonne affichée, une "
    "seconde fois dans l'autre sens ; Maj+F10 ou la touche Menu ouvre le menu du tableau, dont "
    "« Trier par » pour toutes les colonnes.</li>"
    "<li>« Exporter en CSV… » écrit le tableau dans l'ordre affiché.</li></ul>"
    "<p><b>Ma liste</b> garde d'une séance à l'autre les objets que vous voulez observer : dans le "
    "tableau, Inser ajoute à ma liste les lignes choisies et Suppr les en retire (la touche Menu "
    "propose les deux) ; « Seulement ma liste » n'affiche qu'elles ; « Importer une liste… » lit un "
    "fichier CSV de noms d'objets.</p>"};

// Two ways in are told because the window has two sources: the « Courbe… » button takes the body
// in the fields of the local coordinates, while Ce soir gives one row or several. « Tracer la
// sélection » and Enter on a row are also named in the Soir page, and the pages on phenomena and
// on both maps send the reader here with Enter, so a change of that key or button touches them
// too. The keys make a single paragraph here, without the list used on longer pages; a ul opened
// in a body must be closed in it.
const PageAide Courbe{
    "aideCourbe", "Hauteur au cours de la nuit", "Courbe :",
    {" - Hauteur d'un astre au cours de la nuit, la Lune et les crépuscules.",
     "   (« Courbe… » des C. Locales ; Entrée dans le tableau de Ce soir)"},
    "<p>La fenêtre <b>Hauteur au cours de la nuit</b> trace la hauteur d'un astre, ou de plusieurs "
    "objets de Ce soir, du coucher au lever du Soleil, avec celle de la Lune, les crépuscules, la "
    "hauteur minimale et l'horizon du lieu. Sous la courbe, les heures de la nuit et une phrase "
    "disent quand l'astre est observable ; un lecteur d'écran lit le texte qui décrit la "
    "courbe.</p>"
    "<p><b>Pour l'ouvrir :</b> dans les coordonnées locales (menu « C. Locales »), Tab jusqu'au "
    "bouton « Courbe… », puis Espace : la courbe de l'astre des champs, à la date et au lieu de la "
    "fenêtre. Dans Ce soir, Entrée sur une ligne du tableau, ou « Tracer la sélection » pour "
    "plusieurs lignes.</p>"
    "<p><b>Au clavier :</b> la hauteur minimale (en degrés), puis Entrée ou « Tracer », refait la "
    "courbe ; « Enregistrer l'image… » l'écrit en PNG ou en SVG ; le menu « Fenêtre » la ramène au "
    "premier plan.</p>"};

// The keys told for the month are shared between classes. TGrilleMois handles the arrows (one day,
// or seven for Up and Down), Home, End and Enter, while Page Up and Page Down are not among its
// cases and go on to its parent. What the page says a screen reader reads is the text of
// TGrilleMois::TexteDuJour: the day, the Moon, then the events. The limits on the dates, ten years
// at most between 1900 and 2100, are copied here as words and do not follow the code. Alt+V
// filters the visible events here, but opens the visibility over the year in Ce soir.
const PageAide Phenomenes{
    "aidePhenomenes", "Phénomènes", "Phénomènes :",
    {" - Calendrier du ciel : phases, saisons, planètes, rapprochements, éclipses…",
     "   (menu « Phénomènes » ; Alt+M le mois, Alt+L la liste, Entrée)"},
    "<p>La fenêtre <b>Phénomènes</b> donne le calendrier du ciel pour le lieu courant : phases de la "
    "Lune, périgées et apogées, équinoxes et solstices, oppositions, conjonctions et plus grandes "
    "élongations des planètes, rapprochements, occultations, éclipses et essaims d'étoiles filantes, "
    "chacun à son heure légale, avec la hauteur du premier astre et s'il est visible d'ici.</p>"
    "<p><b>Pour l'ouvrir :</b> la commande « Phénomènes » de la barre de menus (Alt, les flèches "
    "jusqu'à « Phénomènes », puis Entrée).</p>"
    "<p><b>Au clavier :</b></p><ul>"
    "<li>Alt+M montre le mois, Alt+L la liste.</li>"
    "<li>Dans le mois, les flèches changent de jour (Haut et Bas d'une semaine), Début et Fin vont au "
    "premier et au dernier jour, Page préc. et Page suiv. au mois précédent et au mois suivant ; le "
    "lecteur d'écran lit le jour choisi, la phase de la Lune et ses événements, que « Jour choisi » "
    "(Alt+J) répète en texte. Entrée ouvre l'événement du jour.</li>"
    "<li>La liste couvre par défaut le mois affiché : Alt+D et Alt+A mènent aux dates « Du » et "
    "« au » (dix ans au plus, de 1900 à 2100), Alt+V ne garde que les événements visibles d'ici, les cases des types choisissent les "
    "genres d'événements.</li>"
    "<li>Dans la liste, Entrée ouvre la hauteur au cours de la nuit des astres de l'événement ; pour "
    "une éclipse, l'image de l'éclipse vue du lieu à son maximum, avec les heures des contacts "
    "(Échap la ferme).</li>"
    "<li>Ctrl+1 à Ctrl+9 trient la liste sur la première à la neuvième colonne, une seconde fois dans "
    "l'autre sens ; Maj+F10 ou la touche Menu ouvre le menu « Trier par ».</li>"
    "<li>« Exporter en iCalendar… » (Alt+I) écrit les événements de la liste pour un agenda, "
    "« Exporter en CSV… » (Alt+C) comme la commande <i>orvalis-calcul phenomenes</i>.</li>"
    "<li>F9 ou Ctrl+Entrée (Édition › Calculer) refait le calcul pour le lieu courant s'il a "
    "changé.</li></ul>"};

// East is given on the left with north at the top because the map shows the sky as seen looking
// up, the reverse of a map of the ground. The page must say that its times are in universal time,
// since the phenomena are given in legal time. Tab moves between the drawn objects and so does not
// leave the map, which is why Ctrl+Tab has to be told: without it a keyboard user would not know
// the way out. The plus and minus keys are written with a true minus sign, one more reason to keep
// the source in UTF-8.
const PageAide CarteCiel{
    "aideCarteCiel", "Carte du ciel", "Carte du ciel :",
    {" - Le ciel du lieu à un instant : étoiles, constellations, Soleil, Lune, planètes.",
     "   (menu « Carte du ciel » ; flèches, + et −, Tab, Entrée, Ctrl+P)"},
    "<p>La fenêtre <b>Carte du ciel</b> dessine le ciel entier du lieu courant à un instant (maintenant "
    "par défaut), vu en levant la tête : le zénith au centre, le nord en haut et l'est à gauche, le "
    "cercle de l'horizon avec les points cardinaux N, E, S, O et l'horizon du lieu, les lignes et les "
    "noms des constellations, les étoiles jusqu'à la magnitude limite, le Soleil, la Lune avec sa phase, "
    "les planètes ; les objets de la sélection de Ce soir sont cerclés.</p>"
    "<p><b>Pour l'ouvrir :</b> la commande « Carte du ciel » de la barre de menus, ou, dans Ce soir et "
    "dans la courbe de la nuit, la commande « Carte du ciel » de leur menu.</p>"
    "<p><b>Au clavier :</b></p><ul>"
    "<li>La date et l'heure sont en temps universel ; F9 ou Ctrl+Entrée (Édition › Calculer) dessine "
    "de nouveau.</li>"
    "<li>Sur la carte, les flèches la déplacent, + et − l'agrandissent et la réduisent ; Tab et "
    "Maj+Tab passent d'un objet dessiné à l'autre, du plus brillant au plus faible, et le lecteur "
    "d'écran lit son nom, son type, sa magnitude et sa position ; Ctrl+Tab quitte la carte.</li>"
    "<li>Entrée ouvre la hauteur au cours de la nuit de l'objet choisi ; la touche Menu ou Maj+F10 "
    "ouvre son menu : sa courbe, sa visibilité dans l'année, sa carte de recherche.</li>"
    "<li>Ctrl+P ouvre l'aperçu avant impression (A4 ou Letter, noir sur blanc).</li></ul>"};

// This chart shares its keys with the sky map (arrows, plus and minus, Tab, Ctrl+Tab, Enter, the
// menu key, Ctrl+P), so the two pages should be changed together. It differs in its subject, an
// object typed by name or taken from the sky map's object menu, and in its range of fields, from
// 0,5° to 60°. North up and east left is the plain view; « Vue inversée » is mentioned because a
// star diagonal shows a mirror image, which would not match the chart. Numbers are written with a
// decimal comma, as French readers expect.
const PageAide CarteRecherche{
    "aideCarteRecherche", "Carte de recherche", "Carte de recherche :",
    {" - Les environs d'un objet, avec le champ de l'oculaire et du capteur.",
     "   (menu « Carte de recherche » ; flèches, + et −, Tab, Entrée, Ctrl+P)"},
    "<p>La fenêtre <b>Carte de recherche</b> dessine les environs d'un objet, le nord en haut et l'est "
    "à gauche (« Vue inversée » les montre comme un renvoi coudé), sur un champ de 0,5° à 60°, avec une "
    "échelle, les cercles de 0,5°, 2° et 4° d'un chercheur à point rouge, le champ de l'oculaire en "
    "cercle et celui du capteur en rectangle tourné de son angle, en degrés.</p>"
    "<p><b>Pour l'ouvrir :</b> la commande « Carte de recherche » de la barre de menus, ou le menu "
    "d'un objet de la carte du ciel.</p>"
    "<p><b>Au clavier :</b></p><ul>"
    "<li>Tapez le nom de l'objet dans « Objet », puis Entrée ; F9 ou Ctrl+Entrée dessine de "
    "nouveau.</li>"
    "<li>Sur la carte, les flèches la déplacent, + et − l'agrandissent et la réduisent ; Tab et "
    "Maj+Tab passent d'un objet à l'autre, du plus brillant au plus faible ; Ctrl+Tab quitte la "
    "carte ; Entrée ouvre la courbe de l'objet choisi, la touche Menu ou Maj+F10 son menu.</li>"
    "<li>Ctrl+P ouvre l'aperçu avant impression.</li></ul>"};
// The page says which inputs can be left out, since an empty result is otherwise hard to tell from
// a failure: only the focal length is required, and a result that lacks one of its values stays
// empty. Without a declination the exposure is that of the celestial equator, where stars drift
// fastest, so it is the shortest one: at 60° the drift is halved (cos 60° = 0.5) and the time
// could be about double. The lists under Alt+T, Alt+B, Alt+O and Alt+A are filled from the
// instruments dialog, whose own page in Autres describes the other end of that link.
const PageAide Champ{
    "aideChamp", "Champ et échantillonnage", "Champ et échantillonnage :",
    {" - Grossissement, champ à l'oculaire et sur le capteur, échantillonnage, pose sans suivi",
     "   (menu « AstroPhoto » ; Alt+T le télescope, Alt+O l'oculaire, Alt+A la caméra, F9)"},
    "<p>La fenêtre <b>Champ et échantillonnage</b> calcule, pour un instrument, le grossissement, le "
    "champ réel et la pupille de sortie avec un oculaire, le champ couvert par un capteur, "
    "l'échantillonnage en secondes d'arc par pixel et son rapport au seeing, la pose la plus longue "
    "sans suivi (règle NPF, à la déclinaison donnée, à l'équateur sans elle) et la zone de mise au "
    "point critique. Seule la focale est indispensable : un résultat dont une donnée manque reste "
    "vide.</p>"
    "<p><b>Pour l'ouvrir :</b> menu « AstroPhoto », commande « Champ et échantillonnage ».</p>"
    "<p><b>Au clavier :</b></p><ul>"
    "<li>Alt+T, Alt+B, Alt+O et Alt+A choisissent le télescope, la Barlow ou le réducteur, l'oculaire "
    "et la caméra parmi vos instruments (menu « Édition », « Instruments… ») : leurs mesures "
    "remplissent les champs.</li>"
    "<li>Alt+F mène à la focale, Alt+D au diamètre, Alt+N à la déclinaison ; Tab passe d'un champ au "
    "suivant.</li>"
    "<li>F9 ou Ctrl+Entrée (Édition › Calculer) fait le calcul ; le lecteur d'écran annonce les "
    "résultats.</li></ul>"};

namespace {

// Pages for what is reached from inside another window or dialog, which is why their second line
// gives a key or a path through it and not just a command of the menu bar. The array's order is
// the order in which DansLesFenetres gives them. Some texts fix a convention the user must follow:
// azimuths in a horizon profile are counted from north towards east, so 90 is east and 180 south,
// and a profile entered from the south would be turned by half a circle. Others say when a change
// takes effect: a name fills the coordinates, but the calculation waits for F9 or Ctrl+Entrée.
const PageAide Autres[] = {
    {"aideAnnee", "Visibilité dans l'année", "Année :",
     {" - Visibilité d'un objet de Ce soir, nuit par nuit, toute l'année.",
      "   (Alt+V dans Ce soir, sur la ligne de l'objet)"},
     "<p>La fenêtre <b>Visibilité dans l'année</b> montre, pour l'objet d'une ligne de Ce soir, "
     "combien de temps il est observable chaque nuit de l'année (en nuit noire, au-dessus de la "
     "hauteur minimale et de l'horizon du lieu) et en nomme les meilleurs mois ; le tableau "
     "« Heures par mois » en donne les totaux et les moyennes par nuit. Un lecteur d'écran lit le "
     "texte qui décrit l'image.</p>"
     "<p><b>Pour l'ouvrir :</b> dans Ce soir, choisissez une ligne du tableau, puis Alt+V ou le "
     "bouton « Visibilité dans l'année ».</p>"
     "<p><b>Au clavier :</b> Tab va de l'image au tableau des mois (Alt+H), à « Enregistrer "
     "l'image… » (Alt+E, en PNG ou en SVG) et à « Fermer » ; Échap ferme la fenêtre.</p>"},
    {"aideObjets", "Un astre par son nom", "Objets :",
     {" - Un astre par son nom ou sa désignation : Véga, M 31, Jupiter…",
      "   (case « Astre » : Alt+N en C. Locales ; Précession, Séparation)"},
     "<p>Les fenêtres <b>C. Locales</b>, <b>Précession</b> et <b>Séparation</b> (une case par "
     "astre) ont une case « Astre » où l'on tape le nom ou la désignation d'un objet : « véga », "
     "« alpha lyr », « M 31 », « galaxie d'andromède », « Jupiter », « Lune », sans se soucier des "
     "majuscules ni des accents. Ses coordonnées s'écrivent dans les champs de la fenêtre ; le "
     "calcul attend « Calcul » (F9 ou Ctrl+Entrée).</p>"
     "<p><b>Au clavier :</b> dans les coordonnées locales, Alt+N mène à la case ; en précession, "
     "elle est la première étape de Tab ; en séparation, chaque case vient avant les champs de son "
     "astre. Tapez le nom : la liste des objets trouvés s'ouvre, le meilleur d'abord, avec leur "
     "désignation et leur type ; Bas puis Entrée en choisit un, Entrée sur le texte tapé prend le "
     "premier. Taper dans un champ de coordonnées oublie l'objet.</p>"},
    {"aideLieux", "Liste des lieux", "Lieux :",
     {" - Un lieu d'observation pris dans la liste des villes et observatoires.",
      "   (dialogue du nouveau lieu : Alt+R, le nom, Bas, Entrée)"},
     "<p>La <b>liste des lieux</b> livrée avec le programme (environ 28 000 villes et "
     "observatoires) remplit un nouveau lieu d'observation : son nom, sa latitude, sa longitude, "
     "sa zone, son fuseau horaire et son altitude.</p>"
     "<p><b>Pour l'ouvrir :</b> dans les coordonnées locales, Tab jusqu'au panneau « Autre Lieu / "
     "Options diverses », puis Espace ; dans le dialogue des lieux, Tab jusqu'à « Inscription d'un "
     "nouveau lieu dans la liste », puis Espace.</p>"
     "<p><b>Au clavier :</b> Alt+R mène à la case « Rechercher un lieu » ; tapez le début du nom "
     "(« St » vaut « Saint ») ; Bas mène aux lieux trouvés, avec leur région, leur pays et leur "
     "altitude ; Entrée en choisit un et remplit les champs, que l'on peut encore corriger ; Entrée "
     "encore valide le lieu. Échap ferme le dialogue sans rien changer.</p>"},
    {"aideHorizon", "Horizon du lieu", "Horizon :",
     {" - Profil d'horizon d'un lieu : arbres, toits ou relief qui cachent le ciel.",
      "   (dialogue des lieux : Alt+H)"},
     "<p>Le <b>profil d'horizon</b> d'un lieu donne la hauteur de l'horizon (arbres, bâtiments, "
     "relief) selon l'azimut ; Ce soir, la courbe de la nuit et la visibilité dans l'année ne "
     "comptent un objet que lorsqu'il est au-dessus de cet horizon.</p>"
     "<p><b>Pour l'ouvrir :</b> dans le dialogue des lieux (panneau « Autre Lieu / Options "
     "diverses » des coordonnées locales), choisissez le lieu dans « Changer à », puis Alt+H "
     "(« Horizon… »).</p>"
     "<p><b>Au clavier :</b> Alt+P mène au tableau, qui a deux colonnes : l'azimut en degrés, "
     "compté du nord vers l'est, et la hauteur en degrés ; les flèches vont d'une case à l'autre, "
     "F2 ou un chiffre tapé modifie la case. Alt+A ajoute une ligne, Alt+R retire la ligne "
     "courante, Alt+I importe un fichier d'horizon (une paire « azimut hauteur » par ligne). OK "
     "enregistre le profil, un tableau vide retire l'horizon ; Échap ferme sans rien changer.</p>"},
    {"aideInstruments", "Instruments", "Instruments :",
     {" - Vos télescopes, oculaires, caméras, Barlows et réducteurs.",
      "   (menu « Édition », « Instruments… » ; « Prendre l'instrument… »)"},
     "<p>Le dialogue des <b>instruments</b> garde vos télescopes et objectifs, oculaires, caméras, "
     "Barlows et réducteurs, avec leurs mesures ; la fenêtre « Champ et échantillonnage » les "
     "propose dans ses listes, et « Prendre l'instrument… » (menu « Édition ») écrit la focale, "
     "le diamètre et le rapport F/D d'un télescope dans les fenêtres « Magnitude Limite » et "
     "« Objets Divers ».</p>"
     "<p><b>Pour l'ouvrir :</b> menu « Édition », commande « Instruments… ».</p>"
     "<p><b>Au clavier :</b> Alt+G choisit le genre d'instrument, Alt+I mène à la liste (les "
     "flèches choisissent un instrument, dont les mesures remplissent les champs), Alt+N au nom ; "
     "Tab passe aux mesures. Alt+A ajoute les champs comme un nouvel instrument, Alt+M remplace "
     "l'instrument choisi, Alt+S le supprime après une question. Une mesure refusée est dite "
     "dans un message, et rien n'est enregistré. Échap ferme le dialogue.</p>"},
};

} // namespace

// The only way to the pages of Autres from outside, as the array has internal linkage. The span
// copies no page: it points at the array, which lives as long as the program, so a caller may keep
// it. Its elements are const and cannot be changed through it. The six named pages are not in it,
// so code that wants the whole help must add them itself.
std::span<const PageAide> DansLesFenetres()
{
    // The array converts to a span with its own length, so a page added to Autres is included
    // without a count to update.
    return Autres;
}

} // namespace aides
