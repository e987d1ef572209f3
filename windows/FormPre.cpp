#include "windows/FormPre.h"

#include "astro/Angles.h"
#include "astro/Calendrier.h"
#include "astro/Lecture.h"
#include "astro/LectureChamps.h"
#include "platform/Ansi.h"
#include "platform/Horloge.h"

#include <QGridLayout>

#include <cmath>
#include <cstdint>

using astro::Etendu;
using astro::Pi;
using astro::Reel;

namespace {

constexpr int NumeroFenetre = 1;
constexpr const char* MessageRefus = "Données non valables";

// The platform's strict text-to-number conversions refuse the equinox text
// with these messages; %s is the text.
constexpr const char* PasFlottant = "n'est pas une valeur flottante correcte";
constexpr const char* PasEntier = "n'est pas une valeur entière correcte";

std::string MessageConversion(const QString& texte, const char* message)
{
    return QStringLiteral("'%1' %2").arg(texte, QString::fromUtf8(message)).toStdString();
}

QFont PoliceChamps()
{
    QFont police(QStringLiteral("Courier New"));
    police.setStyleHint(QFont::TypeWriter);
    police.setBold(true);
    return police;
}

// IAU 1976 precession angles in radians, T being the Julian centuries from
// J2000.0 to the date and t those from the equinox to the date.
struct AnglesPrecession {
    double zeta, z, theta;
};

double SecondesEnRadians(double secondes)
{
    return Pi * secondes / 648000;
}

AnglesPrecession Precession(double T, double t)
{
    const Etendu Tc = T, tc = t;
    const double zeta = ((1.39656L * Tc + 2306.2181L) - 0.000139L * Tc * Tc) * tc
        + (0.30188L - 0.000344L * Tc) * tc * tc + 0.017998L * tc * tc * tc;
    const double z = ((1.39656L * Tc + 2306.2181L) - 0.000139L * Tc * Tc) * tc
        + (0.000066L * Tc + 1.09468L) * tc * tc + 0.018203L * tc * tc * tc;
    const double theta = ((2004.3109L - 0.8533L * Tc) - 0.000217L * Tc * Tc) * tc
        - (0.000217L * Tc + 0.42665L) * tc * tc - 0.041833L * tc * tc * tc;
    return {SecondesEnRadians(zeta), SecondesEnRadians(z), SecondesEnRadians(theta)};
}

// Right ascension of the rotated direction (A, B) before the rotation z, in
// [0, 2 pi). On B = 0 the arc tangent takes its limit from the sign of A.
double AngleDeAetB(double A, double B)
{
    double a;
    if (B != 0)
        a = std::atan(Etendu(A) / B);
    else
        a = A > 0 ? Pi / 2 : A < 0 ? -Pi / 2 : 0;
    if (B < 0)
        a = a + Pi;
    if (a < 0)
        a = a + astro::DeuxPi;
    return a;
}

// Declination of the rotated direction from its distance c to the axis of
// the pole: +-90 degrees at the pole (c = 0), 0 when c rounds to 1 or above.
Reel Declinaison(double c, double C)
{
    Reel delta;
    if (c == 0)
        delta = Pi / 2;
    else if (c >= 1)
        delta = 0;
    else
        delta = std::atan(std::sqrt(1 - Etendu(c) * c) / c);
    if (C < 0)
        delta = -delta;
    return delta;
}

struct Position {
    Reel alpha, delta;
};

// The mean position of the date from the position for the equinox.
Position Rotation(Reel alpha0, Reel delta0, const AnglesPrecession& p)
{
    const Etendu a0 = Etendu(alpha0) + p.zeta;
    const double A = std::sin(a0) * std::cos(Etendu(delta0));
    const double B = std::cos(a0) * (std::cos(Etendu(delta0)) * std::cos(Etendu(p.theta)))
        - std::sin(Etendu(delta0)) * std::sin(Etendu(p.theta));
    const double C = std::sin(Etendu(p.theta)) * std::cos(Etendu(delta0)) * std::cos(a0)
        + std::cos(Etendu(p.theta)) * std::sin(Etendu(delta0));
    const double c = std::sqrt(Etendu(A) * A + Etendu(B) * B);
    return {Reel(AngleDeAetB(A, B) + Etendu(p.z)), Declinaison(c, C)};
}

bool CommenceParMoins(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    return debut != std::string::npos && texte[debut] == '-';
}

} // namespace

