// The help of what the summary's calculators do not cover: each row of the
// table of the windows other than those calculators has a page of the
// "Aide" menu; the summary page lists every page below the calculators'
// lines, which stay where they are; the menu opens each page from the
// keyboard, and the page names the keys the windows give their controls.
#include "tests/layout/Programme.h"

#include "platform/Form.h"
#include "platform/Surface.h"
#include "shell/FenetreAide.h"
#include "shell/FormSomm.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "sites/ChangeLieu.h"
#include "sites/DialogueHorizon.h"
#include "sites/NouLieu.h"
#include "windows/FormAnnee.h"
#include "windows/FormAzt.h"
#include "windows/DialogueInstruments.h"
#include "windows/FormChamp.h"
#include "windows/FormPhenomenes.h"
#include "windows/FormSoir.h"
#include "windows/ListeSoir.h"
#include "windows/Registre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// The calculators the summary's first lines describe, by window number.
const std::set<int> CalculateursDuSommaire = {1, 3, 5, 6, 8, 9, 10, 12};

// The test holds in both directions: a window whose number is in the set must have no page, and
// one outside it must have one. A new window therefore needs either a page or an entry in the set.
TEST(Aide, EveryWindowBeyondTheCalculatorsHasAPage)
{
    for (const DescriptionFenetre& fenetre : Fenetres()) {
        SCOPED_TRACE(fenetre.Classe());
        EXPECT_EQ(fenetre.aide == nullptr, CalculateursDuSommaire.contains(fenetre.numero));
    }
    // Kept across the whole loop, so a second page with the same command makes insert return
    // false. MenuOpensEachPage compares titles by position, while the key test below finds its
    // page by this command.
    std::set<std::string> actions;
    for (const PageAide* page : PagesAide()) {
        SCOPED_TRACE(page->titre);
        EXPECT_TRUE(actions.insert(page->action).second) << "two pages share the command " << page->action;
        // The entries of resume may be null, as the summary test skips those, so the pointer is
        // tested before its first character. The first entry must hold text because it stands on
        // the heading's own line.
        EXPECT_TRUE(page->resume[0] && *page->resume[0]);
        EXPECT_TRUE(*page->rubrique && *page->texte);
    }
}

