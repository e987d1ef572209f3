// The instruments dialog from the keyboard: every control named for a
// screen reader and reached by Tab, an instrument added, refused, changed
// and deleted through its fields and buttons, each change in the file and
// at once in the open field window's lists, which then fill its inputs;
// the finder chart's lists fill its degree fields and its drawing.
#include "platform/MessageDlg.h"
#include "state/Instruments.h"
#include "shell/Principale.h"
#include "state/Catalogues.h"
#include "shell/Programme.h"
#include "tests/layout/Programme.h"
#include "tools/session/Seance.h"
#include "windows/ChoixObjet.h"
#include "windows/DialogueInstruments.h"
#include "windows/FormCarteRecherche.h"
#include "windows/FormChamp.h"
#include "windows/FormPhEto.h"
#include "windows/FormPho.h"
#include "windows/PriseInstrument.h"
#include "windows/Registre.h"
#include "windows/VueCarte.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

// The main window active again once a test's dialog is gone, as the
// following tests expect it.
struct RendreLaMain {
    // Runs when the test's other locals are already gone: each test here declares its RendreLaMain
    // first, and locals are destroyed in reverse order. Declared after the dialog, it would
    // activate the main window while the dialog still exists.
    ~RendreLaMain()
    {
        Principale->activateWindow();
        Traiter();
    }
};

// The boxes answered Oui (the deletion's question) and recorded.
class Reponses {
public:
    // Installing the handler returns the one it replaces, which is kept for the destructor. The
    // handler answers Oui whatever buttons the box offers, so refusals that merely inform pass
    // through it too.
    Reponses()
        : precedent_(platform::DefinirAfficheurMessage([this](platform::TypeMessage, const std::string& texte,
                                                              platform::Boutons) {
              textes.push_back(texte);
              return platform::Bouton::Oui;
          }))
    {
    }
    // The installed handler holds a pointer to this object, so it has to be taken out before the
    // object goes; a later message box would otherwise write into a dead vector.
    ~Reponses() { platform::DefinirAfficheurMessage(precedent_); }
    std::vector<std::string> textes;

private:
    // Declared after textes, so the vector already exists when this member's initialiser installs
    // the handler that fills it.
    platform::AfficheurMessage precedent_;
};

// The name a screen reader would announce. A combo box must get it from a label tied to it, and
// gives an empty string when no label is; other widgets give their own accessible name.
QString NomLu(QWidget* w)
{
    QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(w);
    if (qobject_cast<QComboBox*>(w)) {
        // Each relation pairs an interface with its kind; the first one's name is the label's
        // text.
        const auto libelles = ia->relations(QAccessible::Label);
        return libelles.isEmpty() ? QString() : libelles.front().first->text(QAccessible::Name);
    }
    return ia->text(QAccessible::Name);
}

// Replaces the whole content of the field, as UTF-8, without sending key events.
void Taper(platform::Edit* edit, const char* texte)
{
    edit->setText(QString::fromUtf8(texte));
}

TEST(DialogueInstruments, KeyboardAndReaderReachEveryControl)
{
    const RendreLaMain main;
    TDialogueInstruments d;
    d.show();
    d.activateWindow();
    d.FormActivate();
    Traiter();
    for (int genre = 0; genre < d.ChoixGenre->count(); ++genre) {
        d.ChoixGenre->setCurrentIndex(genre);
        // The index is set by code, so the change handler is launched explicitly; the measure
        // fields checked below depend on the kind chosen.
        d.ChoixGenre->Lancer(d.ChoixGenre->OnChange);
        Traiter();
        SCOPED_TRACE(d.ChoixGenre->currentText().toStdString());
        std::set<QWidget*> attendus = {d.ChoixGenre, d.Liste, d.EditNom, d.AjouterBtn, d.FermerBtn};
        // The measure fields shown vary with the kind, so the expected set is rebuilt on each turn
        // and takes just the visible ones.
        for (platform::Edit* e : d.EditsMesures)
            if (e->isVisibleTo(&d)) attendus.insert(e);
        for (QWidget* w : attendus) EXPECT_FALSE(NomLu(w).trimmed().isEmpty()) << w->objectName().toStdString();
        std::set<QWidget*> atteints;
        d.FocusControl(d.ChoixGenre);
        // The focused widget is noted before Tab is pressed, so the starting control counts as
        // reached. Focus is asked for afresh at each step because Tab moves it, and the set
        // absorbs repeats if twenty steps go round more than once.
        for (int i = 0; i < 20; ++i) {
            atteints.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* w : attendus) EXPECT_TRUE(atteints.count(w)) << w->objectName().toStdString() << " never reached";
    }
    EXPECT_EQ(d.BoutonAnnuler, d.FermerBtn) << "Escape closes it";
    EXPECT_TRUE(d.windowFlags() & Qt::Dialog);
}

