/*
 * Runs the window that links focal length, aperture, film speed and exposure to the limiting
 * magnitude of stars. ChampSaisieEto holds the selected field, 1 to 8, and decides both which way
 * the calculation goes and which linked fields may be rewritten. A change in an edit marks the
 * results stale, checks the typed value where it is a number and, for apertures and exposures,
 * rewrites the equivalent fields. "Calcul" passes all eight texts to the magnitude calculation,
 * shows its result and clears the stale mark. Each activation starts again from the focal length
 * and calculates at once.
 */
#include "windows/FormPhEto.h"

#include "astro/Lecture.h"
#include "astro/TexteNombre.h"
#include "calculations/Magnitude.h"
#include "calculations/Messages.h"
#include "calculations/Photographie.h"
#include "platform/Ansi.h"
#include "state/Instruments.h"
#include "state/TableFenetres.h"
#include "windows/PriseInstrument.h"

#include <QGridLayout>
#include <QStringList>

using astro::Reel;
namespace calcul = calculs::magnitude;

// The selected field: 1 focal length, 2 focal ratio, 3 diameter, 4 film speed, 5 minutes, 6 whole
// seconds, 7 fraction of a second, 8 magnitude. It stays 0 until a field is selected, and "Calcul"
// then computes nothing.
std::uint8_t ChampSaisieEto = 0;

namespace {

const QStringList& Sensibilites()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid
    // for the callers.
    static const QStringList liste = {"25", "35", "50", "70", "100", "140", "200", "280", "400",
                                      "560", "800", "1400", "1600", "2200", "3200", "5000", "6400"};
    return liste;
}
constexpr int SensibiliteDefaut = 8;   // "400"

} // namespace

void PreparerSensibilites(platform::ComboBox* liste)
{
    // The items go in first: index 8 selects nothing in an empty list.
    liste->addItems(Sensibilites());
    liste->setCurrentIndex(SensibiliteDefaut);
}

void RemettreSensibilite(platform::ComboBox* liste)
{
    // Setting the index alone would keep a typed text when the index is
    // already the ninth.
    liste->setCurrentIndex(SensibiliteDefaut);
    liste->SetTexte(Sensibilites()[SensibiliteDefaut]);
}