// The summary: the calculators' twenty lines as they were (the scenarios
// check each), then each page's heading and lines in the same columns,
// spaced as the calculators are, all inside the picture.
TEST(Aide, SummaryListsThePagesBelowTheCalculators)
{
    // The texts drawn on the picture, keyed by position: in an entry t, t.first.first is x,
    // t.first.second is y and t.second the words.
    const platform::Surface::Releve& textes = FormSomm->Image1->Textes();
    // Gives an empty string when nothing was drawn at exactly that point, so a line moved by one
    // pixel fails the comparison.
    const auto texte = [&](int x, int y) {
        const auto t = textes.find({x, y});
        return t == textes.end() ? QString() : t->second;
    };
    EXPECT_EQ(std::ranges::count_if(textes, [](const auto& t) { return t.first.second <= 232; }), 20);
    EXPECT_EQ(texte(15, 10), QStringLiteral("Précession :"));
    EXPECT_EQ(texte(15, 215), QStringLiteral("AstroPhoto:"));
    EXPECT_EQ(texte(90, 232), QStringLiteral(" - 2/ Temps de poses pour divers astres (au foyer ou avec oculaire)."));

    // attendus counts the texts that should exist and fin holds the y of the last line seen. Both
    // start from the twenty calculator lines, the last of them at y = 232.
    std::size_t attendus = 20;
    int fin = 232;
    for (const PageAide* page : PagesAide()) {
        SCOPED_TRACE(page->titre);
        // The heading is looked up by its words in column 15, since its height depends on how many
        // lines the pages before it have.
        const auto titre = std::ranges::find_if(textes, [&](const auto& t) {
            return t.first.first == 15 && t.second == QString::fromUtf8(page->rubrique);
        });
        // Fatal, because the iterator is dereferenced just below for the heading's y.
        ASSERT_NE(titre, textes.end()) << "no heading " << page->rubrique;
        const int y = titre->first.second;
        // With fin = 232 the first heading must lie between 249 and 252. If that page has two
        // lines, at 249 and 264, fin becomes 264 and the next heading must lie between 281 and
        // 284.
        EXPECT_GE(y, fin + 17) << "too close to the lines above";
        EXPECT_LE(y, fin + 20) << "a gap above";
        int ligne = y;
        // The first line shares the heading's y and the next ones follow 15 pixels apart. A null
        // entry is skipped without moving ligne, so it leaves no blank line.
        for (const char* resume : page->resume) {
            if (!resume)
                continue;
            EXPECT_EQ(texte(90, ligne), QString::fromUtf8(resume));
            fin = ligne;
            ligne += 15;
            ++attendus;
        }
        // One more for the heading itself: a page with two summary lines adds three texts.
        ++attendus;
    }
    EXPECT_EQ(textes.size(), attendus) << "something else drawn";
    // The height has to be measured in the font the picture draws with, in pixels as there, or the
    // check on the last line would compare different sizes.
    QFont police(FormSomm->Image1->police.nom);
    police.setPixelSize(FormSomm->Image1->police.pixels);
    EXPECT_LE(fin + QFontMetrics(police).height(), FormSomm->Image1->height()) << "the last line is cut";
    // The window keeps the calculators' size; the picture scrolls in it to
    // its last line.
    EXPECT_EQ(FormSomm->Defilement->widget(), FormSomm->Image1);
    // The scroll range must be exactly the part of the picture that does not fit: a smaller one
    // would leave the last lines out of reach, a larger one would show blank space below them.
    EXPECT_EQ(FormSomm->Defilement->verticalScrollBar()->maximum(),
              FormSomm->Image1->height() - FormSomm->Defilement->viewport()->height());
    EXPECT_GE(FormSomm->Defilement->viewport()->width(), FormSomm->Image1->width()) << "cut at the right";
    EXPECT_TRUE(FormSomm->Defilement->focusPolicy() & Qt::TabFocus) << "the keyboard cannot scroll it";

    const PageAide* soir = DescriptionDe<TFormSoir>().aide;
    ASSERT_NE(soir, nullptr);
    EXPECT_TRUE(std::ranges::any_of(textes, [&](const auto& t) { return t.second == QString::fromUtf8(soir->rubrique); }));
}

// What a page shows once opened: its title, whether it is a dialog, its
// text, whether the text has the focus and is read-only, and whether
// Escape closed it.
struct PageVue {
    QString titre;
    QString texte;
    // The flags start false, so when no page opens, or it has no "Texte" control, the expectations
    // on them fail instead of passing by default.
    bool dialogue = false;
    bool focalise = false;
    bool lectureSeule = false;
    bool fermeeParEchap = false;
};

// A page's text as a reader reads it.
QString TexteDeLaPage(const PageAide& page)
{
    // The expected text goes through the same window class and the same conversion to plain text
    // as the page opened from the menu, so the two strings can be compared directly.
    const TFenetreAide fenetre(page);
    return fenetre.Texte->toPlainText();
}

