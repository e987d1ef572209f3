// The main window's menu bar as users and scenarios know it: captions,
// object names, submenus and order. The menu is built from the table of
// windows; this literal list is what that table must keep giving, and each
// calculator command opens the window the table gives it.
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

#include <vector>

namespace {

QAction* Action(const char* nom)
{
    return Principale->menuBar()->findChild<QAction*>(QString::fromUtf8(nom));
}

TEST(Menu, BarHoldsItsCommandsInOrder)
{
    struct Attendu {
        const char* nom;
        const char* titre;
        std::vector<std::pair<const char*, const char*>> sousCommandes; // checked for the calculators' submenus
    };
    const std::vector<Attendu> attendus = {
        {"precession", "Précession", {}},
        {"Local", "C. Locales", {}},
        {"distances", "Distances", {}},
        {"Calendrier", "Calendrier", {{"JulCal", "Julien > Cal > Julien "}, {"InterTemps", "Intervalle Temps"}}},
        {"separation", "Séparation", {}},
        {"astrophoto", "AstroPhoto", {{"magnitude", "Magnitude Limite"}, {"poses", "Objets Divers"}}},
        {"soir", "Ce soir", {}},
        {"blanc", "------------", {}},
        {"edition", "Édition", {}},
        {"fenetre", "Fenêtre", {}},
        {"Aide", "Sommaire", {}},
        {"menuAide", "Aide", {{"aPropos", "À propos d'Orvalis"}}},
    };
    const QList<QAction*> barre = Principale->menuBar()->actions();
    ASSERT_EQ(barre.size(), qsizetype(attendus.size()));
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        const Attendu& attendu = attendus[i];
        const QAction* a = barre[qsizetype(i)];
        EXPECT_EQ(a->objectName(), QString::fromUtf8(attendu.nom)) << i;
        EXPECT_EQ(a->text(), QString::fromUtf8(attendu.titre)) << attendu.nom;
        if (attendu.sousCommandes.empty())
            continue;
        ASSERT_NE(a->menu(), nullptr) << attendu.nom;
        EXPECT_EQ(a->menu()->objectName(), QString::fromUtf8(attendu.nom));
        const QList<QAction*> sous = a->menu()->actions();
        ASSERT_EQ(sous.size(), qsizetype(attendu.sousCommandes.size())) << attendu.nom;
        for (qsizetype j = 0; j < sous.size(); ++j) {
            EXPECT_EQ(sous[j]->objectName(), QString::fromUtf8(attendu.sousCommandes[std::size_t(j)].first));
            EXPECT_EQ(sous[j]->text(), QString::fromUtf8(attendu.sousCommandes[std::size_t(j)].second));
        }
    }
    EXPECT_EQ(barre[7]->menu(), nullptr) << "the divider is a command that does nothing";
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
