// Real mouse and keyboard events on the controls run the same handlers, in
// the same order, as the user actions the scenario runner performs.
#include "tests/platform/Application.h"

#include "platform/Actions.h"
#include "platform/Controles.h"
#include "platform/Form.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A form with an edit, a radio button and a check box that log their
// handlers.
struct FormTemoin {
    // Must stay the first member: members are built in the order declared, and the form needs the
    // application to exist.
    QApplication& application = Application();
    std::unique_ptr<platform::Form> form = std::make_unique<platform::Form>();
    // The form is the parent of the three controls and deletes them, so these are plain pointers.
    platform::Edit* edit = new platform::Edit(form.get(), "Edit1");
    platform::RadioButton* radio = new platform::RadioButton(form.get(), "Radio1", "R");
    platform::CheckBox* boite = new platform::CheckBox(form.get(), "Boite1", "B");
    std::string journal;

    // Handlers add a word to the journal, so one string comparison checks both which of them ran
    // and in what order.
    FormTemoin()
    {
        auto* pile = new QVBoxLayout(form.get());
        pile->addWidget(edit);
        pile->addWidget(radio);
        pile->addWidget(boite);
        edit->OnEnter = [this] { journal += "enter-edit "; };
        edit->OnChange = [this] { journal += "change "; };
        edit->OnClick = [this] { journal += "click-edit "; };
        radio->OnEnter = [this] { journal += "enter-radio "; };
        // Logs the state seen inside the handler, which shows whether the button was already
        // checked when OnClick ran.
        radio->OnClick = [this] { journal += radio->isChecked() ? "click-checked " : "click-unchecked "; };
        radio->OnMouseUp = [this] { journal += "mouseup "; };
        boite->OnClick = [this] { journal += boite->isChecked() ? "toggled-on " : "toggled-off "; };
        form->show();
        form->activateWindow();
        // Focus events need an active window. The journal is emptied afterwards because showing
        // the form may itself give the focus to a control.
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        journal.clear();
    }
};

// A point on the caption of a button: only the indicator and the caption
// take clicks, not the whole width the layout gives the button.
QPoint SurLeTexte(QWidget* bouton)
{
    // 8 pixels from the left edge, at mid-height.
    return {8, bouton->height() / 2};
}

// Each pass builds a new form, so the real click and the runner's click start from the same state
// and must leave the same journal.
TEST(Evenements, ClicSourisSurUnBoutonRadio)
{
    for (const bool parLeRunner : {false, true}) {
        FormTemoin t;
        if (parLeRunner)
            platform::CliquerSouris(t.radio);
        else
            QTest::mouseClick(t.radio, Qt::LeftButton, {}, SurLeTexte(t.radio));
        EXPECT_EQ(t.journal, "enter-radio click-checked mouseup ") << parLeRunner;
        EXPECT_EQ(t.form->ActiveControl(), t.radio);
    }
}

TEST(Evenements, ClicSourisSurUneCaseACocher)
{
    for (const bool parLeRunner : {false, true}) {
        FormTemoin t;
        if (parLeRunner)
            platform::CliquerSouris(t.boite);
        else
            QTest::mouseClick(t.boite, Qt::LeftButton, {}, SurLeTexte(t.boite));
        // The box has no handler for entering or for the mouse button, so one word is expected.
        EXPECT_EQ(t.journal, "toggled-on ") << parLeRunner;
    }
}

TEST(Evenements, FrappeDansUnEdit)
{
    for (const bool parLeRunner : {false, true}) {
        FormTemoin t;
        // Moves the focus away from the edit first; otherwise the click would not enter it and
        // "enter-edit" would be missing.
        t.form->FocusControl(t.boite);
        t.journal.clear();
        if (parLeRunner) {
            platform::CliquerSouris(t.edit);
            platform::Taper(t.edit, "ab");
        } else {
            QTest::mouseClick(t.edit, Qt::LeftButton);
            QTest::keyClicks(t.edit, "ab");
        }
        // Two letters typed give two changes, one for each key.
        EXPECT_EQ(t.journal, "enter-edit click-edit change change ") << parLeRunner;
        EXPECT_EQ(t.edit->text(), "ab");
    }
}

// Text set by the program runs OnChange as typing does, but checking the radio button by program
// runs neither OnClick nor OnEnter: the journal holds "change " alone.
TEST(Evenements, LeTexteEcritParLeProgrammeLanceLeChangement)
{
    FormTemoin t;
    t.edit->setText("x");
    t.radio->setChecked(true);
    EXPECT_EQ(t.journal, "change ");
}

// The way the focus arrives decides: given by program it selects the whole text, given by a click
// it leaves nothing selected. The focus goes to the radio button before each try so that the edit
// is truly entered again.
TEST(Evenements, FocusParProgrammeSelectionneToutLeTexte)
{
    FormTemoin t;
    t.edit->setText("12-10-1996");
    t.form->FocusControl(t.radio);
    t.form->FocusControl(t.edit);
    EXPECT_EQ(t.edit->selectedText(), "12-10-1996");
    platform::CliquerSouris(t.radio);
    platform::CliquerSouris(t.edit);
    EXPECT_EQ(t.edit->selectedText(), "");
}

// The keys go to the edit, which has the focus, and must still reach the form's default and cancel
// buttons. Each press runs the button's OnClick and sets the form's result, the second replacing
// the first.
TEST(Evenements, EntreeEtEchapPressentLesBoutonsDuDialogue)
{
    FormTemoin t;
    auto* ok = new platform::Button(t.form.get(), "Ok", "OK");
    auto* annuler = new platform::Button(t.form.get(), "Annuler", "Annuler");
    ok->ResultatModal = platform::mrOk;
    annuler->ResultatModal = platform::mrCancel;
    ok->OnClick = [&t] { t.journal += "ok "; };
    annuler->OnClick = [&t] { t.journal += "annuler "; };
    t.form->BoutonDefaut = ok;
    t.form->BoutonAnnuler = annuler;
    QTest::keyClick(t.edit, Qt::Key_Return);
    EXPECT_EQ(t.form->ModalResult(), platform::mrOk);
    QTest::keyClick(t.edit, Qt::Key_Escape);
    EXPECT_EQ(t.form->ModalResult(), platform::mrCancel);
    EXPECT_EQ(t.journal, "ok annuler ");
}

} // namespace
