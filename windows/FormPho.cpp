#include "windows/FormPho.h"

#include "astro/Champ.h"
#include "astro/TexteNombre.h"
#include "windows/FormDap.h"
#include "windows/FormPhEto.h"
#include "platform/Ansi.h"
#include "state/TableFenetres.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>

#include <initializer_list>

using astro::Etendu;
using astro::Reel;

bool PhotoAuFoyer = false;
std::int16_t ChampActifPho = 0;

namespace {

constexpr int Numero = 10;
constexpr const char* Incorrect = "Données incorrectes";

struct ObjetCeleste {
    const char* nom;
    double luminosite;   // brightness constant of the exposure rule
    double diametre;     // apparent diameter, arc-seconds
};

const ObjetCeleste Objets[] = {
    {"Pleine Lune", 200, 1800},
    {"Lune Gibbeuse", 80, 1800},
    {"Lune PQ ou DQ", 40, 1800},
    {"Lune Croissant", 20, 1800},
    {"Lune Fin Croissant", 10, 1800},
    {"Lumière Cendrée", 0.01, 1800},
    {"Lune Eclipse Totale", 0.005, 1800},
    {"Lune Eclipse Pénombre", 0.05, 1800},
    {"Mercure", 60, 8},
    {"Vénus", 2000, 20},
    {"Mars ", 60, 20},
    {"Jupiter", 30, 50},
    {"Saturne", 10, 20},
    {"Nébuleuse d'Orion", 0.001, 2000},
    {"Autres Nébuleuses", 0.0001, 1000},
    {"Galaxie M31 Andromède ", 0.00001, 2400},
    {"Soleil avec Filtre d'objectif", 1280, 1800},
};

constexpr float SansSuivi = 700.0f;   // longest untracked exposure, s x mm
constexpr float Seconde = 1.0f;
constexpr float Minute = 60.0f;
constexpr float CinqMinutes = 5.0f;

bool Positif(Reel x)
{
    return x > 0 && !astro::HorsLimites(x);
}

// The exposure field shows at most twelve digits, as many as a real holds:
// a fraction or a count of minutes that would round to thirteen digits is
// refused.
constexpr Etendu PlusGrandNombrePose = 999999999999.0L;

bool PoseAffichable(Reel secondes)
{
    const Reel nombre = secondes < Seconde ? Reel(1 / secondes) : Reel(secondes / Minute);
    return nombre < PlusGrandNombrePose + 0.5L;
}

std::string TexteFraction(Etendu inverse)
{
    return " 1/" + astro::Champ(inverse, 0, 0);
}

// The chosen box: white, bold, black; the other: button face, regular,
// highlight colour.
void Apparence(platform::CheckBox* boite, bool choisie)
{
    const QPalette systeme = QApplication::palette();
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Window, choisie ? QColor(Qt::white) : systeme.color(QPalette::Button));
    palette.setColor(QPalette::WindowText, choisie ? QColor(Qt::black) : systeme.color(QPalette::Highlight));
    boite->setPalette(palette);
    boite->setAutoFillBackground(true);
    QFont police = boite->font();
    police.setBold(choisie);
    boite->setFont(police);
    boite->setChecked(choisie);
}

} // namespace

TFormPho::TFormPho()
    : FenetreCalcul(Numero, "TFormPho", QStringLiteral("Photo Astronomique / Objets divers"))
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
    for (const ObjetCeleste& objet : Objets)
        CombObj->addItem(QString::fromUtf8(objet.nom));
    PreparerSensibilites(CombASA);
    for (QWidget* sortie : std::initializer_list<QWidget*>{EditFRes, CombObj, CombASA, EditPose})
        sortie->setFocusPolicy(Qt::ClickFocus);
    RBtnFoc->setChecked(true);
    EditPose->ReserverPlace(QString::fromStdString(TexteFraction(PlusGrandNombrePose)));
    Apparence(CBoxFoy, true);
    Disposer();
    Brancher();
    FormCreate();
}

void TFormPho::Disposer()
{
    auto* boites = new QHBoxLayout(Panel1);
    boites->addWidget(CBoxFoy);
    boites->addWidget(CBoxOcu);
    auto* grille = new QGridLayout(this);
    int ligne = 0;
    grille->addWidget(Panel1, ligne++, 0, 1, 3);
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

void TFormPho::FormCreate()
{
    QPalette palette = CBoxOcu->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    CBoxOcu->setPalette(palette);
}

void TFormPho::FormActivate()
{
    SujetConseil = Numero;
    ChoisirMode(true);
    FocusControl(EditFoc);
    CombObj->setCurrentIndex(0);
    DiametreApparentObjet = Objets[0].diametre;
    RemettreSensibilite(CombASA);
    CalculBtnClick();
}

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
    Label6->setVisible(true);
    ChoisirMode(true);
}

