// Nothing cut off in any window, at the scale factor of the run: each
// control as large as its minimum size hint or at least as large as its
// text, inside its parent, and each frame as large as its layout needs.
#include "tests/layout/Programme.h"
#include "tests/layout/Coupures.h"

#include "windows/FormDap.h"
#include "platform/Actions.h"
#include "platform/Form.h"
#include "platform/Surface.h"
#include "windows/FormAzt.h"
#include "windows/FormCons.h"
#include "windows/FormCourbe.h"
#include "windows/FormDis.h"
#include "windows/FormPhEto.h"
#include "windows/FormPho.h"
#include "windows/Registre.h"
#include "shell/FormSomm.h"
#include "shell/Programme.h"
#include "state/TableFenetres.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The room a text takes in a font, line breaks included.
QSize TailleTexte(const QFont& police, const QString& texte, int largeurRetour = 0)
{
    const int flags = Qt::TextExpandTabs | (largeurRetour ? Qt::TextWordWrap : 0);
    return QFontMetrics(police).boundingRect(QRect(0, 0, largeurRetour ? largeurRetour : 100000, 100000), flags, texte)
        .size();
}

bool Contient(const QRect& zone, const QSize& taille)
{
    return taille.width() <= zone.width() && taille.height() <= zone.height();
}

QRect ZoneTexte(const QLabel* label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// The style's room for the text of a button, less its icon.
QRect ZoneTexte(const QAbstractButton* bouton)
{
    QStyleOptionButton option;
    option.initFrom(bouton);
    option.text = bouton->text();
    const auto element = qobject_cast<const QCheckBox*>(bouton)      ? QStyle::SE_CheckBoxContents
                         : qobject_cast<const QRadioButton*>(bouton) ? QStyle::SE_RadioButtonContents
                                                                     : QStyle::SE_PushButtonContents;
    QRect zone = bouton->style()->subElementRect(element, &option, bouton);
    if (!bouton->icon().isNull())
        zone.setLeft(zone.left() + bouton->iconSize().width() + 4);
    return zone;
}

// Where an edit draws its text: the style's contents, less the text margins
// and the two pixels the edit keeps on each side.
QRect ZoneTexte(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contenu = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contenu.marginsRemoved(edit->textMargins()).adjusted(2, 0, -2, 0);
}

QString SansMnemonique(QString texte)
{
    return texte.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

bool AuMoinsSonIndication(const QWidget* w)
{
    const QSize minimum = w->minimumSizeHint();
    return w->width() >= minimum.width() && w->height() >= minimum.height();
}

// A drawn text running past the right edge of its picture. The record
// keeps no font per text: they are measured in the surface's last font.
QString TexteHorsDessin(const platform::Surface* surface)
{
    QFont police(surface->police.nom);
    police.setPixelSize(surface->police.pixels);
    police.setBold(surface->police.gras);
    for (const auto& [coin, texte] : surface->Textes())
        if (coin.first + QFontMetrics(police).horizontalAdvance(texte) > surface->width())
            return QStringLiteral("drawn text \"%1\" cut").arg(texte);
    return {};
}

// An edit's size hint is a few characters wide whatever it holds: what it
// holds must fit. Empty when it does, else what is cut.
QString TexteCoupe(const QLineEdit* edit)
{
    const QSize texte(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), QFontMetrics(edit->font()).height());
    return Contient(ZoneTexte(edit), texte) ? QString() : QStringLiteral("text \"%1\" cut").arg(edit->text());
}

// Empty when the control shows all of itself, else what is cut.
QString Coupure(const QWidget* w)
{
    // What a scroll area holds may be larger than its viewport: it scrolls.
    const QWidget* parent = w->parentWidget();
    const auto* defilement = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    if (parent && !(defilement && defilement->viewport() == parent) && !parent->rect().contains(w->geometry()))
        return QStringLiteral("goes beyond its parent");
    if (auto* surface = qobject_cast<const platform::Surface*>(w))
        return TexteHorsDessin(surface);
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return TexteCoupe(edit);
    if (AuMoinsSonIndication(w))
        return {};
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect zone = ZoneTexte(label);
        if (Contient(zone, TailleTexte(label->font(), label->text(), label->wordWrap() ? zone.width() : 0)))
            return {};
        return QStringLiteral("text \"%1\" cut").arg(label->text());
    }
    auto* bouton = qobject_cast<const QAbstractButton*>(w);
    if (Contient(ZoneTexte(bouton), TailleTexte(bouton->font(), SansMnemonique(bouton->text()))))
        return {};
    return QStringLiteral("text \"%1\" cut").arg(bouton->text());
}

