/*
 * Lets one of eight fields be the input of an interval calculation and fills the other fields from
 * it. ChampSaisieIntervalle holds the choice as 1 to 8, and selecteurs_, champs_ and the handler
 * tables of Relier keep the same order, so the choice minus one finds the radio button, the edit
 * and the calculation's mode. Clicking a selector or a field changes the choice; BtnCalculClick
 * then passes the eight texts to the calculation, and Montrer writes the results back. Editing
 * raises the stale-result label, which an accepted calculation takes down.
 */
#include "windows/Form1.h"

#include "calculations/CalculIntervalle.h"
#include "platform/Horloge.h"
#include "state/TableFenetres.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QStyle>

#include <iterator>

// Kept outside the class, so the value is shared by every TForm1; FormCreate sets it back to Date1
// for each new window. It must stay within 1 to 8, because it indexes champs_ after subtracting
// one.
std::uint8_t ChampSaisieIntervalle = 1;

namespace {

// Modes, the values of ChampSaisieIntervalle.
enum Mode { Date1 = 1, Heure1, Date2, Heure2, Jours, Heures, Minutes, Secondes };

} // namespace

// The order of the steps matters. The controls must exist before the arrays copy their pointers,
// and Relier needs the arrays filled. The room for the totals is reserved at the end, while they
// still hold their sample texts, since no calculation has run yet.
TForm1::TForm1(const DescriptionFenetre& fenetre) : FenetreCalcul(fenetre, "Intervalle de temps entre deux dates")
{
    CreerControles();
    // Both arrays follow the order of Mode: entry 0 is Date1 and entry 7 is Secondes. Moving an
    // entry in one of them means moving it in the other, in Relier's tables and in the lists given
    // to DeclarerChamps.
    selecteurs_ = {RBtnDate1, RBtnHeure1, RBtnDate2, RBtnHeure2, RbtnJour1, RBtnHe3, RBtnMi3, RBtnSec3};
    champs_ = {EditDate1, EditHeure1, EditDate2, EditHeure2, EditJour1, EditHe3, EditMi3, EditSec3};
    Disposer();
    // The eight input fields open both lists, as a calculation writes its results into them too;
    // being inputs, they stay editable. The eight further results, from EditAn2 to EditJour3, are
    // no inputs and become read only.
    DeclarerChamps({EditDate1, EditHeure1, EditDate2, EditHeure2, EditJour1, EditHe3, EditMi3, EditSec3},
                   {EditDate1, EditHeure1, EditDate2, EditHeure2, EditJour1, EditHe3, EditMi3, EditSec3, EditAn2, EditMois2, EditJour2, EditHe2, EditMi2, EditAn3, EditMois3, EditJour3});
    DeclarerBoutonCalcul(BtnCalcul);
    // Most selectors and fields have no caption that says which moment or unit they belong to, so
    // their spoken names spell it out.
    platform::NommerPourLecteur({
        {RBtnDate1, QStringLiteral("Date 1, date (JJ-MM-AAAA)")},
        {RBtnHeure1, QStringLiteral("Date 1, heure (HH:MM)")},
        {RBtnDate2, QStringLiteral("Date 2, date (JJ-MM-AAAA)")},
        {RBtnHeure2, QStringLiteral("Date 2, heure (HH:MM)")},
        {EditDate1, QStringLiteral("Date 1, date (JJ-MM-AAAA)")},
        {EditHeure1, QStringLiteral("Date 1, heure (HH:MM)")},
        {HOrdiBtn, QStringLiteral("Date et heure de l'ordinateur")},
        {EditJour1, QStringLiteral("Intervalle en jours")},
        {EditAn2, QStringLiteral("Intervalle, soit ans")},
        {EditMois2, QStringLiteral("Intervalle, soit mois")},
        {EditJour2, QStringLiteral("Intervalle, soit jours")},
        {EditHe2, QStringLiteral("Intervalle, soit heures")},
        {EditMi2, QStringLiteral("Intervalle, soit minutes")},
        {EditAn3, QStringLiteral("Intervalle en ans")},
        {EditMois3, QStringLiteral("Intervalle en mois")},
        {EditJour3, QStringLiteral("Intervalle total en jours")},
        {RBtnHe3, QStringLiteral("Donner l'intervalle en heures")},
        {RBtnMi3, QStringLiteral("Donner l'intervalle en minutes")},
        {RBtnSec3, QStringLiteral("Donner l'intervalle en secondes")},
        {EditHe3, QStringLiteral("Intervalle en heures")},
        {EditMi3, QStringLiteral("Intervalle en minutes")},
        {EditSec3, QStringLiteral("Intervalle en secondes")},
        {EditDate2, QStringLiteral("Date 2, date (JJ-MM-AAAA)")},
        {EditHeure2, QStringLiteral("Date 2, heure (HH:MM)")},
    });
    Relier();
    FormCreate();
    // The totals are right-justified in fixed widths: room for the first
    // ones is room for every later one (the widest is a mark of 19 characters).
    // EditJour1 starts empty; its column is as wide as the totals below it.
    for (platform::Edit* total : {EditAn3, EditMois3, EditJour3, EditHe3, EditMi3, EditSec3})
        total->ReserverPlace(total->text());
}

