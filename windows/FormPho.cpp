/*
 * Collects the texts of the exposure window, has calculs::poses work out the pose, the resulting
 * focal length and the verdict, and shows them. FormActivate() puts the window in a known state
 * and runs a first calculation; after that, an edit or a change of mode or object just shows
 * Label6, which marks the result as stale until CalculBtnClick() succeeds. The input fields are
 * numbered 1 to 6, and ChampActifPho remembers the one in use so that the focus can return to it.
 * That number, the mode, FocaleResultante and DiametreApparentObjet live outside the class and
 * outlast any one calculation.
 */
#include "windows/FormPho.h"

#include "calculations/Photographie.h"
#include "calculations/Poses.h"
#include "platform/Ansi.h"
#include "state/Instruments.h"
#include "state/TableFenetres.h"
#include "windows/FormDap.h"
#include "windows/FormPhEto.h"
#include "windows/PriseInstrument.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>

#include <initializer_list>

// The mode stays false until FormActivate() calls ChoisirMode(true), although the constructor
// already draws CBoxFoy as the chosen box.
bool PhotoAuFoyer = false;
std::int16_t ChampActifPho = 0;

namespace {

// The chosen box: white, bold, black; the other: button face, regular,
// highlight colour.
void Apparence(platform::CheckBox* boite, bool choisie)
{
    // The colours of the box not chosen come from the application's palette, since the box's own
    // may still hold the white and black of an earlier choice.
    const QPalette systeme = QApplication::palette();
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Window, choisie ? QColor(Qt::white) : systeme.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, choisie ? QColor(Qt::black) : systeme.color(QPalette::Highlight));
    boite->setPalette(palette);
    // Without this a child widget leaves its background to its parent, and the Window colour set
    // above would not be painted.
    boite->setAutoFillBackground(true);
    QFont police = boite->font();
    police.setBold(choisie);
    boite->setFont(police);
    // A click has already toggled the box, so clicking the one already chosen unticks it; this
    // ticks it again, and the pair behaves like radio buttons.
    boite->setChecked(choisie);
}

} // namespace

