/*
 * Converts between a calendar date with its time, an astronomical date and a Julian day, starting
 * from the field last used. ChampSaisieJulCal holds that field's number: pressing a selector,
 * typing in an edit or clicking it sets the number and shows the stale label. BtnCalculClick picks
 * the conversion from it and hides the label on success. Two flags guard the flow:
 * PremierCalculJulCal stops the calculation run during construction from moving the focus, and
 * ecritureResultat_ stops written results from passing for a choice by the user.
 */
#include "windows/FormJulCal.h"

#include "platform/Ansi.h"
#include "platform/Horloge.h"

#include <QGridLayout>

// 0 until FormCreate chooses the date. It is shared by all instances and kept after a window is
// destroyed.
std::uint8_t ChampSaisieJulCal = 0;
// True from FormCreate until a calculation succeeds; a refused one leaves it set.
bool PremierCalculJulCal = false;

namespace {

// Field numbers, also the values of ChampSaisieJulCal.
enum Champ : std::uint8_t { DC = 1, Heure = 2, DA = 3, DJ = 4 };

} // namespace

TFormJulCal::TFormJulCal(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Conversion Dates  /  Julienne > < Calendaire"))
{
    CreerControles();
    Disposer();
    // Each field is an input or a result depending on the conversion, so the same four are given
    // in both lists.
    DeclarerChamps({EditDC, EditHeure, EditDA, EditDJ},
                   {EditDC, EditHeure, EditDA, EditDJ});
    DeclarerBoutonCalcul(BtnCalcul);
    platform::NommerPourLecteur({
        {EditDC, QStringLiteral("Date calendaire (JJ-MM-AAAA)")},
        {EditHeure, QStringLiteral("Heure TU (HH:MM)")},
        {EditDA, QStringLiteral("Date astronomique (AAAA-MM-JJ.JJJJ)")},
        {EditDJ, QStringLiteral("Date julienne")},
    });
    // Comes last because it writes into the edits and runs a full calculation, which needs the
    // controls and the declarations above.
    FormCreate();
}

void TFormJulCal::CreerControles()
{
    RBtDC = new platform::RadioButton(this, "RBtDC", QStringLiteral("Date Cal. (JJ-MM-AAAA) * :"));
    namespace calcul = calculs::calendrier;
    // The model texts are only starting values: FormCreate replaces the date and the time, and its
    // calculation fills the other two fields.
    EditDC = new platform::Edit(this, "EditDC", platform::DepuisAnsi(calcul::Modele[calcul::Date]));
    Label1 = new platform::Label(this, "Label1", QStringLiteral("(*)"));
    Label2 = new platform::Label(this, "Label2", QStringLiteral("(*) ( Année< si avant JC)"));
    RBtHeure = new platform::RadioButton(this, "RBtHeure", QStringLiteral("+ Heure TU (HH:MM) :"));
    EditHeure = new platform::Edit(this, "EditHeure", platform::DepuisAnsi(calcul::Modele[calcul::Heure]));
    Panel1 = new platform::Panel(this, "Panel1");
    RBtDA = new platform::RadioButton(this, "RBtDA", QStringLiteral("Date Astro (+/- AAAA-MM-JJ.JJJJ) :"));
    EditDA = new platform::Edit(this, "EditDA", platform::DepuisAnsi(calcul::Modele[calcul::DateAstro]));
    RBtDJ = new platform::RadioButton(this, "RBtDJ", QStringLiteral("Date Julienne (#######.####) :"));
    EditDJ = new platform::Edit(this, "EditDJ", platform::DepuisAnsi(calcul::Modele[calcul::JourJulien]));
    Panel2 = new platform::Panel(this, "Panel2");
    BtnCalcul = new platform::Button(this, "BtnCalcul", QStringLiteral("Calcul"), false);
    Label3 = CreerLabelPerime("Label3", QStringLiteral("Calcul non effectué"), false);
    RBtDC->setChecked(true);

    RBtDC->OnMouseUp = [this] { RBtDCMouseUp(); };
    RBtHeure->OnMouseUp = [this] { RBtHeureMouseUp(); };
    RBtDA->OnMouseUp = [this] { RBtDAMouseUp(); };
    RBtDJ->OnMouseUp = [this] { RBtDJMouseUp(); };
    // Edits are connected for both change and click, so clicking a field without typing is enough
    // to make it the source.
    EditDC->OnChange = [this] { EditDCChange(); };
    EditHeure->OnChange = [this] { EditHeureChange(); };
    EditDA->OnChange = [this] { EditDAChange(); };
    EditDJ->OnChange = [this] { EditDJChange(); };
    EditDC->OnClick = [this] { EditDCClick(); };
    EditHeure->OnClick = [this] { EditHeureClick(); };
    EditDA->OnClick = [this] { EditDAClick(); };
    EditDJ->OnClick = [this] { EditDJClick(); };
    BtnCalcul->OnClick = [this] { BtnCalculClick(); };
}

void TFormJulCal::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(RBtDC, 0, 0);
    grille->addWidget(EditDC, 0, 1);
    grille->addWidget(Label1, 0, 2);
    grille->addWidget(RBtHeure, 1, 0);
    grille->addWidget(EditHeure, 1, 1);
    grille->addWidget(Label2, 2, 0, 1, 3);
    grille->addWidget(Panel1, 3, 0, 1, 3);
    grille->addWidget(RBtDA, 4, 0);
    grille->addWidget(EditDA, 4, 1);
    grille->addWidget(RBtDJ, 5, 0);
    grille->addWidget(EditDJ, 5, 1);
    grille->addWidget(Panel2, 6, 0, 1, 3);
    grille->addWidget(BtnCalcul, 7, 0);
    grille->addWidget(Label3, 7, 1);
    for (platform::Panel* p : {Panel1, Panel2})
        p->setFixedHeight(3);
}