TEST(DialogueInstruments, AddsRefusesChangesAndDeletes)
{
    const RendreLaMain main;
    // Starts from an empty set of instruments, since the counts and whole-list comparisons below
    // depend on it. An empty string returned means the change succeeded.
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) { i = TInstruments(); }), "");
    // Opened before anything is added, so the checks on its list show that an open window is
    // updated, not that a new one reads the file.
    QMdiSubWindow* cadre = Programme().Ouvrir(NumeroDe<TFormChamp>());
    ASSERT_NE(cadre, nullptr);
    auto* champ = static_cast<TFormChamp*>(cadre->widget());
    Reponses reponses;
    TDialogueInstruments d;
    d.show();
    d.FormActivate();
    Traiter();

    Taper(d.EditNom, "Newton 200/1000");
    // Measure 0 is the focal length and measure 1 the diameter, the order in which TTelescope
    // holds them: 1000, then 200.
    Taper(d.EditsMesures[0], "1000");
    Taper(d.EditsMesures[1], "200");
    d.AjouterBtn->click();
    EXPECT_EQ(LireInstruments().telescopes, (std::vector<TTelescope>{{"Newton 200/1000", 1000, 200}}));
    ASSERT_EQ(d.Liste->count(), 1);
    EXPECT_EQ(d.Liste->currentRow(), 0);
    EXPECT_TRUE(reponses.textes.empty());

    // The field window lists it at once and takes its measures.
    const int place = champ->ChoixTelescope->findText(QStringLiteral("Newton 200/1000"));
    // findText gives -1 for a missing name and row 0 is « (aucun) », so a listed telescope must be
    // above 0.
    ASSERT_GT(place, 0);
    champ->ChoixTelescope->setCurrentIndex(place);
    champ->ChoixTelescope->Lancer(champ->ChoixTelescope->OnChange);
    EXPECT_EQ(champ->Entrees[0]->text(), QStringLiteral("1000"));
    EXPECT_EQ(champ->Entrees[1]->text(), QStringLiteral("200"));

    // Refused: a measure that is no number, a name the kind already has.
    const TInstruments avant = LireInstruments();
    Taper(d.EditNom, "Lunette");
    Taper(d.EditsMesures[0], "abc");
    d.AjouterBtn->click();
    Taper(d.EditNom, "Newton 200/1000");
    // The focal length is now a valid number, so the refusal must come from the name.
    Taper(d.EditsMesures[0], "1200");
    d.AjouterBtn->click();
    // One box for each refusal; the size is asserted first because the next lines index the
    // vector.
    ASSERT_EQ(reponses.textes.size(), 2u);
    EXPECT_EQ(reponses.textes[0], "La focale « abc » n'est pas un nombre (un nombre de 1 à 100 000 mm).");
    EXPECT_EQ(reponses.textes[1], "Un instrument de ce genre s'appelle déjà « Newton 200/1000 » : choisissez un autre nom.");
    EXPECT_EQ(LireInstruments(), avant);

    // Changed, renamed, then deleted after the question.
    d.Liste->setCurrentRow(0);
    Taper(d.EditNom, "Newton 203");
    Taper(d.EditsMesures[1], "203");
    d.ModifierBtn->click();
    // Only the name and the diameter were retyped. The focal field was last given 1200 by the
    // refused entry, and the 1000 expected here shows that this value does not slip into the
    // telescope.
    EXPECT_EQ(LireInstruments().telescopes, (std::vector<TTelescope>{{"Newton 203", 1000, 203}}));
    d.Liste->setCurrentRow(0);
    d.SupprimerBtn->click();
    // The third text is the deletion's question, after the two refusals: adding and changing
    // raised no box.
    ASSERT_EQ(reponses.textes.size(), 3u);
    EXPECT_EQ(reponses.textes[2], "Supprimer l'instrument « Newton 203 » ?");
    EXPECT_TRUE(LireInstruments().telescopes.empty());
    EXPECT_EQ(d.Liste->count(), 0);
    EXPECT_EQ(champ->ChoixTelescope->count(), 1) << "only « (aucun) » left";
    Programme().Fermer(cadre);
    Programme().OublierMessages();
}

