/*
 * Runs the dialog that switches between registered observation sites and lets the user add, edit
 * or delete them. The text of ComboBox1 names the site that the edit, delete and horizon buttons
 * work on, while LieuCourant and LieuDefaut are shared program state that the labels display. The
 * list is read again from the settings when it is needed, since another program may have changed
 * it. Adding and editing go through the shared NouLieu dialog, which has to be put in the right
 * mode before it is shown.
 */
#include "sites/ChangeLieu.h"

#include "astro/Lieu.h"
#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "sites/DialogueHorizon.h"
#include "sites/NouLieu.h"
#include "state/HeureEte.h"
#include "state/Parametres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

TChangeLieu* ChangeLieu = nullptr;

using platform::DepuisAnsi;
using platform::VersAnsi;

// Panel1 has to be built before the two check boxes, which take it as their parent. Members are
// initialised in the order the class declares them, so the order in the header matters as well.
TChangeLieu::TChangeLieu()
    : Label2(new platform::Label(this, "Label2", QStringLiteral("Lieu Actuel :")))
    , Label1(new platform::Label(this, "Label1", QString()))
    , Label5(new platform::Label(this, "Label5", QStringLiteral("Changer à :")))
    , ComboBox1(new platform::ComboBox(this, "ComboBox1", true, true))
    , Label6(new platform::Label(this, "Label6", QStringLiteral("?")))
    , OuiBtn(new platform::Button(this, "OuiBtn", QStringLiteral("Oui")))
    , Label3(new platform::Label(this, "Label3", QStringLiteral("Lieu Défault :")))
    , Label4(new platform::Label(this, "Label4", QString()))
    , RetDefBtn(new platform::Button(this, "RetDefBtn", QStringLiteral("Retour au Lieu Défault")))
    , DefaultBtn(new platform::Button(this, "DefaultBtn", QStringLiteral("Lieu actuel comme lieu par défault")))
    , NlieuBtn(new platform::Button(this, "NlieuBtn", QStringLiteral("Inscription d'un nouveau lieu dans la liste")))
    , ModifierBtn(new platform::Button(this, "ModifierBtn", QStringLiteral("&Modifier le lieu choisi…")))
    , SupprimerBtn(new platform::Button(this, "SupprimerBtn", QStringLiteral("&Supprimer le lieu choisi…")))
    , HorizonBtn(new platform::Button(this, "HorizonBtn", QStringLiteral("&Horizon…")))
    , BitBtn1(new platform::Button(this, "BitBtn1", QStringLiteral("OK")))
    , BitBtn2(new platform::Button(this, "BitBtn2", QStringLiteral("Annuler")))
    , Panel1(new platform::Panel(this, "Panel1"))
    , HEteCheckBox(new platform::CheckBox(Panel1, "HEteCheckBox", QStringLiteral("Heure d'Eté")))
    , OSCheckBox(new platform::CheckBox(Panel1, "OSCheckBox", QStringLiteral("Enregistrer les Options en quittant")))
{
    setObjectName(QStringLiteral("ChangeLieu"));
    setWindowTitle(QStringLiteral("Changement de lieu d'observation / Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont(QStringLiteral("Arial")));
    Label1->CouleurFond(Qt::cyan);
    Label4->CouleurFond(Qt::white);
    Panel1->CouleurFond(Qt::green);
    // Measures the names with font(), so it has to come after the setFont above.
    ReserverPlaceDesNoms();
    BitBtn1->Image(QStyle::SP_DialogOkButton);
    BitBtn2->Image(QStyle::SP_DialogCancelButton);
    BitBtn1->ResultatModal = platform::mrOk;
    BitBtn2->ResultatModal = platform::mrCancel;
    BoutonDefaut = BitBtn1;
    BoutonAnnuler = BitBtn2;
    Disposer();
    platform::NommerPourLecteur({
        {ComboBox1, QStringLiteral("Changer à")},
        {ModifierBtn, QStringLiteral("Modifier le lieu choisi")},
        {SupprimerBtn, QStringLiteral("Supprimer le lieu choisi")},
        {HorizonBtn, QStringLiteral("Profil d'horizon du lieu choisi")},
    });

    OuiBtn->OnClick = [this] { OuiBtnClick(); };
    DefaultBtn->OnClick = [this] { DefaultBtnClick(); };
    RetDefBtn->OnClick = [this] { RetDefBtnClick(); };
    NlieuBtn->OnClick = [this] { Button1Click(); };
    ModifierBtn->OnClick = [this] { ModifierBtnClick(); };
    SupprimerBtn->OnClick = [this] { SupprimerBtnClick(); };
    HorizonBtn->OnClick = [this] { HorizonBtnClick(); };
    // Sets the check boxes before the toggled signal is connected below, so that restoring the
    // saved summer-time state does not call ChangerHeureEte.
    FormCreate();
    // Summer time takes effect as the box is ticked, in every open window;
    // the file receives it at exit, with the other options.
    connect(HEteCheckBox, &QCheckBox::toggled, this, [](bool coche) { ChangerHeureEte(coche); });
}

// Site names have up to 20 characters: each field that shows one is as wide
// as the widest such name, so that none is cut and the dialog keeps its width.
void TChangeLieu::ReserverPlaceDesNoms()
{
    const QString nom = platform::TexteLePlusLarge(font(), 20);
    ComboBox1->ReserverPlace(nom);
    // The sample after the name has the shape that AfficherLieuCourant builds: a latitude of 6
    // characters, a longitude of 7, then the zone. A change of that format needs the same change
    // here.
    Label1->ReserverPlace({nom + QStringLiteral("/ +00:00, +000:00, +12")});
    Label4->ReserverPlace({nom});
}

void TChangeLieu::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label2, 0, 0);
    grille->addWidget(Label1, 0, 1, 1, 2);
    grille->addWidget(Label5, 1, 0);
    grille->addWidget(ComboBox1, 1, 1);
    grille->addWidget(Label6, 1, 2);
    grille->addWidget(OuiBtn, 1, 3);
    grille->addWidget(Label3, 2, 0);
    grille->addWidget(Label4, 2, 1, 1, 2);
    grille->addWidget(RetDefBtn, 3, 0, 1, 2);
    grille->addWidget(DefaultBtn, 3, 2, 1, 2);
    grille->addWidget(NlieuBtn, 4, 0, 1, 4);
    auto* edition = new QHBoxLayout;
    edition->addWidget(ModifierBtn);
    edition->addWidget(SupprimerBtn);
    edition->addWidget(HorizonBtn);
    grille->addLayout(edition, 5, 0, 1, 4);
    auto* options = new QVBoxLayout(Panel1);
    options->addWidget(HEteCheckBox);
    options->addWidget(OSCheckBox);
    grille->addWidget(Panel1, 6, 0, 1, 4);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BitBtn1);
    boutons->addWidget(BitBtn2);
    grille->addLayout(boutons, 7, 0, 1, 4);
    // Every button and box is a Tab stop, top to bottom: the two options
    // before OK and Annuler.
    QWidget* ordre[] = {ComboBox1,   OuiBtn,       RetDefBtn,  DefaultBtn,   NlieuBtn, ModifierBtn,
                        SupprimerBtn, HorizonBtn, HEteCheckBox, OSCheckBox, BitBtn1,  BitBtn2};
    // Each call links two neighbours, so the 12 widgets take 11 calls and the loop starts at 1. A
    // new control has to be put in the array at its place.
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

