/*
 * Converts a distance typed in one of seven units into the others, each unit having a selector and
 * an edit that serves as input or as result. ChampSaisieDis holds the number of the input field,
 * from 1 to 7, while the control arrays and the calculation's units count from 0, hence the "- 1"
 * at each crossing. Pressing a selector moves the focus to its edit, and entering an edit checks
 * its selector, so the two stay in step. Changes only show the stale label; CalculBtnClick
 * converts, and hides it when the input is accepted.
 */
#include "windows/FormDis.h"

#include "calculations/Distances.h"
#include "platform/Ansi.h"

#include <QGridLayout>

// Kept outside the window, so it outlives any one instance. At 0 no field is chosen and
// CalculBtnClick converts nothing.
std::uint8_t ChampSaisieDis = 0;

namespace {

// Field numbers, also the values of ChampSaisieDis.
enum NumeroChamp { AL = 1, JL, HL, ML, SL, UA, Mkm };
// Must match the enumerators above and the size of both arrays in the class.
constexpr int NombreChamps = 7;

} // namespace

TFormDis::TFormDis(const DescriptionFenetre& fenetre) : FenetreCalcul(fenetre, "Distances en Astronomie")
{
    RBtnAL = new platform::RadioButton(this, "RBtnAL", "Années-Lumière (AL):");
    EditAL = new platform::Edit(this, "EditAL", "1");
    RBtnJL = new platform::RadioButton(this, "RBtnJL", "Jours L. :");
    EditJL = new platform::Edit(this, "EditJL");
    RbtnHL = new platform::RadioButton(this, "RbtnHL", "Heures L. :");
    EditHL = new platform::Edit(this, "EditHL");
    RBtnML = new platform::RadioButton(this, "RBtnML", "Minutes L. :");
    EditML = new platform::Edit(this, "EditML");
    RBtnSL = new platform::RadioButton(this, "RBtnSL", "Secondes L. :");
    EditSL = new platform::Edit(this, "EditSL");
    RBtnUA = new platform::RadioButton(this, "RBtnUA", "Unités Astronomiques (UA) :");
    EditUA = new platform::Edit(this, "EditUA");
    RBtnMkm = new platform::RadioButton(this, "RBtnMkm", "Millions de kms (Mkm) :");
    EditMkm = new platform::Edit(this, "EditMkm");
    CalculBtn = new platform::Button(this, "CalculBtn", "Calcul", false);
    Label5 = CreerLabelPerime("Label5", "Calcul non effectué", false);
    Label6 = new platform::Label(this, "Label6", "  >>>>>>>> = > 9 999     /      <<<<<<<< = < 0.001");
    Label1 = new platform::Label(this, "Label1", "ou");
    Label2 = new platform::Label(this, "Label2", "ou");
    Label3 = new platform::Label(this, "Label3", "ou");
    Label4 = new platform::Label(this, "Label4", "ou");
    Panel1 = new platform::Panel(this, "Panel1");
    Panel2 = new platform::Panel(this, "Panel2");
    Panel3 = new platform::Panel(this, "Panel3");
    RBtnAL->setChecked(true);
    // Both arrays follow the order of NumeroChamp, field n sitting at index n - 1: UA is 6, so
    // RBtnUA and EditUA are at index 5. Disposer and Relier read them, so they are filled first.
    selecteurs_ = {RBtnAL, RBtnJL, RbtnHL, RBtnML, RBtnSL, RBtnUA, RBtnMkm};
    champs_ = {EditAL, EditJL, EditHL, EditML, EditSL, EditUA, EditMkm};
    Disposer();
    // The same seven edits appear as inputs and as results, because the chosen unit decides which
    // role each one plays.
    DeclarerChamps({EditAL, EditJL, EditHL, EditML, EditSL, EditUA, EditMkm},
                   {EditAL, EditJL, EditHL, EditML, EditSL, EditUA, EditMkm});
    DeclarerBoutonCalcul(CalculBtn);
    platform::NommerPourLecteur({
        {EditAL, QStringLiteral("Années-lumière")},
        {EditJL, QStringLiteral("Jours-lumière")},
        {EditHL, QStringLiteral("Heures-lumière")},
        {EditML, QStringLiteral("Minutes-lumière")},
        {EditSL, QStringLiteral("Secondes-lumière")},
        {EditUA, QStringLiteral("Unités astronomiques")},
        {EditMkm, QStringLiteral("Millions de kilomètres")},
    });
    // Connected last, so that nothing done while building the window reaches the handlers.
    Relier();
}

void TFormDis::Disposer()
{
    auto* grille = new QGridLayout(this);
    platform::Label* ou[] = {Label1, Label2, Label3, Label4};
    // The five light-time units fill rows 0 to 4, with an "ou" beside the first four. The other
    // two units come below, each after a separator panel.
    for (int i = 0; i < 5; ++i) {
        grille->addWidget(selecteurs_[i], i, 0);
        grille->addWidget(champs_[i], i, 1);
        if (i < 4)
            grille->addWidget(ou[i], i, 2);
    }
    grille->addWidget(Panel1, 5, 0, 1, 3);
    grille->addWidget(RBtnUA, 6, 0);
    grille->addWidget(EditUA, 6, 1);
    grille->addWidget(Panel2, 7, 0, 1, 3);
    grille->addWidget(RBtnMkm, 8, 0);
    grille->addWidget(EditMkm, 8, 1);
    grille->addWidget(Panel3, 9, 0, 1, 3);
    grille->addWidget(CalculBtn, 10, 0);
    grille->addWidget(Label5, 10, 1);
    grille->addWidget(Label6, 11, 0, 1, 3);
    for (platform::Panel* p : {Panel1, Panel2, Panel3})
        p->setFixedHeight(3);
    // The edits share one grid column, so the widest of these three reservations gives the column
    // its least width.
    for (int c : {AL, UA, Mkm})
        champs_[c - 1]->ReserverPlace(
            platform::DepuisAnsi(calculs::distances::TexteLePlusLarge(calculs::distances::Unite(c - 1))));
}

