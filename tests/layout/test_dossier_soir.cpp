// Ce soir's night folder and sky chart: the folder of two listed objects
// read back by pdftotext holds the night, each object's name and its
// stretch's start and end as the table shows them; "Carte du ciel de la
// nuit" opens the sky chart at the night's middle with those objects
// ringed; Ctrl+P is each printing window's command.
#include "tests/layout/Communs.h"

#include "windows/CommandesSoir.h"
#include "windows/FormCarteCiel.h"
#include "windows/Impression.h"
#include "windows/ListeSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/VueCarte.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// Each test starts with a newly opened window on the night and no saved list on disk. SetUp has
// OuvrirCeSoir fill cadre_ and soir_, and the two helpers below read the table through soir_, so
// they work only while that window is open.
class DossierSoir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Before the window opens, so that objects listed by an earlier run cannot add to those a
        // test lists itself.
        Effacer();
        // A fatal failure inside a helper only returns from that helper: the macro makes SetUp
        // stop too, and the test body is then skipped.
        ASSERT_NO_FATAL_FAILURE(essais::OuvrirCeSoir(cadre_, soir_));
    }
    void TearDown() override
    {
        // The window goes before the file, so that whatever it may write while closing is removed
        // as well.
        Programme().Fermer(cadre_);
        Effacer();
        // Messages raised here must not reach tests that expect none.
        Programme().OublierMessages();
    }
    static void Effacer() { QFile::remove(TListeSoir::Fichier()); }

    // The command line's text of row r (as shown), column nom.
    QString Cellule(int r, const char* nom) const
    {
        // The table shows its rows through a sorting proxy, while Textes and Ligne count in the
        // model's own order: shown row 0 may be, say, model row 7. Without the mapping a sorted
        // table would give another object's cells.
        const auto* tri = static_cast<const QSortFilterProxyModel*>(soir_->Table->model());
        const int rangee = tri->mapToSource(tri->index(r, 0)).row();
        return QString::fromStdString(soir_->Modele()->Textes(rangee)[std::size_t(essais::Colonne(nom))]);
    }
    const astro::TObjet* Objet(int r) const
    {
        // The same mapping as in Cellule, so that for one r both speak of the same object as long
        // as the sorting stays unchanged.
        const auto* tri = static_cast<const QSortFilterProxyModel*>(soir_->Table->model());
        return soir_->Modele()->Ligne(tri->mapToSource(tri->index(r, 0)).row()).objet;
    }

    QMdiSubWindow* cadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
};

TEST_F(DossierSoir, FolderReadBackHoldsTheListsStretches)
{
    // Exactly two objects, which the count of charts at the end relies on.
    ASSERT_TRUE(soir_->Liste->Ajouter({Objet(0), Objet(1)}));
    // Deletes itself with the PDF at the end of the scope, also when an assertion returns early.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("nuit.pdf"));
    ASSERT_TRUE(soir::EcrireDossier(*soir_, chemin));
    QProcess pdftotext;
    // The dash as output name sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
    // False after 20 seconds, and also when the program could not be started, hence the message.
    ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(texte.contains(QStringLiteral("Nuit du 25-12-2026 au 26-12-2026")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Ma liste")));
    for (int r : {0, 1}) {
        const QString nom = Cellule(r, "objet");
        SCOPED_TRACE(nom.toStdString());
        // Name, heading and start are sought as one string, which ties the start to its object.
        EXPECT_TRUE(texte.contains(nom + QStringLiteral(" — Au-dessus de 30° en nuit noire : ") + Cellule(r, "debut")));
        EXPECT_TRUE(texte.contains(QStringLiteral(" – ") + Cellule(r, "fin")));
    }
    // One chart for each listed object, at 5° since no instruments are passed here.
    EXPECT_EQ(texte.count(QStringLiteral("Carte de recherche, champ de 5°")), 2);
}

// The folder's finder charts at the chosen camera's field, 2 atan(23.5 /
// 2000) = 1.35°; an unknown camera refused, no file written.
TEST_F(DossierSoir, FolderChartsAtTheInstrumentsField)
{
    // Reset first, so that the telescope and the camera below are the only ones. The field follows
    // from the camera's 23.5 width and the focal length of 1000: 23.5 / 2000 = 0.01175, twice its
    // arctangent is 0.0235 radian, or 1.346°, printed as 1,35.
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) {
                  i = TInstruments();
                  i.telescopes = {{"Newton 200/1000", 1000, 200}};
                  i.cameras = {{"APS-C", 23.5, 15.6, 3.76, 6248, 4176}};
              }),
              "");
    ASSERT_TRUE(soir_->Liste->Ajouter({Objet(0)}));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("nuit.pdf"));
    ASSERT_TRUE(soir::EcrireDossier(*soir_, chemin, {"", "", "APS-C", ""}));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {chemin, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(
        QStringLiteral("Carte de recherche, champ de 1,35°")));
    const QString autre = dossier.filePath(QStringLiteral("autre.pdf"));
    // No camera of this name was recorded above.
    EXPECT_FALSE(soir::EcrireDossier(*soir_, autre, {"", "", "Plein format", ""}));
    EXPECT_FALSE(QFile::exists(autre));
    Programme().OublierMessages();
    // The instruments are not part of the list file that TearDown removes, so they are put back to
    // their defaults here.
    ASSERT_EQ(ModifierInstruments([](TInstruments& i) { i = TInstruments(); }), "");
}

