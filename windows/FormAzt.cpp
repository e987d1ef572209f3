#include "windows/FormAzt.h"

#include "calculations/Coordonnees.h"
#include "calculations/Objets.h"
#include "platform/Actions.h"
#include "platform/Ansi.h"
#include "platform/Surface.h"
#include "sites/ChangeLieu.h"
#include "state/Parametres.h"
#include "state/TableFenetres.h"
#include "windows/ChoixObjet.h"
#include "windows/FormCourbe.h"

#include <QGridLayout>
#include <QShortcut>
#include <QStyle>

#include <cstdint>
#include <iterator>

namespace {

// The folder of a path, up to and including its last separator.
std::string DossierDe(const std::string& chemin)
{
    // Either separator counts, whichever comes last: "C:\ciel/astro.ini" gives "C:\ciel/". A bare
    // file name gives an empty string.
    const auto fin = chemin.find_last_of("/\\");
    return fin == std::string::npos ? std::string() : chemin.substr(0, fin + 1);
}

// The underline is set as well as the weight, so a call without the second argument also removes
// an underline already there.
void MettreEnGras(QWidget* w, bool souligne = false)
{
    QFont police = w->font();
    police.setBold(true);
    police.setUnderline(souligne);
    w->setFont(police);
}

// Output edits outside the Tab order; the first two in the colour of the
// buttons and a fixed-pitch font.
void EnSortie(QLineEdit* edit, bool faceBouton)
{
    // A click still gives the focus, for instance to select and copy a result.
    edit->setFocusPolicy(Qt::ClickFocus);
    if (!faceBouton)
        return;
    QPalette palette = edit->palette();
    // The button colour is copied once into this edit's own palette; a later change of the
    // application's colours does not reach it.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edit->setPalette(palette);
    edit->setFont(FenetreCalcul::PoliceFixe());
}

} // namespace