// Opens the page at position rang of the menu, 0 being the first, and returns what it showed. The
// page is modal, so it is examined from inside the replaced modal loop while the key presses below
// are still being handled.
PageVue OuvrirAuClavier(std::size_t rang)
{
    PageVue vue;
    platform::DefinirBoucleModale([&](platform::Form* fenetre) {
        Traiter();
        vue.titre = fenetre->windowTitle();
        vue.dialogue = fenetre->windowFlags().testFlag(Qt::Dialog);
        if (auto* texte = fenetre->findChild<QTextBrowser*>(QStringLiteral("Texte"))) {
            vue.texte = texte->toPlainText();
            vue.focalise = fenetre->focusWidget() == texte;
            vue.lectureSeule = texte->isReadOnly();
            QTest::keyClick(texte, Qt::Key_Escape);
        }
        // Read before the fallback below sets a result, otherwise a page that ignores Escape would
        // be reported as closed by it.
        vue.fermeeParEchap = fenetre->ModalResult() != platform::mrNone;
        // Gives a page that Escape did not close a result of its own, so that the test goes on to
        // the next page.
        if (!vue.fermeeParEchap)
            fenetre->SetModalResult(platform::mrCancel);
    });
    // Alt, Left to the bar's last menu, "Aide", Down into it and down to the
    // page, Enter.
    Principale->activateWindow();
    // No widget may have the focus at this point; the keys then go to the main window. The focus
    // is read again before the later keys because Alt can move it to the menu bar.
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : Principale;
    QTest::keyPress(cible, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(cible, Qt::Key_Alt);
    QWidget* barre = Principale->menuBar();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : barre, Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : barre, Qt::Key_Down);
    Traiter();
    // The Down that opened the menu already stands on its first entry, so page 0 needs no further
    // key and page 2 needs two.
    for (std::size_t i = 0; i < rang; ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    if (QWidget* menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Return);
    Traiter();
    // The handler above refers to the local vue, so it must be replaced before returning. From
    // here on a modal window is cancelled at once.
    platform::DefinirBoucleModale([](platform::Form* fenetre) { fenetre->SetModalResult(platform::mrCancel); });
    return vue;
}

TEST(Aide, MenuOpensEachPageFromTheKeyboard)
{
    const std::span<const PageAide* const> pages = PagesAide();
    // The index serves both as the place in the menu and as the expected page, so the menu must
    // list the pages in the order of PagesAide; a swapped pair shows as two wrong titles.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i]->titre);
        const PageVue vue = OuvrirAuClavier(i);
        EXPECT_EQ(vue.titre, QStringLiteral("Aide – ") + QString::fromUtf8(pages[i]->titre));
        EXPECT_TRUE(vue.dialogue);
        EXPECT_TRUE(vue.focalise) << "the reader starts elsewhere than on the text";
        EXPECT_TRUE(vue.lectureSeule);
        EXPECT_TRUE(vue.fermeeParEchap);
        EXPECT_EQ(vue.texte, TexteDeLaPage(*pages[i]));
    }
    EXPECT_TRUE(Programme().Messages().empty());
}

// "Alt+V" for the caption "&Visibilité dans l'année"; empty without a
// letter.
QString Mnemonique(const QString& libelle)
{
    // A final "&" has no letter after it and counts as none. The letter is put in upper case to
    // match the pages: "No&m" gives "Alt+M".
    const qsizetype et = libelle.indexOf(QLatin1Char('&'));
    return et < 0 || et + 1 >= libelle.size() ? QString() : QStringLiteral("Alt+") + libelle[et + 1].toUpper();
}

// A shortcut in the words of the pages (the French keyboard's).
QString EnFrancais(const QKeySequence& touches)
{
    // Looked up by Qt's portable names, which do not change with the system's language. A shortcut
    // missing from the table comes back under its portable name, so a new key with a French name
    // needs an entry here.
    static const std::map<QString, QString> noms = {
        {"Ins", "Inser"}, {"Del", "Suppr"}, {"Ctrl+Enter", "Ctrl+Entrée"}, {"F9", "F9"}};
    const auto nom = noms.find(touches.toString(QKeySequence::PortableText));
    return nom == noms.end() ? touches.toString(QKeySequence::PortableText) : nom->second;
}

// The windows the keys are read from, open for the test.
class Touches : public ::testing::Test {
protected:
    void SetUp() override
    {
        azt_ = Programme().Ouvrir(NumeroDe<TFormAzt>());
        soirCadre_ = Programme().Ouvrir(NumeroDe<TFormSoir>());
        ASSERT_NE(azt_, nullptr);
        ASSERT_NE(soirCadre_, nullptr);
        soir_ = static_cast<TFormSoir*>(soirCadre_->widget());
        // The year button works on the table's current row, so a row must be current before the
        // click or no year window opens.
        soir_->Table->setCurrentIndex(soir_->Table->model()->index(0, 0));
        soir_->AnneeBtn->click();
        Traiter();
        annee_ = soir_->findChild<TFormAnnee*>();
        ASSERT_NE(annee_, nullptr);
        phenomenesCadre_ = Programme().Ouvrir(NumeroDe<TFormPhenomenes>());
        ASSERT_NE(phenomenesCadre_, nullptr);
        phenomenes_ = static_cast<TFormPhenomenes*>(phenomenesCadre_->widget());
        champCadre_ = Programme().Ouvrir(NumeroDe<TFormChamp>());
        ASSERT_NE(champCadre_, nullptr);
        champ_ = static_cast<TFormChamp*>(champCadre_->widget());
    }
    void TearDown() override
    {
        // The year window is a child of soir_, so it is deleted first, while its parent still
        // exists. Deleting null does nothing, which covers a SetUp that stopped early.
        delete annee_;
        Programme().Fermer(champCadre_);
        Programme().Fermer(phenomenesCadre_);
        Programme().Fermer(soirCadre_);
        Programme().Fermer(azt_);
        // The run of the program is shared by all the tests, and others expect its list of
        // messages to be empty.
        Programme().OublierMessages();
    }