bool AVerifier(const QWidget* w)
{
    if (!w->isVisible())
        return false;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const platform::Surface*>(w);
}

QString Decrire(const QWidget* w)
{
    const QSize m = w->minimumSizeHint();
    return QStringLiteral("%1 %2 (%3x%4, minimum hint %5x%6)")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
        .arg(w->width()).arg(w->height()).arg(m.width()).arg(m.height());
}

void VerifierCadre(const QWidget* fenetre, const QWidget* cadre)
{
    ASSERT_NE(fenetre->layout(), nullptr) << qPrintable(fenetre->objectName());
    const QSize besoin = fenetre->layout()->totalMinimumSize();
    EXPECT_GE(fenetre->width(), besoin.width()) << qPrintable(fenetre->objectName());
    EXPECT_GE(fenetre->height(), besoin.height()) << qPrintable(fenetre->objectName());
    EXPECT_TRUE(AuMoinsSonIndication(cadre)) << qPrintable(Decrire(cadre));
}

} // namespace

void VerifierControles(const QWidget* fenetre)
{
    for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (!AVerifier(w))
            continue;
        const QString coupure = Coupure(w);
        EXPECT_TRUE(coupure.isEmpty()) << qPrintable(fenetre->objectName()) << ": " << qPrintable(Decrire(w))
                                       << ": " << qPrintable(coupure);
    }
}

namespace {

class Disposition : public ::testing::TestWithParam<int> {};

TEST_P(Disposition, NothingCutOff)
{
    QMdiSubWindow* cadre = Programme().Ouvrir(GetParam());
    ASSERT_NE(cadre, nullptr);
    VerifierCadre(cadre->widget(), cadre);
    VerifierControles(cadre->widget());
    Programme().Fermer(cadre);
    EXPECT_TRUE(Programme().Messages().empty()) << Programme().Messages().front();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Disposition, ::testing::ValuesIn(NumerosFenetres()),
                         [](const auto& info) { return std::to_string(info.param); });

// The night curve, opened as the user opens it, from the local coordinates
// window's button.
TEST(Disposition, NightCurveNothingCutOff)
{
    QMdiSubWindow* azt = Programme().Ouvrir(NumeroDe<TFormAzt>());
    ASSERT_NE(azt, nullptr);
    platform::CliquerSouris(static_cast<TFormAzt*>(azt->widget())->CourbeBtn);
    Traiter();
    QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormCourbe>());
    ASSERT_NE(cadre, nullptr);
    ASSERT_NE(cadre->widget()->findChild<QWidget*>(QStringLiteral("Courbe")), nullptr);
    VerifierCadre(cadre->widget(), cadre);
    VerifierControles(cadre->widget());
    Programme().Fermer(cadre);
    Programme().Fermer(azt);
    EXPECT_TRUE(Programme().Messages().empty()) << Programme().Messages().front();
}

// The summary page is one drawing, laid out by hand.
TEST(Disposition, SummaryPageNothingCutOff)
{
    EXPECT_TRUE(AuMoinsSonIndication(FormSomm->parentWidget())) << qPrintable(Decrire(FormSomm->parentWidget()));
    VerifierControles(FormSomm);
}