// The date separator of the program's date texts is always "-"
// (platform::DateDuJour), so there is nothing to set here.
void TFormJulCal::FormCreate()
{
    // Must be set before the calculation below, which would otherwise try to give the focus to a
    // window still under construction.
    PremierCalculJulCal = true;
    Ecrire(EditDC, platform::DateDuJour());
    EditDC->selectAll();
    Ecrire(EditHeure, platform::HeureDuJour());
    // Set after both writes, since filling the time can fire EditHeureChange and leave Heure as
    // the source.
    ChampSaisieJulCal = DC;
    // If this succeeds, CalculDateCalendaire moves the number from DC (1) to Heure (2).
    BtnCalculClick();
}

// Returns to the field last used, with its selector checked. The date and the time are one input,
// and both lead to the time field; with no field chosen, nothing moves.
void TFormJulCal::FormActivate()
{
    switch (ChampSaisieJulCal) {
    case DC:
    case Heure:
        RBtHeure->setChecked(true);
        FocusControl(EditHeure);
        break;
    case DA:
        RBtDA->setChecked(true);
        FocusControl(EditDA);
        break;
    case DJ:
        RBtDJ->setChecked(true);
        FocusControl(EditDJ);
        break;
    default:
        break;
    }
}

void TFormJulCal::BtnCalculClick()
{
    // The input the calculation starts from; the results it writes leave
    // the choice alone.
    const std::uint8_t entree = ChampSaisieJulCal;
    bool reussi = false;
    switch (entree) {
    // Date and time go through the same conversion; the number passed on only decides which of the
    // two gets the focus back.
    case DC:
    case Heure:
        reussi = CalculDateCalendaire(entree);
        break;
    case DA:
        reussi = CalculDateAstro();
        break;
    case DJ:
        reussi = CalculJourJulien();
        break;
    default:
        // With no source chosen, the label and the first-calculation flag stay as they are.
        return;
    }
    // After a refusal the label stays as it was, so results already marked stale remain so.
    if (!reussi)
        return;
    Label3->hide();
    PremierCalculJulCal = false;
}

// The conversion from the input field into the others.
bool TFormJulCal::Convertir(calculs::calendrier::Source source)
{
    // The four texts go in the order of the field numbers, and source says which of them the
    // conversion starts from.
    return Montrer(calculs::calendrier::Calculer(
                       source, {TexteDe(EditDC), TexteDe(EditHeure), TexteDe(EditDA), TexteDe(EditDJ)}));
}

