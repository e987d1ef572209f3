#include "windows/FormJulCal.h"

#include "astro/Calendrier.h"
#include "astro/Champ.h"
#include "astro/Lecture.h"
#include "astro/LectureChamps.h"
#include "platform/Horloge.h"

#include <QGridLayout>

#include <cstdlib>

std::uint8_t ChampSaisieJulCal = 0;
bool PremierCalculJulCal = false;

namespace {

using astro::Etendu;
using astro::Reel;

constexpr int NumeroFenetre = 5;

// Field numbers, also the values of ChampSaisieJulCal.
enum Champ : std::uint8_t { DC = 1, Heure = 2, DA = 3, DJ = 4 };

// The last moment of the year 9999 that the window writes, at 4 decimals.
constexpr Etendu JJMaximum = 5373484.4993L;

constexpr std::int16_t AnneeMinimum = -4713;
constexpr std::int16_t AnneeMaximum = 9999;

// Two-line messages: line feed then carriage return between the lines.
#define LIGNE "\n\r"
constexpr const char* DonneesIncorrectes = "Données incorrectes";
constexpr const char* HorsIntervalleCalendaire =
    "Année extérieure à l'intervalle" LIGNE "-4713-01-01 / 12:00 .. 9999";
constexpr const char* HorsIntervalleAstro =
    "Année extérieure à l'intervalle" LIGNE "-4712-01-01.5000 .. 9999";
constexpr const char* AstroTropGrande = "Pour l'année +9999, la date ne doit" LIGNE "pas être >12-31.9993";
constexpr const char* JulienneNegative = "Le module ne traite pas" LIGNE "les dates juliennes négatives";
constexpr const char* JulienneTropGrande = "La date julienne ne pas être" LIGNE "supérieure à 5 373 484.4993";
#undef LIGNE

// "+1996", "-0043" (44 BC), "-0000" (1 BC): the signed astronomical year of
// a historical year, four digits.
std::string TexteAnneeAstro(std::int16_t annee)
{
    const int astronomique = annee < 0 ? annee + 1 : annee;
    std::string texte(1, annee < 0 ? '-' : '+');
    const std::string chiffres = std::to_string(std::abs(astronomique));
    if (chiffres.size() < 4)
        texte.append(4 - chiffres.size(), '0');
    return texte + chiffres;
}

// The day of the astronomical date: 4 decimals in 7 characters, a leading
// blank made "0" (9.5 gives 09.5000).
std::string TexteJourAstro(Reel jour)
{
    return astro::BlancEnZero(astro::Champ(jour, 7, 4));
}

// The Julian Day field: 4 decimals, right-aligned in 12 characters.
std::string TexteJJ(Reel JJ)
{
    return astro::Champ(JJ, 12, 4);
}

} // namespace

TFormJulCal::TFormJulCal()
    : FenetreCalcul(NumeroFenetre, "TFormJulCal", QStringLiteral("Conversion Dates  /  Julienne > < Calendaire"))
{
    CreerControles();
    Disposer();
    FormCreate();
}

void TFormJulCal::CreerControles()
{
    RBtDC = new platform::RadioButton(this, "RBtDC", QStringLiteral("Date Cal. (JJ-MM-AAAA) * :"));
    EditDC = new platform::Edit(this, "EditDC", QStringLiteral("19-10-1996<"));
    Label1 = new platform::Label(this, "Label1", QStringLiteral("(*)"));
    Label2 = new platform::Label(this, "Label2", QStringLiteral("(*) ( Année< si avant JC)"));
    RBtHeure = new platform::RadioButton(this, "RBtHeure", QStringLiteral("+ Heure TU (HH:MM) :"));
    EditHeure = new platform::Edit(this, "EditHeure", QStringLiteral("09:17"));
    Panel1 = new platform::Panel(this, "Panel1");
    RBtDA = new platform::RadioButton(this, "RBtDA", QStringLiteral("Date Astro (+/- AAAA-MM-JJ.JJJJ) :"));
    EditDA = new platform::Edit(this, "EditDA", QStringLiteral("±####-##-##.####"));
    RBtDJ = new platform::RadioButton(this, "RBtDJ", QStringLiteral("Date Julienne (#######.####) :"));
    EditDJ = new platform::Edit(this, "EditDJ", QStringLiteral("#######.####"));
    Panel2 = new platform::Panel(this, "Panel2");
    BtnCalcul = new platform::Button(this, "BtnCalcul", QStringLiteral("Calcul"), false);
    Label3 = CreerLabelPerime("Label3", QStringLiteral("Calcul non effectué"), false);
    RBtDC->setChecked(true);

    RBtDC->OnMouseUp = [this] { RBtDCMouseUp(); };
    RBtHeure->OnMouseUp = [this] { RBtHeureMouseUp(); };
    RBtDA->OnMouseUp = [this] { RBtDAMouseUp(); };
    RBtDJ->OnMouseUp = [this] { RBtDJMouseUp(); };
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
    PremierCalculJulCal = true;
    Ecrire(EditDC, platform::DateDuJour());
    EditDC->selectAll();
    Ecrire(EditHeure, platform::HeureDuJour());
    ChampSaisieJulCal = DC;
    BtnCalculClick();
}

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
        return;
    }
    if (!reussi)
        return;
    Label3->hide();
    PremierCalculJulCal = false;
}