// The two photography windows take a chosen instrument into their fields,
// as a user would type them, and compute from them as from typed texts; the
// command is offered for them only.
TEST(PriseInstrument, PhotographyWindowsTakeTheInstrumentsMeasures)
{
    const RendreLaMain main;
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) {
                  i = TInstruments();
                  i.telescopes = {{"Newton 200/1000", 1000, 200}};
                  i.multiplicateurs = {{"Barlow x2", 2}};
              }),
              "");
    TPriseInstrument choix;
    choix.show();
    choix.FormActivate();
    // One telescope gives one row, as this list has no empty choice, while the multiplier list has
    // a row for none before the Barlow. Row 0 there therefore yields no multiplier, and row 1 the
    // x2.
    ASSERT_EQ(choix.ChoixTelescope->count(), 1);
    ASSERT_EQ(choix.ChoixMultiplicateur->count(), 2);
    EXPECT_EQ(choix.Telescope(), (TTelescope{"Newton 200/1000", 1000, 200}));
    EXPECT_FALSE(choix.Multiplicateur());
    choix.ChoixMultiplicateur->setCurrentIndex(1);
    // The multiplier lengthens the focal length and leaves the diameter alone: 1000 x 2 = 2000 mm,
    // and 2000 / 200 = 10 for the ratio.
    const TMesuresInstrument mesures = MesuresInstrument(*choix.Telescope(), choix.Multiplicateur());
    EXPECT_EQ(mesures.focale, 2000);
    EXPECT_EQ(mesures.rapport, 10);

    QMdiSubWindow* eto = Programme().Ouvrir(NumeroDe<TFormPhEto>());
    ASSERT_NE(eto, nullptr);
    auto* magnitude = static_cast<TFormPhEto*>(eto->widget());
    EXPECT_TRUE(magnitude->PrendInstrument());
    magnitude->PrendreInstrument(mesures);
    EXPECT_EQ(magnitude->EditFoc->text(), QStringLiteral("2000"));
    EXPECT_EQ(magnitude->EditOuv->text(), QStringLiteral("10.0")) << "the ratio as the window writes it";
    EXPECT_EQ(magnitude->EditDiam->text(), QStringLiteral("200"));
    magnitude->CalculBtn->click();
    // Kept as the reference: the same three values are then typed by hand and computed again, and
    // both results must agree as text.
    const QString calcule = magnitude->EditMag->text();
    magnitude->EditFoc->setText(QStringLiteral("2000"));
    magnitude->EditOuv->setText(QStringLiteral("10.0"));
    magnitude->EditDiam->setText(QStringLiteral("200"));
    magnitude->CalculBtn->click();
    EXPECT_EQ(magnitude->EditMag->text(), calcule) << "the same as from typed texts";
    Programme().Fermer(eto);

    QMdiSubWindow* pho = Programme().Ouvrir(NumeroDe<TFormPho>());
    ASSERT_NE(pho, nullptr);
    auto* poses = static_cast<TFormPho*>(pho->widget());
    poses->PrendreInstrument(mesures);
    // Unlike the window above, this one takes the telescope's own 1000 and 200 and keeps the
    // multiplier apart in EditBar. EditOuv thus holds the diameter here, but the ratio there.
    EXPECT_EQ(poses->EditFoc->text(), QStringLiteral("1000"));
    EXPECT_EQ(poses->EditOuv->text(), QStringLiteral("200"));
    EXPECT_EQ(poses->EditBar->text(), QStringLiteral("2"));
    Programme().Fermer(pho);

    for (const DescriptionFenetre& f : Fenetres()) {
        if (!f.titreMenu) continue;
        QMdiSubWindow* cadre = Programme().Ouvrir(f.numero);
        ASSERT_NE(cadre, nullptr);
        // The cast gives null for a window that is not a FenetreCalcul, which then counts as not
        // taking instruments.
        const auto* calculateur = qobject_cast<FenetreCalcul*>(cadre->widget());
        const bool photo = f.numero == NumeroDe<TFormPhEto>() || f.numero == NumeroDe<TFormPho>();
        EXPECT_EQ(calculateur && calculateur->PrendInstrument(), photo) << f.Classe();
        Programme().Fermer(cadre);
    }
    Programme().OublierMessages();
}

} // namespace

