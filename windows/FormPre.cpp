/*
 * Shows a star's place precessed to a given date, calculating once when the window is built and
 * again at each press of the button. The input texts go in a fixed order from the fields to the
 * precession module, and Montrer's answer decides whether the stale mark, Label17, is taken away.
 * An edit calculates nothing: it only brings that mark back. Choosing an object writes the star's
 * fields, while typing in them empties the object box, and Remplissage() tells these two cases
 * apart.
 */
#include "windows/FormPre.h"

#include "astro/Lecture.h"
#include "calculations/Objets.h"
#include "calculations/Precession.h"
#include "platform/Ansi.h"
#include "platform/Horloge.h"
#include "windows/ChoixObjet.h"

#include <QGridLayout>

// The order matters: the layout, the field declarations and the screen reader names all take
// pointers to controls, so CreerControles comes first. FormCreate comes last because it writes in
// a field and runs the first calculation.
TFormPre::TFormPre(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Calcul  de Précession"))
{
    CreerControles();
    Disposer();
    // The inputs stand in the same order as the texts Actu hands to Calculer, from the reference
    // equinox to the date; keep the two lists in step. The second list holds the results.
    DeclarerChamps({ComboEqRef, EditADHR, EditADMR, EditADSR, EditDEDR, EditDEMR, EditDESR, EditADMU, EditDEMU, DateEdit},
                   {EditADC, EditDEC});
    DeclarerBoutonCalcul(CalculBtn);
    platform::NommerPourLecteur({
        {ComboObjet, QStringLiteral("Astre, par son nom ou sa désignation")},
        {ComboEqRef, QStringLiteral("Équinoxe de référence")},
        {EditADHR, QStringLiteral("Ascension droite, heures")},
        {EditADMR, QStringLiteral("Ascension droite, minutes")},
        {EditADSR, QStringLiteral("Ascension droite, secondes")},
        {EditDEDR, QStringLiteral("Déclinaison, degrés")},
        {EditDEMR, QStringLiteral("Déclinaison, minutes d'arc")},
        {EditDESR, QStringLiteral("Déclinaison, secondes d'arc")},
        {EditADMU, QStringLiteral("Mouvement propre en ascension droite")},
        {EditDEMU, QStringLiteral("Mouvement propre en déclinaison")},
        {DateEdit, QStringLiteral("Date courante (JJ-MM-AAAA)")},
        {EditADC, QStringLiteral("Ascension droite courante (HH:MM:SS.S)")},
        {EditDEC, QStringLiteral("Déclinaison courante (+/- DD:MM:SS)")},
    });
    FormCreate();
}

void TFormPre::CreerControles()
{
    // The box comes first in the Tab order, above the fields it fills.
    ComboObjet = new ChoixObjet(this, "ComboObjet");
    ComboObjet->OnChoix = [this](const astro::TObjet& objet) { RemplirEtoile(objet); };
    // CreerLibelle receives the control it captions, so here and below the control is created
    // before its label. The units beside the fields are plain labels.
    LabelObjet = CreerLibelle("LabelObjet", QStringLiteral("Astre : "), ComboObjet);
    Label1 = new platform::Label(this, "Label1", QStringLiteral("Equinoxe de référence :"));
    ComboEqRef = new platform::ComboBox(this, "ComboEqRef", true, true);
    ComboEqRef->setMaxVisibleItems(2);
    ComboEqRef->AjouterElement(QStringLiteral("1950"));
    ComboEqRef->AjouterElement(QStringLiteral("2000"));
    ComboEqRef->SetTexte(QStringLiteral("2000"));

    EditADHR = new platform::Edit(this, "EditADHR", QStringLiteral("2"));
    Label2 = CreerLibelle("Label2", QStringLiteral("Ascension Droite : "), EditADHR);
    Label3 = new platform::Label(this, "Label3", QStringLiteral("h"));
    EditADMR = new platform::Edit(this, "EditADMR", QStringLiteral("31"));
    Label4 = new platform::Label(this, "Label4", QStringLiteral("m"));
    EditADSR = new platform::Edit(this, "EditADSR", QStringLiteral("50.4"));
    Label5 = new platform::Label(this, "Label5", QStringLiteral("s"));

    EditDEDR = new platform::Edit(this, "EditDEDR", QStringLiteral("89"));
    Label6 = CreerLibelle("Label6", QStringLiteral("Déclinaison : "), EditDEDR);
    Label7 = new platform::Label(this, "Label7", QStringLiteral("°"));
    EditDEMR = new platform::Edit(this, "EditDEMR", QStringLiteral("15"));
    Label8 = new platform::Label(this, "Label8", QStringLiteral("'"));
    EditDESR = new platform::Edit(this, "EditDESR", QStringLiteral("51"));
    Label9 = new platform::Label(this, "Label9", QStringLiteral("\""));

    // The two proper-motion captions are written in the Symbol font, where
    // "m", "a" and "d" are mu, alpha and delta.
    EditADMU = new platform::Edit(this, "EditADMU", QStringLiteral("0.232"));
    Label10 = CreerLibelle("Label10", QStringLiteral("m ( a ) : "), EditADMU);
    Label10->setFont(QFont(QStringLiteral("Symbol")));
    EditDEMU = new platform::Edit(this, "EditDEMU", QStringLiteral("-0.01"));
    Label11 = CreerLibelle("Label11", QStringLiteral("m ( d ) : "), EditDEMU);
    Label11->setFont(QFont(QStringLiteral("Symbol")));

    Panel1 = new platform::Panel(this, "Panel1", QStringLiteral("Panel1"));
    // At three pixels high the panel serves as a rule between the star's data and the date.
    Panel1->setFixedHeight(3);
    DateEdit = new platform::Edit(this, "DateEdit", QStringLiteral("13-11-2028"));
    Label12 = CreerLibelle("Label12", QStringLiteral("Date courante : "), DateEdit);
    Label18 = new platform::Label(this, "Label18", QStringLiteral("J J - M M - AAAA"));
    Label13 = new platform::Label(this, "Label13", QStringLiteral("( Heure : 00:00TU ) "));

    Label14 = new platform::Label(this, "Label14", QStringLiteral("Coordonnées courantes moyennes:"));
    QFont titre = Label14->font();
    titre.setBold(true);
    titre.setUnderline(true);
    Label14->setFont(titre);
    Label15 = new platform::Label(this, "Label15", QStringLiteral("Ascension Droite (HH:MM:SS.S) : "));
    EditADC = new platform::Edit(this, "EditADC");
    // A result takes the focus by a click, for instance to select its text, but Tab passes over
    // it.
    EditADC->setFocusPolicy(Qt::ClickFocus);
    Label16 = new platform::Label(this, "Label16", QStringLiteral("Déclinaison (+/- DD:MM:SS) : "));
    EditDEC = new platform::Edit(this, "EditDEC");
    EditDEC->setFocusPolicy(Qt::ClickFocus);

    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"), false);
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    Label17 = CreerLabelPerime("Label17", QStringLiteral("Calcul non     effectué"), true);
    Label17->setWordWrap(true);

    const QFont police = PoliceFixe(true);
    for (platform::Edit* edit : {EditADHR, EditADMR, EditADSR, EditDEDR, EditDEMR, EditDESR, EditADMU,
                                 EditDEMU, DateEdit}) {
        edit->setFont(police);
        edit->OnChange = [this] { EtoileChange(); };
    }
    // Replaces the handler the loop has just given this field, so it must stay after the loop. A
    // new date makes the result stale, but the star is still the chosen object and its name stays
    // in the box.
    DateEdit->OnChange = [this] { EntreeChange(); };
    EditADC->setFont(police);
    EditDEC->setFont(police);
    // The reference year belongs to the star's coordinates: an object is filled in for J2000, so
    // another year no longer describes its place and empties the box, as a typed coordinate does.
    ComboEqRef->OnChange = [this] { EtoileChange(); };
}

void TFormPre::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(LabelObjet, 0, 0);
    grille->addWidget(ComboObjet, 0, 1, 1, 6);
    grille->addWidget(Label1, 1, 0);
    grille->addWidget(ComboEqRef, 1, 1, 1, 2);

    // Puts the caption in column 0 and the other widgets from column 1 on. For the right
    // ascension, three fields and three units take columns 1 to 6, hence the seven columns Panel1
    // spans.
    const auto ligneChamps = [grille](int ligne, QWidget* libelle, std::initializer_list<QWidget*> champs) {
        grille->addWidget(libelle, ligne, 0);
        int colonne = 1;
        for (QWidget* champ : champs)
            grille->addWidget(champ, ligne, colonne++);
    };
    ligneChamps(2, Label2, {EditADHR, Label3, EditADMR, Label4, EditADSR, Label5});
    ligneChamps(3, Label6, {EditDEDR, Label7, EditDEMR, Label8, EditDESR, Label9});
    ligneChamps(4, Label10, {EditADMU});
    ligneChamps(5, Label11, {EditDEMU});
    grille->addWidget(Panel1, 6, 0, 1, 7);
    grille->addWidget(Label12, 7, 0);
    grille->addWidget(DateEdit, 7, 1, 1, 3);
    grille->addWidget(Label13, 7, 4, 1, 3);
    grille->addWidget(Label18, 8, 1, 1, 3);
    grille->addWidget(Label14, 9, 0, 1, 3);
    grille->addWidget(Label15, 10, 0);
    grille->addWidget(EditADC, 10, 1, 1, 4);
    grille->addWidget(Label16, 11, 0);
    grille->addWidget(EditDEC, 11, 1, 1, 4);
    grille->addWidget(CalculBtn, 12, 0);
    grille->addWidget(Label17, 12, 1, 1, 4);
}