// Each note the table of the windows gives an advice button is drawn, whole.
TEST(Disposition, AdviceNotesFitTheirWindow)
{
    for (const DescriptionFenetre& fenetre : Fenetres()) {
        if (!fenetre.conseil)
            continue;
        SCOPED_TRACE(fenetre.Classe());
        SujetConseil = std::uint8_t(fenetre.numero);
        FormCons->FormActivate();
        EXPECT_EQ(FormCons->SurfacePropre()->Textes().size(), fenetre.conseil->lignes.size() + 1);
        EXPECT_EQ(TexteHorsDessin(FormCons->SurfacePropre()), QString());
    }
}

TEST(Disposition, ApparentDiameterDialogNothingCutOff)
{
    QMdiSubWindow* pose = Programme().Ouvrir(NumeroDe<TFormPho>());
    FormDap->show();
    Traiter();
    VerifierControles(FormDap);
    ASSERT_NE(FormDap->layout(), nullptr);
    EXPECT_TRUE(FormDap->size().expandedTo(FormDap->layout()->totalMinimumSize()) == FormDap->size());
    FormDap->hide();
    if (pose)
        Programme().Fermer(pose);
}

// Output texts other than the defaults: after a row's gestures each field
// it names holds one of the widest texts it can show, and must show it
// whole.
struct Geste {
    const char* controle;
    const char* texte; // typed over the control's whole text; null: a click
};

Geste Saisir(const char* controle, const char* texte)
{
    return {controle, texte};
}

Geste Cliquer(const char* controle)
{
    return {controle, nullptr};
}

struct Sortie {
    const char* nom;
    int fenetre;
    std::vector<Geste> gestes;
    std::vector<const char*> champs;
};

void PrintTo(const Sortie& sortie, std::ostream* os)
{
    *os << sortie.nom;
}

// Plays a row's gestures in order. A click that shows a dialog modally goes
// on inside the dialog's modal wait, on the dialog, so that the fields are
// checked while it is on screen; then the dialog is cancelled.
class Deroulement {
public:
    Deroulement(const Sortie& sortie, QWidget* fenetre) : sortie_(sortie), fenetres_{fenetre}
    {
        platform::DefinirBoucleModale([this](platform::Form* dialogue) { Dans(dialogue); });
    }
    // The wait above refers to this row: later dialogs are cancelled at once.
    ~Deroulement()
    {
        platform::DefinirBoucleModale([](platform::Form* dialogue) { dialogue->SetModalResult(platform::mrCancel); });
    }
    Deroulement(const Deroulement&) = delete;
    Deroulement& operator=(const Deroulement&) = delete;

    void Poursuivre()
    {
        while (suivant_ < sortie_.gestes.size() && !::testing::Test::HasFatalFailure())
            Faire(sortie_.gestes[suivant_++]);
        if (!verifie_) {
            verifie_ = true;
            VerifierChamps();
        }
    }

private:
    void Dans(platform::Form* dialogue)
    {
        fenetres_.push_back(dialogue);
        Traiter();
        Poursuivre();
        fenetres_.pop_back();
        dialogue->SetModalResult(platform::mrCancel);
    }

    QWidget* Controle(const char* nom) const
    {
        return fenetres_.back()->findChild<QWidget*>(QString::fromUtf8(nom));
    }

    void Faire(const Geste& geste)
    {
        QWidget* controle = Controle(geste.controle);
        ASSERT_NE(controle, nullptr) << geste.controle << " in " << qPrintable(fenetres_.back()->objectName());
        if (geste.texte)
            platform::Remplacer(controle, QString::fromUtf8(geste.texte));
        else
            platform::CliquerSouris(controle);
        Traiter();
    }

    void VerifierChamps() const
    {
        for (const char* nom : sortie_.champs) {
            auto* edit = qobject_cast<const QLineEdit*>(Controle(nom));
            ASSERT_NE(edit, nullptr) << nom << " is no edit of " << qPrintable(fenetres_.back()->objectName());
            const QString coupure = TexteCoupe(edit);
            EXPECT_TRUE(coupure.isEmpty()) << qPrintable(Decrire(edit)) << ": " << qPrintable(coupure);
        }
    }

