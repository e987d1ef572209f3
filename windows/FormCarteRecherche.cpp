/*
 * Draws a finder chart around a chosen object from the degree, date and time fields. The button,
 * the check boxes, the object box and the instrument lists all lead to Dessiner, which checks the
 * fields, has the chart calculated for the current site and gives it to Vue with the drawing
 * options. Choosing an instrument first turns its measures into degrees in the same fields, so
 * Dessiner only ever reads fields. A request from another window goes straight into the open
 * window's fields, or waits in Demandee until the constructor takes it.
 */
#include "windows/FormCarteRecherche.h"

#include "calculations/Carte.h"
#include "platform/Ansi.h"
#include "state/Catalogues.h"
#include "state/ChampCarte.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"
#include "windows/DialogueInstruments.h"
#include "windows/FormCarteCiel.h"
#include "windows/FormCourbe.h"
#include "windows/VueCarte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPointer>

#include <optional>

namespace {

// The window now open. QPointer turns null by itself when the window is destroyed, so
// OuvrirCarteDeRecherche then goes back to leaving a request for the next one.
QPointer<TFormCarteRecherche> Ouverte;
// An object and instant waiting for a window to be built. The object is held by address only, so
// it must stay alive until the constructor has read it.
struct TDemande {
    const astro::TObjet* objet;
    double jj;
};
// Filled before the window is activated and emptied by the constructor, so it serves one opening
// at most.
std::optional<TDemande> Demandee;

// A field's number in degrees within [minimum, maximum], a point or a
// comma; nullopt when refused.
std::optional<double> Degres(const QLineEdit* edit, double minimum, double maximum)
{
    bool ok = false;
    const double valeur = QString(edit->text().trimmed()).replace(',', '.').toDouble(&ok);
    if (!ok || valeur < minimum || valeur > maximum)
        return std::nullopt;
    return valeur;
}

// Stands for no instrument in the lists; Choisir turns it back into an empty name.
const QString Aucun = QStringLiteral("(aucun)");

// The list's names, after "(aucun)" when none may be chosen; the choice
// kept when its name is still there.
template <class T>
void Lister(platform::ComboBox* liste, const std::vector<T>& instruments, bool aucun)
{
    // Read before clear(), which would lose the current text.
    const QString choisi = liste->currentText();
    liste->clear();
    if (aucun)
        liste->addItem(Aucun);
    for (const T& instrument : instruments)
        liste->addItem(QString::fromStdString(instrument.nom));
    // findText gives -1 when the name has gone; max turns that into 0, the first entry: "(aucun)"
    // or the first telescope.
    liste->setCurrentIndex(std::max(0, liste->findText(choisi)));
    // A list with nothing to choose is greyed: one entry is not enough when that entry is
    // "(aucun)", but a single telescope is.
    liste->setEnabled(liste->count() > (aucun ? 1 : 0));
}

// A field in degrees as the degree fields show it.
QString TexteDegres(double degres) { return QString::number(degres, 'f', 4); }

} // namespace

