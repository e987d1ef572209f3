// The main window's menu bar: captions, object names, submenus and order,
// the calculators' as the table of the windows gives them (the scenarios
// keep their captions as users know them), and each calculator command
// opens the window the table gives it.
#include "tests/layout/Programme.h"
#include "tests/layout/Coupures.h"

#include "platform/Controles.h"
#include "platform/Form.h"
#include "platform/Version.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "windows/Registre.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <QLabel>

#include <map>
#include <vector>

namespace {

QAction* Action(const char* nom)
{
    return Principale->menuBar()->findChild<QAction*>(QString::fromUtf8(nom));
}

// What the bar must hold: the table's commands in its order, each on the
// bar or in its submenu (which stands where its first command comes), then
// the commands that are no calculator's.
struct Attendu {
    QString nom;
    QString titre;
    std::vector<std::pair<QString, QString>> sousCommandes; // a submenu's: object name, caption
};

std::vector<Attendu> BarreAttendue()
{
    std::vector<Attendu> attendus;
    std::map<const SousMenu*, std::size_t> places;
    for (const DescriptionFenetre& fenetre : Fenetres()) {
        if (!fenetre.titreMenu)
            continue;
        const std::pair commande{QString::fromUtf8(fenetre.action), QString::fromUtf8(fenetre.titreMenu)};
        if (!fenetre.sousMenu) {
            attendus.push_back({commande.first, commande.second, {}});
            continue;
        }
        const auto [place, nouveau] = places.try_emplace(fenetre.sousMenu, attendus.size());
        if (nouveau)
            attendus.push_back({QString::fromUtf8(fenetre.sousMenu->nom), QString::fromUtf8(fenetre.sousMenu->titre), {}});
        attendus[place->second].sousCommandes.push_back(commande);
    }
    // The "Aide" menu: a page per window or control of the table's pages,
    // in their order, a separator, then the About box.
    std::vector<std::pair<QString, QString>> aide;
    for (const PageAide* page : PagesAide())
        aide.emplace_back(QString::fromUtf8(page->action), QString::fromUtf8(page->titre));
    aide.emplace_back(QString(), QString());
    aide.emplace_back(QStringLiteral("aPropos"), QStringLiteral("À propos d'Orvalis"));
    const std::vector<Attendu> autres = {
        {"blanc", "------------", {}},
        {"edition", "Édition", {}},
        {"fenetre", "Fenêtre", {}},
        {"Aide", "Sommaire", {}},
        {"menuAide", "Aide", aide},
    };
    attendus.insert(attendus.end(), autres.begin(), autres.end());
    return attendus;
}

TEST(Menu, BarHoldsItsCommandsInOrder)
{
    const std::vector<Attendu> attendus = BarreAttendue();
    const QList<QAction*> barre = Principale->menuBar()->actions();
    ASSERT_EQ(barre.size(), qsizetype(attendus.size()));
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const Attendu& attendu = attendus[i];
        const QAction* a = barre[qsizetype(i)];
        SCOPED_TRACE(qPrintable(attendu.nom));
        EXPECT_EQ(a->objectName(), attendu.nom) << i;
        EXPECT_EQ(a->text(), attendu.titre);
        if (attendu.sousCommandes.empty()) {
            EXPECT_EQ(a->menu() != nullptr, attendu.nom == "edition" || attendu.nom == "fenetre")
                << "a command of the bar, or a menu of its own";
            continue;
        }
        ASSERT_NE(a->menu(), nullptr);
        EXPECT_EQ(a->menu()->objectName(), attendu.nom);
        const QList<QAction*> sous = a->menu()->actions();
        ASSERT_EQ(sous.size(), qsizetype(attendu.sousCommandes.size()));
        for (qsizetype j = 0; j < sous.size(); ++j) {
            EXPECT_EQ(sous[j]->objectName(), attendu.sousCommandes[std::size_t(j)].first);
            EXPECT_EQ(sous[j]->text(), attendu.sousCommandes[std::size_t(j)].second);
        }
    }
}

// Each row of the table that has a menu command opens its own window from
// that command, and a second use only warns with the row's two lines.
TEST(Menu, EachCommandOpensTheWindowOfItsRow)
{
    for (const DescriptionFenetre& fenetre : Fenetres()) {
        if (!fenetre.titreMenu)
            continue;
        SCOPED_TRACE(fenetre.action);
        QAction* commande = Action(fenetre.action);
        ASSERT_NE(commande, nullptr);
        EXPECT_EQ(commande->text(), QString::fromUtf8(fenetre.titreMenu));
        commande->trigger();
        Traiter();
        QMdiSubWindow* cadre = CadreDe(fenetre.numero);
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->widget()->objectName(), QLatin1String(fenetre.Classe()));
        Programme().OublierMessages();
        commande->trigger();
        Traiter();
        ASSERT_EQ(Programme().Messages().size(), 1u);
        EXPECT_EQ(Programme().Messages()[0], std::string(fenetre.premiereLigne) + "\r\n" + fenetre.secondeLigne);
        Programme().Fermer(cadre);
        Programme().OublierMessages();
    }
}

// The About box: a dialog with its title that gives the version, the
// licence and every source of the catalogue with its authors and licence,
// shown whole, closed by Escape.
TEST(Menu, AboutBoxNamesTheVersionLicenceAndData)
{
    QAction* commande = Action("aPropos");
    ASSERT_NE(commande, nullptr);
    QString titre, texte;
    bool dialogue = false;
    platform::DefinirBoucleModale([&](platform::Form* fenetre) {
        Traiter();
        titre = fenetre->windowTitle();
        dialogue = fenetre->windowFlags().testFlag(Qt::Dialog);
        if (const auto* label = fenetre->findChild<QLabel*>(QStringLiteral("Texte")))
            texte = label->text();
        VerifierControles(fenetre);
        fenetre->AppuyerTouche(platform::Touche::Echap);
    });
    commande->trigger();
    Traiter();
    platform::DefinirBoucleModale([](platform::Form* fenetre) { fenetre->SetModalResult(platform::mrCancel); });
    EXPECT_EQ(titre, QStringLiteral("À propos d'Orvalis"));
    EXPECT_TRUE(dialogue);
    EXPECT_TRUE(texte.contains(QStringLiteral("Orvalis ") + QString::fromUtf8(platform::Version))) << qPrintable(texte);
    for (const char* attendu : {"GPL), version 3", "Hipparcos", "KStars", "Jason Harris", "OpenNGC",
                                "Mattia Verga", "v20210306", "CC-BY-SA-4.0", "Stellarium", "GPL-2+", "ERFA"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << " missing from: " << qPrintable(texte);
    EXPECT_TRUE(Programme().Messages().empty());
}

} // namespace