void TFormDis::Relier()
{
    using Handler = void (TFormDis::*)();
    // Entry i of each table belongs to field i + 1, in the order of the control arrays. A new unit
    // needs its place in both tables and in both arrays.
    const Handler mouseUp[] = {&TFormDis::RBtnALMouseUp, &TFormDis::RBtnJLMouseUp,
                               &TFormDis::RbtnHLMouseUp, &TFormDis::RBtnMLMouseUp,
                               &TFormDis::RBtnSLMouseUp, &TFormDis::RBtnUAMouseUp,
                               &TFormDis::RBtnMkmMouseUp};
    const Handler enter[] = {&TFormDis::EditALEnter, &TFormDis::EditJLEnter, &TFormDis::EditHLEnter,
                             &TFormDis::EditMLEnter, &TFormDis::EditSLEnter, &TFormDis::EditUAEnter,
                             &TFormDis::EditMkmEnter};
    for (int i = 0; i < NombreChamps; ++i) {
        // Copied so that the lambdas capture the pointers by value; the tables are local and gone
        // when Relier returns.
        const Handler up = mouseUp[i];
        const Handler entre = enter[i];
        selecteurs_[i]->OnMouseUp = [this, up] { (this->*up)(); };
        selecteurs_[i]->OnClick = [this] { RBtnClick(); };
        champs_[i]->OnEnter = [this, entre] { (this->*entre)(); };
        champs_[i]->OnChange = [this] { EditChange(); };
    }
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
}

void TFormDis::FormActivate()
{
    // Every activation goes back to light-years, whatever field was chosen before. The number is
    // set here rather than left to EditALEnter, which need not run if the edit already has the
    // focus.
    ChampSaisieDis = AL;
    FocusControl(EditAL);
    CalculBtnClick();
}

void TFormDis::CalculBtnClick()
{
    // Outside 1 to 7 there is no source unit, and the conversion is skipped.
    if (ChampSaisieDis >= AL && ChampSaisieDis <= Mkm) {
        const int k = ChampSaisieDis;
        const auto source = calculs::distances::Unite(k - 1);
        calculs::TTextes textes;
        // All seven texts are passed in field order; source tells the calculation which one to
        // start from.
        for (platform::Edit* champ : champs_)
            textes.push_back(TexteDe(champ));
        // A refused input leaves before the label is hidden, so the results stay marked as stale.
        if (!Montrer(calculs::distances::Calculer(source, textes)))
            return;
        // The button may have taken the focus; it goes back to the input field, ready for another
        // value.
        FocusControl(champs_[k - 1]);
        selecteurs_[k - 1]->setChecked(true);
    }
    // Hidden last: writing a result into an edit can fire EditChange, which would show the label
    // again.
    Label5->hide();
}

void TFormDis::ChoisirParBouton(int champ)
{
    // Set before the focus moves. If that fires the edit's OnEnter, ChoisirParEdit stores the same
    // number again.
    ChampSaisieDis = static_cast<std::uint8_t>(champ);
    FocusControl(champs_[champ - 1]);
}

// Entering a field changes the input but does not itself mark the results stale. Tabbing into
// EditUA sets the number to 6, and the next Calcul converts from the value standing there.
void TFormDis::ChoisirParEdit(int champ)
{
    selecteurs_[champ - 1]->setChecked(true);
    ChampSaisieDis = static_cast<std::uint8_t>(champ);
}

void TFormDis::RBtnALMouseUp() { ChoisirParBouton(AL); }
void TFormDis::RBtnJLMouseUp() { ChoisirParBouton(JL); }
void TFormDis::RbtnHLMouseUp() { ChoisirParBouton(HL); }
void TFormDis::RBtnMLMouseUp() { ChoisirParBouton(ML); }
void TFormDis::RBtnSLMouseUp() { ChoisirParBouton(SL); }
void TFormDis::RBtnUAMouseUp() { ChoisirParBouton(UA); }
void TFormDis::RBtnMkmMouseUp() { ChoisirParBouton(Mkm); }

void TFormDis::EditALEnter() { ChoisirParEdit(AL); }
void TFormDis::EditJLEnter() { ChoisirParEdit(JL); }
void TFormDis::EditHLEnter() { ChoisirParEdit(HL); }
void TFormDis::EditMLEnter() { ChoisirParEdit(ML); }
void TFormDis::EditSLEnter() { ChoisirParEdit(SL); }
void TFormDis::EditUAEnter() { ChoisirParEdit(UA); }
void TFormDis::EditMkmEnter() { ChoisirParEdit(Mkm); }

// Only marks the results; the choice of the input is made by the mouse release handlers.
void TFormDis::RBtnClick()
{
    Label5->show();
}

// Runs for each of the seven edits, whether or not it is the current input.
void TFormDis::EditChange()
{
    Label5->show();
}
