/*
 * Calculates what a telescope shows through an eyepiece and records on a sensor. The inputs' texts
 * go to ch::Calculer, and Montrer puts its answer into the results. Choosing an instrument only
 * copies its measures into the inputs, which can still be edited by hand. Editing an input shows
 * the Perime label, which a successful calculation hides. Captions, inputs and results are matched
 * by index alone, so the tables here must keep the order of the ch indices.
 */
#include "windows/FormChamp.h"

#include "calculations/ChampInstrument.h"
#include "platform/Systeme.h"
#include "windows/DialogueInstruments.h"

#include <QGridLayout>
#include <QGroupBox>


namespace ch = calculs::champ;

namespace {

// Captions of the inputs and results, with their keys; the reader's names
// say the units in words.
struct TLibelle {
    // Object name of the field; its caption is named "Libelle" followed by this.
    const char* nom;
    // In the inputs' captions, & marks the letter that reaches the field with Alt.
    const char* texte;
    const char* lecteur;
};

// Entry k describes input k, which also starts with ch::Modele[k] and is reached as ch::Focale,
// ch::Diametre and so on: a new input goes at the same place everywhere. The array Entrees in the
// header has a fixed size of 10 and must grow with it. The Alt letters differ from one another and
// from those of the four lists in Disposer; a repeated one would no longer lead straight to its
// field.
constexpr std::array<TLibelle, ch::NombreEntrees> LibellesEntrees = {{
    {"EntreeFocale", "&Focale (mm) :", "Focale en millimètres"},
    {"EntreeDiametre", "&Diamètre (mm) :", "Diamètre en millimètres"},
    {"EntreeFacteur", "Fa&cteur (Barlow, réducteur) :", "Facteur de la Barlow ou du réducteur"},
    {"EntreeOculaireFocale", "Focale de l'oc&ulaire (mm) :", "Focale de l'oculaire en millimètres"},
    {"EntreeOculaireChamp", "Champ a&pparent (°) :", "Champ apparent de l'oculaire en degrés"},
    {"EntreeCapteurLargeur", "&Largeur du capteur (mm) :", "Largeur du capteur en millimètres"},
    {"EntreeCapteurHauteur", "&Hauteur du capteur (mm) :", "Hauteur du capteur en millimètres"},
    {"EntreePixel", "Ta&ille des pixels (µm) :", "Taille des pixels en micromètres"},
    {"EntreeSeeing", "&Seeing (″) :", "Seeing en secondes d'arc"},
    {"EntreeDeclinaison", "Décli&naison (°) :", "Déclinaison en degrés"},
}};

// In the order of the calculation's outputs; Resultats in the header has room for exactly these 9.
// No Alt letters, as nothing is typed here.
constexpr std::array<TLibelle, ch::NombreSorties> LibellesResultats = {{
    {"Grossissement", "Grossissement :", "Grossissement"},
    {"ChampReel", "Champ réel (°) :", "Champ réel en degrés"},
    {"Pupille", "Pupille de sortie (mm) :", "Pupille de sortie en millimètres"},
    {"ChampLargeur", "Champ en largeur (°) :", "Champ du capteur en largeur, en degrés"},
    {"ChampHauteur", "Champ en hauteur (°) :", "Champ du capteur en hauteur, en degrés"},
    {"Echantillonnage", "Échantillonnage (″/pixel) :", "Échantillonnage en secondes d'arc par pixel"},
    {"RapportSeeing", "Seeing / échantillonnage :", "Rapport du seeing à l'échantillonnage"},
    {"PoseMaxNpf", "Pose maximale sans suivi (s, NPF) :", "Pose maximale sans suivi en secondes, règle NPF"},
    {"ZoneMiseAuPoint", "Zone de mise au point (± µm) :", "Zone de mise au point critique, plus ou moins, en micromètres"},
}};

// First entry of the four lists. Choisir looks it up like any other name and counts on no
// instrument bearing it.
const QString Aucun = QStringLiteral("(aucun)");

// Refills a list and keeps the choice by name, since positions shift when instruments are added or
// removed. If the chosen name has gone, findText gives -1 and max brings the choice back to entry
// 0, "(aucun)".
template <class T>
void Lister(platform::ComboBox* liste, const std::vector<T>& instruments)
{
    const QString choisi = liste->currentText();
    liste->clear();
    liste->addItem(Aucun);
    for (const T& instrument : instruments) liste->addItem(QString::fromStdString(instrument.nom));
    liste->setCurrentIndex(std::max(0, liste->findText(choisi)));
}

} // namespace

