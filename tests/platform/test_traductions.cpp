// Qt's own texts in French: an edit's standard context menu, whatever the
// session's language; without the translation the program still runs.
#include "tests/platform/Application.h"

#include "platform/Traductions.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the entries of a new edit's context menu as the user reads them: "&Copier\tCtrl+C" becomes
// "Copier", without the mnemonic mark or the shortcut after the tab. The edit is made anew at each
// call, so its menu is built with the translation in force at that moment.
QStringList TextesDuMenu()
{
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList textes;
    for (const QAction* action : menu->actions())
        textes << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return textes;
}

TEST(TraductionsQt, MissingFolderLeavesQtInEnglish)
{
    Application();
    EXPECT_FALSE(platform::ChargerTraductionsQt(QStringLiteral("/nonexistent/translations")));
    // Holds only while no French translation is installed, hence this test's place before the
    // French one.
    EXPECT_TRUE(TextesDuMenu().contains(QStringLiteral("Select All")));
}

TEST(TraductionsQt, EditContextMenuInFrench)
{
    Application();
    // Without the translation the checks below would mean nothing, so the test stops here and
    // prints the folder searched.
    ASSERT_TRUE(platform::ChargerTraductionsQt()) << qPrintable(platform::DossierTraductionsQt());
    const QStringList textes = TextesDuMenu();
    EXPECT_TRUE(textes.contains(QStringLiteral("Tout sélectionner"))) << qPrintable(textes.join(QLatin1String(", ")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Copier"))) << qPrintable(textes.join(QLatin1String(", ")));
}

} // namespace
