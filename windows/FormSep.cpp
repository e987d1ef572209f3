/*
 * Calculates the angle between two stars whose coordinates are typed or filled in from an object
 * chosen by name. Four texts, right ascension then declination for each star, go to the separation
 * module, and Montrer's answer decides whether the stale mark, Label12, is hidden. The calculation
 * runs at each activation of the window and at each press of the button; an edit only shows the
 * mark and empties the box of the star concerned.
 */
#include "windows/FormSep.h"

#include "calculations/Objets.h"
#include "calculations/Separation.h"
#include "platform/MessageDlg.h"
#include "platform/Systeme.h"
#include "windows/ChoixObjet.h"

#include <QGridLayout>

// Creates the controls, then places and declares them, and sets the handlers last, once the fields
// already hold their starting texts.
TFormSep::TFormSep(const DescriptionFenetre& fenetre) : FenetreCalcul(fenetre, "Séparation de deux astres")
{
    namespace calcul = calculs::separation;
    // Each star's box before its fields, in the Tab order too.
    ComboObjet1 = new ChoixObjet(this, "ComboObjet1");
    // The starting texts come from the calculation module's own example, indexed by its field
    // constants, so they follow any change made there.
    EditAD1 = new platform::Edit(this, "EditAD1", calcul::Modele[calcul::AD1].c_str());
    EditDE1 = new platform::Edit(this, "EditDE1", calcul::Modele[calcul::DE1].c_str());
    ComboObjet2 = new ChoixObjet(this, "ComboObjet2");
    EditAD2 = new platform::Edit(this, "EditAD2", calcul::Modele[calcul::AD2].c_str());
    EditDE2 = new platform::Edit(this, "EditDE2", calcul::Modele[calcul::DE2].c_str());
    Label1 = new platform::Label(this, "Label1", "Astre 1");
    Label2 = CreerLibelle("Label2", "Asc.droite (HH:MM:SS.S) : ", EditAD1);
    Label3 = CreerLibelle("Label3", "Déclinaison (±DD:MM:SS) :", EditDE1);
    Label4 = new platform::Label(this, "Label4", "Astre 2");
    Label5 = CreerLibelle("Label5", "Asc.droite (HH:MM:SS.S) : ", EditAD2);
    Label6 = CreerLibelle("Label6", "Déclinaison (±DD:MM:SS) :", EditDE2);
    CalculBtn = new platform::Button(this, "CalculBtn", "Calcul");
    Label12 = CreerLabelPerime("Label12", "Calcul non effectué", true);
    Label7 = new platform::Label(this, "Label7", "Séparation ");
    EditSep = new platform::Edit(this, "EditSep");
    Label8 = new platform::Label(this, "Label8", "Degrés :");
    EditDeg = new platform::Edit(this, "EditDeg");
    Label9 = new platform::Label(this, "Label9", "Minutes :");
    EditMin = new platform::Edit(this, "EditMin");
    Label10 = new platform::Label(this, "Label10", "Secondes :");
    EditSec = new platform::Edit(this, "EditSec");
    Label11 = new platform::Label(this, "Label11", "ou");
    Label13 = new platform::Label(this, "Label13", "ou");
    Label14 = new platform::Label(this, "Label14", "ou");
    Label15 = new platform::Label(this, "Label15", "(>>>>> = > 9999)");
    Panel1 = new platform::Panel(this, "Panel1");
    Panel2 = new platform::Panel(this, "Panel2");
    Panel3 = new platform::Panel(this, "Panel3");
    Disposer();
    // Same order as the list CalculBtnClick passes to Calculer; change both together.
    DeclarerChamps({EditAD1, EditDE1, EditAD2, EditDE2},
                   {EditSep, EditDeg, EditMin, EditSec});
    DeclarerBoutonCalcul(CalculBtn);
    platform::NommerPourLecteur({
        {ComboObjet1, QStringLiteral("Astre 1, par son nom ou sa désignation")},
        {ComboObjet2, QStringLiteral("Astre 2, par son nom ou sa désignation")},
        {EditAD1, QStringLiteral("Astre 1, ascension droite (HH:MM:SS.S)")},
        {EditDE1, QStringLiteral("Astre 1, déclinaison (+/- DD:MM:SS)")},
        {EditAD2, QStringLiteral("Astre 2, ascension droite (HH:MM:SS.S)")},
        {EditDE2, QStringLiteral("Astre 2, déclinaison (+/- DD:MM:SS)")},
        {EditSep, QStringLiteral("Séparation")},
        {EditDeg, QStringLiteral("Séparation en degrés")},
        {EditMin, QStringLiteral("Séparation en minutes d'arc")},
        {EditSec, QStringLiteral("Séparation en secondes d'arc")},
    });
    // Each handler carries its star's number, so that typing in one star's fields leaves the other
    // star's object in its box.
    for (platform::Edit* e : {EditAD1, EditDE1})
        e->OnChange = [this] { AstreChange(1); };
    for (platform::Edit* e : {EditAD2, EditDE2})
        e->OnChange = [this] { AstreChange(2); };
    // The object handed over is ignored because RemplirAstre reads it again from the box.
    ComboObjet1->OnChoix = [this](const astro::TObjet&) { RemplirAstre(1); };
    ComboObjet2->OnChoix = [this](const astro::TObjet&) { RemplirAstre(2); };
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
}