TFormPre::TFormPre()
    : FenetreCalcul(NumeroFenetre, "TFormPre", QStringLiteral("Calcul  de Précession"))
{
    CreerControles();
    Disposer();
    FormCreate();
}

void TFormPre::CreerControles()
{
    Label1 = new platform::Label(this, "Label1", QStringLiteral("Equinoxe de référence :"));
    ComboEqRef = new platform::ComboBox(this, "ComboEqRef", true, true);
    ComboEqRef->setFocusPolicy(Qt::ClickFocus);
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
    EditADC->setFocusPolicy(Qt::ClickFocus);
    Label16 = new platform::Label(this, "Label16", QStringLiteral("Déclinaison (+/- DD:MM:SS) : "));
    EditDEC = new platform::Edit(this, "EditDEC");
    EditDEC->setFocusPolicy(Qt::ClickFocus);

    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"), false);
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    Label17 = CreerLabelPerime("Label17", QStringLiteral("Calcul non     effectué"), true);
    Label17->setWordWrap(true);

    const QFont police = PoliceChamps();
    for (platform::Edit* edit : {EditADHR, EditADMR, EditADSR, EditDEDR, EditDEMR, EditDESR, EditADMU,
                                 EditDEMU, DateEdit}) {
        edit->setFont(police);
        edit->OnChange = [this] { EntreeChange(); };
    }
    EditADC->setFont(police);
    EditDEC->setFont(police);
    ComboEqRef->OnChange = [this] { EntreeChange(); };
}

void TFormPre::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(ComboEqRef, 0, 1, 1, 2);

    const auto ligneChamps = [grille](int ligne, QWidget* libelle, std::initializer_list<QWidget*> champs) {
        grille->addWidget(libelle, ligne, 0);
        int colonne = 1;
        for (QWidget* champ : champs)
            grille->addWidget(champ, ligne, colonne++);
    };
    ligneChamps(1, Label2, {EditADHR, Label3, EditADMR, Label4, EditADSR, Label5});
    ligneChamps(2, Label6, {EditDEDR, Label7, EditDEMR, Label8, EditDESR, Label9});
    ligneChamps(3, Label10, {EditADMU});
    ligneChamps(4, Label11, {EditDEMU});
    grille->addWidget(Panel1, 5, 0, 1, 7);
    grille->addWidget(Label12, 6, 0);
    grille->addWidget(DateEdit, 6, 1, 1, 3);
    grille->addWidget(Label13, 6, 4, 1, 3);
    grille->addWidget(Label18, 7, 1, 1, 3);
    grille->addWidget(Label14, 8, 0, 1, 3);
    grille->addWidget(Label15, 9, 0);
    grille->addWidget(EditADC, 9, 1, 1, 4);
    grille->addWidget(Label16, 10, 0);
    grille->addWidget(EditDEC, 10, 1, 1, 4);
    grille->addWidget(CalculBtn, 11, 0);
    grille->addWidget(Label17, 11, 1, 1, 4);
}

void TFormPre::FormCreate()
{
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
    Label17->show();
}

// Shows the window's refusal and moves the focus to the faulty field.
bool TFormPre::RefuserChamp(QWidget* champ)
{
    Erreur(MessageRefus);
    FocusControl(champ);
    return false;
}