    const Sortie& sortie_;
    std::vector<QWidget*> fenetres_;
    std::size_t suivant_ = 0;
    bool verifie_ = false;
};

const Sortie Sorties[] = {
    {"DistanceFromNegativeAU", NumeroDe<TFormDis>(),
     {Cliquer("RBtnUA"), Saisir("EditUA", "-99999"), Cliquer("CalculBtn")}, {"EditMkm"}},
    {"DistancesJustBelowTheExponentFormOfAU", NumeroDe<TFormDis>(),
     {Cliquer("RBtnUA"), Saisir("EditUA", "-9.99999999999e35"), Cliquer("CalculBtn")}, {"EditUA", "EditAL"}},
    {"NegativeDistanceJustBelowTheExponentFormOfMkm", NumeroDe<TFormDis>(),
     {Cliquer("RBtnMkm"), Saisir("EditMkm", "-9.99999999999e35"), Cliquer("CalculBtn")}, {"EditMkm"}},
    {"LightYearsOfThePositiveOne", NumeroDe<TFormDis>(),
     {Cliquer("RBtnMkm"), Saisir("EditMkm", "9.99999999999e35"), Cliquer("CalculBtn")}, {"EditAL"}},
    {"FractionOfTwelveDigits", NumeroDe<TFormPhEto>(), {Cliquer("RBtnSec1"), Saisir("EditSec1", "2e-12")},
     {"EditSec2"}},
    {"ExposureFractionOfTwelveDigits", NumeroDe<TFormPho>(), {Saisir("CombASA", "1.2e12"), Cliquer("CalculBtn")},
     {"EditPose"}},
    {"ExposureMinutesOfElevenDigits", NumeroDe<TFormPho>(), {Saisir("CombASA", "1e-12"), Cliquer("CalculBtn")},
     {"EditPose"}},
    {"PrintOfTheLargestFocalLength", NumeroDe<TFormPho>(),
     {Saisir("EditFoc", "1.7e38"), Saisir("EditBar", "1"), Cliquer("CalculBtn"), Cliquer("DABtn")}, {"DAgrEdit"}},
    {"NegativeSizeOfTheLargestFocalLength", NumeroDe<TFormPho>(),
     {Saisir("EditFoc", "1.7e38"), Saisir("EditBar", "1"), Cliquer("CalculBtn"), Cliquer("DABtn"),
      Saisir("DapEdit", "-324000"), Cliquer("CalculBtn")},
     {"DFilmEdit"}},
    {"NewPlaceName", NumeroDe<TFormAzt>(), {Cliquer("Panel1"), Cliquer("NlieuBtn"), Saisir("Edit1", "Nice")},
     {"Edit1"}},
};

class TexteEntier : public ::testing::TestWithParam<Sortie> {};

TEST_P(TexteEntier, OutputShownWhole)
{
    QMdiSubWindow* cadre = Programme().Ouvrir(GetParam().fenetre);
    ASSERT_NE(cadre, nullptr);
    Deroulement(GetParam(), cadre->widget()).Poursuivre();
    Programme().Fermer(cadre);
    // Some rows pass through refused inputs; their message boxes are the
    // scenarios' concern.
    Programme().OublierMessages();
}

INSTANTIATE_TEST_SUITE_P(AfterInputs, TexteEntier, ::testing::ValuesIn(Sorties),
                         [](const auto& info) { return std::string(info.param.nom); });

// Guards the run itself: the scale factor of the environment is in force.
TEST(Disposition, RunsAtTheScaleFactorAsked)
{
    const char* facteur = std::getenv("QT_SCALE_FACTOR");
    const double attendu = facteur ? std::atof(facteur) : 1.0;
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), attendu);
}

} // namespace