void TFormPho::CBoxOcuMouseUp()
{
    Label6->setVisible(true);
    ChoisirMode(false);
}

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
    if (champ == 6)
        return platform::VersAnsi(CombASA->Texte());
    return TexteDe(static_cast<QLineEdit*>(Saisie(champ)));
}

void TFormPho::ChoisirChamp(int champ)
{
    FocusControl(Saisie(champ));
    ChampActifPho = std::int16_t(champ);
}

void TFormPho::ChangerChamp(int champ)
{
    Label6->setVisible(true);
    Radio(champ)->setChecked(true);
    ChampActifPho = std::int16_t(champ);
}

void TFormPho::CombObjChange()
{
    DiametreApparentObjet = Objets[CombObj->currentIndex()].diametre;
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
    Label5->setText(QStringLiteral("seconde(s)"));
    if (!Calculer())
        return;
    Label6->setVisible(false);
    // An eyepiece field last edited in projection is disabled at the prime
    // focus and cannot take the focus.
    if (ChampActifPho >= 1 && ChampActifPho <= 6 && Saisie(ChampActifPho)->isEnabled())
        FocusControl(Saisie(ChampActifPho));
}

bool TFormPho::Refuser(int champ)
{
    ChampActifPho = std::int16_t(champ);
    Erreur(Incorrect);
    FocusControl(Saisie(champ));
    return false;
}

bool TFormPho::Lire(int champ, Reel& valeur)
{
    if (!LireNombre(TexteChamp(champ), valeur) || valeur <= 0)
        return Refuser(champ);
    return true;
}

bool TFormPho::Calculer()
{
    if (!CalculerFocale())
        return false;
    Reel ouverture, asa;
    if (!Lire(2, ouverture))
        return false;
    const double luminosite = Objets[CombObj->currentIndex()].luminosite;
    if (!Lire(6, asa))
        return false;
    const Etendu N = FocaleResultante / ouverture;
    const Reel secondes = ((N * N) / luminosite) / asa;
    if (!Positif(secondes) || !PoseAffichable(secondes)) {
        Erreur(Incorrect);
        return false;
    }
    const Reel limite = SansSuivi / FocaleResultante;
    const bool impossible = secondes > limite;
    if (PhotoAuFoyer)
        Label7->setText(impossible ? QStringLiteral("Impossible sans suivi équatorial")
                                   : QStringLiteral("Possible sans suivi équatorial"));
    else
        Label7->setText(impossible ? QStringLiteral("  Impossible sans suivi équatorial  ")
                                   : QStringLiteral("  Possible sans suivi équatorial  "));
    EcrirePose(secondes);
    return true;
}

// The resulting focal length of the chosen mode; a projection needs the
// film farther from the eyepiece than its focal length.
bool TFormPho::CalculerFocale()
{
    Reel F, barlow, oculaire, distance;
    if (!Lire(1, F) || !Lire(3, barlow))
        return false;
    Etendu focale = F * barlow;
    if (!PhotoAuFoyer) {
        if (!Lire(4, oculaire) || !Lire(5, distance))
            return false;
        if (distance <= oculaire)
            return Refuser(5);
        focale = (distance - oculaire) * focale / oculaire;
    }
    const Reel resultante = focale;
    if (!Positif(resultante)) {
        Erreur(Incorrect);
        return false;
    }
    FocaleResultante = resultante;
    Ecrire(EditFRes, astro::TexteFixe(FocaleResultante, 6, 0));
    return true;
}

// A fraction under one second, whole seconds up to a minute, minutes above.
void TFormPho::EcrirePose(Reel secondes)
{
    if (secondes < Seconde) {
        const Reel inverse = 1 / secondes;
        Ecrire(EditPose, TexteFraction(inverse));
    } else if (secondes <= Minute) {
        Ecrire(EditPose, astro::Champ(secondes, PhotoAuFoyer ? 0 : 5, 0));
    } else {
        Label5->setText(QStringLiteral("minute(s)"));
        const Reel minutes = secondes / Minute;
        Ecrire(EditPose, astro::Champ(minutes, 4, minutes < CinqMinutes ? 2 : 0));
    }
}
