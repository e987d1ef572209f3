#include "windows/FormPhEto.h"

#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/TexteNombre.h"
#include "platform/Ansi.h"
#include "state/TableFenetres.h"

#include <QGridLayout>
#include <QStringList>

#include <cmath>

using astro::Etendu;
using astro::Reel;

std::uint8_t ChampSaisieEto = 0;

namespace {

// The tracking verdict.
const QString Possible = QStringLiteral("  Possible sans suivi équatorial  ");
const QString Impossible = QStringLiteral("  Impossible sans suivi équatorial  ");

constexpr int Numero = 9;
constexpr const char* Incorrect = "Données incorrectes";

const QStringList& Sensibilites()
{
    static const QStringList liste = {"25", "35", "50", "70", "100", "140", "200", "280", "400",
                                      "560", "800", "1400", "1600", "2200", "3200", "5000", "6400"};
    return liste;
}
constexpr int SensibiliteDefaut = 8;   // "400"

// Marks of a value too small or too large for its field.
const std::string Petit = "<<<<";
const std::string Grand = ">>>>";

// Constants of the photographic rule, at the precision the rule holds them.
constexpr Etendu PointZero = 8.4L;
constexpr Etendu Log10e = 0.4342944825L;
constexpr Etendu UneMinute = 1.0L / 60;
constexpr Etendu SeuilMinutes = 0.01L;
constexpr Etendu SeuilMinutesFraction = 0.001L;
constexpr float SansSuivi = 700.0f;   // longest untracked exposure, s x mm
constexpr float Minute = 60.0f;
constexpr float Heure = 3600.0f;

std::string TexteDiametre(Etendu d) { return astro::TexteFixe(d, 4, 0); }
std::string TexteRapport(Etendu r) { return astro::TexteFixe(r, 5, 1); }
std::string TexteMagnitude(Etendu m) { return astro::TexteFixe(m, 5, 1); }
std::string TexteSecondes(Etendu s) { return astro::TexteFixe(s, 4, 0); }

// "1/" and the denominator right-aligned in four characters.
std::string TexteFraction(Etendu denominateur)
{
    return "1/" + astro::Champ(denominateur, 4, 0);
}

// Nearest integer, a half to the even neighbour (the rounding of the
// fraction and of the whole seconds).
Etendu ArrondiPair(Etendu x)
{
    return std::nearbyint(x);
}

// Denominators from here on carry more digits than a real holds: the
// exposure is marked too small for the fraction field instead.
constexpr Etendu PlafondDenominateur = 1e12L;

// The fraction field: 1/n under one second, too large from one second on,
// too small where n would need more than twelve digits.
std::string TexteSousSeconde(Etendu secondes)
{
    if (secondes >= 1)
        return Grand;
    const Etendu denominateur = ArrondiPair(1 / secondes);
    return denominateur < PlafondDenominateur ? TexteFraction(denominateur) : Petit;
}

bool EstMarque(const std::string& texte)
{
    return texte == Petit || texte == Grand;
}

bool Positif(Reel x)
{
    return x > 0 && !astro::HorsLimites(x);
}

// Limiting magnitude of an exposure of t minutes, in the rule's order.
Etendu Magnitude(Reel D, Reel t, Reel F, Reel asa)
{
    const Etendu a = 5 * std::log(D / 10);
    const Etendu b = 2 * std::log(Etendu(t)) + a;
    const Etendu c = b - std::log(F / 10);
    const Etendu e = 2.5L * std::log(asa / 800) + c;
    return e * Log10e + PointZero;
}

// Exposure in minutes that reaches magnitude M: the rule inverted.
Etendu Pose(Reel M, Reel D, Reel F, Reel asa)
{
    const Etendu u = ((M - PointZero) / Log10e) / 2;
    const Etendu v = 5 * std::log(D / 10);
    const Etendu w = v - std::log(F / 10);
    const Etendu x = (2.5L * std::log(asa / 800) + w) / 2;
    const Reel exposant = u - x;
    return std::exp(Etendu(exposant));
}

} // namespace