// The finder chart lists the user's instruments: an eyepiece's true field
// (52° / (1000 / 25) = 1.3°) and a camera's sides (2 atan(d / 2F)) go into
// its degree fields and onto the chart, again for another telescope, and
// back to 0 at "(aucun)"; a field typed by hand stays when its list is
// not touched.
TEST(CarteRecherche, TheInstrumentsListsFillTheFields)
{
    const RendreLaMain main;
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) {
                  i = TInstruments();
                  i.telescopes = {{"Newton 200/1000", 1000, 200}, {"Lunette 80/500", 500, 80}};
                  i.oculaires = {{"Plössl 25", 25, 52}};
                  i.cameras = {{"APS-C", 23.5, 15.6, 3.76, 6248, 4176}};
              }),
              "");
    QMdiSubWindow* cadre = Programme().Ouvrir(NumeroDe<TFormCarteRecherche>());
    ASSERT_NE(cadre, nullptr);
    auto* f = static_cast<TFormCarteRecherche*>(cadre->widget());
    f->FormActivate();
    // Two telescopes fill two rows, so row 0 is already the Newton; the eyepiece and camera lists
    // hold one instrument each after their « (aucun) » row.
    ASSERT_EQ(f->ChoixTelescope->count(), 2);
    ASSERT_EQ(f->ChoixOculaire->count(), 2);
    ASSERT_EQ(f->ChoixCamera->count(), 2);
    f->ObjetBox->Choisir(*CatalogueDesObjets().Trouver("M31"));
    const auto choisir = [](platform::ComboBox* liste, int index) {
        liste->setCurrentIndex(index);
        liste->Lancer(liste->OnChange);
    };
    // Typed before the eyepiece is chosen, to show that one list leaves the other's fields alone.
    f->CapteurLargeurEdit->setText(QStringLiteral("2"));
    choisir(f->ChoixOculaire, 1);
    EXPECT_EQ(f->OculaireEdit->text(), QStringLiteral("1.3000"));
    EXPECT_EQ(f->CapteurLargeurEdit->text(), QStringLiteral("2")) << "typed by hand, kept";
    EXPECT_NEAR(f->Vue->Options().oculaire, 1.3, 1e-4);
    choisir(f->ChoixCamera, 1);
    // At 1000 mm, 2 atan(23.5 / 2000) = 1.3464° and 2 atan(15.6 / 2000) = 0.8938°. The typed 2
    // gives way now that the camera list itself is used.
    EXPECT_EQ(f->CapteurLargeurEdit->text(), QStringLiteral("1.3464"));
    EXPECT_EQ(f->CapteurHauteurEdit->text(), QStringLiteral("0.8938"));
    EXPECT_NEAR(f->Vue->Options().cameraLargeur, 1.3464, 1e-4);
    // Changing the telescope recomputes both choices still in force: 52 / (500 / 25) = 2.6° for
    // the eyepiece and 2 atan(23.5 / 1000) = 2.6924° for the camera's width.
    choisir(f->ChoixTelescope, 1);
    EXPECT_EQ(f->OculaireEdit->text(), QStringLiteral("2.6000"));
    EXPECT_EQ(f->CapteurLargeurEdit->text(), QStringLiteral("2.6924"));
    // Row 0 is « (aucun) »: the camera's sides go to 0, in the field and on the chart, while the
    // eyepiece keeps its 2.6°.
    choisir(f->ChoixCamera, 0);
    EXPECT_EQ(f->CapteurLargeurEdit->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(f->Vue->Options().cameraHauteur, 0);
    EXPECT_EQ(f->OculaireEdit->text(), QStringLiteral("2.6000"));
    Programme().Fermer(cadre);
    Programme().OublierMessages();
    // Leaves no instruments behind, as they would otherwise outlast this test and fill the lists
    // of windows opened later.
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) { i = TInstruments(); }), "");
}
