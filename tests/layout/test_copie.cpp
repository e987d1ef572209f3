// "Copier les résultats": each calculator window puts its inputs and results
// on the clipboard under orvalis-calcul's column names, as text with the
// texts orvalis-calcul gives for the same inputs, as a table in the forms a
// spreadsheet reads back as the same values; or says that the results are
// stale.
#include "calculations/Calculateurs.h"
#include "platform/Ansi.h"
#include "platform/Systeme.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "state/Parametres.h"
#include "tests/layout/Programme.h"
#include "windows/Copie.h"
#include "windows/FenetreCalcul.h"
#include "windows/FormAzt.h"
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

TTableau TableauDe(const QMimeData* donnees)
{
    const QStringList lignes
        = QString::fromUtf8(donnees->data(QStringLiteral("text/tab-separated-values"))).split('\n');
    EXPECT_EQ(lignes.size(), 3) << "header, row, and the last line break";
    return {lignes.value(0).split('\t'), lignes.value(1).split('\t')};
}

TTableau TableauCopie()
{
    return TableauDe(QApplication::clipboard()->mimeData());
}

QString TexteCopie()
{
    return QApplication::clipboard()->mimeData()->text();
}

// The "name : value" lines of the text copy after its caption, as a table.
TTableau TexteEnTableau()
{
    TTableau t;
    const QStringList lignes = TexteCopie().split('\n');
    for (const QString& ligne : lignes.mid(1)) {
        const qsizetype deuxPoints = ligne.indexOf(QStringLiteral(" : "));
        if (deuxPoints < 0)
            continue;
        t.entete << ligne.left(deuxPoints);
        t.valeurs << ligne.mid(deuxPoints + 3);
    }
    return t;
}