// First filling, run from the constructor. FormActivate later renews the site texts but not the
// list or the two boxes, which get their starting state here.
void TChangeLieu::FormCreate()
{
    const astro::TLieu& lieu = LieuCourant;
    ComboBox1->SetTexte(DepuisAnsi(lieu.Nom));
    const OptionsLieux options = LireOptionsLieux();
    HEteCheckBox->setChecked(options.HeureEteCochee);
    OSCheckBox->setChecked(options.SauverCochee);
    for (const std::string& nom : options.Lieux)
        ComboBox1->AjouterElement(DepuisAnsi(nom));
    Label1->setText(DepuisAnsi(lieu.Nom + " /" + lieu.LatTexte + ", " + lieu.LonTexte));
    Label4->setText(DepuisAnsi(LieuDefaut));
}

// Shows what LieuCourant holds at this moment, so a handler that may have changed the site calls
// it afterwards. The text is joined in ANSI and converted once for Qt.
void TChangeLieu::AfficherLieuCourant()
{
    const astro::TLieu& lieu = LieuCourant;
    Label1->setText(DepuisAnsi(lieu.Nom + "/ " + lieu.LatTexte + ", " + lieu.LonTexte + ", " + lieu.ZoneTexte));
}

// Puts the current site back in the box in place of a name left from an earlier use, and reads
// both shared values again in case they changed while the dialog was hidden.
void TChangeLieu::FormActivate()
{
    ComboBox1->SetTexte(DepuisAnsi(LieuCourant.Nom));
    AfficherLieuCourant();
    Label4->setText(DepuisAnsi(LieuDefaut));
}

// The label is rebuilt from LieuCourant and not from the typed name, so it shows the site in force
// after LireLieu, whatever became of the request.
void TChangeLieu::OuiBtnClick()
{
    LireLieu(VersAnsi(ComboBox1->Texte()));
    AfficherLieuCourant();
}

void TChangeLieu::DefaultBtnClick()
{
    LieuDefaut = LieuCourant.Nom;
    Label4->setText(DepuisAnsi(LieuDefaut));
}