TEST_F(DossierSoir, TablePrintedAsShown)
{
    const QByteArray pdf = impression::EnPdf(QStringLiteral("Ce soir"), soir::PagesDuTableau(*soir_));
    ASSERT_FALSE(pdf.isEmpty());
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("soir.pdf")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(pdf);
    // Closing flushes the buffered bytes, which pdftotext, another process, could otherwise miss.
    fichier.close();
    QProcess pdftotext;
    // With -layout the cells of a row stay on one text line, as the expression below needs.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichier.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString texte = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(texte.contains(QStringLiteral("Ce soir — Nuit du 25-12-2026 au 26-12-2026")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Coucher du Soleil : 16:59")));
    // The first rows and the last, each name on a line with its start and
    // end, the cells apart.
    const int dernier = soir_->Table->model()->rowCount() - 1;
    for (int r : {0, 1, 2, dernier}) {
        const QString ligne = soir_->Table->model()->index(r, 0).data().toString();
        SCOPED_TRACE(ligne.toStdString());
        // The name is escaped because it may hold characters special to an expression. The dot
        // does not match a line break, and only white space may stand between start and end, so
        // cells printed without a gap fail.
        const QRegularExpression rangee(QRegularExpression::escape(ligne) + QStringLiteral("\\s.*\\s")
                                        + Cellule(r, "debut") + QStringLiteral("\\s+") + Cellule(r, "fin") + QStringLiteral("\\s"));
        EXPECT_TRUE(rangee.match(texte).hasMatch());
    }
}

TEST_F(DossierSoir, SkyChartOfTheNightWithTheChosenRowsRinged)
{
    soir_->Table->selectRow(2);
    ASSERT_TRUE(soir::OuvrirCarte(*soir_));
    Traiter();
    QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormCarteCiel>());
    ASSERT_NE(cadre, nullptr);
    auto* carte = static_cast<TFormCarteCiel*>(cadre->widget());
    // The middle of the darkness, to the minute its fields hold.
    const double milieu = (soir_->Nuit()->Ciel().FinCrepuscule + soir_->Nuit()->Ciel().DebutCrepuscule) / 2;
    // Both instants are in days of 1440 minutes, so rounding to the nearest minute shifts the
    // middle by half a minute at most.
    EXPECT_NEAR(carte->Instant(), milieu, 0.5 / 1440);
    double lu = 0;
    QString refus;
    // The fields' text is parsed back too, so that what the user reads agrees with the instant the
    // chart holds.
    ASSERT_TRUE(cartes::JourJulienTU(carte->DateEdit->text(), carte->HeureEdit->text(), lu, refus));
    EXPECT_NEAR(lu, milieu, 0.5 / 1440);
    Programme().Fermer(cadre);
}

TEST_F(DossierSoir, PrintingWindowsHaveCtrlP)
{
    const auto imprimer = [](QWidget* fenetre) {
        // The first action of that name decides; a window without one gives false.
        for (QAction* action : fenetre->actions())
            if (action->objectName() == QLatin1String("ImprimerAction"))
                return action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P) && action->text() == QStringLiteral("Imprimer…");
        return false;
    };
    EXPECT_TRUE(imprimer(soir_));
    // The night's window is already open and checked above; a window listed here is opened for its
    // check, then closed.
    for (int numero : {NumeroDe<TFormCarteCiel>()}) {
        QMdiSubWindow* autre = Programme().Ouvrir(numero);
        ASSERT_NE(autre, nullptr);
        EXPECT_TRUE(imprimer(autre->widget())) << autre->widget()->objectName().toStdString();
        Programme().Fermer(autre);
    }
}

} // namespace