// Creates the controls and gives them their starting texts; places, tab order and handlers come
// later, in Disposer and Relier.
void TForm1::CreerControles()
{
    // Number fields in a fixed-pitch font, so that right-aligned texts line up.
    const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // tabStop is true for the four interval fields that can be an input and false for those that
    // only show a result. Capturing fixe by reference is sound because the lambda does not outlive
    // this method.
    auto nombre = [this, &fixe](const char* nom, const char* texte, bool tabStop) {
        auto* e = new platform::Edit(this, nom, texte);
        platform::Nommer(e, nom, tabStop);
        e->setFont(fixe);
        return e;
    };
    auto libelle = [this](const char* nom, const char* texte) { return new platform::Label(this, nom, texte); };
    Label2 = libelle("Label2", "Date 1");
    RBtnDate1 = new platform::RadioButton(this, "RBtnDate1", "Date (JJ-MM-AAAA) :");
    EditDate1 = new platform::Edit(this, "EditDate1", "21-10-1996");
    RBtnHeure1 = new platform::RadioButton(this, "RBtnHeure1", "Heure (HH:MM)  :");
    EditHeure1 = new platform::Edit(this, "EditHeure1", "12:00");
    HOrdiBtn = new platform::Button(this, "HOrdiBtn", "", false);
    HOrdiBtn->Image(QStyle::SP_ComputerIcon);
    Button1 = new platform::Button(this, "Button1", "Aide/Conseil");
    Label4 = libelle("Label4", "Intervalle");
    RbtnJour1 = new platform::RadioButton(this, "RbtnJour1", "Jours");
    EditJour1 = nombre("EditJour1", "", true);
    Label11 = libelle("Label11", "soit");
    Label16 = libelle("Label16", "soit");
    EditAn2 = nombre("EditAn2", "-99999", false);
    EditMois2 = nombre("EditMois2", "12", false);
    EditJour2 = nombre("EditJour2", "31", false);
    EditHe2 = nombre("EditHe2", "23", false);
    EditMi2 = nombre("EditMi2", "59", false);
    Label24 = libelle("Label24", "Ans");
    Label25 = libelle("Label25", "Mois");
    Label26 = libelle("Label26", "Jours");
    Label27 = libelle("Label27", "Heures");
    Label28 = libelle("Label28", "Min.");
    Label5 = libelle("Label5", "+");
    Label6 = libelle("Label6", "+");
    Label7 = libelle("Label7", "+");
    Label8 = libelle("Label8", "+");
    // The starting texts of the totals are width samples, not values: the constructor measures
    // them to reserve room, so shortening one narrows its field. The first calculation replaces
    // them.
    EditAn3 = nombre("EditAn3", "-99 999.9999", false);
    EditMois3 = nombre("EditMois3", "999 999.9999", false);
    EditJour3 = nombre("EditJour3", "99 999 999.9999", false);
    Label13 = libelle("Label13", "Ans");
    Label14 = libelle("Label14", "Mois");
    Label19 = libelle("Label19", "Jours");
    Label12 = libelle("Label12", " = ");
    Label15 = libelle("Label15", " = ");
    RBtnHe3 = new platform::RadioButton(this, "RBtnHe3", "");
    RBtnMi3 = new platform::RadioButton(this, "RBtnMi3", "");
    RBtnSec3 = new platform::RadioButton(this, "RBtnSec3", "");
    EditHe3 = nombre("EditHe3", "999 999999.9999", true);
    EditMi3 = nombre("EditMi3", "9 999 999999.9999", true);
    EditSec3 = nombre("EditSec3", "999 999 999 999.9999", true);
    Label17 = libelle("Label17", "  =  Egal   ");
    Label20 = libelle("Label20", "  =  Egal   ");
    Label22 = libelle("Label22", "  =  Egal   ");
    Label18 = libelle("Label18", "Heures");
    Label21 = libelle("Label21", "Minutes");
    Label23 = libelle("Label23", "Secondes");
    Label3 = libelle("Label3", "Date 2");
    RBtnDate2 = new platform::RadioButton(this, "RBtnDate2", "Date (JJ-MM-AAAA) :");
    EditDate2 = new platform::Edit(this, "EditDate2", "01-01-2000");
    RBtnHeure2 = new platform::RadioButton(this, "RBtnHeure2", "Heure (HH:MM)  :");
    EditHeure2 = new platform::Edit(this, "EditHeure2", "00:00");
    BtnCalcul = new platform::Button(this, "BtnCalcul", "Calcul", false);
    // Made through the base class so that CopierResultats also knows whether this label is
    // showing.
    Label1 = CreerLabelPerime("Label1", "Calcul non effecttué", false);
    // The panels hold nothing; Disposer flattens them into separating lines between the blocks.
    Panel1 = new platform::Panel(this, "Panel1");
    Panel2 = new platform::Panel(this, "Panel2");
    Panel3 = new platform::Panel(this, "Panel3");
    Panel4 = new platform::Panel(this, "Panel4");
    // Agrees with the Date1 that FormCreate puts in ChampSaisieIntervalle; the selector shown and
    // the choice used must start out equal.
    RBtnDate1->setChecked(true);
}

