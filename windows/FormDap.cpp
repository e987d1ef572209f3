/*
 * Shows the image size of an object on a negative and on a print, worked out by calculs::diametre
 * from a focal length and an apparent diameter. The exposure window leaves its values in
 * FocaleResultante and DiametreApparentObjet; each activation copies them into the edits and runs
 * the calculation at once. After that, typing a diameter only raises the stale label, and
 * CalculBtnClick computes again and hides it. The copy command takes the texts as they stand in
 * the edits, together with the state of that label.
 */
#include "windows/FormDap.h"

#include "astro/TexteNombre.h"
#include "calculations/Diametre.h"
#include "platform/Ansi.h"
#include "platform/Systeme.h"
#include "windows/Copie.h"

#include <QGridLayout>
#include <QStyle>

TFormDap* FormDap = nullptr;

astro::Reel FocaleResultante;
astro::Reel DiametreApparentObjet;

// The controls are created in the order of their declaration in the class, which is also the order
// Qt gives the Tab key by default.
TFormDap::TFormDap()
    : Label1(new platform::Label(this, "Label1", QStringLiteral("Rappel de la Focale Résulltante (mm): ")))
    , ResEdit(new platform::Edit(this, "ResEdit"))
    , Label2(new platform::Label(this, "Label2",
                                 QStringLiteral("Indiquez le diamètre apparent en secondes \" :")))
    , RadioButton1(new platform::RadioButton(this, "RadioButton1", QStringLiteral("Diamètre App. (secondes \" ) :")))
    , DapEdit(new platform::Edit(this, "DapEdit", QStringLiteral("1800")))
    , CalculBtn(new platform::Button(this, "CalculBtn", QStringLiteral("Calcul")))
    , Label4(new platform::Label(this, "Label4", QStringLiteral(" Calcul non effectué")))
    , Label3(new platform::Label(this, "Label3", QStringLiteral("Diamètre : ")))
    , DFilmLbl(new platform::Label(this, "DFilmLbl", QStringLiteral("-- sur le film négatif  (24x36) :")))
    , DFilmEdit(new platform::Edit(this, "DFilmEdit"))
    , DAgrLabel(new platform::Label(this, "DAgrLabel", QStringLiteral("-- sur agrandissement 10x15 cm : ")))
    , DAgrEdit(new platform::Edit(this, "DAgrEdit"))
    , Fermer(new platform::Button(this, "Fermer", QStringLiteral("&Fermer")))
{
    setObjectName(QStringLiteral("FormDap"));
    setWindowTitle(QStringLiteral("Diamètre Apparent"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Display only: CalculBtnClick takes the focal length from FocaleResultante and never reads
    // this edit back.
    ResEdit->setEnabled(false);
    RadioButton1->setChecked(true);
    Label4->CouleurFond(Qt::yellow);
    Label4->Passager();
    Fermer->Image(QStyle::SP_DialogCloseButton);
    Fermer->ResultatModal = platform::mrCancel;
    BoutonAnnuler = Fermer;
    // Read-only rather than disabled, so the results can still be focused, selected and copied by
    // hand.
    DFilmEdit->setReadOnly(true);
    DAgrEdit->setReadOnly(true);
    DapEdit->OnChange = [this] { DapEditChange(); };
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    QAction* copier = CreerCommandeCopier(this);
    // With the window context the shortcut works whichever control of the dialog has the focus.
    copier->setShortcutContext(Qt::WindowShortcut);
    connect(copier, &QAction::triggered, this, &TFormDap::CopierResultats);
    addAction(copier);
    // Qt builds the context menu from the actions added to the dialog, so the addAction above is
    // what puts the copy command there.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    Disposer();
    platform::NommerPourLecteur({
        {ResEdit, QStringLiteral("Focale résultante en mm")},
        {DapEdit, QStringLiteral("Diamètre apparent en secondes d'arc")},
        {DFilmEdit, QStringLiteral("Diamètre sur le négatif 24x36")},
        {DAgrEdit, QStringLiteral("Diamètre sur un agrandissement 10x15 cm")},
    });
}

void TFormDap::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(ResEdit, 0, 1);
    grille->addWidget(Label2, 1, 0, 1, 3);
    grille->addWidget(RadioButton1, 2, 0);
    grille->addWidget(DapEdit, 2, 1);
    grille->addWidget(CalculBtn, 2, 2);
    grille->addWidget(Label4, 3, 1, 1, 2);
    grille->addWidget(Label3, 4, 0);
    grille->addWidget(DFilmLbl, 5, 0);
    grille->addWidget(DFilmEdit, 5, 1);
    grille->addWidget(DAgrLabel, 6, 0);
    grille->addWidget(DAgrEdit, 6, 1);
    grille->addWidget(Fermer, 7, 1);
    // Each result edit is made wide enough for the largest text its calculation can give, written
    // with the system's own decimal separator.
    const char separateur = platform::SeparateurDecimal();
    DFilmEdit->ReserverPlace(platform::DepuisAnsi(calculs::diametre::TailleLaPlusLarge(2, separateur)));
    DAgrEdit->ReserverPlace(platform::DepuisAnsi(calculs::diametre::TailleLaPlusLarge(1, separateur)));
}

// Each showing starts from the exposure window's object and focal length.
void TFormDap::FormActivate()
{
    // Both edits are filled before the calculation, which reads the diameter from DapEdit. Running
    // it last also hides the stale label if setting the text fired OnChange.
    DapEdit->setText(platform::DepuisAnsi(astro::TexteFixe(DiametreApparentObjet, 5, 0)));
    ResEdit->setText(platform::DepuisAnsi(astro::TexteFixe(FocaleResultante, 6, 0)));
    CalculBtnClick();
}

void TFormDap::DapEditChange()
{
    // The sizes shown still belong to the previous diameter; nothing is recomputed until the
    // button is pressed.
    Label4->setVisible(true);
}

void TFormDap::CalculBtnClick()
{
    namespace calcul = calculs::diametre;
    // The diameter goes in as typed text, parsed with the system's decimal separator.
    // DiametreApparentObjet is handed over as well, to receive the diameter used.
    const calculs::TResultat r = calcul::Calculer(FocaleResultante, platform::VersAnsi(DapEdit->text()),
                                                  platform::SeparateurDecimal(), DiametreApparentObjet);
    DFilmEdit->setText(platform::DepuisAnsi(r.Texte(calcul::Film)));
    DAgrEdit->setText(platform::DepuisAnsi(r.Texte(calcul::Tirage)));
    Label4->setVisible(false);
}

void TFormDap::CopierResultats() const
{
    namespace calcul = calculs::diametre;
    // Film and Tirage index this vector directly, so both must stay below 2.
    std::vector<QString> sorties(2);
    sorties[calcul::Film] = DFilmEdit->text();
    sorties[calcul::Tirage] = DAgrEdit->text();
    // isHidden tells whether the label itself was hidden, whereas isVisible would also be false
    // whenever the dialog is not on screen. The last argument is therefore true while the sizes
    // are stale.
    Copier(CopieNommee(*calculs::CalculateurNomme("diametre"), windowTitle(), {ResEdit->text(), DapEdit->text()},
                       sorties, !Label4->isHidden()));
}