void PreparerSensibilites(platform::ComboBox* liste)
{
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

TFormPhEto::TFormPhEto()
    : FenetreCalcul(Numero, "TFormPhEto", QStringLiteral("Magnitude limite des étoiles (Photo au Foyer) "))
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
    EditSec2->ReserverPlace(QString::fromStdString(TexteFraction(PlafondDenominateur - 1)));
    Label5->ReserverPlace({Possible, Impossible});
    Disposer();
    Brancher();
}

void TFormPhEto::Disposer()
{
    auto* grille = new QGridLayout(this);
    int ligne = 0;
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

platform::RadioButton* TFormPhEto::Radio(int champ) const
{
    platform::RadioButton* const radios[] = {RBtnFoc, RBtnOuv, RBtnDiam, RBtnASA,
                                             RBtnMin, RBtnSec1, RBtnSec2, RBtnMag};
    return radios[champ - 1];
}

QWidget* TFormPhEto::Saisie(int champ) const
{
    QWidget* const saisies[] = {EditFoc, EditOuv, EditDiam, CombASA, EditMin, EditSec1, EditSec2, EditMag};
    return saisies[champ - 1];
}

void TFormPhEto::ChoisirChamp(int champ)
{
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
    SujetConseil = Numero;
    ChampSaisieEto = 1;
    FocusControl(EditFoc);
    RemettreSensibilite(CombASA);
    CalculBtnClick();
}

void TFormPhEto::Button1Click()
{
    MontrerConseil();
}

void TFormPhEto::MontrerPerime()
{
    Label2->setVisible(true);
}

bool TFormPhEto::Refuser()
{
    Erreur(Incorrect);
    return false;
}

bool TFormPhEto::Lire(const std::string& texte, Reel& v)
{
    return LireNombre(texte, v) || Refuser();
}

bool TFormPhEto::LirePositif(const std::string& texte, Reel& v)
{
    return Lire(texte, v) && (v > 0 || Refuser());
}

bool TFormPhEto::LireAvecFocale(const QLineEdit* edit, Reel& F, Reel& v)
{
    if (!LirePositif(TexteDe(EditFoc), F))
        return false;
    const std::string texte = TexteDe(edit);
    return !texte.empty() && LirePositif(texte, v);
}

bool TFormPhEto::LireDureeTapee(const QLineEdit* edit, Reel& v)
{
    const std::string texte = TexteDe(edit);
    if (texte.empty() || EstMarque(texte) || !Lire(texte, v) || v == 0)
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
        FocusControl(Saisie(ChampSaisieEto));
        if (!calcule)
            return;
        Radio(ChampSaisieEto)->setChecked(true);
    }
    Label2->setVisible(false);
}

// The diameter always comes from the focal length and the ratio: a diameter
// typed in its field has already been turned into a ratio.
bool TFormPhEto::Calculer()
{
    Reel F, rapport, asa;
    if (!LirePositif(TexteDe(EditFoc), F) || !LirePositif(TexteDe(EditOuv), rapport))
        return false;
    const Reel D = F / rapport;
    if (!Positif(D))
        return Refuser();
    Ecrire(EditDiam, TexteDiametre(D));
    if (!LirePositif(platform::VersAnsi(CombASA->Texte()), asa))
        return false;
    if (ChampSaisieEto == 8)
        return CalculerPose(F, D, asa);
    return CalculerMagnitude(F, D, asa);
}

bool TFormPhEto::CalculerMagnitude(Reel F, Reel D, Reel asa)
{
    Reel minutes;
    if (!LirePose(minutes))
        return false;
    EcrireVerdict(F, minutes);
    const Reel M = Magnitude(D, minutes, F, asa);
    Ecrire(EditMag, TexteMagnitude(M));
    return true;
}

