#include "windows/FormDap.h"

#include "astro/Lecture.h"
#include "astro/TexteNombre.h"
#include "platform/Ansi.h"
#include "platform/Systeme.h"

#include <QGridLayout>
#include <QStyle>

#include <cmath>

TFormDap* FormDap = nullptr;

astro::Reel FocaleResultante;
astro::Reel DiametreApparentObjet;

namespace {

constexpr float SecondesParPi = 648000.0f;
// A 10x15 cm print enlarges the 24x36 negative 25/6 times.
constexpr float Agrandissement = 25.0f;
constexpr float Negatif = 6.0f;

// The suite's mark of a value too large for its field: here a size beyond
// the range of reals, which the print, 25/6 times the negative, can reach.
const char* const MarqueTropGrand = ">>>>";
// A negative size of the largest magnitude a real holds.
constexpr astro::Etendu PlusGrandeTaille = -1.7e38L;

// "  ", the size with the regional decimal separator, " mm".
QString TexteTaille(astro::Etendu mm, int decimales)
{
    const std::string taille = astro::HorsLimites(mm)
                                   ? MarqueTropGrand
                                   : astro::TexteFixe(mm, 8, decimales, platform::SeparateurDecimal());
    return platform::DepuisAnsi("  " + taille + " mm");
}

// Eight significant digits and beyond: the exponent form of the most
// negative real is the widest size.
QString TailleLaPlusLarge(int decimales)
{
    return TexteTaille(PlusGrandeTaille, decimales);
}

// A diameter that is not a number, or beyond the range of reals, counts
// as 0: the dialog never complains.
astro::Reel LireDiametre(const QString& texte)
{
    astro::Reel diametre;
    return astro::LireReelStocke(platform::VersAnsi(texte), diametre) ? diametre : astro::Reel();
}

} // namespace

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
    ResEdit->setEnabled(false);
    RadioButton1->setChecked(true);
    Label4->CouleurFond(Qt::yellow);
    Fermer->Image(QStyle::SP_DialogCloseButton);
    Fermer->ResultatModal = platform::mrCancel;
    DapEdit->OnChange = [this] { DapEditChange(); };
    CalculBtn->OnClick = [this] { CalculBtnClick(); };
    Disposer();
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
    DFilmEdit->ReserverPlace(TailleLaPlusLarge(2));
    DAgrEdit->ReserverPlace(TailleLaPlusLarge(1));
}

// Each showing starts from the exposure window's object and focal length.
void TFormDap::FormActivate()
{
    DapEdit->setText(platform::DepuisAnsi(astro::TexteFixe(DiametreApparentObjet, 5, 0)));
    ResEdit->setText(platform::DepuisAnsi(astro::TexteFixe(FocaleResultante, 6, 0)));
    CalculBtnClick();
}

void TFormDap::DapEditChange()
{
    Label4->setVisible(true);
}

void TFormDap::CalculBtnClick()
{
    DiametreApparentObjet = LireDiametre(DapEdit->text());
    const astro::Reel negatif = FocaleResultante * std::sin((DiametreApparentObjet * astro::Pi) / SecondesParPi);
    DFilmEdit->setText(TexteTaille(negatif, 2));
    const astro::Reel tirage = (negatif * Agrandissement) / Negatif;
    DAgrEdit->setText(TexteTaille(tirage, 1));
    Label4->setVisible(false);
}