bool TFormJulCal::CalculDateCalendaire(std::uint8_t entree)
{
    const std::string texteDate = TexteDe(EditDC);
    astro::DateSaisie date;
    if (astro::LireDateCalendaire(texteDate, astro::Bornes::Verifiees, date) != astro::ChampDate::Aucun) {
        Erreur(DonneesIncorrectes);
        FocusControl(EditDC);
        return false;
    }
    if (date.annee < AnneeMinimum || date.annee > AnneeMaximum) {
        Erreur(HorsIntervalleCalendaire);
        FocusControl(EditDC);
        return false;
    }

    astro::HeureSaisie heure;
    if (astro::LireHeureMinute(TexteDe(EditHeure), astro::Bornes::Verifiees, heure) != astro::ChampHeure::Aucun) {
        Erreur(DonneesIncorrectes);
        FocusControl(EditHeure);
        return false;
    }

    const Reel fraction = (Etendu(heure.heures) + Etendu(heure.minutes) / 60) / 24;
    const Reel jourFraction = Etendu(date.jour) + fraction;
    EcrireResultat(EditDA, TexteAnneeAstro(date.annee) + "-" + astro::Caracteres(texteDate, 4, 5) + "-"
                               + TexteJourAstro(jourFraction));

    Reel JJ;
    double T = 0;
    astro::JourJulien(date.annee, date.mois, date.jour, fraction, JJ, T);
    if (JJ < 0) {
        Erreur(HorsIntervalleCalendaire);
        FocusControl(EditDC);
        return false;
    }
    EcrireResultat(EditDJ, TexteJJ(JJ));

    if (!PremierCalculJulCal) {
        if (entree == DC) {
            FocusControl(EditDC);
            RBtDC->setChecked(true);
        } else {
            FocusControl(EditHeure);
            RBtHeure->setChecked(true);
        }
    }
    ChampSaisieJulCal = Heure;
    return true;
}

bool TFormJulCal::CalculDateAstro()
{
    // The year's range is checked before the month and the day are.
    astro::DateAstroSaisie saisie;
    const astro::ChampDate refus = astro::LireDateAstro(TexteDe(EditDA), saisie);
    if (refus != astro::ChampDate::Annee && (saisie.annee < AnneeMinimum || saisie.annee > AnneeMaximum)) {
        Erreur(HorsIntervalleAstro);
        FocusControl(EditDA);
        return false;
    }
    if (refus != astro::ChampDate::Aucun) {
        Erreur(DonneesIncorrectes);
        FocusControl(EditDA);
        return false;
    }

    Reel JJ;
    double T = 0;
    astro::JourJulien(saisie.annee, saisie.mois, saisie.jour, saisie.fraction, JJ, T);
    if (JJ < 0) {
        Erreur(HorsIntervalleAstro);
        FocusControl(EditDA);
        return false;
    }
    if (JJ > JJMaximum) {
        Erreur(AstroTropGrande);
        FocusControl(EditDA);
        return false;
    }
    EcrireResultat(EditDJ, TexteJJ(JJ));

    const astro::TDateCalendaire date = astro::DateCalendaire(JJ);
    EcrireResultat(EditDC, date.TexteDate);
    EcrireResultat(EditHeure, date.TexteHeure);

    ChampSaisieJulCal = DA;
    RBtDA->setChecked(true);
    if (!PremierCalculJulCal)
        FocusControl(EditDA);
    return true;
}

bool TFormJulCal::CalculJourJulien()
{
    Etendu lu = 0;
    if (!astro::LireReel(TexteDe(EditDJ), lu)) {
        Erreur(DonneesIncorrectes);
        FocusControl(EditDJ);
        return false;
    }
    // Beyond the range of reals the value is stored as an infinity, which
    // the two bounds below refuse by its sign.
    const Reel JJ = lu;
    if (JJ < 0 || JJ > JJMaximum) {
        Erreur(JJ < 0 ? JulienneNegative : JulienneTropGrande);
        FocusControl(EditDJ);
        return false;
    }

    const astro::TDateCalendaire date = astro::DateCalendaire(JJ);
    EcrireResultat(EditDC, date.TexteDate);
    EcrireResultat(EditHeure, date.TexteHeure);
    const Reel jourFraction = Etendu(date.Jour) + (Etendu(date.Heure) + Etendu(date.Minute) / 60) / 24;
    EcrireResultat(EditDA, TexteAnneeAstro(date.Annee) + astro::Caracteres(date.TexteDate, 3, 6)
                               + TexteJourAstro(jourFraction));

    RBtDJ->setChecked(true);
    if (!PremierCalculJulCal)
        FocusControl(EditDJ);
    return true;
}

void TFormJulCal::EcrireResultat(platform::Edit* edit, const std::string& texte)
{
    ecritureResultat_ = true;
    Ecrire(edit, texte);
    ecritureResultat_ = false;
}

void TFormJulCal::ChoisirParBouton(int champ)
{
    platform::Edit* const champs[] = {EditDC, EditHeure, EditDA, EditDJ};
    ChampSaisieJulCal = static_cast<std::uint8_t>(champ);
    FocusControl(champs[champ - 1]);
    Label3->show();
}

void TFormJulCal::ChoisirParEdit(int champ)
{
    if (ecritureResultat_)
        return;
    platform::RadioButton* const selecteurs[] = {RBtDC, RBtHeure, RBtDA, RBtDJ};
    ChampSaisieJulCal = static_cast<std::uint8_t>(champ);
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

void TFormJulCal::EditDCClick() { ChoisirParEdit(DC); }
void TFormJulCal::EditHeureClick() { ChoisirParEdit(Heure); }
void TFormJulCal::EditDAClick() { ChoisirParEdit(DA); }
void TFormJulCal::EditDJClick() { ChoisirParEdit(DJ); }