void TFormSep::Disposer()
{
    // Star 1 takes rows 0 to 2, star 2 rows 4 to 6 and the results rows 9 to 12, with the panels
    // as thin rules between the blocks.
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(ComboObjet1, 0, 1, 1, 3);
    grille->addWidget(Label2, 1, 0);
    grille->addWidget(EditAD1, 1, 1);
    grille->addWidget(Label3, 2, 0);
    grille->addWidget(EditDE1, 2, 1);
    grille->addWidget(Panel1, 3, 0, 1, 4);
    grille->addWidget(Label4, 4, 0);
    grille->addWidget(ComboObjet2, 4, 1, 1, 3);
    grille->addWidget(Label5, 5, 0);
    grille->addWidget(EditAD2, 5, 1);
    grille->addWidget(Label6, 6, 0);
    grille->addWidget(EditDE2, 6, 1);
    grille->addWidget(Panel2, 7, 0, 1, 4);
    grille->addWidget(CalculBtn, 8, 0);
    grille->addWidget(Label12, 8, 1);
    grille->addWidget(Label7, 9, 0);
    grille->addWidget(EditSep, 9, 1);
    grille->addWidget(Label11, 9, 2);
    grille->addWidget(Label8, 10, 0);
    grille->addWidget(EditDeg, 10, 1);
    grille->addWidget(Label13, 10, 2);
    grille->addWidget(Label9, 11, 0);
    grille->addWidget(EditMin, 11, 1);
    grille->addWidget(Label14, 11, 2);
    grille->addWidget(Label10, 12, 0);
    grille->addWidget(EditSec, 12, 1);
    grille->addWidget(Panel3, 13, 0, 1, 4);
    grille->addWidget(Label15, 14, 0, 1, 2);
    for (platform::Panel* p : {Panel1, Panel2, Panel3})
        p->setFixedHeight(3);
}

void TFormSep::FormActivate()
{
    // The mark is shown and the focus set before calculating, because CalculBtnClick hides the one
    // and sets the other only on success.
    Label12->show();
    FocusControl(EditAD1);
    CalculBtnClick();
}

void TFormSep::EditChange()
{
    Label12->show();
}

// Typed coordinates are no longer the object's: its box empties.
void TFormSep::AstreChange(int numero)
{
    // Filling from a chosen object changes the same fields; the test keeps that from emptying the
    // box just used.
    if (!Remplissage())
        (numero == 1 ? ComboObjet1 : ComboObjet2)->Oublier();
    EditChange();
}

// The place of date at the computer's date and time, the separation
// having neither date nor site of its own.
void TFormSep::RemplirAstre(int numero)
{
    const ChoixObjet* choix = numero == 1 ? ComboObjet1 : ComboObjet2;
    std::string date, heure;
    calculs::TTextes entrees = TextesEntrees();
    // Runs from OnChoix, when the box holds an object; Objet() is dereferenced, so that is a
    // precondition. The clock is read first, and if it fails the || skips the filling. Either
    // failure leaves all the fields untouched.
    if (!HorlogeEnTU(date, heure)
        || !calculs::objets::RemplirSeparation(*choix->Objet(), numero, entrees, date, heure)) {
        platform::MessageDlg(platform::TypeMessage::Avertissement, "Date et heure de l'ordinateur illisibles");
        return;
    }
    // Names just the two fields of this star, so whatever was typed for the other one stays: with
    // numero 2, AD2 and DE2 are written.
    const int champs[] = {numero == 1 ? calculs::separation::AD1 : calculs::separation::AD2,
                          numero == 1 ? calculs::separation::DE1 : calculs::separation::DE2};
    EcrireEntrees(entrees, champs);
}

void TFormSep::CalculBtnClick()
{
    namespace calcul = calculs::separation;
    const calculs::TResultat r = calcul::Calculer(
        {TexteDe(EditAD1), TexteDe(EditDE1), TexteDe(EditAD2), TexteDe(EditDE2)}, platform::SeparateurDecimal());
    // On a refusal the stale mark stays and this method does not move the focus back to the first
    // field.
    if (!Montrer(r))
        return;
    Label12->hide();
    FocusControl(EditAD1);
}