    QMdiSubWindow* azt_ = nullptr;
    QMdiSubWindow* soirCadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
    TFormAnnee* annee_ = nullptr;
    QMdiSubWindow* phenomenesCadre_ = nullptr;
    TFormPhenomenes* phenomenes_ = nullptr;
    QMdiSubWindow* champCadre_ = nullptr;
    TFormChamp* champ_ = nullptr;
};

// Each key a page names is the one the window gives: the page's words,
// and the key read from the control (its caption's letter, its shortcut).
TEST_F(Touches, PagesNameTheKeysTheWindowsGive)
{
    const DialogueHorizon horizon(nullptr, "Paris");
    const TDialogueInstruments instruments;
    // Its shortcuts are read by position below, 0 for Ctrl+Entrée and 2 for F9, so their order
    // matters. A missing position yields an empty sequence and a failed comparison.
    const QAction* calculer = Principale->findChild<QAction*>(QStringLiteral("calculer"));
    ASSERT_NE(calculer, nullptr);
    // A label that is not found gives an empty text, hence an empty key, and the failure names the
    // row of the table concerned.
    const auto libelle = [](const QWidget* parent, const char* nom) {
        const auto* l = parent->findChild<QLabel*>(QString::fromLatin1(nom));
        return l ? l->text() : QString();
    };
    // One row: the page's command, the words it must contain, and how to read the same words from
    // the window. The reading is a function, called in the loop below under the trace that names
    // the row.
    struct Cas {
        const char* page;
        const char* touche;
        std::function<QString()> reelle;
    };
    // Most rows compare a key, but two compare a button's whole caption. The functions capture by
    // reference, so the dialogs and pointers above must outlive the loop.
    const Cas cas[] = {
        {"aideSoir", "F9", [&] { return EnFrancais(calculer->shortcuts().value(2)); }},
        {"aideSoir", "Ctrl+Entrée", [&] { return EnFrancais(calculer->shortcuts().value(0)); }},
        {"aideSoir", "Inser", [&] { return EnFrancais(soir_->Liste->AjouterAction->shortcut()); }},
        {"aideSoir", "Suppr", [&] { return EnFrancais(soir_->Liste->RetirerAction->shortcut()); }},
        {"aideSoir", "Alt+V", [&] { return Mnemonique(soir_->AnneeBtn->text()); }},
        {"aideAnnee", "Alt+V", [&] { return Mnemonique(soir_->AnneeBtn->text()); }},
        {"aideAnnee", "Alt+H", [&] { return Mnemonique(libelle(annee_, "MoisLibelle")); }},
        {"aideAnnee", "Alt+E", [&] { return Mnemonique(annee_->EnregistrerBtn->text()); }},
        {"aidePhenomenes", "Alt+M", [&] { return Mnemonique(phenomenes_->Vues->tabText(0)); }},
        {"aidePhenomenes", "Alt+L", [&] { return Mnemonique(phenomenes_->Vues->tabText(1)); }},
        {"aidePhenomenes", "Alt+J", [&] { return Mnemonique(libelle(phenomenes_, "JourLibelle")); }},
        {"aidePhenomenes", "Alt+D", [&] { return Mnemonique(libelle(phenomenes_, "DuLibelle")); }},
        {"aidePhenomenes", "Alt+A", [&] { return Mnemonique(libelle(phenomenes_, "AuLibelle")); }},
        {"aidePhenomenes", "Alt+V", [&] { return Mnemonique(phenomenes_->VisiblesBox->text()); }},
        {"aidePhenomenes", "Alt+I", [&] { return Mnemonique(phenomenes_->IcsBtn->text()); }},
        {"aidePhenomenes", "Alt+C", [&] { return Mnemonique(phenomenes_->CsvBtn->text()); }},
        {"aidePhenomenes", "F9", [&] { return EnFrancais(calculer->shortcuts().value(2)); }},
        {"aideChamp", "Alt+T", [&] { return Mnemonique(libelle(champ_, "LibelleChoixTelescope")); }},
        {"aideChamp", "Alt+B", [&] { return Mnemonique(libelle(champ_, "LibelleChoixMultiplicateur")); }},
        {"aideChamp", "Alt+O", [&] { return Mnemonique(libelle(champ_, "LibelleChoixOculaire")); }},
        {"aideChamp", "Alt+A", [&] { return Mnemonique(libelle(champ_, "LibelleChoixCamera")); }},
        {"aideChamp", "Alt+F", [&] { return Mnemonique(libelle(champ_, "LibelleEntreeFocale")); }},
        {"aideChamp", "Alt+D", [&] { return Mnemonique(libelle(champ_, "LibelleEntreeDiametre")); }},
        {"aideChamp", "Alt+N", [&] { return Mnemonique(libelle(champ_, "LibelleEntreeDeclinaison")); }},
        {"aideInstruments", "Alt+G", [&] { return Mnemonique(libelle(&instruments, "LibelleGenre")); }},
        {"aideInstruments", "Alt+I", [&] { return Mnemonique(libelle(&instruments, "LibelleListe")); }},
        {"aideInstruments", "Alt+N", [&] { return Mnemonique(libelle(&instruments, "LibelleNom")); }},
        {"aideInstruments", "Alt+A", [&] { return Mnemonique(instruments.AjouterBtn->text()); }},
        {"aideInstruments", "Alt+M", [&] { return Mnemonique(instruments.ModifierBtn->text()); }},
        {"aideInstruments", "Alt+S", [&] { return Mnemonique(instruments.SupprimerBtn->text()); }},
        {"aideChamp", "F9", [&] { return EnFrancais(calculer->shortcuts().value(2)); }},
        {"aideCourbe", "Courbe…", [&] { return static_cast<TFormAzt*>(azt_->widget())->CourbeBtn->text(); }},
        {"aideObjets", "Alt+N", [&] { return Mnemonique(static_cast<TFormAzt*>(azt_->widget())->LabelObjet->text()); }},
        {"aideLieux", "Alt+R", [&] { return Mnemonique(NouLieu->Recherche->LabelRecherche->text()); }},
        {"aideLieux", "Inscription d'un nouveau lieu dans la liste", [&] { return ChangeLieu->NlieuBtn->text(); }},
        {"aideHorizon", "Alt+H", [&] { return Mnemonique(ChangeLieu->HorizonBtn->text()); }},
        {"aideHorizon", "Alt+A", [&] { return Mnemonique(horizon.AjouterBtn->text()); }},
        {"aideHorizon", "Alt+R", [&] { return Mnemonique(horizon.RetirerBtn->text()); }},
        {"aideHorizon", "Alt+I", [&] { return Mnemonique(horizon.ImporterBtn->text()); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.page) + " " + c.touche);
        // The std::string makes this a comparison of characters, not of pointers. PagesAide
        // returns a span, so the iterator stays usable after the call that produced it.
        const auto page = std::ranges::find_if(PagesAide(), [&](const PageAide* p) { return p->action == std::string(c.page); });
        ASSERT_NE(page, PagesAide().end());
        EXPECT_TRUE(TexteDeLaPage(**page).contains(QString::fromUtf8(c.touche))) << "the page does not name it";
        EXPECT_EQ(c.reelle().toStdString(), c.touche) << "the window gives another key";
    }
}

} // namespace