// The first usable exposure field, minutes first, whichever field is
// selected.
bool TFormPhEto::LirePose(Reel& minutes)
{
    const std::string texteMinutes = TexteDe(EditMin);
    if (texteMinutes != Petit)
        return LirePositif(texteMinutes, minutes);
    if (EstMarque(TexteDe(EditSec1))) {
        Reel denominateur;
        if (!LirePositif(astro::Copie(TexteDe(EditSec2), 3, 255), denominateur))
            return false;
        minutes = UneMinute / denominateur;
    } else {
        Reel secondes;
        if (!LirePositif(TexteDe(EditSec1), secondes))
            return false;
        minutes = secondes / Minute;
    }
    return Positif(minutes) || Refuser();
}

bool TFormPhEto::CalculerPose(Reel F, Reel D, Reel asa)
{
    Reel M;
    if (!Lire(TexteDe(EditMag), M))
        return false;
    const Reel minutes = Pose(M, D, F, asa);
    const Reel secondes = minutes * Minute;
    if (!Positif(minutes) || !Positif(secondes))
        return Refuser();
    EcrireVerdict(F, minutes);
    if (minutes < SeuilMinutes)
        Ecrire(EditMin, Petit);
    else if (minutes >= 1)
        Ecrire(EditMin, astro::TexteFixe(minutes, 5, 1));
    else
        Ecrire(EditMin, astro::TexteFixe(minutes, 6, 4));
    EcrireSecondes(secondes);
    return true;
}

void TFormPhEto::EcrireVerdict(Reel F, Reel minutes)
{
    const Reel limite = SansSuivi / F;
    Label5->setText(minutes > limite / Minute ? Impossible : Possible);
}

// Whole seconds, or a fraction under one second.
void TFormPhEto::EcrireSecondes(Reel secondes)
{
    if (secondes > Heure)
        Ecrire(EditSec1, Grand);
    else if (secondes < 1)
        Ecrire(EditSec1, Petit);
    else
        Ecrire(EditSec1, TexteSecondes(ArrondiPair(secondes)));
    Ecrire(EditSec2, TexteSousSeconde(secondes));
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
    if (LireAvecFocale(EditOuv, F, rapport))
        Ecrire(EditDiam, TexteDiametre(F / rapport));
}

void TFormPhEto::EditDiamChange()
{
    MontrerPerime();
    Reel F, D;
    if (LireAvecFocale(EditDiam, F, D) && ChampSaisieEto == 3)
        Ecrire(EditOuv, TexteRapport(F / D));
}

void TFormPhEto::EditMinChange()
{
    MontrerPerime();
    Reel minutes;
    if (LireDureeTapee(EditMin, minutes) && ChampSaisieEto == 5)
        EcrireSecondes(minutes * Minute);
}

void TFormPhEto::EditSec1Change()
{
    MontrerPerime();
    Reel secondes;
    if (!LireDureeTapee(EditSec1, secondes) || ChampSaisieEto != 6)
        return;
    const Reel minutes = secondes / Minute;
    Ecrire(EditMin, minutes < SeuilMinutes ? Petit : astro::TexteFixe(minutes, 6, 2));
    Ecrire(EditSec2, TexteSousSeconde(secondes));
}

void TFormPhEto::EditSec2Change()
{
    MontrerPerime();
    const std::string texte = TexteDe(EditSec2);
    if (astro::Copie(texte, 1, 2) != "1/" || texte.size() <= 2)
        return;
    Reel denominateur;
    if (!LirePositif(astro::Copie(texte, 3, 255), denominateur))
        return;
    const Reel secondes = 1 / denominateur;
    if (!Positif(secondes)) {
        Refuser();
        return;
    }
    if (ChampSaisieEto != 7)
        return;
    const Reel minutes = secondes / Minute;
    Ecrire(EditMin, minutes < SeuilMinutesFraction ? Petit : astro::TexteFixe(minutes, 7, 3));
    Ecrire(EditSec1, secondes < 1 ? Petit : TexteSecondes(secondes));
}

void TFormPhEto::EditMagChange()
{
    MontrerPerime();
    Reel M;
    Lire(TexteDe(EditMag), M);
}