bool TFormJulCal::CalculDateCalendaire(std::uint8_t entree)
{
    if (!Convertir(calculs::calendrier::Source::Date))
        return false;
    // The focus and the selector return to the field used, except in the first calculation, made
    // before the window is shown.
    if (!PremierCalculJulCal) {
        if (entree == DC) {
            FocusControl(EditDC);
            RBtDC->setChecked(true);
        } else {
            FocusControl(EditHeure);
            RBtHeure->setChecked(true);
        }
    }
    // The pair always ends on the time. After typing a date, the first Calcul puts the focus back
    // on EditDC but stores 2; pressing Calcul again without a change converts the same pair and
    // goes to EditHeure.
    ChampSaisieJulCal = Heure;
    return true;
}

bool TFormJulCal::CalculDateAstro()
{
    if (!Convertir(calculs::calendrier::Source::DateAstro))
        return false;
    ChampSaisieJulCal = DA;
    // The selector is checked even in the first calculation; only the focus has to wait.
    RBtDA->setChecked(true);
    if (!PremierCalculJulCal)
        FocusControl(EditDA);
    return true;
}

bool TFormJulCal::CalculJourJulien()
{
    if (!Convertir(calculs::calendrier::Source::JourJulien))
        return false;
    // ChampSaisieJulCal needs no assignment: this method is called only when it is DJ, and result
    // writes do not change it.
    RBtDJ->setChecked(true);
    if (!PremierCalculJulCal)
        FocusControl(EditDJ);
    return true;
}

void TFormJulCal::EcrireResultat(QWidget* sortie, const std::string& texte)
{
    // Writing a result fires the edit's OnChange. Without the flag, converting from a Julian day
    // would write EditDC, whose handler would make DC the source and show the stale label.
    ecritureResultat_ = true;
    FenetreCalcul::EcrireResultat(sortie, texte);
    ecritureResultat_ = false;
}

void TFormJulCal::ChoisirParBouton(int champ)
{
    // In the order of the field numbers: DJ is 4, so EditDJ is at index 3. The callers pass only
    // values of Champ, which keeps the index in range.
    platform::Edit* const champs[] = {EditDC, EditHeure, EditDA, EditDJ};
    ChampSaisieJulCal = static_cast<std::uint8_t>(champ);
    FocusControl(champs[champ - 1]);
    // Shown even when the field was already the source, since a press alone counts as a new
    // choice.
    Label3->show();
}

void TFormJulCal::ChoisirParEdit(int champ)
{
    // The change comes from EcrireResultat, so the source, the selectors and the label must stay
    // as they are.
    if (ecritureResultat_)
        return;
    platform::RadioButton* const selecteurs[] = {RBtDC, RBtHeure, RBtDA, RBtDJ};
    ChampSaisieJulCal = static_cast<std::uint8_t>(champ);
    // The focus is left alone, as the user is already working in this edit.
    selecteurs[champ - 1]->setChecked(true);
    Label3->show();
}

void TFormJulCal::RBtDCMouseUp() { ChoisirParBouton(DC); }
void TFormJulCal::RBtHeureMouseUp() { ChoisirParBouton(Heure); }
void TFormJulCal::RBtDAMouseUp() { ChoisirParBouton(DA); }
void TFormJulCal::RBtDJMouseUp() { ChoisirParBouton(DJ); }

void TFormJulCal::EditDCChange() { ChoisirParEdit(DC); }
void TFormJulCal::EditHeureChange() { ChoisirParEdit(Heure); }
void TFormJulCal::EditDAChange() { ChoisirParEdit(DA); }
void TFormJulCal::EditDJChange() { ChoisirParEdit(DJ); }

// A click has the same effect as typing, so the results are marked stale even though no text has
// changed.
void TFormJulCal::EditDCClick() { ChoisirParEdit(DC); }
void TFormJulCal::EditHeureClick() { ChoisirParEdit(Heure); }
void TFormJulCal::EditDAClick() { ChoisirParEdit(DA); }
void TFormJulCal::EditDJClick() { ChoisirParEdit(DJ); }