// Only puts the default name in the box: the current site stays until Oui hands that name to
// LireLieu.
void TChangeLieu::RetDefBtnClick()
{
    ComboBox1->SetTexte(DepuisAnsi(LieuDefaut));
}

void TChangeLieu::Button1Click()
{
    // NouLieu also serves the edit button, so the new-site mode is set before it is shown.
    NouLieu->Nouveau();
    if (NouLieu->ShowModal() != mrValide)
        return;
    const FicheLieu fiche = NouLieu->Fiche();
    // A refused registration leaves the list and the box as they were.
    if (!InscrireLieu(fiche.Nom, fiche.LatTexte, fiche.LonTexte, fiche.ZoneTexte, fiche.Fuseau, fiche.Altitude))
        return;
    // The list from the file: the sites another program registered meanwhile too.
    RemplirListe();
    ComboBox1->SetTexte(DepuisAnsi(fiche.Nom));
}

// The list again from the file, after a change of it here or elsewhere.
void TChangeLieu::RemplirListe()
{
    // Clearing the combo box can drop its edit text too, so the user's text is kept aside and put
    // back, even if that name has left the list. A caller that wants another name shown sets it
    // after this call.
    const QString texte = ComboBox1->Texte();
    ComboBox1->clear();
    for (const std::string& nom : LireOptionsLieux().Lieux)
        ComboBox1->AjouterElement(DepuisAnsi(nom));
    ComboBox1->SetTexte(texte);
}

// Compares whole names as ANSI text with a fresh reading of the list, so a difference of case or a
// stray space counts as not listed. Callers take the empty result as a stop and show nothing more.
std::string TChangeLieu::LieuChoisiListe()
{
    const std::string nom = VersAnsi(ComboBox1->Texte());
    const std::vector<std::string> lieux = LireOptionsLieux().Lieux;
    if (std::find(lieux.begin(), lieux.end(), nom) != lieux.end())
        return nom;
    platform::MessageDlg(platform::TypeMessage::Erreur,
                         "Le lieu « " + ComboBox1->Texte().toStdString()
                             + " » n'est pas dans la liste : choisissez un lieu de la liste « Changer à ».");
    return "";
}

void TChangeLieu::ModifierBtnClick()
{
    const std::string ancien = LieuChoisiListe();
    if (ancien.empty())
        return;
    // The site as it stood before editing: ModifierLieu receives it beside the new fields, as the
    // state the user started from.
    const FicheLieu lue = LireFicheLieu(ancien);
    NouLieu->Modifier(lue);
    const int resultat = NouLieu->ShowModal();
    // Leaves edit mode whatever the result, so that the next opening does not start from this
    // site. Fiche still works below, because it reads the edit fields, which Nouveau does not
    // touch.
    NouLieu->Nouveau();
    if (resultat != mrValide || !ModifierLieu(ancien, NouLieu->Fiche(), lue)) {
        RemplirListe(); // what another program changed meanwhile, the message given
        return;
    }
    RemplirListe();
    ComboBox1->SetTexte(DepuisAnsi(NouLieu->Fiche().Nom));
    // The edited site may be the current or the default one, so both labels are renewed.
    AfficherLieuCourant();
    Label4->setText(DepuisAnsi(LieuDefaut));
}

void TChangeLieu::SupprimerBtnClick()
{
    const std::string nom = LieuChoisiListe();
    if (nom.empty())
        return;
    // Asked before the confirmation, so that the user does not agree to a deletion that would then
    // be refused.
    if (const std::string refus = RefusSuppression(nom); !refus.empty()) {
        platform::MessageDlg(platform::TypeMessage::Avertissement, refus);
        return;
    }
    const std::string question = "Supprimer le lieu « " + platform::AnsiEnUtf8(nom)
                                 + " » de la liste, avec ses coordonnées et son horizon ?";
    // The order of the tests matters: SupprimerLieu runs only after Oui, and a deletion that fails
    // leaves by the same return.
    if (platform::MessageDlg(platform::TypeMessage::Avertissement, question, platform::Boutons::OuiNon)
            != platform::Bouton::Oui
        || !SupprimerLieu(nom))
        return;
    RemplirListe();
    // RemplirListe has put the deleted name back in the box, and the current site's name replaces
    // it.
    ComboBox1->SetTexte(DepuisAnsi(LieuCourant.Nom));
    AfficherLieuCourant();
}

void TChangeLieu::HorizonBtnClick()
{
    const std::string nom = LieuChoisiListe();
    if (nom.empty())
        return;
    // exec returns once the dialog is closed, so the object can live on the stack. Its result is
    // not needed: accept has done the writing itself.
    DialogueHorizon dialogue(this, nom);
    dialogue.exec();
}