void TFormPre::FormCreate()
{
    // Replaces the sample date given at creation with today's, keeping ten characters, the length
    // of JJ-MM-AAAA. It precedes Actu so that the first result is for today.
    Ecrire(DateEdit, astro::Copie(platform::DateDuJour(), 1, 10));
    ComboEqRef->setCurrentIndex(ComboEqRef->findText(QStringLiteral("2000")));
    Actu();
}

void TFormPre::CalculBtnClick()
{
    Actu();
}

void TFormPre::EntreeChange()
{
    // The former result stays in its fields and is only marked as stale, until Actu hides the mark
    // again.
    Label17->show();
}

// Typed coordinates are no longer the object's: the box empties.
void TFormPre::EtoileChange()
{
    // The window's own writing of a chosen object also changes these fields. Without this test,
    // filling them would empty the box of the object just chosen.
    if (!Remplissage())
        ComboObjet->Oublier();
    EntreeChange();
}

void TFormPre::RemplirEtoile(const astro::TObjet& objet)
{
    // Works on a copy of the present inputs. A refusal returns before EcrireEntrees, so the fields
    // then keep what they held.
    calculs::TTextes entrees = TextesEntrees();
    if (const auto refus = calculs::objets::RemplirPrecession(objet, entrees)) {
        calculs::TResultat refuse;
        // The refusal is wrapped in a result so that Montrer presents it in the same way as a
        // refused calculation.
        refuse.Refuser(*refus);
        Montrer(refuse);
        return;
    }
    EcrireEntrees(entrees, calculs::objets::ChampsPrecession);
}

// The whole calculation.
void TFormPre::Actu()
{
    namespace calcul = calculs::precession;
    const calculs::TResultat r = calcul::Calculer(
        {platform::VersAnsi(ComboEqRef->Texte()), TexteDe(EditADHR), TexteDe(EditADMR), TexteDe(EditADSR),
         TexteDe(EditDEDR), TexteDe(EditDEMR), TexteDe(EditDESR), TexteDe(EditADMU), TexteDe(EditDEMU),
         TexteDe(DateEdit)});
    // After a refusal Label17 is left as it was, so a mark shown by an earlier edit remains.
    if (!Montrer(r))
        return;
    Label17->hide();
}