// Reads the catalogue position and proper motions. Right ascension and
// declination in radians; proper motions in seconds of time and of arc per
// year.
bool TFormPre::LireEtoile(Etoile& etoile)
{
    std::int16_t heures, minutes, degres, minutesArc, secondesArc;
    Etendu secondes;
    if (!astro::LireEntier(TexteDe(EditADHR), heures) || heures < 0 || heures > 23)
        return RefuserChamp(EditADHR);
    if (!astro::LireEntier(TexteDe(EditADMR), minutes) || minutes < 0 || minutes > 59)
        return RefuserChamp(EditADMR);
    if (!astro::LireReel(TexteDe(EditADSR), secondes) || secondes < 0 || astro::Int(secondes * 10) > 599)
        return RefuserChamp(EditADSR);
    etoile.alpha0 = (secondes / 3600 + (heures + Etendu(minutes) / 60)) * Pi / 12;

    const std::string texteDegres = TexteDe(EditDEDR);
    if (!astro::LireEntier(texteDegres, degres) || degres < -89 || degres > 89)
        return RefuserChamp(EditDEDR);
    if (!astro::LireEntier(TexteDe(EditDEMR), minutesArc) || minutesArc < 0 || minutesArc > 59)
        return RefuserChamp(EditDEMR);
    if (!astro::LireEntier(TexteDe(EditDESR), secondesArc) || secondesArc < 0 || secondesArc > 59)
        return RefuserChamp(EditDESR);
    etoile.delta0 = (std::abs(degres) + Etendu(minutesArc) / 60 + Etendu(secondesArc) / 3600) * Pi / 180;
    // "-0" keeps its sign: a declination between 0 and -1 degree.
    if (degres < 0 || CommenceParMoins(texteDegres))
        etoile.delta0 = -etoile.delta0;

    if (!astro::LireReel(TexteDe(EditADMU), etoile.muAlpha))
        return RefuserChamp(EditADMU);
    if (!astro::LireReel(TexteDe(EditDEMU), etoile.muDelta))
        return RefuserChamp(EditDEMU);
    return true;
}

// The whole calculation. The equinox text goes through the platform's
// conversions, which refuse it with their own messages.
void TFormPre::Actu()
{
    const QString texteEquinoxe = ComboEqRef->Texte();
    const std::string equinoxeAnsi = platform::VersAnsi(texteEquinoxe);
    Etendu equinoxeReelle;
    if (!astro::LireReel(equinoxeAnsi, equinoxeReelle)) {
        Erreur(MessageConversion(texteEquinoxe, PasFlottant));
        return;
    }
    DateSaisie date;
    if (const ChampDate refus = astro::LireDateExistante(TexteDe(DateEdit), date);
        refus != ChampDate::Aucun) {
        Erreur(MessageRefus);
        SelectionnerChampDate(DateEdit, refus);
        return;
    }
    Reel JJ;
    double T;
    astro::JourJulien(date.annee, date.mois, date.jour, 0, JJ, T);

    std::int16_t equinoxe;
    if (!astro::LireEntier(equinoxeAnsi, equinoxe)) {
        Erreur(MessageConversion(texteEquinoxe, PasEntier));
        return;
    }
    Reel JJ0;
    double T0;
    astro::JourJulien(equinoxe, 1, 1, 0.5, JJ0, T0);
    const Etendu jours = Etendu(JJ) - JJ0;
    const double t = jours / 36525;
    const AnglesPrecession angles = Precession(T, t);

    Etoile etoile;
    if (!LireEtoile(etoile))
        return;
    // Proper motion over the interval, 365.25 days to the year; pi / 43200
    // is one second of time, pi / 648000 one second of arc, in radians.
    const Reel alpha0 = jours * etoile.muAlpha / 365.25L * Pi / 43200 + etoile.alpha0;
    const Reel delta0 = jours * etoile.muDelta / 365.25L * Pi / 648000 + etoile.delta0;
    // A proper motion that carries the star beyond the range of reals has
    // no position left to rotate: refused like a text that is not a number.
    if (astro::HorsLimites(alpha0)) {
        RefuserChamp(EditADMU);
        return;
    }
    if (astro::HorsLimites(delta0)) {
        RefuserChamp(EditDEMU);
        return;
    }

    const Position position = Rotation(alpha0, delta0, angles);
    Ecrire(EditADC, astro::AngleEnHMS(position.alpha));
    Ecrire(EditDEC, astro::AngleEnDMS(position.delta));
    Label17->hide();
}