// Places the controls on one grid: Date 1, the interval, Date 2, then the calculation button, with
// a separator after each block.
void TForm1::Disposer()
{
    auto* g = new QGridLayout(this);
    auto ligne = [g](int r, std::initializer_list<QWidget*> ws) {
        int c = 0;
        for (QWidget* w : ws) {
            // A null entry still advances the column and so leaves a gap. In row 0, two of them
            // after Label2 put HOrdiBtn in column 3 and Button1 in column 4.
            if (w)
                g->addWidget(w, r, c);
            ++c;
        }
    };
    ligne(0, {Label2, nullptr, nullptr, HOrdiBtn, Button1});
    ligne(1, {RBtnDate1, EditDate1});
    ligne(2, {RBtnHeure1, EditHeure1});
    // Ten columns are enough for the separator to pass under the widest rows, 5 and 7, which hold
    // nine controls each.
    g->addWidget(Panel1, 3, 0, 1, 10);
    ligne(4, {Label4, RbtnJour1, EditJour1});
    ligne(5, {Label11, EditAn2, Label24, Label5, EditMois2, Label25, Label6, EditJour2, Label26});
    ligne(6, {nullptr, Label7, EditHe2, Label27, Label8, EditMi2, Label28});
    ligne(7, {Label16, EditAn3, Label13, Label12, EditMois3, Label14, Label15, EditJour3, Label19});
    ligne(8, {Label17, RBtnHe3, EditHe3, Label18});
    ligne(9, {Label20, RBtnMi3, EditMi3, Label21});
    ligne(10, {Label22, RBtnSec3, EditSec3, Label23});
    g->addWidget(Panel2, 11, 0, 1, 10);
    ligne(12, {Label3});
    ligne(13, {RBtnDate2, EditDate2});
    ligne(14, {RBtnHeure2, EditHeure2});
    g->addWidget(Panel3, 15, 0, 1, 10);
    ligne(16, {BtnCalcul, Label1});
    g->addWidget(Panel4, 17, 0, 1, 10);
    for (platform::Panel* p : {Panel1, Panel2, Panel3, Panel4})
        p->setFixedHeight(3);
    // Row by row, each selector before its field, the advice button last.
    QWidget* ordre[] = {RBtnDate1, EditDate1, RBtnHeure1, EditHeure1, RbtnJour1, EditJour1, RBtnHe3, EditHe3,
                        RBtnMi3, EditMi3, RBtnSec3, EditSec3, RBtnDate2, EditDate2, RBtnHeure2, EditHeure2, Button1};
    // Each call links one neighbour to the next, so the 17 controls take 16 calls, starting from
    // index 1.
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

// Connects the controls to the methods. The selectors and fields go through two tables of method
// pointers, paired by position with selecteurs_ and champs_.
void TForm1::Relier()
{
    using Handler = void (TForm1::*)();
    const Handler mouseUp[] = {&TForm1::RBtnDate1MouseUp, &TForm1::RBtnHeure1MouseUp,
                               &TForm1::RBtnDate2MouseUp, &TForm1::RBtnHeure2MouseUp,
                               &TForm1::RbtnJour1MouseUp, &TForm1::RBtnHe3MouseUp,
                               &TForm1::RBtnMi3MouseUp,   &TForm1::RBtnSec3MouseUp};
    const Handler click[] = {&TForm1::EditDate1Click, &TForm1::EditHeure1Click, &TForm1::EditDate2Click,
                             &TForm1::EditHeure2Click, &TForm1::EditJour1Click, &TForm1::EditHe3Click,
                             &TForm1::EditMi3Click,    &TForm1::EditSec3Click};
    for (int i = 0; i < 8; ++i) {
        // Copied into locals that the lambdas capture by value, because the tables are gone once
        // this method returns.
        const Handler up = mouseUp[i];
        const Handler clic = click[i];
        selecteurs_[i]->OnMouseUp = [this, up] { (this->*up)(); };
        champs_[i]->OnClick = [this, clic] { (this->*clic)(); };
    }
    // The totals in hours, minutes and seconds have no change handler.
    for (platform::Edit* e : {EditDate1, EditHeure1, EditJour1, EditDate2, EditHeure2})
        e->OnChange = [this] { EditChange(); };
    // The button has no mouse-up of its own: its click is the release.
    HOrdiBtn->OnClick = [this] { HOrdiBtnMouseUp(); };
    Button1->OnClick = [this] { Button1Click(); };
    BtnCalcul->OnClick = [this] { BtnCalculClick(); };
}

// Replaces the sample texts of Date 1 with the computer's date and time; Date 2 keeps its starting
// 01-01-2000 00:00. The constructor calls this after Relier, so the handlers are already in place.
void TForm1::FormCreate()
{
    Ecrire(EditDate1, platform::DateDuJour());
    Ecrire(EditHeure1, platform::HeureDuJour());
    ChampSaisieIntervalle = Date1;
}

// Runs at each activation, not only the first, so the results are recalculated whenever the window
// is activated again.
void TForm1::FormActivate()
{
    // Set before anything else so that the advice window opens on this window's topic;
    // MontrerConseil passes none itself.
    SujetConseil = std::uint8_t(Numero());
    // A fallback place for the focus: an accepted calculation moves it on to the field of the
    // current choice, and a refusal may move it to the refused field.
    FocusControl(EditDate1);
    BtnCalculClick();
}

// Calculates from the current choice. All eight texts are sent whatever the mode, in the order of
// champs_, and the mode tells the calculation which of them to start from.
void TForm1::BtnCalculClick()
{
    calculs::TTextes textes;
    for (platform::Edit* champ : champs_)
        textes.push_back(TexteDe(champ));
    // The choice counts from 1 and the calculation's modes from 0: Heures is 6 here and becomes
    // mode 5, which is also its index in champs_.
    const auto mode = calculs::intervalle::Mode(ChampSaisieIntervalle - 1);
    // After a refusal Montrer has already placed the focus or selection on the field concerned, so
    // leaving here preserves it; the stale-result label is not hidden.
    if (!Montrer(calculs::intervalle::Calculer(mode, textes)))
        return;
    FocusControl(champs_[ChampSaisieIntervalle - 1]);
    // Hidden after Montrer and not before, because Montrer writes into fields whose change handler
    // shows this label.
    Label1->hide();
}

// Fills Date 1 from the computer's clock and makes its time the current input. It does not
// calculate; the results wait for the next click on the calculation button.
void TForm1::HOrdiBtnMouseUp()
{
    Ecrire(EditDate1, platform::DateDuJour());
    Ecrire(EditHeure1, platform::HeureDuJour());
    ChampSaisieIntervalle = Heure1;
    // Checking the button from the program is no mouse release, so the choice and the focus are
    // set by hand around it.
    RBtnHeure1->setChecked(true);
    FocusControl(EditHeure1);
}

void TForm1::Button1Click()
{
    MontrerConseil();
}

// mode is a Mode value from 1 to 8. The selector was checked by the click itself, so only the
// choice and the focus are left to set; the stale-result label is not touched.
void TForm1::ChoisirParBouton(int mode)
{
    ChampSaisieIntervalle = static_cast<std::uint8_t>(mode);
    FocusControl(champs_[mode - 1]);
}

// The mirror of ChoisirParBouton: the click was on the field, so the selector has to be checked
// here. The label is shown at once, before any typing, as the choice may now differ from the one
// the results came from.
void TForm1::ChoisirParEdit(int mode)
{
    ChampSaisieIntervalle = static_cast<std::uint8_t>(mode);
    selecteurs_[mode - 1]->setChecked(true);
    Label1->show();
}

// One method per selector, since Relier's tables hold methods without parameters; each adds only
// its own Mode value.
void TForm1::RBtnDate1MouseUp() { ChoisirParBouton(Date1); }
void TForm1::RBtnHeure1MouseUp() { ChoisirParBouton(Heure1); }
void TForm1::RBtnDate2MouseUp() { ChoisirParBouton(Date2); }
void TForm1::RBtnHeure2MouseUp() { ChoisirParBouton(Heure2); }
void TForm1::RbtnJour1MouseUp() { ChoisirParBouton(Jours); }
void TForm1::RBtnHe3MouseUp() { ChoisirParBouton(Heures); }
void TForm1::RBtnMi3MouseUp() { ChoisirParBouton(Minutes); }
void TForm1::RBtnSec3MouseUp() { ChoisirParBouton(Secondes); }

// The same scheme for the fields: the Mode value given here must match the field's place in
// champs_, or clicking it would check another field's selector.
void TForm1::EditDate1Click() { ChoisirParEdit(Date1); }
void TForm1::EditHeure1Click() { ChoisirParEdit(Heure1); }
void TForm1::EditDate2Click() { ChoisirParEdit(Date2); }
void TForm1::EditHeure2Click() { ChoisirParEdit(Heure2); }
void TForm1::EditJour1Click() { ChoisirParEdit(Jours); }
void TForm1::EditHe3Click() { ChoisirParEdit(Heures); }
void TForm1::EditMi3Click() { ChoisirParEdit(Minutes); }
void TForm1::EditSec3Click() { ChoisirParEdit(Secondes); }

// Leaves ChampSaisieIntervalle as it is: typing alone does not change which field is the input,
// only a click on a field, a selector or the computer's clock button does.
void TForm1::EditChange()
{
    Label1->show();
}