TFormCarteRecherche::TFormCarteRecherche(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Carte de recherche"))
{
    ObjetBox = new ChoixObjet(this, "ObjetBox");
    std::string date, heure;
    HorlogeEnTU(date, heure);
    const auto champ = [this](const char* nom, const QString& texte) {
        auto* edit = new platform::Edit(this, nom, texte);
        // Wide enough for a date and one digit more, with 12 pixels to spare.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
        return edit;
    };
    ChampEdit = champ("ChampEdit", QStringLiteral("5"));
    DateEdit = champ("DateEdit", QString::fromStdString(date));
    HeureEdit = champ("HeureEdit", QString::fromStdString(heure));
    OculaireEdit = champ("OculaireEdit", QStringLiteral("0"));
    CapteurLargeurEdit = champ("CapteurLargeurEdit", QStringLiteral("0"));
    CapteurHauteurEdit = champ("CapteurHauteurEdit", QStringLiteral("0"));
    RotationEdit = champ("RotationEdit", QStringLiteral("0"));
    ChoixTelescope = new platform::ComboBox(this, "ChoixTelescope", false);
    ChoixOculaire = new platform::ComboBox(this, "ChoixOculaire", false);
    ChoixCamera = new platform::ComboBox(this, "ChoixCamera", false);
    // Each box redraws the chart as soon as it is toggled, without the button.
    const auto caseACocher = [this](const char* nom, const QString& texte) {
        auto* box = new QCheckBox(texte, this);
        box->setObjectName(QString::fromLatin1(nom));
        connect(box, &QCheckBox::toggled, this, [this] { Dessiner(); });
        return box;
    };
    InverseeBox = caseACocher("InverseeBox", QStringLiteral("Vue inversée"));
    TelradBox = caseACocher("TelradBox", QStringLiteral("Cercles de 0,5°, 2° et 4°"));
    NuitBox = caseACocher("NuitBox", QStringLiteral("Rouge de nuit"));
    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Dessiner"));
    BoutonDefaut = CalculBtn;
    MessageLabel = LibellePassager(this, "MessageLabel");
    SurvolLabel = LibellePassager(this, "SurvolLabel");
    Vue = new TVueCarte(this, QStringLiteral("Carte de recherche"));

    auto* grille = new QGridLayout(this);
    const auto ligne = [&](int rangee, int colonne, const char* nom, const QString& libelle, QWidget* controle) {
        grille->addWidget(CreerLibelle(nom, libelle, controle), rangee, colonne);
        grille->addWidget(controle, rangee, colonne + 1);
    };
    ligne(0, 0, "ObjetLibelle", QStringLiteral("Objet :"), ObjetBox);
    ligne(0, 2, "ChampLibelle", QStringLiteral("Champ (°) :"), ChampEdit);
    ligne(1, 0, "DateLibelle", QStringLiteral("Date TU (JJ-MM-AAAA) :"), DateEdit);
    ligne(1, 2, "HeureLibelle", QStringLiteral("Heure TU :"), HeureEdit);
    ligne(2, 0, "OculaireLibelle", QStringLiteral("Champ de l'oculaire (°) :"), OculaireEdit);
    ligne(2, 2, "RotationLibelle", QStringLiteral("Rotation du capteur (°) :"), RotationEdit);
    ligne(3, 0, "LargeurLibelle", QStringLiteral("Capteur, largeur (°) :"), CapteurLargeurEdit);
    ligne(3, 2, "HauteurLibelle", QStringLiteral("Capteur, hauteur (°) :"), CapteurHauteurEdit);
    ligne(4, 0, "TelescopeLibelle", QStringLiteral("Télescope :"), ChoixTelescope);
    ligne(4, 2, "ChoixOculaireLibelle", QStringLiteral("Oculaire :"), ChoixOculaire);
    ligne(5, 0, "CameraLibelle", QStringLiteral("Caméra :"), ChoixCamera);
    grille->addWidget(InverseeBox, 6, 0);
    grille->addWidget(TelradBox, 6, 1);
    grille->addWidget(NuitBox, 6, 2);
    grille->addWidget(CalculBtn, 6, 3);
    grille->addWidget(MessageLabel, 7, 0, 1, 4);
    grille->addWidget(Vue, 8, 0, 1, 4);
    grille->addWidget(SurvolLabel, 9, 0, 1, 4);
    grille->setRowStretch(8, 1);
    platform::NommerPourLecteur({
        {ChoixTelescope, QStringLiteral("Télescope")},
        {ChoixOculaire, QStringLiteral("Oculaire")},
        {ChoixCamera, QStringLiteral("Caméra")},
    });
    // The list is captured with its handler because Choisir needs to know which one changed, not
    // just what the three now say.
    for (platform::ComboBox* liste : {ChoixTelescope, ChoixOculaire, ChoixCamera})
        liste->OnChange = [this, liste] { Choisir(liste); };
    connect(&AvisInstruments(), &TAvisInstruments::Changes, this, &TFormCarteRecherche::RemplirChoix);
    RemplirChoix();

    ObjetBox->OnChoix = [this](const astro::TObjet&) { Dessiner(); };
    CalculBtn->OnClick = [this] { Dessiner(); };
    DeclarerBoutonCalcul(CalculBtn, Vue);
    // The address of jj_ is passed, not its value, so the curve and menu opened from the view use
    // the instant of the last chart drawn.
    cartes::RelierVue(this, Vue, SurvolLabel, &jj_);
    cartes::AjouterImpression(this, Vue, QStringLiteral("Carte de recherche"), [this] {
        return ObjetBox->NomObjet() + QStringLiteral(", ") + DateEdit->text() + QStringLiteral(" ") + HeureEdit->text()
               + QStringLiteral(" TU");
    });
    // Until an object is chosen: an empty field of the width typed.
    calculs::carte::TCarte vide;
    vide.projection = calculs::carte::TProjection::Gnomonique;
    // ChampEdit was filled with "5" above, so the empty chart is 5° wide; value_or gives the same
    // width should that text be refused.
    vide.champ = Degres(ChampEdit, 0.5, 60).value_or(5);
    Vue->Montrer(std::move(vide));
    Ouverte = this;
    // The request that led to this window being built, if there is one. The object comes last
    // because OnChoix draws from the fields: the date and time must already be there.
    if (Demandee) {
        QString d, h;
        cartes::TextesTU(Demandee->jj, d, h);
        DateEdit->setText(d);
        HeureEdit->setText(h);
        ObjetBox->Choisir(*Demandee->objet);
        // Without this, the next window built would start on the same object, through a pointer
        // that may no longer be valid.
        Demandee.reset();
    }
}

// Checks everything before touching the view, stopping at the first refusal: the instant, the
// chart's width, the instrument fields, then the object. A refused call changes the message alone;
// the former chart and jj_ stay together.
bool TFormCarteRecherche::Dessiner()
{
    QString refus;
    double jj = 0;
    // Returns false so that a check can show its message and leave in one statement.
    const auto refuser = [this](const QString& message) {
        MessageLabel->setText(message);
        return false;
    };
    if (!cartes::JourJulienTU(DateEdit->text(), HeureEdit->text(), jj, refus))
        return refuser(refus);
    const std::optional<double> champ = Degres(ChampEdit, 0.5, 60);
    if (!champ)
        return refuser(QStringLiteral("Champ incorrect : de 0,5 à 60°"));
    // Zero is accepted for the eyepiece and the sensor, and means without. The rotation takes
    // either sign, up to a full turn.
    const std::optional<double> oculaire = Degres(OculaireEdit, 0, 60), largeur = Degres(CapteurLargeurEdit, 0, 60),
                                hauteur = Degres(CapteurHauteurEdit, 0, 60), rotation = Degres(RotationEdit, -360, 360);
    if (!oculaire || !largeur || !hauteur || !rotation)
        return refuser(QStringLiteral("Oculaire, capteur et rotation en degrés (0 : sans)"));
    if (!ObjetBox->Objet())
        return refuser(QStringLiteral("Choisissez un objet"));
    // Everything passed: an empty text clears the message of an earlier refusal, and the false
    // returned is ignored.
    refuser(QString());
    jj_ = jj;
    // A reference into the view: the assignments below change the view's own options.
    carte::TOptionsDessin& options = Vue->Options();
    calculs::carte::TDemandeRecherche demande;
    demande.centre = ObjetBox->Objet();
    demande.champ = *champ;
    demande.lieu = LieuCourant;
    demande.jjUtc = jj;
    Vue->Montrer(calculs::carte::CarteDeRecherche(demande, CatalogueDesObjets()));
    options.inversee = InverseeBox->isChecked();
    options.telrad = TelradBox->isChecked();
    options.palette = NuitBox->isChecked() ? carte::TPalette::Nuit : carte::TPalette::Papier;
    options.oculaire = *oculaire;
    options.cameraLargeur = *largeur;
    options.cameraHauteur = *hauteur;
    options.rotationCamera = *rotation;
    // The options were changed after Montrer received the chart, so the view has to be drawn again
    // with them.
    Vue->Redessiner();
    return true;
}

void TFormCarteRecherche::RemplirChoix()
{
    // Kept as a member so that Choisir looks the names up in the same instruments that filled the
    // lists.
    instruments_ = LireInstruments();
    // No "(aucun)" here: the eyepiece's and camera's fields in degrees depend on a telescope, so
    // the first one is chosen by default.
    Lister(ChoixTelescope, instruments_.telescopes, false);
    Lister(ChoixOculaire, instruments_.oculaires, true);
    Lister(ChoixCamera, instruments_.cameras, true);
}

// Reads the instruments again each time the window is activated.
void TFormCarteRecherche::FormActivate()
{
    RemplirChoix();
}

// The chosen instruments' fields into the degree fields, then the chart
// drawn again: the eyepiece's and the camera's when chosen (both again for
// another telescope), a field set back to 0 when its list goes to
// "(aucun)"; the fields typed by hand otherwise stay.
void TFormCarteRecherche::Choisir(platform::ComboBox* liste)
{
    const auto nom = [](const platform::ComboBox* l) {
        return l->currentText() == Aucun ? std::string() : l->currentText().toStdString();
    };
    const TChoixInstruments choix{nom(ChoixTelescope), nom(ChoixOculaire), nom(ChoixCamera), {}};
    TChampInstruments champ;
    // An empty text means success. On a refusal the degree fields and the chart are left as they
    // were.
    if (const std::string refus = ChampDesInstruments(instruments_, choix, champ); !refus.empty()) {
        // The message is shown with a capital; refus is not empty here, so refus[0] exists.
        MessageLabel->setText(QString::fromStdString(refus).replace(0, 1, QChar::fromLatin1(refus[0]).toUpper()));
        return;
    }
    // The second test catches a return to "(aucun)", when the name is empty but the field must
    // still be reset. With an eyepiece chosen and no camera, changing the telescope rewrites this
    // field and leaves a sensor size typed by hand.
    if (!choix.oculaire.empty() || liste == ChoixOculaire)
        OculaireEdit->setText(TexteDegres(champ.oculaire));
    if (!choix.camera.empty() || liste == ChoixCamera) {
        CapteurLargeurEdit->setText(TexteDegres(champ.cameraLargeur));
        CapteurHauteurEdit->setText(TexteDegres(champ.cameraHauteur));
    }
    Dessiner();
}

// An open window is updated in place, the date and time before the object as in the constructor.
// Otherwise the request is stored with the address of objet, which the caller must keep alive
// until the window is built.
void OuvrirCarteDeRecherche(const astro::TObjet& objet, double jj)
{
    if (Ouverte) {
        QString d, h;
        cartes::TextesTU(jj, d, h);
        Ouverte->DateEdit->setText(d);
        Ouverte->HeureEdit->setText(h);
        Ouverte->ObjetBox->Choisir(objet);
    } else
        Demandee = TDemande{&objet, jj};
    // Comes last, since building the window consumes Demandee.
    courbe::ActiverFenetre(NumeroDe<TFormCarteRecherche>());
}