TFormPhEto::TFormPhEto(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Magnitude limite des étoiles (Photo au Foyer) "))
    , RBtnFoc(new platform::RadioButton(this, "RBtnFoc", QStringLiteral("Focale en mm")))
    , EditFoc(new platform::Edit(this, "EditFoc", QStringLiteral("200")))
    , RBtnOuv(new platform::RadioButton(this, "RBtnOuv", QStringLiteral("Ouverture (F/D)")))
    , EditOuv(new platform::Edit(this, "EditOuv", QStringLiteral("4.5")))
    , RBtnDiam(new platform::RadioButton(this, "RBtnDiam", QStringLiteral("Diamètre en mm :")))
    , EditDiam(new platform::Edit(this, "EditDiam"))
    , RBtnASA(new platform::RadioButton(this, "RBtnASA", QStringLiteral("Sensibilité ASA :")))
    , CombASA(new platform::ComboBox(this, "CombASA"))
    , RBtnMin(new platform::RadioButton(this, "RBtnMin", QStringLiteral("Pose (minutes) :")))
    , EditMin(new platform::Edit(this, "EditMin", QStringLiteral("0.0167")))
    , RBtnSec1(new platform::RadioButton(this, "RBtnSec1", QStringLiteral("Pose (secondes) :")))
    , EditSec1(new platform::Edit(this, "EditSec1", QStringLiteral("1")))
    , Label3(new platform::Label(this, "Label3", QStringLiteral(" >= 1    ")))
    , Label1(new platform::Label(this, "Label1", QStringLiteral("ou")))
    , RBtnSec2(new platform::RadioButton(this, "RBtnSec2", QString()))
    , EditSec2(new platform::Edit(this, "EditSec2"))
    , Label4(new platform::Label(this, "Label4", QStringLiteral("<=1 (1/##)")))
    , RBtnMag(new platform::RadioButton(this, "RBtnMag", QStringLiteral("Magnitude Limite :")))
    , EditMag(new platform::Edit(this, "EditMag"))
    , Label5(new platform::Label(this, "Label5", QStringLiteral("Possible")))
    , CalculBtn(new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"), false))
    , Label2(CreerLabelPerime("Label2", QStringLiteral("Calcul non efffectué"), false))
    , Button1(new platform::Button(this, "Button1", QStringLiteral("Conseils"), false))
    , Panel1(new platform::Panel(this, "Panel1"))
    , Panel2(new platform::Panel(this, "Panel2"))
    , Panel3(new platform::Panel(this, "Panel3"))
{
    RBtnFoc->setChecked(true);
    PreparerSensibilites(CombASA);
    EditSec2->ReserverPlace(platform::DepuisAnsi(calcul::TexteFractionLaPlusLarge()));
    Label5->ReserverPlace({platform::DepuisAnsi(calculs::Encadre(calculs::PossibleSansSuivi)),
                           platform::DepuisAnsi(calculs::Encadre(calculs::ImpossibleSansSuivi))});
    Disposer();
    // The fields are listed in the order of their numbers. All eight appear in both lists because
    // the selected field decides which are inputs and which receive results; Label5 is an output
    // only.
    DeclarerChamps({EditFoc, EditOuv, EditDiam, CombASA, EditMin, EditSec1, EditSec2, EditMag},
                   {EditFoc, EditOuv, EditDiam, CombASA, EditMin, EditSec1, EditSec2, EditMag, Label5});
    DeclarerBoutonCalcul(CalculBtn);
    // RBtnSec2 has no caption of its own, so it is named here as well as the edit beside it.
    platform::NommerPourLecteur({
        {EditFoc, QStringLiteral("Focale en mm")},
        {EditOuv, QStringLiteral("Ouverture (F/D)")},
        {EditDiam, QStringLiteral("Diamètre en mm")},
        {CombASA, QStringLiteral("Sensibilité ASA")},
        {EditMin, QStringLiteral("Pose en minutes")},
        {EditSec1, QStringLiteral("Pose en secondes, 1 ou plus")},
        {RBtnSec2, QStringLiteral("Pose en fraction de seconde")},
        {EditSec2, QStringLiteral("Pose en fraction de seconde (1/##)")},
        {EditMag, QStringLiteral("Magnitude limite")},
    });
    // Connected last, so that the default texts and the film speed set above do not run the change
    // handlers on a window still being built.
    Brancher();
}

void TFormPhEto::Disposer()
{
    auto* grille = new QGridLayout(this);
    int ligne = 0;
    // Places a selector and its input on the current row, then moves to the next row. Whatever is
    // placed directly afterwards with ligne therefore shares the row of the following pair.
    auto paire = [&](QWidget* gauche, QWidget* droite) {
        grille->addWidget(gauche, ligne, 0);
        grille->addWidget(droite, ligne, 1);
        ++ligne;
    };
    auto separateur = [&](platform::Panel* panneau) {
        panneau->setFixedHeight(3);
        grille->addWidget(panneau, ligne++, 0, 1, 5);
    };
    paire(RBtnFoc, EditFoc);
    paire(RBtnOuv, EditOuv);
    paire(RBtnDiam, EditDiam);
    separateur(Panel1);
    paire(RBtnASA, CombASA);
    separateur(Panel2);
    paire(RBtnMin, EditMin);
    // ligne has already moved past the minutes, so "ou" and the fraction of a second land on the
    // row of the whole seconds that the next call fills.
    grille->addWidget(Label1, ligne, 2);
    grille->addWidget(RBtnSec2, ligne, 3);
    grille->addWidget(EditSec2, ligne, 4);
    paire(RBtnSec1, EditSec1);
    grille->addWidget(Label3, ligne, 1);
    grille->addWidget(Label4, ligne++, 4);
    separateur(Panel3);
    paire(RBtnMag, EditMag);
    grille->addWidget(Label5, ligne++, 0, 1, 5);
    grille->addWidget(CalculBtn, ligne, 0);
    grille->addWidget(Button1, ligne, 1);
    grille->addWidget(Label2, ligne, 2, 1, 3);
}

void TFormPhEto::Brancher()
{
    RBtnFoc->OnMouseUp = [this] { RBtnFocMouseUp(); };
    RBtnOuv->OnMouseUp = [this] { RBtnOuvMouseUp(); };
    RBtnDiam->OnMouseUp = [this] { RBtnDiamMouseUp(); };
    RBtnASA->OnMouseUp = [this] { RBtnASAMouseUp(); };
    RBtnMin->OnMouseUp = [this] { RBtnMinMouseUp(); };
    RBtnSec1->OnMouseUp = [this] { RBtnSec1MouseUp(); };
    RBtnSec2->OnMouseUp = [this] { RBtnSec2MouseUp(); };
    RBtnMag->OnMouseUp = [this] { RBtnMagMouseUp(); };

    // EditFoc and CombASA have no OnEnter handler: moving into them with the keyboard leaves the
    // selected field as it was, and only their selectors choose them.
    EditOuv->OnEnter = [this] { EditOuvEnter(); };
    EditDiam->OnEnter = [this] { EditDiamEnter(); };
    EditMin->OnEnter = [this] { EditMinEnter(); };
    EditSec1->OnEnter = [this] { EditSec1Enter(); };
    EditSec2->OnEnter = [this] { EditSec2Enter(); };
    EditMag->OnEnter = [this] { EditMagEnter(); };

    EditFoc->OnChange = [this] { EditFocChange(); };
    CombASA->OnChange = [this] { CombASAChange(); };
    EditOuv->OnChange = [this] { EditOuvChange(); };
    EditDiam->OnChange = [this] { EditDiamChange(); };
    EditMin->OnChange = [this] { EditMinChange(); };
    EditSec1->OnChange = [this] { EditSec1Change(); };
    EditSec2->OnChange = [this] { EditSec2Change(); };
    EditMag->OnChange = [this] { EditMagChange(); };

    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    Button1->OnClick = [this] { Button1Click(); };
}

// The selector of field champ, which must be 1 to 8: a 0 would read before the array. Callers that
// start from ChampSaisieEto check ChampChoisi first.
platform::RadioButton* TFormPhEto::Radio(int champ) const
{
    platform::RadioButton* const radios[] = {RBtnFoc, RBtnOuv, RBtnDiam, RBtnASA,
                                             RBtnMin, RBtnSec1, RBtnSec2, RBtnMag};
    return radios[champ - 1];
}

QWidget* TFormPhEto::Saisie(int champ) const
{
    // Same order as in Radio and in the texts given by Calculer; a field moved in one of them must
    // move in all.
    QWidget* const saisies[] = {EditFoc, EditOuv, EditDiam, CombASA, EditMin, EditSec1, EditSec2, EditMag};
    return saisies[champ - 1];
}

void TFormPhEto::ChoisirChamp(int champ)
{
    // The number is stored before the focus moves, so a handler run by the focus change already
    // sees the new field. The selector is not checked here, unlike in EntrerChamp.
    ChampSaisieEto = std::uint8_t(champ);
    FocusControl(Saisie(champ));
}

void TFormPhEto::EntrerChamp(int champ)
{
    Radio(champ)->setChecked(true);
    ChampSaisieEto = std::uint8_t(champ);
}

bool TFormPhEto::ChampChoisi() const
{
    return ChampSaisieEto >= 1 && ChampSaisieEto <= 8;
}

void TFormPhEto::FormActivate()
{
    // Tells the advice window whose note to draw if "Conseils" is clicked.
    SujetConseil = std::uint8_t(Numero());
    // An earlier choice of field is dropped at each activation. Resetting the film speed can mark
    // the results stale, so the calculation comes last and clears that mark if it succeeds.
    ChampSaisieEto = 1;
    FocusControl(EditFoc);
    RemettreSensibilite(CombASA);
    CalculBtnClick();
}

void TFormPhEto::PrendreInstrument(const TMesuresInstrument& mesures)
{
    // Starts from the texts now in the window and replaces three of them; champs limits the
    // writing to those three, leaving film speed, exposure and magnitude alone.
    calculs::TTextes textes = TextesEntrees();
    textes[calcul::Foc] = TexteMesure(mesures.focale);
    textes[calcul::Ouv] = calcul::TexteRapport(mesures.rapport);
    textes[calcul::Diam] = TexteMesure(mesures.diametre);
    const int champs[] = {calcul::Foc, calcul::Ouv, calcul::Diam};
    EcrireEntrees(textes, champs);
}

void TFormPhEto::Button1Click()
{
    MontrerConseil();
}

void TFormPhEto::MontrerPerime()
{
    Label2->setVisible(true);
}

// Returns false in every case, so that a reader can end with "|| Refuser()" and both show the
// message and fail.
bool TFormPhEto::Refuser()
{
    Erreur(platform::AnsiEnUtf8(calculs::DonneesIncorrectes));
    return false;
}

bool TFormPhEto::Lire(const std::string& texte, Reel& v)
{
    return astro::LireReelStocke(texte, v) || Refuser();
}

bool TFormPhEto::LirePositif(const std::string& texte, Reel& v)
{
    // The text is read before its sign is tested, so an unreadable one gives a single message.
    // Zero is refused like a negative value.
    return Lire(texte, v) && (v > 0 || Refuser());
}

// Reads the focal length first: a bad one is refused even if the other edit is empty. An empty
// second edit returns false without a message, since the user may just have cleared it to retype.
bool TFormPhEto::LireAvecFocale(const QLineEdit* edit, Reel& F, Reel& v)
{
    if (!LirePositif(TexteDe(EditFoc), F))
        return false;
    const std::string texte = TexteDe(edit);
    return !texte.empty() && LirePositif(texte, v);
}

bool TFormPhEto::LireDureeTapee(const QLineEdit* edit, Reel& v)
{
    // An empty text, a mark or a zero ends quietly: typing "0.5" passes through "0", which must
    // not raise a message. An unreadable or negative text is refused aloud.
    const std::string texte = TexteDe(edit);
    if (texte.empty() || calcul::EstMarque(texte) || !Lire(texte, v) || v == 0)
        return false;
    return v > 0 || Refuser();
}

// ---------------------------------------------------------------------------
// The calculation

void TFormPhEto::CalculBtnClick()
{
    if (ChampChoisi()) {
        // After a refusal too, the focus goes back to the selected field.
        const bool calcule = Calculer();
        // Focusing an edit may select its field, but the focal length and the film speed have no
        // such handler; their selector is checked below, as after FormActivate, which sets only
        // the number.
        FocusControl(Saisie(ChampSaisieEto));
        if (!calcule)
            return;
        Radio(ChampSaisieEto)->setChecked(true);
    }
    // Hidden after the results are written, because writing them can run the change handlers that
    // show it. A refusal returns earlier and leaves it visible.
    Label2->setVisible(false);
}

bool TFormPhEto::Calculer()
{
    // The flag says whether the magnitude is the input. Fields 1 to 7 give the same false, so the
    // calculation is not told which exposure field was selected and relies on the three texts.
    const calculs::TResultat r = calcul::Calculer(
        ChampSaisieEto == 8, {TexteDe(EditFoc), TexteDe(EditOuv), TexteDe(EditDiam), platform::VersAnsi(CombASA->Texte()),
                              TexteDe(EditMin), TexteDe(EditSec1), TexteDe(EditSec2), TexteDe(EditMag)});
    return Montrer(r);
}

// ---------------------------------------------------------------------------
// Linked fields. Each rewrites another field only from the selected one, so
// that an exchange between two fields stops as soon as one receives the
// text it already holds.

void TFormPhEto::EditFocChange()
{
    MontrerPerime();
}

void TFormPhEto::CombASAChange()
{
    MontrerPerime();
}

void TFormPhEto::EditOuvChange()
{
    MontrerPerime();
    Reel F, rapport;
    // Written whichever field is selected: a focal length of 200 with a ratio of 4.5 gives a
    // diameter of about 44.4.
    if (LireAvecFocale(EditOuv, F, rapport))
        Ecrire(EditDiam, calcul::TexteDiametre(F / rapport));
}

void TFormPhEto::EditDiamChange()
{
    MontrerPerime();
    Reel F, D;
    // The values are read before the selection is tested, so a bad diameter is refused in any
    // case. The test keeps a diameter derived from the ratio from rewriting that ratio with a
    // rounded value; when selected, 50 mm at a focal length of 200 gives 4.
    if (LireAvecFocale(EditDiam, F, D) && ChampSaisieEto == 3)
        Ecrire(EditOuv, calcul::TexteRapport(F / D));
}

void TFormPhEto::EditMinChange()
{
    MontrerPerime();
    Reel minutes;
    if (!LireDureeTapee(EditMin, minutes) || ChampSaisieEto != 5)
        return;
    calculs::TResultat secondes;
    // The texts in seconds are put in a result and shown by Montrer, the same path as a full
    // calculation.
    calcul::EcrireSecondes(secondes, minutes * calcul::Minute);
    Montrer(secondes);
}

void TFormPhEto::EditSec1Change()
{
    MontrerPerime();
    Reel secondes;
    if (!LireDureeTapee(EditSec1, secondes) || ChampSaisieEto != 6)
        return;
    const Reel minutes = secondes / calcul::Minute;
    // Below SeuilMinutes the fixed decimals would show too little of the value, so the mark Petit
    // is written instead. For 90 seconds the value is 1.5 minutes.
    Ecrire(EditMin, minutes < calcul::SeuilMinutes ? calcul::Petit : astro::TexteFixe(minutes, 6, 2));
    Ecrire(EditSec2, calcul::TexteSousSeconde(secondes));
}

void TFormPhEto::EditSec2Change()
{
    MontrerPerime();
    const std::string texte = TexteDe(EditSec2);
    // Until something follows "1/" nothing is read, so typing the first two characters raises no
    // message.
    if (astro::Copie(texte, 1, 2) != "1/" || texte.size() <= 2)
        return;
    Reel denominateur;
    if (!LirePositif(astro::Copie(texte, 3, 255), denominateur))
        return;
    // "1/125" gives 0.008 second. A denominator so large that its inverse no longer passes Positif
    // is refused, even when this field is not the selected one.
    const Reel secondes = 1 / denominateur;
    if (!calculs::Positif(secondes)) {
        Refuser();
        return;
    }
    if (ChampSaisieEto != 7)
        return;
    const Reel minutes = secondes / calcul::Minute;
    Ecrire(EditMin, minutes < calcul::SeuilMinutesFraction ? calcul::Petit : astro::TexteFixe(minutes, 7, 3));
    // A denominator below 1 is accepted and gives whole seconds: "1/0.5" writes 2 seconds, while
    // anything under one second writes the mark.
    Ecrire(EditSec1, secondes < 1 ? calcul::Petit : calcul::TexteSecondes(secondes));
}

void TFormPhEto::EditMagChange()
{
    MontrerPerime();
    Reel M;
    // Read only for the refusal message; the value is dropped, as no other field is rewritten from
    // the magnitude before "Calcul".
    Lire(TexteDe(EditMag), M);
}
