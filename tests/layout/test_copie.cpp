// "Copier les résultats": each calculator window puts its inputs and results
// on the clipboard under orvalis-calcul's column names, with the texts
// orvalis-calcul gives for the same inputs, or says that the results are
// stale.
#include "calculations/Calculateurs.h"
#include "platform/Ansi.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "state/Parametres.h"
#include "tests/layout/Programme.h"
#include "windows/FenetreCalcul.h"
#include "windows/FormDap.h"
#include "windows/FormSep.h"
#include "windows/Registre.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <gtest/gtest.h>

// Failures show texts, not their bytes.
void PrintTo(const QString& texte, std::ostream* flux)
{
    *flux << '"' << texte.toStdString() << '"';
}

namespace {

struct TTableau {
    QStringList entete;
    QStringList valeurs;
};

TTableau TableauCopie()
{
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    const QStringList lignes
        = QString::fromUtf8(donnees->data(QStringLiteral("text/tab-separated-values"))).split('\n');
    EXPECT_EQ(lignes.size(), 3) << "header, row, and the last line break";
    return {lignes.value(0).split('\t'), lignes.value(1).split('\t')};
}

QString TexteCopie()
{
    return QApplication::clipboard()->mimeData()->text();
}

void Copier()
{
    QApplication::clipboard()->clear();
    QAction* copier = Principale->findChild<QAction*>(QStringLiteral("copierResultats"));
    ASSERT_NE(copier, nullptr);
    ASSERT_TRUE(copier->isEnabled());
    EXPECT_EQ(copier->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    copier->trigger();
}

// The column names of an orvalis-calcul output row of the calculator.
QStringList Colonnes(const calculs::TCalculateur& calcul)
{
    QStringList noms;
    for (const char* nom : calcul.entrees)
        noms << nom;
    if (calcul.lieu)
        noms << "lieu" << "latitude" << "longitude" << "zone";
    for (const calculs::TColonneResultat& r : calcul.resultats)
        noms << r.nom;
    return noms << "erreur";
}

// What orvalis-calcul writes for the inputs of a copy, at the window's site.
QStringList ResultatsDeLaCommande(const calculs::TCalculateur& calcul, const TTableau& copie)
{
    calculs::TEntrees e;
    for (std::size_t i = 0; i < calcul.entrees.size(); ++i) {
        e.textes.push_back(platform::Utf8EnAnsi(copie.valeurs[int(i)].toStdString()));
        e.donnes.push_back(true);
    }
    const calculs::TResultat r = calcul.calculer(e, {LieuCourant, '.'});
    EXPECT_FALSE(r.refus);
    QStringList textes;
    for (const calculs::TColonneResultat& colonne : calcul.resultats)
        textes << QString::fromStdString(platform::AnsiEnUtf8(calculs::TexteResultat(r, colonne, e)));
    return textes;
}

// The calculations whose window reads its input from a choice of fields,
// which orvalis-calcul makes from the first given one: the texts match only
// where the choices agree.
bool ParChoix(const std::string& calcul)
{
    return calcul == "distances" || calcul == "calendrier" || calcul == "intervalle" || calcul == "magnitude";
}

TEST(Copie, EachCalculatorWindowCopiesWhatOrvalisCalculWouldWrite)
{
    for (const DescriptionFenetre& f : Fenetres()) {
        if (!f.calcul)
            continue;
        SCOPED_TRACE(f.calcul);
        const calculs::TCalculateur* trouve = calculs::CalculateurNomme(f.calcul);
        ASSERT_NE(trouve, nullptr) << "the window's calculation is one of orvalis-calcul's";
        const calculs::TCalculateur& calcul = *trouve;
        QMdiSubWindow* cadre = Programme().Ouvrir(f.numero);
        ASSERT_NE(cadre, nullptr);
        Copier();
        const TTableau copie = TableauCopie();
        EXPECT_EQ(copie.entete, Colonnes(calcul));
        ASSERT_EQ(copie.valeurs.size(), copie.entete.size());
        EXPECT_EQ(copie.valeurs.back(), QString()) << "no error after the opening's calculation";
        if (!ParChoix(f.calcul)) {
            const QStringList resultats = copie.valeurs.mid(int(copie.entete.size() - calcul.resultats.size() - 1),
                                                            int(calcul.resultats.size()));
            EXPECT_EQ(resultats, ResultatsDeLaCommande(calcul, copie));
        }
        const QStringList lignes = TexteCopie().split('\n');
        EXPECT_EQ(lignes.value(0), cadre->widget()->windowTitle());
        EXPECT_EQ(lignes.value(1), copie.entete[0] + " : " + copie.valeurs[0]);
        EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(QString(">%1</th>").arg(calcul.resultats[0].nom)));
        Programme().Fermer(cadre);
    }
    Programme().OublierMessages();
}

TEST(Copie, StaleResultsAreCopiedAsNotComputed)
{
    QMdiSubWindow* cadre = Programme().Ouvrir(DescriptionDe<TFormSep>().numero);
    ASSERT_NE(cadre, nullptr);
    cadre->widget()->findChild<QLineEdit*>(QStringLiteral("EditAD1"))->setText(QStringLiteral("07:34:33.0"));
    Copier();
    const TTableau copie = TableauCopie();
    EXPECT_EQ(copie.valeurs[0], QStringLiteral("07:34:33.0"));
    EXPECT_EQ(copie.valeurs.mid(4, 4), QStringList(4, QString())) << "no result of other inputs";
    EXPECT_EQ(copie.valeurs.back(), QStringLiteral("Calcul non effectué"));
    EXPECT_TRUE(TexteCopie().endsWith(QStringLiteral("dec2 : +28:01:43\nCalcul non effectué\n")));
    EXPECT_FALSE(TexteCopie().contains(QStringLiteral("separation :")));
    Programme().Fermer(cadre);
}

TEST(Copie, TheApparentDiameterDialogCopiesWithItsOwnShortcut)
{
    FormDap->FormActivate();
    const QList<QAction*> commandes = FormDap->actions();
    ASSERT_EQ(commandes.size(), 1);
    EXPECT_EQ(commandes[0]->text(), QStringLiteral("Copier les résultats"));
    EXPECT_EQ(commandes[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    commandes[0]->trigger();
    const TTableau copie = TableauCopie();
    EXPECT_EQ(copie.entete, Colonnes(*calculs::CalculateurNomme("diametre")));
    EXPECT_FALSE(copie.valeurs.value(2).trimmed().isEmpty()) << "the size on the negative";
    EXPECT_EQ(copie.valeurs.back(), QString());
}

} // namespace