// The cells of the named columns of a table, each looked up once.
QStringList Cellules(const TTableau& t, const QStringList& noms)
{
    QStringList cellules;
    for (const QString& nom : noms) {
        EXPECT_EQ(t.entete.count(nom), 1) << qPrintable(nom);
        cellules << t.valeurs.value(int(t.entete.indexOf(nom)));
    }
    return cellules;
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

// The table's columns: orvalis-calcul's, the line of the day's events and
// the line of their times made one column per event and per time.
QStringList ColonnesDuTableau(const calculs::TCalculateur& calcul)
{
    QStringList noms = Colonnes(calcul);
    const qsizetype evenements = noms.indexOf(QStringLiteral("evenements"));
    if (evenements < 0)
        return noms;
    EXPECT_EQ(noms.value(evenements + 1), QStringLiteral("heures"));
    noms.remove(evenements, 2);
    for (int k = 6; k >= 1; --k) {
        noms.insert(evenements, QString("heure_evenement_%1").arg(k));
        noms.insert(evenements, QString("evenement_%1").arg(k));
    }
    return noms;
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
        const TTableau tableau = TableauCopie();
        EXPECT_EQ(tableau.entete, ColonnesDuTableau(calcul));
        ASSERT_EQ(tableau.valeurs.size(), tableau.entete.size());
        EXPECT_EQ(tableau.valeurs.back(), QString()) << "no error after the opening's calculation";
        TTableau copie = TexteEnTableau();
        EXPECT_EQ(copie.entete << "erreur", Colonnes(calcul));
        ASSERT_EQ(copie.valeurs.size() + 1, copie.entete.size());
        copie.valeurs << QString();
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
    EXPECT_EQ(copie.valeurs[1], QStringLiteral("31.890833")) << "+31:53:27 in degrees";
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

// Each shape of text the windows show, and the cell a spreadsheet reads as
// the same value under either regional decimal separator.
TEST(Copie, TheTableGivesNumbersAnglesAndTimesAsASpreadsheetReadsThem)
{
    struct TCas {
        const char* texte;
        const char* virgule; // the cell under a decimal comma
        const char* point;   // under a decimal point
    };
    const TCas cas[] = {
        {"2461121.3542", "2461121,3542", "2461121.3542"},
        {"45.0", "45,0", "45.0"},
        {"4,50577", "4,50577", "4,50577"}, // a comma is no decimal mark under a point
        {"06", "06", "06"},
        {"-16", "-16", "-16"},
        {"+1", "+1", "+1"},
        {"      9 576.8958", "9576,8958", "9576.8958"},
        {"9 460 730", "9460730", "9460730"},
        {"  0.58 mm", "0,58", "0.58"},
        {" 29 °", "29", "29"},
        {"-12 °", "-12", "-12"},
        {"+48:50", "48,833333", "48.833333"},
        {"-002:20", "-2,333333", "-2.333333"},
        {"+89:22:20", "89,372222", "89.372222"},
        {"-00:30:00", "-0,500000", "-0.500000"},
        {"  4° 30' 20\"", "4,505556", "4.505556"},
        {"20:30", "20:30", "20:30"},
        {"03:06:19.0", "03:06:19,0", "03:06:19.0"},
        {"21-03-2026", "21-03-2026", "21-03-2026"},
        {"+2026-03-21.8958", "+2026-03-21.8958", "+2026-03-21.8958"},
        {" 1/313", " 1/313", " 1/313"},
        {">>>>>>>>", ">>>>>>>>", ">>>>>>>>"},
        {"(abs) > 100 000 000", "(abs) > 100 000 000", "(abs) > 100 000 000"},
        {"  Possible sans suivi équatorial  ", "  Possible sans suivi équatorial  ",
         "  Possible sans suivi équatorial  "},
        {"1 2 3", "1 2 3", "1 2 3"},
        {"+48:50:", "+48:50:", "+48:50:"},
    };
    for (const char separateur : {',', '.'}) {
        platform::DefinirSeparateurDecimal(separateur);
        TCopie copie{QStringLiteral("Essai"), {}, {}, false};
        for (const TCas& c : cas)
            copie.entrees.emplace_back(QString::fromUtf8(c.texte), QString::fromUtf8(c.texte));
        const std::unique_ptr<QMimeData> donnees(DonneesDeCopie(copie));
        const TTableau tableau = TableauDe(donnees.get());
        ASSERT_EQ(tableau.valeurs.size(), std::size(cas) + 1);
        for (std::size_t i = 0; i < std::size(cas); ++i) {
            EXPECT_EQ(tableau.valeurs[int(i)], QString::fromUtf8(separateur == ',' ? cas[i].virgule : cas[i].point))
                << cas[i].texte << " under '" << separateur << "'";
            EXPECT_TRUE(donnees->html().contains(QString(">%1</td>").arg(tableau.valeurs[int(i)].toHtmlEscaped())))
                << "the same cell in the HTML table: " << cas[i].texte;
        }
        EXPECT_TRUE(donnees->text().contains(QStringLiteral("\n+48:50 : +48:50\n"))) << "the text as shown";
    }
    platform::DefinirSeparateurDecimal('.');
}

// The local coordinates window under French settings: the row a French
// spreadsheet pasted into and then showed the Julian Day and "45.0" as text,
// "+48:50" as a time and the six event times in one cell.
TEST(Copie, TheLocalCoordinatesTableReadsAsNumbersUnderADecimalComma)
{
    platform::DefinirSeparateurDecimal(',');
    QMdiSubWindow* cadre = Programme().Ouvrir(NumeroDe<TFormAzt>());
    ASSERT_NE(cadre, nullptr);
    Copier();
    const TTableau tableau = TableauCopie();
    EXPECT_EQ(Cellules(tableau, {"date", "heure", "ad_h", "ad_m", "dec_d", "latitude", "longitude", "zone"}),
              QStringList({"21-03-2026", "20:30", "06", "45,0", "-16", "48,833333", "-2,333333", "+1"}));
    EXPECT_EQ(Cellules(tableau, {"jour_julien", "temps_sideral", "azimut", "hauteur"}),
              QStringList({"2461121,3542", "08:36", "29", "20"}));
    QStringList evenements;
    for (int k = 1; k <= 6; ++k)
        evenements << QString("evenement_%1").arg(k) << QString("heure_evenement_%1").arg(k);
    EXPECT_EQ(Cellules(tableau, evenements),
              QStringList({"Lever", "13:56", "Mér.", "18:38", "Cou.", "23:21", "", "", "", "", "", ""}));
    EXPECT_TRUE(TexteCopie().contains(QStringLiteral("\nlatitude : +48:50\nlongitude : -002:20\n")));
    EXPECT_TRUE(TexteCopie().contains(QStringLiteral("\njour_julien : 2461121.3542\n")));
    EXPECT_TRUE(TexteCopie().contains(QStringLiteral("\nevenements : Lever Mér.  Cou.\nheures : 13:56_18:38_23:21_*****_*****_*****\n")));
    Programme().Fermer(cadre);
    platform::DefinirSeparateurDecimal('.');
}

} // namespace