// The starting texts agree with each other: a focal length of 800 with a Barlow of 2 gives the
// 1600 in EditFRes.
TFormPho::TFormPho(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Photo Astronomique / Objets divers"))
    , Panel1(new platform::Panel(this, "Panel1"))
    , CBoxFoy(new platform::CheckBox(Panel1, "CBoxFoy", QStringLiteral("Photo au Foyer")))
    , CBoxOcu(new platform::CheckBox(Panel1, "CBoxOcu", QStringLiteral("Photo derrière Oculaire")))
    , RBtnFoc(new platform::RadioButton(this, "RBtnFoc", QStringLiteral("Focale mm :")))
    , EditFoc(new platform::Edit(this, "EditFoc", QStringLiteral("800")))
    , RBtnOuv(new platform::RadioButton(this, "RBtnOuv", QStringLiteral("Ouverture mm :")))
    , EditOuv(new platform::Edit(this, "EditOuv", QStringLiteral("100")))
    , RBtnBar(new platform::RadioButton(this, "RBtnBar", QStringLiteral("Barlow :    x")))
    , EditBar(new platform::Edit(this, "EditBar", QStringLiteral("2")))
    , RBtnOcu(new platform::RadioButton(this, "RBtnOcu", QStringLiteral("Oculaire mm :")))
    , EditOcu(new platform::Edit(this, "EditOcu", QStringLiteral("18")))
    , RbtnDis(new platform::RadioButton(this, "RbtnDis", QStringLiteral("Distance derrière l'oculaire mm :")))
    , EditDis(new platform::Edit(this, "EditDis", QStringLiteral("100")))
    , Label1(new platform::Label(this, "Label1", QStringLiteral("Focale résultante mm :")))
    , EditFRes(new platform::Edit(this, "EditFRes", QStringLiteral("1600")))
    , Label3(new platform::Label(this, "Label3", QStringLiteral("Objet :")))
    , CombObj(new platform::ComboBox(this, "CombObj", false))
    , RBtnASA(new platform::RadioButton(this, "RBtnASA", QStringLiteral("ASA")))
    , CombASA(new platform::ComboBox(this, "CombASA"))
    , Label4(new platform::Label(this, "Label4", QStringLiteral("Pose :")))
    , EditPose(new platform::Edit(this, "EditPose", QStringLiteral("1/313")))
    , Label5(new platform::Label(this, "Label5", QStringLiteral("seconde(s)")))
    , Label7(new platform::Label(this, "Label7", QString()))
    , Label6(CreerLabelPerime("Label6", QStringLiteral("Calcul non effectué"), false))
    , CalculBtn(new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"), false))
    , ConsBtn(new platform::Button(this, "ConsBtn", QStringLiteral("Conseils"), false))
    , DABtn(new platform::Button(this, "DABtn", QStringLiteral("Diamètre Apparent")))
{
    // Filled in the order of Objets(), because the combo's index is used directly as an index into
    // that table by CombObjChange() and Calculer().
    for (const calculs::poses::TObjet& objet : calculs::poses::Objets())
        CombObj->addItem(platform::DepuisAnsi(objet.nom));
    PreparerSensibilites(CombASA);
    // Tab skips the two result fields, while a mouse click can still enter them.
    for (QWidget* sortie : std::initializer_list<QWidget*>{EditFRes, EditPose})
        sortie->setFocusPolicy(Qt::ClickFocus);
    RBtnFoc->setChecked(true);
    EditPose->ReserverPlace(platform::DepuisAnsi(calculs::poses::TextePoseLePlusLarge()));
    ReserverPlaceDesLibelles();
    Apparence(CBoxFoy, true);
    Disposer();
    // The inputs stand in the same order as the texts Calculer() hands over: the six numbered
    // fields, then the object. A change to one order needs the same change to the other.
    DeclarerChamps({EditFoc, EditOuv, EditBar, EditOcu, EditDis, CombASA, CombObj},
                   {EditFRes, Label7, EditPose, Label5});
    DeclarerBoutonCalcul(CalculBtn);
    platform::NommerPourLecteur({
        {EditFoc, QStringLiteral("Focale en mm")},
        {EditOuv, QStringLiteral("Ouverture en mm")},
        {EditBar, QStringLiteral("Barlow, grossissement")},
        {EditOcu, QStringLiteral("Focale de l'oculaire en mm")},
        {EditDis, QStringLiteral("Distance derrière l'oculaire en mm")},
        {EditFRes, QStringLiteral("Focale résultante en mm")},
        {CombObj, QStringLiteral("Objet")},
        {CombASA, QStringLiteral("Sensibilité ASA")},
        {EditPose, QStringLiteral("Pose")},
    });
    // The handlers are connected once the controls are filled, so that filling them does not mark
    // a result as stale or change ChampActifPho.
    Brancher();
    FormCreate();
}

// The unit and the verdict take the room of their widest texts, so that no
// control moves when they change.
void TFormPho::ReserverPlaceDesLibelles()
{
    using platform::DepuisAnsi;
    Label5->ReserverPlace({DepuisAnsi(calculs::poses::UniteSecondes), DepuisAnsi(calculs::poses::UniteMinutes)});
    QStringList verdicts;
    // Room is kept for each verdict in two forms, as it stands and as Encadre() returns it.
    for (const char* verdict : {calculs::PossibleSansSuivi, calculs::ImpossibleSansSuivi})
        verdicts << DepuisAnsi(verdict) << DepuisAnsi(calculs::Encadre(verdict));
    Label7->ReserverPlace(verdicts);
}

void TFormPho::Disposer()
{
    auto* boites = new QHBoxLayout(Panel1);
    boites->addWidget(CBoxFoy);
    boites->addWidget(CBoxOcu);
    auto* grille = new QGridLayout(this);
    int ligne = 0;
    grille->addWidget(Panel1, ligne++, 0, 1, 3);
    // Puts two controls on the current row, then moves to the next: the increment is in the second
    // addWidget, after the first has used the row.
    auto paire = [&](QWidget* gauche, QWidget* droite) {
        grille->addWidget(gauche, ligne, 0);
        grille->addWidget(droite, ligne++, 1);
    };
    paire(RBtnFoc, EditFoc);
    paire(RBtnOuv, EditOuv);
    paire(RBtnBar, EditBar);
    paire(RBtnOcu, EditOcu);
    paire(RbtnDis, EditDis);
    paire(Label1, EditFRes);
    paire(Label3, CombObj);
    paire(RBtnASA, CombASA);
    // Label5 shares the row of the pose, so it is placed before paire() moves ligne on; after it,
    // the unit would land one row too low.
    grille->addWidget(Label5, ligne, 2);
    paire(Label4, EditPose);
    grille->addWidget(Label7, ligne++, 0, 1, 3);
    grille->addWidget(Label6, ligne++, 0, 1, 3);
    grille->addWidget(CalculBtn, ligne, 0);
    grille->addWidget(ConsBtn, ligne, 1);
    grille->addWidget(DABtn, ligne, 2);
}

// Check boxes have no mouse-up hook of their own: their click handler runs
// at the same point of the click, after the box has toggled.
void TFormPho::Brancher()
{
    CBoxFoy->OnClick = [this] { CBoxFoyMouseUp(); };
    CBoxOcu->OnClick = [this] { CBoxOcuMouseUp(); };
    // Releasing a radio button moves the focus to its field and leaves the result valid; the
    // OnChange handlers below also mark the result as stale.
    RBtnFoc->OnMouseUp = [this] { RBtnFocMouseUp(); };
    RBtnOuv->OnMouseUp = [this] { RBtnOuvMouseUp(); };
    RBtnBar->OnMouseUp = [this] { RBtnBarMouseUp(); };
    RBtnOcu->OnMouseUp = [this] { RBtnOcuMouseUp(); };
    RbtnDis->OnMouseUp = [this] { RbtnDisMouseUp(); };
    EditFoc->OnChange = [this] { EditFocChange(); };
    EditOuv->OnChange = [this] { EditOuvChange(); };
    EditBar->OnChange = [this] { EditBarChange(); };
    EditOcu->OnChange = [this] { EditOcuChange(); };
    EditDis->OnChange = [this] { EditDisChange(); };
    CombASA->OnChange = [this] { CombASAChange(); };
    CombObj->OnChange = [this] { CombObjChange(); };
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    ConsBtn->OnClick = [this] { ConsBtnClick(); };
    DABtn->OnClick = [this] { DABtnClick(); };
}

// Gives the box not chosen its highlight text before the first activation; ChoisirMode() later
// sets the full look of both boxes.
void TFormPho::FormCreate()
{
    QPalette palette = CBoxOcu->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    CBoxOcu->setPalette(palette);
}

// Each activation goes back to the prime focus, the first object and the default sensitivity, but
// keeps the numbers typed in the fields. The combos are set before the calculation, which reads
// them.
void TFormPho::FormActivate()
{
    SujetConseil = std::uint8_t(Numero());
    ChoisirMode(true);
    FocusControl(EditFoc);
    CombObj->setCurrentIndex(0);
    // Set here as well as in CombObjChange(), because choosing index 0 when it is already current
    // is no change for the combo.
    DiametreApparentObjet = calculs::poses::Objets()[0].diametre;
    RemettreSensibilite(CombASA);
    CalculBtnClick();
}

// The eyepiece fields keep their texts while disabled, and Calculer() passes them in both modes
// along with PhotoAuFoyer.
void TFormPho::ChoisirMode(bool auFoyer)
{
    PhotoAuFoyer = auFoyer;
    Apparence(CBoxFoy, auFoyer);
    Apparence(CBoxOcu, !auFoyer);
    for (QWidget* oculaire : std::initializer_list<QWidget*>{RBtnOcu, EditOcu, RbtnDis, EditDis})
        oculaire->setEnabled(!auFoyer);
}

void TFormPho::CBoxFoyMouseUp()
{
    // The result on show belongs to the previous mode until the next calculation, so it is marked
    // first.
    Label6->setVisible(true);
    ChoisirMode(true);
}

void TFormPho::CBoxOcuMouseUp()
{
    Label6->setVisible(true);
    ChoisirMode(false);
}

// champ runs from 1 to 6 and the array from 0, so field 4 is radios[3], the eyepiece. The value 0,
// for no active field, must not be passed here or to Saisie().
platform::RadioButton* TFormPho::Radio(int champ) const
{
    platform::RadioButton* const radios[] = {RBtnFoc, RBtnOuv, RBtnBar, RBtnOcu, RbtnDis, RBtnASA};
    return radios[champ - 1];
}

QWidget* TFormPho::Saisie(int champ) const
{
    QWidget* const saisies[] = {EditFoc, EditOuv, EditBar, EditOcu, EditDis, CombASA};
    return saisies[champ - 1];
}

std::string TFormPho::TexteChamp(int champ) const
{
    // Field 6 is a combo box, for which the cast to QLineEdit below would be invalid.
    if (champ == 6)
        return platform::VersAnsi(CombASA->Texte());
    return TexteDe(static_cast<QLineEdit*>(Saisie(champ)));
}

void TFormPho::ChoisirChamp(int champ)
{
    FocusControl(Saisie(champ));
    ChampActifPho = std::int16_t(champ);
}

// Typing can reach a field without its radio button, so the button is ticked here to keep the mark
// on the field in use.
void TFormPho::ChangerChamp(int champ)
{
    Label6->setVisible(true);
    Radio(champ)->setChecked(true);
    ChampActifPho = std::int16_t(champ);
}

void TFormPho::CombObjChange()
{
    // The diameter changes at once, without waiting for a calculation. ChampActifPho is left
    // alone, since the object is not one of the numbered fields.
    DiametreApparentObjet = calculs::poses::Objets()[CombObj->currentIndex()].diametre;
    Label6->setVisible(true);
}

void TFormPho::ConsBtnClick()
{
    MontrerConseil();
}

void TFormPho::DABtnClick()
{
    FormDap->ShowModal();
}

// ---------------------------------------------------------------------------
// The calculation

void TFormPho::CalculBtnClick()
{
    // After a refusal the stale mark stays as it was and the focus is not moved from here.
    if (!Calculer())
        return;
    Label6->setVisible(false);
    // An eyepiece field last edited in projection is disabled at the prime
    // focus and cannot take the focus.
    if (ChampActifPho >= 1 && ChampActifPho <= 6 && Saisie(ChampActifPho)->isEnabled())
        FocusControl(Saisie(ChampActifPho));
}

bool TFormPho::Calculer()
{
    namespace calcul = calculs::poses;
    // The focal length comes back through the last argument, straight into the shared
    // FocaleResultante.
    const calculs::TResultat r = calcul::Calculer(
        PhotoAuFoyer, {TexteChamp(1), TexteChamp(2), TexteChamp(3), TexteChamp(4), TexteChamp(5), TexteChamp(6),
                       calcul::Objets()[CombObj->currentIndex()].nom},
        &FocaleResultante);
    // A refusal counts the fields from 0 and ChampActifPho from 1: a refused Barlow, at index 2,
    // makes field 3 active.
    if (r.refus && r.refus->marque == calculs::Marque::Focus)
        ChampActifPho = std::int16_t(r.refus->champ + 1);
    return Montrer(r);
}

QString TFormPho::TexteEntree(int) const
{
    return PhotoAuFoyer ? QStringLiteral("foyer") : QStringLiteral("oculaire");
}

void TFormPho::PrendreInstrument(const TMesuresInstrument& mesures)
{
    namespace calcul = calculs::poses;
    // Starts from the present texts, so that the eyepiece, distance, sensitivity and object keep
    // their values.
    calculs::TTextes textes = TextesEntrees();
    // The instrument's focal length already includes the factor, which goes into a field of its
    // own, so it is divided out: 1600 with a factor of 2 is written as 800 and 2. The factor must
    // not be 0.
    textes[calcul::Foc] = TexteMesure(mesures.focale / mesures.facteur);
    textes[calcul::Ouv] = TexteMesure(mesures.diametre);
    textes[calcul::Bar] = TexteMesure(mesures.facteur);
    std::vector<int> champs = {calcul::Foc, calcul::Ouv};
    // With a factor of 1 the Barlow is left out of the fields named to EcrireEntrees().
    if (mesures.facteur != 1) champs.push_back(calcul::Bar);
    EcrireEntrees(textes, champs);
}