TFormAzt::TFormAzt(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Azimut et Hauteur d'un Astre / Lever - Passage - Coucher"))
{
    CreerControles();
    Disposer();
    // The first list is the inputs, the second the results. The last two result places are null
    // because no edit shows them: CalculBtnClick takes the rise, transit and set lines from the
    // result itself and draws them on Image1.
    DeclarerChamps({DateEdit, HeureEdit, AdhEdit, AdmEdit, DedEdit, DemEdit},
                   {JDEdit, TSEdit, AzEdit, HtEdit, nullptr, nullptr});
    DeclarerBoutonCalcul(CalculBtn);
    // Captions such as "h", "m" or "°" say little when read aloud, so each field gets a full name.
    // The controls must already exist here.
    platform::NommerPourLecteur({
        {DateEdit, QStringLiteral("Date (JJ-MM-AAAA)")},
        {HeureEdit, QStringLiteral("Heure TU (HH.MM)")},
        {SpeedButton1, QStringLiteral("Date et heure de l'ordinateur")},
        {ComboObjet, QStringLiteral("Astre, par son nom ou sa désignation")},
        {JDEdit, QStringLiteral("Date julienne")},
        {TSEdit, QStringLiteral("Temps sidéral")},
        {AdhEdit, QStringLiteral("Ascension droite, heures")},
        {AdmEdit, QStringLiteral("Ascension droite, minutes")},
        {DedEdit, QStringLiteral("Déclinaison, degrés")},
        {DemEdit, QStringLiteral("Déclinaison, minutes")},
        {AzEdit, QStringLiteral("Azimut")},
        {HtEdit, QStringLiteral("Hauteur")},
    });
    // Comes after the declarations because it may run a whole calculation, which reads the inputs
    // and fills the results declared above.
    FormCreate();
}

void TFormAzt::CreerControles()
{
    Label17 = new platform::Label(this, "Label17", QStringLiteral("Lieu :"));
    LieuLabel = new platform::Label(this, "LieuLabel", QStringLiteral("LieuLabel"));
    MettreEnGras(LieuLabel);
    LieuLabel->CouleurFond(Qt::white);
    // Room for a site name of 20 characters, the longest a site may have.
    LieuLabel->ReserverPlace({platform::TexteLePlusLarge(LieuLabel->font(), 20) + QStringLiteral(" / +00:00 / +000:00 / +12")});
    Label25 = new platform::Label(this, "Label25", QStringLiteral("Nom/Latitude/Longitude/Zône H"));
    LieuDefBtn = new platform::Button(this, "LieuDefBtn", QStringLiteral("Lieu Défaut"));
    LieuDefBtn->OnClick = [this] { LieuDefBtnClick(); };
    // A raised panel that answers clicks, and Space or Enter once Tab reaches it.
    Panel1 = new platform::LabelActif(this, "Panel1", QStringLiteral("Autre Lieu / Options diverses"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->OnClick = [this] { Panel1Click(); };
    Label1 = new platform::Label(this, "Label1", QStringLiteral("Label1"));
    // Small type because this label receives the folder of the settings file, which can be a long
    // path.
    QFont petite = Label1->font();
    petite.setPointSize(7);
    Label1->setFont(petite);

    CreerSaisies();
    CreerResultats();
}

void TFormAzt::CreerSaisies()
{
    DateEdit = new platform::Edit(this, "DateEdit", QStringLiteral("01-01-1998"));
    Label2 = CreerLibelle("Label2", QStringLiteral("Date :"), DateEdit);
    Label23 = new platform::Label(this, "Label23", QStringLiteral("J J - MM - AAAA"));
    HeureEdit = new platform::Edit(this, "HeureEdit", QStringLiteral("00:00"));
    Label3 = CreerLibelle("Label3", QStringLiteral("à"), HeureEdit);
    Label24 = new platform::Label(this, "Label24", QStringLiteral("H H.M M"));
    Label4 = new platform::Label(this, "Label4", QStringLiteral("TU"));
    SpeedButton1 = new platform::Button(this, "SpeedButton1", QString());
    SpeedButton1->Image(QStyle::SP_BrowserReload);
    // A picture button: clicking it leaves the focus in the field typed in,
    // and it is no Tab stop; the keyboard presses it with Ctrl+Maj+H from
    // anywhere in the window, as its tooltip and description say.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    auto* horloge = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), this);
    horloge->setContext(Qt::WidgetWithChildrenShortcut);
    connect(horloge, &QShortcut::activated, SpeedButton1, [this] { platform::ActiverBouton(SpeedButton1); });
    SpeedButton1->setToolTip(QStringLiteral("Date et heure de l'ordinateur (%1)")
                                 .arg(horloge->key().toString(QKeySequence::NativeText)));
    SpeedButton1->setAccessibleDescription(SpeedButton1->toolTip());

    Label10 = new platform::Label(this, "Label10", QStringLiteral("Date Julienne :"));
    JDEdit = new platform::Edit(this, "JDEdit", QStringLiteral("2450000.0000"));
    EnSortie(JDEdit, true);
    Label16 = new platform::Label(this, "Label16", QStringLiteral("T.Sidéral :"));
    TSEdit = new platform::Edit(this, "TSEdit", QStringLiteral("00:00"));
    EnSortie(TSEdit, true);

    Label14 = new platform::Label(this, "Label14", QStringLiteral("Astre :"));
    MettreEnGras(Label14, true);
    ComboObjet = new ChoixObjet(this, "ComboObjet");
    ComboObjet->OnChoix = [this](const astro::TObjet&) { RemplirAstre(); };
    // Tab goes from the time to the right ascension and from the star's
    // last field to "Courbe…", as it always went: the box is reached by
    // Alt+N, its caption's letter, or by a click.
    ComboObjet->setFocusPolicy(Qt::ClickFocus);
    LabelObjet = CreerLibelle("LabelObjet", QStringLiteral("&Nom :"), ComboObjet);
    LabelObjet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AdhEdit = new platform::Edit(this, "AdhEdit", QStringLiteral("06"));
    Label5 = CreerLibelle("Label5", QStringLiteral("Asc.droite :"), AdhEdit);
    Label6 = new platform::Label(this, "Label6", QStringLiteral("h"));
    AdmEdit = new platform::Edit(this, "AdmEdit", QStringLiteral("45.0"));
    Label7 = new platform::Label(this, "Label7", QStringLiteral("m"));
    Label19 = new platform::Label(this, "Label19", QStringLiteral("H  H"));
    Label20 = new platform::Label(this, "Label20", QStringLiteral("M M.M"));
    DedEdit = new platform::Edit(this, "DedEdit", QStringLiteral("-16"));
    Label8 = CreerLibelle("Label8", QStringLiteral("Déclin. :"), DedEdit);
    Label9 = new platform::Label(this, "Label9", QStringLiteral("°"));
    DemEdit = new platform::Edit(this, "DemEdit", QStringLiteral("43"));
    Label15 = new platform::Label(this, "Label15", QStringLiteral("'"));
    Label21 = new platform::Label(this, "Label21", QStringLiteral("+/-D D"));
    Label22 = new platform::Label(this, "Label22", QStringLiteral("M M"));

    for (platform::Edit* edit : {DateEdit, HeureEdit})
        edit->OnChange = [this] { EntreeChange(); };
    for (platform::Edit* edit : {AdhEdit, AdmEdit, DedEdit, DemEdit})
        edit->OnChange = [this] { AstreChange(); };
    for (platform::Edit* edit : {AdhEdit, AdmEdit, DedEdit, DemEdit})
        edit->OnClick = [this, edit] { EditClick(edit); };
}

void TFormAzt::CreerResultats()
{
    GroupBox1 = new platform::Panel(this, "GroupBox1");
    // Three pixels high, the empty panel serves as a line between the inputs and the results.
    GroupBox1->setFixedHeight(3);
    Label18 = CreerLabelPerime("Label18", QStringLiteral("Calcul non effectué"), true);
    Label18->setWordWrap(true);
    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"), false);
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    CourbeBtn = new platform::Button(this, "CourbeBtn", QStringLiteral("Courbe…"));
    CourbeBtn->OnClick = [this] { CourbeBtnClick(); };
    NotaBtn = new platform::Button(this, "NotaBtn", QStringLiteral("Nota"));
    NotaBtn->OnClick = [this] { NotaBtnClick(); };
    // The azimuth is counted as the calculation counts it, not from the north.
    const QString depuisLeSud = QStringLiteral("Azimut compté depuis le sud, vers l'ouest : 0° au sud, "
                                               "90° à l'ouest, 180° au nord, 270° à l'est "
                                               "(11° est à 191° du nord).");
    Label11 = new platform::Label(this, "Label11", QStringLiteral("Azimut : "));
    // To count from the north, add 180 and take off 360 when the sum reaches it: 270 gives 450,
    // then 90, the east.
    Label11->setToolTip(depuisLeSud);
    AzEdit = new platform::Edit(this, "AzEdit", QStringLiteral("000 °"));
    EnSortie(AzEdit, false);
    AzEdit->setToolTip(depuisLeSud);
    Label12 = new platform::Label(this, "Label12", QStringLiteral("Hauteur : "));
    HtEdit = new platform::Edit(this, "HtEdit", QStringLiteral("88 °"));
    EnSortie(HtEdit, false);
    Label13 = new platform::Label(this, "Label13", QStringLiteral("Lever_Passage au Méridien_ Coucher (HeureTU)"));
    MettreEnGras(Label13);
    // This size is repeated in FormCreate, which draws the frame; the two must change together,
    // and the text lines at heights 5 and 22 must fit inside.
    Image1 = new platform::Surface(this, "Image1");
    Image1->Dimensionner(300, 50);
    Image1->setAccessibleName(QStringLiteral("Lever, passage au méridien et coucher (heure TU)"));
}

void TFormAzt::Disposer()
{
    auto* grille = new QGridLayout(this);
    // Fills a row from column 0. A null pointer leaves its cell empty but still counts: in row 4,
    // {nullptr, Label23, nullptr, Label24} puts the format hints in columns 1 and 3, right under
    // the date and the time of row 3. Controls that span several columns are added separately.
    const auto ligne = [grille](int rang, std::initializer_list<QWidget*> controles) {
        int colonne = 0;
        for (QWidget* c : controles) {
            if (c)
                grille->addWidget(c, rang, colonne);
            ++colonne;
        }
    };
    // Columns 1 to 4 are left free here for LieuLabel, added next with a span of four.
    ligne(0, {Label17, nullptr, nullptr, nullptr, nullptr, LieuDefBtn});
    grille->addWidget(LieuLabel, 0, 1, 1, 4);
    grille->addWidget(Label25, 1, 1, 1, 4);
    grille->addWidget(Panel1, 1, 5);
    grille->addWidget(Label1, 2, 0, 1, 6);
    ligne(3, {Label2, DateEdit, Label3, HeureEdit, Label4, SpeedButton1});
    ligne(4, {nullptr, Label23, nullptr, Label24});
    ligne(5, {Label10, JDEdit, Label16, TSEdit});
    ligne(6, {Label14});
    grille->addWidget(LabelObjet, 6, 1);
    grille->addWidget(ComboObjet, 6, 2, 1, 4);
    ligne(7, {Label5, AdhEdit, Label6, AdmEdit, Label7});
    ligne(8, {nullptr, Label19, nullptr, Label20});
    ligne(9, {Label8, DedEdit, Label9, DemEdit, Label15});
    ligne(10, {nullptr, Label21, nullptr, Label22});
    grille->addWidget(GroupBox1, 11, 0, 1, 6);
    ligne(12, {CalculBtn, Label18, nullptr, CourbeBtn, nullptr, NotaBtn});
    ligne(13, {Label11, AzEdit, Label12, HtEdit});
    grille->addWidget(Label13, 14, 0, 1, 6);
    grille->addWidget(Image1, 15, 0, 1, 6);
    // The star's inputs first, as the window opens on the date; the site's
    // controls after them.
    QWidget* ordre[] = {DateEdit, HeureEdit, AdhEdit, AdmEdit, DedEdit, DemEdit, CourbeBtn, NotaBtn, LieuDefBtn, Panel1};
    // Qt links the order two by two, so ten controls take nine calls. To move a control in the Tab
    // order, move it in the array.
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

// The site line: name, latitude, longitude and zone texts.
void TFormAzt::AfficherLieu(const char* separateurZone)
{
    // The site texts are ANSI and are converted for Qt here. The caller supplies what precedes the
    // zone: " /" when the window is created, " / " after a visit to the site controls.
    LieuLabel->setText(platform::DepuisAnsi(LieuCourant.Nom + " / " + LieuCourant.LatTexte + " / "
                                            + LieuCourant.LonTexte + separateurZone + LieuCourant.ZoneTexte));
}

void TFormAzt::FormCreate()
{
    AfficherLieu(" /");
    Label1->setText(platform::DepuisAnsi(DossierDe(NomFichierIni)));
    // The frame is drawn only here. Later calculations write inside it and never clear the image,
    // so it stays.
    Image1->Rectangle(0, 0, 300, 50);
    // CalculBtnClick counts on a fixed-pitch font to cover the old text exactly; a proportional
    // one would leave traces of it.
    Image1->police.nom = QStringLiteral("Courier New");
    // Without a usable clock nothing is calculated at this point.
    if (HorlogeEnTU())
        CalculBtnClick();
}

void TFormAzt::FormActivate()
{
    // The advice window finds its note through this shared number, so each activation sets it
    // again, another window having perhaps set its own. The cast keeps eight bits: a number above
    // 255 would not survive it.
    SujetConseil = std::uint8_t(Numero());
    FocusControl(DateEdit);
    // Coming back to the window recalculates with the fields and the site as they then stand.
    CalculBtnClick();
}

// The computer's clock as a UT date and time in the two fields, whatever
// the computer's zone and the site's. A local date outside 1800 to 2199
// changes nothing, silently.
bool TFormAzt::HorlogeEnTU()
{
    // Both texts are received in local variables first, so a refused clock leaves the two fields
    // untouched rather than one of them changed.
    std::string date, heure;
    // The class name is needed: this method, which takes no arguments, hides the base one of the
    // same name.
    if (!FenetreCalcul::HorlogeEnTU(date, heure))
        return false;
    Ecrire(DateEdit, date);
    Ecrire(HeureEdit, heure);
    return true;
}

// An object must be chosen, since its pointer is followed without a test: the box calls this on a
// choice, and CalculBtnClick tests the pointer first.
bool TFormAzt::RemplirAstre()
{
    calculs::TTextes entrees = TextesEntrees();
    // Works on a copy of the inputs, so a refusal is shown while the fields keep their former
    // texts.
    if (const auto refus = calculs::objets::RemplirCoordonnees(*ComboObjet->Objet(), entrees, LieuCourant)) {
        calculs::TResultat refuse;
        refuse.Refuser(*refus);
        Montrer(refuse);
        return false;
    }
    // Writing the fields can set off AstreChange; its test of Remplissage() keeps the chosen
    // object from being forgotten.
    EcrireEntrees(entrees, calculs::objets::ChampsCoordonnees);
    return true;
}

bool TFormAzt::CalculBtnClick()
{
    namespace calcul = calculs::coordonnees;
    // An object moves with the date and time: its place is the one of the
    // instant in the fields.
    const astro::TObjet* objet = ComboObjet->Objet();
    // Must come before the inputs are read: TextesEntrees would otherwise return the object's
    // coordinates for an earlier instant.
    if (objet && !RemplirAstre())
        return false;
    const calculs::TTextes entrees = TextesEntrees();
    // A chosen object is calculated from the object itself; without one, the typed coordinates are
    // used as those of a star.
    const calculs::TResultat r = objet ? calculs::objets::CalculerCoordonnees(*objet, entrees, LieuCourant)
                                       : calcul::Calculer(entrees, LieuCourant);
    // After a refusal the drawn times, the notice and the curve's inputs stay as they were.
    if (!Montrer(r))
        return false;
    // Both lines always hold 35 characters of a fixed-pitch font: each
    // covers the previous one, so the picture is not cleared.
    Image1->TextOut(5, 22, platform::DepuisAnsi(r.Texte(calcul::Heures)));
    Image1->TextOut(5, 5, platform::DepuisAnsi(r.Texte(calcul::Libelles)));
    // Hidden only now, because filling the star's fields above can show it again through
    // EntreeChange.
    Label18->hide();
    // The curve receives only accepted inputs; Aucun tells it that the coordinates were typed
    // rather than taken from an object.
    courbe::Suivre(entrees, ComboObjet->NomObjet(), objet ? objet->Corps : astro::TCorps::Aucun);
    return true;
}

// The curve takes the inputs "Calcul" accepts: a refusal opens nothing.
void TFormAzt::CourbeBtnClick()
{
    // Calculating first also hands the present inputs to the curve, so it never opens on those of
    // an earlier calculation.
    if (CalculBtnClick())
        courbe::Montrer();
}

void TFormAzt::SpeedButton1Click()
{
    // A refused clock is ignored here: the fields stay as they are and the notice appears all the
    // same.
    HorlogeEnTU();
    Label18->show();
}

void TFormAzt::Panel1Click()
{
    // Only OK rewrites the site line, but the notice appears after a cancel too.
    if (ChangeLieu->ShowModal() == platform::mrOk)
        AfficherLieu(" / ");
    Label18->show();
}

void TFormAzt::LieuDefBtnClick()
{
    // The site is read first, since AfficherLieu writes whatever LieuCourant holds at that moment.
    LireLieu(LieuDefaut);
    AfficherLieu(" / ");
    Label18->show();
}

void TFormAzt::NotaBtnClick()
{
    MontrerConseil();
}

void TFormAzt::EditClick(QLineEdit* edit)
{
    // With the whole text selected, the next key typed replaces it.
    edit->selectAll();
}

void TFormAzt::EntreeChange()
{
    // A new date or time keeps the chosen object; its coordinates follow at the next calculation.
    Label18->show();
}

// Typed coordinates are no longer the object's: the box empties.
void TFormAzt::AstreChange()
{
    // Remplissage() tells the program's own writing from the user's typing; without this test,
    // filling in an object would empty the box that named it.
    if (!Remplissage())
        ComboObjet->Oublier();
    EntreeChange();
}