TFormChamp::TFormChamp(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Champ et échantillonnage"))
    , ChoixTelescope(new platform::ComboBox(this, "ChoixTelescope", false))
    , ChoixMultiplicateur(new platform::ComboBox(this, "ChoixMultiplicateur", false))
    , ChoixOculaire(new platform::ComboBox(this, "ChoixOculaire", false))
    , ChoixCamera(new platform::ComboBox(this, "ChoixCamera", false))
    , CalculBtn(new platform::Button(this, "CalculBtn", QStringLiteral("Calcul")))
    , Perime(CreerLabelPerime("Perime", QStringLiteral("Calcul non effectué"), false))
    , CadreResultats(new QGroupBox(QStringLiteral("Résultats"), this))
{
    // The inputs start with the model's values, so there is something to calculate at the first
    // activation.
    for (int k = 0; k < ch::NombreEntrees; ++k) {
        Entrees[k] = new platform::Edit(this, LibellesEntrees[k].nom, QString::fromStdString(ch::Modele[k]));
        // The results no longer match the inputs from the first change on, so the label says so
        // until the next successful calculation.
        Entrees[k]->OnChange = [this] { Perime->show(); };
    }
    for (int s = 0; s < ch::NombreSorties; ++s) {
        Resultats[s] = new platform::Edit(CadreResultats, LibellesResultats[s].nom);
        // The widest result the inputs' ranges allow (the focus zone at f/10^6).
        Resultats[s]->ReserverPlace(QStringLiteral("-0000000000000.000"));
    }
    CadreResultats->setObjectName(QStringLiteral("CadreResultats"));
    // Comes after the two loops because it places the fields and ties the captions to them.
    Disposer();
    DeclarerChamps({Entrees.begin(), Entrees.end()}, {Resultats.begin(), Resultats.end()});
    DeclarerBoutonCalcul(CalculBtn, CadreResultats);
    for (int k = 0; k < ch::NombreEntrees; ++k)
        platform::NommerPourLecteur({{Entrees[k], QString::fromUtf8(LibellesEntrees[k].lecteur)}});
    for (int s = 0; s < ch::NombreSorties; ++s)
        platform::NommerPourLecteur({{Resultats[s], QString::fromUtf8(LibellesResultats[s].lecteur)}});
    platform::NommerPourLecteur({
        {ChoixTelescope, QStringLiteral("Télescope ou objectif")},
        {ChoixMultiplicateur, QStringLiteral("Barlow ou réducteur")},
        {ChoixOculaire, QStringLiteral("Oculaire")},
        {ChoixCamera, QStringLiteral("Caméra")},
    });
    // One handler for the four lists; the captured pointer tells Choisir which kind of instrument
    // to look up.
    for (platform::ComboBox* liste : {ChoixTelescope, ChoixMultiplicateur, ChoixOculaire, ChoixCamera})
        liste->OnChange = [this, liste] { Choisir(liste); };
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    // Changes made to the instruments while this window is open reach its lists at once.
    connect(&AvisInstruments(), &TAvisInstruments::Changes, this, &TFormChamp::RemplirChoix);
    RemplirChoix();
}

// Lays the window out in two columns, captions on the left. The lists take rows 0 to 3, the ten
// inputs rows 4 to 13, the button and the Perime label row 14, and the results' frame row 15
// across both columns.
void TFormChamp::Disposer()
{
    auto* grille = new QGridLayout(this);
    const std::pair<const char*, platform::ComboBox*> choix[] = {
        {"&Télescope ou objectif :", ChoixTelescope},
        {"&Barlow ou réducteur :", ChoixMultiplicateur},
        {"&Oculaire :", ChoixOculaire},
        {"C&améra :", ChoixCamera},
    };
    int ligne = 0;
    for (const auto& [texte, liste] : choix) {
        // Gives "LibelleChoixTelescope" for the first list. The string is a local variable so that
        // c_str() stays valid during the call below.
        const std::string nom = "Libelle" + liste->objectName().toStdString();
        grille->addWidget(CreerLibelle(nom.c_str(), QString::fromUtf8(texte), liste), ligne, 0);
        // The row advances here, after the caption has used the same number.
        grille->addWidget(liste, ligne++, 1);
    }
    for (int k = 0; k < ch::NombreEntrees; ++k) {
        const std::string nom = std::string("Libelle") + LibellesEntrees[k].nom;
        grille->addWidget(CreerLibelle(nom.c_str(), QString::fromUtf8(LibellesEntrees[k].texte), Entrees[k]), ligne, 0);
        grille->addWidget(Entrees[k], ligne++, 1);
    }
    grille->addWidget(CalculBtn, ligne, 0);
    grille->addWidget(Perime, ligne++, 1);
    auto* resultats = new QGridLayout(CadreResultats);
    for (int s = 0; s < ch::NombreSorties; ++s) {
        // The parent is the frame, not the window, so the caption belongs to the frame's own grid.
        // The temporary string lives until the constructor returns.
        auto* libelle = new platform::Label(CadreResultats, (std::string("Libelle") + LibellesResultats[s].nom).c_str(),
                                            QString::fromUtf8(LibellesResultats[s].texte));
        libelle->setBuddy(Resultats[s]);
        resultats->addWidget(libelle, s, 0);
        resultats->addWidget(Resultats[s], s, 1);
    }
    grille->addWidget(CadreResultats, ligne, 0, 1, 2);
}

void TFormChamp::RemplirChoix()
{
    // The copy kept here is the one Choisir searches, so the names shown and the measures found
    // come from the same reading.
    instruments_ = LireInstruments();
    Lister(ChoixTelescope, instruments_.telescopes);
    Lister(ChoixMultiplicateur, instruments_.multiplicateurs);
    Lister(ChoixOculaire, instruments_.oculaires);
    Lister(ChoixCamera, instruments_.cameras);
}

// Each activation takes the instruments as the dialog left them and shows
// the results of the inputs as they stand. The focus goes to the focal
// length: a list box would take Ctrl+F4 for its own F4.
void TFormChamp::FormActivate()
{
    RemplirChoix();
    FocusControl(Entrees[ch::Focale]);
    CalculBtnClick();
}

// Gathers the measures to write, then hands them to EcrireEntrees in one call. For a telescope,
// champs holds ch::Focale and ch::Diametre, and only those two places in textes are filled.
void TFormChamp::Choisir(platform::ComboBox* liste)
{
    const std::string nom = liste->currentText().toStdString();
    calculs::TTextes textes(ch::NombreEntrees);
    // Says which inputs are meant. The text alone could not: an empty one may be an input to leave
    // alone or a factor to clear.
    std::vector<int> champs;
    const auto donner = [&](int champ, std::string texte) {
        textes[champ] = std::move(texte);
        champs.push_back(champ);
    };
    if (liste == ChoixTelescope) {
        // With "(aucun)" nothing is found and champs stays empty: the former focal length and
        // diameter remain as a starting point. The eyepiece and the camera behave alike.
        if (const auto t = TelescopeNomme(instruments_, nom)) {
            donner(ch::Focale, TexteMesure(t->focale));
            donner(ch::Diametre, TexteMesure(t->diametre));
        }
    } else if (liste == ChoixMultiplicateur) {
        // Unlike the other lists, "(aucun)" writes an empty text here: a factor of 2 left by a
        // Barlow would otherwise go on changing the results after the Barlow was taken away.
        const auto m = MultiplicateurNomme(instruments_, nom);
        donner(ch::Facteur, m ? TexteMesure(m->facteur) : std::string());
    } else if (liste == ChoixOculaire) {
        if (const auto o = OculaireNomme(instruments_, nom)) {
            donner(ch::OculaireFocale, TexteMesure(o->focale));
            donner(ch::OculaireChamp, TexteMesure(o->champApparent));
        }
    } else if (const auto c = CameraNommee(instruments_, nom)) {
        // Reached for the camera list by elimination, the other three having been tested above.
        donner(ch::CapteurLargeur, TexteMesure(c->largeur));
        donner(ch::CapteurHauteur, TexteMesure(c->hauteur));
        donner(ch::Pixel, TexteMesure(c->pixel));
    }
    EcrireEntrees(textes, champs);
}

// Used by the button and by each activation. The system's decimal separator is passed along with
// the inputs' texts. When Montrer returns false, the Perime label is left as it was, so results
// already marked as out of date stay marked.
void TFormChamp::CalculBtnClick()
{
    if (Montrer(ch::Calculer(TextesEntrees(), platform::SeparateurDecimal()))) Perime->hide();
}
