// "Ma liste" in the "Ce soir" window: rows added and removed by the buttons
// and the table's keys, marked in the table, shown alone by the switch,
// kept in liste.csv for the next window and for `orvalis-calcul nuit
// --liste`; unknown names kept; a damaged file left alone until the user
// agrees; an exported table imported back as the same list; two programs
// changing the one file at once, neither losing the other's changes.
#include "tests/layout/Programme.h"

#include "calculations/ListeObservateur.h"
#include "calculations/Nuit.h"
#include "platform/MessageDlg.h"
#include "platform/Systeme.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"
#include "windows/FormSoir.h"
#include "windows/ListeSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace n = calculs::nuit;

// A missing file, an empty one and a folder all give an empty array. The damaged-file test relies
// on this for its folder case and tells the folder apart with isDir.
QByteArray Contenu(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The function returns void because the ASSERT macros need it. A failed ASSERT leaves only this
// helper: the calling test is marked as failed but goes on.
void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(fichier.write(octets), octets.size());
}

// The entry expected in the list for an object: its name and its principal designation, which is
// what tells apart two objects of the same name. Tests compare it with the entries that the window
// or an import makes.
n::TEntreeListe Entree(const astro::TObjet& objet)
{
    return {std::string(objet.Nom), std::string(astro::DesignationPrincipale(objet))};
}

// The message boxes answered OK or Annuler, their texts recorded.
class Reponses {
public:
    // The handler keeps a pointer to this object, so the object must live as long as the handler
    // is installed. It reads reponse_ only when a box is shown, which is after the constructor has
    // set it.
    explicit Reponses(platform::Bouton reponse)
        : precedent_(platform::DefinirAfficheurMessage(
              [this](platform::TypeMessage, const std::string& texte, platform::Boutons boutons) {
                  textes.push_back(texte);
                  // A box with OK as its only button gets OK whatever answer was chosen, so
                  // Annuler is returned only where the box offers a choice.
                  return boutons == platform::Boutons::OK ? platform::Bouton::OK : reponse_;
              })),
          reponse_(reponse)
    {
    }
    // Puts back the handler found at construction. Two of these must therefore end in the reverse
    // order of their creation, or an ended object's handler would come back.
    ~Reponses() { platform::DefinirAfficheurMessage(precedent_); }
    std::vector<std::string> textes;

private:
    platform::AfficheurMessage precedent_;
    platform::Bouton reponse_;
};

// Each test starts with no list file, HeureEte at 0 and a point as decimal separator, and calls
// Ouvrir itself once the file it wants is in place. The previous settings come back in TearDown.
class ListeSoir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These settings are shared by the whole test program, so they are saved before being
        // changed. Fixed values keep the exported table comparable, byte for byte, with the
        // command line's output under the C locale.
        heureEte_ = HeureEte;
        HeureEte = 0;
        separateur_ = platform::SeparateurDecimal();
        platform::DefinirSeparateurDecimal('.');
        Effacer();
    }
    void TearDown() override
    {
        // googletest runs TearDown even after a failed ASSERT in the test body, so the window is
        // closed here and not at the end of each test. cadre_ is null if the test never opened
        // one.
        if (cadre_)
            Programme().Fermer(cadre_);
        Effacer();
        HeureEte = heureEte_;
        platform::DefinirSeparateurDecimal(separateur_);
        // Refused imports leave their message in the program's record. Dropping it keeps it from
        // failing a later test that expects no message.
        Programme().OublierMessages();
    }
    // The path may hold a file or, after the damaged-file test, a folder. removeRecursively does
    // nothing when the path is not a folder, and QFile::remove then takes the file; with neither
    // there, both calls are harmless.
    static void Effacer()
    {
        const QString fichier = TListeSoir::Fichier();
        QDir(fichier).removeRecursively();
        QFile::remove(fichier);
    }
    // A new window on the night of 25-12-2026, the list read from its file.
    void Ouvrir()
    {
        // The old window goes first, so that the one opened next has to get its list from the
        // file. Pointers and references taken from the old window, Liste() included, must not be
        // used after this call.
        if (cadre_)
            Programme().Fermer(cadre_);
        cadre_ = Programme().Ouvrir(DescriptionDuType(&TFormSoir::staticMetaObject)->numero);
        ASSERT_NE(cadre_, nullptr);
        soir_ = static_cast<TFormSoir*>(cadre_->widget());
        // The fixed date makes the table independent of the day the tests run. The check on Nuit()
        // just below makes sure that the night has been computed before a test reads any row.
        soir_->DateEdit->setText(QStringLiteral("25-12-2026"));
        ASSERT_NE(soir_->Nuit(), nullptr);
    }
    TListeSoir& Liste() const { return *soir_->Liste; }

    // The objects the table shows, in its order.
    std::vector<const astro::TObjet*> Montres() const
    {
        // Rows are taken from the proxy the table shows and mapped back to the model, so filter
        // and sort both count. Element r is the object on table row r, a match that Marques relies
        // on.
        std::vector<const astro::TObjet*> objets;
        const auto* tri = static_cast<const QSortFilterProxyModel*>(soir_->Table->model());
        for (int r = 0; r < tri->rowCount(); ++r)
            objets.push_back(soir_->Modele()->Ligne(tri->mapToSource(tri->index(r, 0)).row()).objet);
        return objets;
    }
    // The rows whose mark says "oui".
    std::set<const astro::TObjet*> Marques() const
    {
        std::set<const astro::TObjet*> objets;
        const QAbstractItemModel* vue = soir_->Table->model();
        const auto montres = Montres();
        for (int r = 0; r < vue->rowCount(); ++r) {
            // The mark is read through the table's own model, as the user sees it. A row hidden by
            // the filter is therefore not reported, even if its object is in the list.
            const QString marque = vue->index(r, TModeleSoir::ColonneListe()).data().toString();
            EXPECT_TRUE(marque == QStringLiteral("oui") || marque.isEmpty()) << qPrintable(marque);
            if (!marque.isEmpty())
                objets.insert(montres[std::size_t(r)]);
        }
        return objets;
    }
    // The list as the file holds it.
    std::vector<n::TEntreeListe> DuFichier() const
    {
        // Reads the disk anew at each call. Compared with Entrees() right after a change, it shows
        // that the change was saved at once and not when the window closes.
        const n::TListeLue lue = n::LireListe(Contenu(TListeSoir::Fichier()).toStdString());
        EXPECT_EQ(lue.erreur, "");
        return lue.entrees;
    }
    void Choisir(std::initializer_list<int> rangees) const
    {
        // Row numbers are those of the table as filtered and sorted at the time of the call.
        // Select adds to the selection, hence the clearing first, and Rows extends each index to
        // its whole row. The current row does not move.
        soir_->Table->clearSelection();
        for (int r : rangees)
            soir_->Table->selectionModel()->select(soir_->Table->model()->index(r, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QMdiSubWindow* cadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
    std::int16_t heureEte_ = 0;
    char separateur_ = '.';
};

TEST_F(ListeSoir, RowsAddedRemovedMarkedAndShownAlone)
{
    Ouvrir();
    EXPECT_TRUE(Liste().Entrees().empty());
    EXPECT_EQ(Liste().EtatLabel->text(), QStringLiteral("Ma liste : 0 objet"));
    EXPECT_FALSE(QFile::exists(TListeSoir::Fichier()));
    const auto tout = Montres();
    ASSERT_GT(tout.size(), 100u);

    // Only an empty list: no row, and the sentence that says why.
    Liste().SeulementBox->setChecked(true);
    EXPECT_EQ(soir_->Table->model()->rowCount(), 0);
    EXPECT_TRUE(soir_->AucunLabel->isVisibleTo(soir_));
    EXPECT_EQ(soir_->AucunLabel->text(), QString::fromUtf8(n::AucunObjet));
    Liste().SeulementBox->setChecked(false);

    // Nothing chosen: nothing added, and said.
    soir_->Table->clearSelection();
    soir_->Table->setCurrentIndex({});
    Liste().AjouterBtn->click();
    EXPECT_TRUE(Liste().Entrees().empty());
    EXPECT_TRUE(Liste().EtatLabel->text().contains(QStringLiteral("Aucune ligne choisie")));

    // The button.
    soir_->TexteEdit->setText(QStringLiteral("Bételgeuse"));
    ASSERT_EQ(Montres().size(), 1u);
    const astro::TObjet* betelgeuse = Montres()[0];
    Choisir({0});
    Liste().AjouterBtn->click();
    ASSERT_EQ(Liste().Entrees(), std::vector<n::TEntreeListe>{Entree(*betelgeuse)});
    EXPECT_EQ(Marques(), std::set<const astro::TObjet*>{betelgeuse});
    EXPECT_EQ(DuFichier(), Liste().Entrees());
    // Again: no second entry.
    Liste().AjouterBtn->click();
    EXPECT_EQ(Liste().Entrees().size(), 1u);

    // The table's key, Inser, on three rows; the context menu holds both commands.
    soir_->TexteEdit->setText(QStringLiteral("amas"));
    ASSERT_GT(Montres().size(), 3u);
    const auto trouves = Montres();
    const std::vector<const astro::TObjet*> amas(trouves.begin(), trouves.begin() + 3);
    Choisir({0, 1, 2});
    soir_->Table->setFocus();
    ASSERT_TRUE(soir_->Table->hasFocus());
    QTest::keyClick(soir_->Table, Qt::Key_Insert);
    ASSERT_EQ(Liste().Entrees().size(), 4u);
    EXPECT_EQ(Marques(), std::set<const astro::TObjet*>(amas.begin(), amas.end()));
    EXPECT_EQ(DuFichier(), Liste().Entrees());
    EXPECT_EQ(soir_->Table->selectionModel()->selectedRows().size(), 3) << "the rows stay chosen";
    EXPECT_TRUE(soir_->Table->actions().contains(Liste().AjouterAction));
    EXPECT_TRUE(soir_->Table->actions().contains(Liste().RetirerAction));
    QStringList menu;
    for (const QAction* a : soir_->MenuTable->actions())
        menu << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(menu.contains(Liste().AjouterAction->text())) << qPrintable(menu.join(','));
    EXPECT_TRUE(menu.contains(Liste().RetirerAction->text())) << qPrintable(menu.join(','));

    // The switch: the rows of the whole table that are in the list, in its order.
    soir_->TexteEdit->clear();
    Liste().SeulementBox->setChecked(true);
    std::vector<const astro::TObjet*> attendus;
    for (const astro::TObjet* o : tout)
        if (o == betelgeuse || std::ranges::count(amas, o))
            attendus.push_back(o);
    EXPECT_EQ(Montres(), attendus);
    EXPECT_EQ(Liste().EtatLabel->text(), QStringLiteral("Ma liste : 4 objets, dont 4 dans le tableau"));

    // The same rows as the command line's from the same file.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("soir.csv"));
    ASSERT_TRUE(soir_->Exporter(chemin));
    QProcess calcul;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environnement.insert(QStringLiteral("HOME"), dossier.path());
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.path());
    calcul.setProcessEnvironment(environnement);
    calcul.start(QStringLiteral(ORVALIS_CALCUL),
                 {QStringLiteral("nuit"), QStringLiteral("--date"), QStringLiteral("25-12-2026"), QStringLiteral("--lieu"),
                  QString::fromStdString(LieuCourant.LatTexte + "/" + LieuCourant.LonTexte + "/" + LieuCourant.ZoneTexte),
                  QStringLiteral("--liste"), TListeSoir::Fichier()});
    ASSERT_TRUE(calcul.waitForFinished(60000));
    ASSERT_EQ(calcul.exitCode(), 0) << calcul.readAllStandardError().toStdString();
    EXPECT_EQ(Contenu(chemin), "\xEF\xBB\xBF" + calcul.readAllStandardOutput());

    // Suppr on the row the keyboard is on, then the button on the others.
    soir_->Table->clearSelection();
    soir_->Table->selectionModel()->setCurrentIndex(soir_->Table->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    const astro::TObjet* premier = Montres()[0];
    soir_->Table->setFocus();
    QTest::keyClick(soir_->Table, Qt::Key_Delete);
    ASSERT_EQ(Liste().Entrees().size(), 3u);
    EXPECT_EQ(std::ranges::count(Montres(), premier), 0);
    EXPECT_EQ(DuFichier(), Liste().Entrees());
    Choisir({0, 1, 2});
    Liste().RetirerBtn->click();
    EXPECT_TRUE(Liste().Entrees().empty());
    EXPECT_TRUE(DuFichier().empty());
    EXPECT_TRUE(soir_->AucunLabel->isVisibleTo(soir_));
}

TEST_F(ListeSoir, KeptForTheNextWindowUnknownNamesIncluded)
{
    // The first line is a heading and not an entry, so 4 entries are expected. Véga is given by
    // its name, M 31 by its designation, and two lines match nothing in the catalogue.
    Ecrire(TListeSoir::Fichier(), "objet\r\nVéga\r\nObjet imaginaire\r\nM 31\r\nNGC 99999\r\n");
    Ouvrir();
    ASSERT_EQ(Liste().Entrees().size(), 4u);
    const std::vector<std::string> inconnus{"Objet imaginaire", "NGC 99999"};
    EXPECT_EQ(Liste().Inconnus(), inconnus);
    EXPECT_TRUE(Liste().InconnusLabel->isVisibleTo(soir_));
    EXPECT_EQ(Liste().InconnusLabel->text(), QStringLiteral("Inconnus du catalogue : Objet imaginaire, NGC 99999"));

    // A change rewrites the file; the unknown names stay in it.
    soir_->TexteEdit->setText(QStringLiteral("Bételgeuse"));
    Choisir({0});
    Liste().AjouterBtn->click();
    const std::vector<n::TEntreeListe> liste = Liste().Entrees();
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_EQ(DuFichier(), liste);

    // A second window, which can know the five entries only from the file just rewritten.
    Ouvrir();
    EXPECT_EQ(Liste().Entrees(), liste);
    EXPECT_EQ(Liste().Inconnus(), inconnus);
    soir_->TexteEdit->setText(QStringLiteral("Bételgeuse"));
    EXPECT_EQ(Marques().size(), 1u);

    // Only by the user's command.
    Liste().OublierInconnusBtn->click();
    EXPECT_TRUE(Liste().Inconnus().empty());
    EXPECT_FALSE(Liste().InconnusLabel->isVisibleTo(soir_));
    // Five entries less the two unknown ones.
    EXPECT_EQ(DuFichier().size(), 3u);
}

// A file the list cannot be read from: said with its line, and written
// over only once the user says so; a write that fails says so and changes
// nothing.
TEST_F(ListeSoir, ADamagedFileIsReplacedOnlyWhenTheUserAgrees)
{
    struct TCas {
        const char* nom;
        QByteArray contenu;  // empty: the file is a folder
        const char* rapport;
    };
    const TCas cas[] = {
        {"open quote", "objet\r\nVéga\r\n\"M 31\r\nM 13\r\n", "ligne 3 : guillemet non fermé"},
        {"not UTF-8", "objet\r\nV\xE9ga\r\n", "ligne 2 : texte qui n'est pas en UTF-8"},
        {"a folder", {}, "impossible de lire"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        Effacer();
        const QString fichier = TListeSoir::Fichier();
        if (c.contenu.isEmpty())
            ASSERT_TRUE(QDir().mkpath(fichier));
        else
            Ecrire(fichier, c.contenu);
        Ouvrir();
        EXPECT_TRUE(Liste().Entrees().empty());
        EXPECT_TRUE(Liste().EtatLabel->text().contains(QString::fromUtf8(c.rapport)))
            << qPrintable(Liste().EtatLabel->text());
        soir_->TexteEdit->setText(QStringLiteral("Bételgeuse"));
        Choisir({0});
        {
            Reponses non(platform::Bouton::Annuler);
            EXPECT_FALSE(Liste().Ajouter({Montres()[0]}));
            ASSERT_EQ(non.textes.size(), 1u);
            EXPECT_NE(non.textes[0].find(c.rapport), std::string::npos) << non.textes[0];
        }
        EXPECT_TRUE(Liste().Entrees().empty());
        EXPECT_TRUE(Marques().empty());
        EXPECT_EQ(Contenu(fichier), c.contenu);
        EXPECT_EQ(QFileInfo(fichier).isDir(), c.contenu.isEmpty());

        Reponses oui(platform::Bouton::OK);
        if (c.contenu.isEmpty()) {
            EXPECT_FALSE(Liste().Ajouter({Montres()[0]}));
            ASSERT_EQ(oui.textes.size(), 2u);
            EXPECT_EQ(oui.textes[1], "Ne peut écrire dans " + fichier.toStdString()
                                         + " : c'est un dossier. Ma liste reste comme avant.");
            EXPECT_TRUE(Liste().Entrees().empty());
            EXPECT_TRUE(QFileInfo(fichier).isDir());
        } else {
            EXPECT_TRUE(Liste().Ajouter({Montres()[0]}));
            EXPECT_EQ(Liste().Entrees(), std::vector<n::TEntreeListe>{Entree(*Montres()[0])});
            EXPECT_EQ(DuFichier(), Liste().Entrees());
            EXPECT_EQ(Liste().EtatLabel->text(), QStringLiteral("Ma liste : 1 objet, dont 1 dans le tableau"));
        }
    }
}

// The exported table reads back as the same objects in the same order,
// added to the list or in its place; a damaged file changes nothing.
TEST_F(ListeSoir, AnExportedTableImportsBackAsTheSameList)
{
    Ouvrir();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString exporte = dossier.filePath(QStringLiteral("soir.csv"));
    // The brightest: stars, planets (no designation), and names the catalogue gives twice.
    soir_->MagnitudeEdit->setText(QStringLiteral("3"));
    soir_->Table->sortByColumn(0, Qt::DescendingOrder);
    const auto montres = Montres();
    ASSERT_GT(montres.size(), 20u);
    ASSERT_TRUE(soir_->Exporter(exporte));

    ASSERT_TRUE(Liste().Importer(exporte, TListeSoir::TImport::Remplacer));
    std::vector<n::TEntreeListe> attendu;
    for (const astro::TObjet* o : montres)
        attendu.push_back(Entree(*o));
    EXPECT_EQ(Liste().Entrees(), attendu);
    EXPECT_TRUE(Liste().Inconnus().empty());
    EXPECT_EQ(n::ObjetsDesEntrees(soir_->Nuit()->Catalogue(), DuFichier()), montres);

    // Added: what was there first, each object once.
    const QString autre = dossier.filePath(QStringLiteral("autre.csv"));
    Ecrire(autre, "Objet imaginaire\r\nVéga\r\n" + QByteArray(montres[0]->Nom.data(), qsizetype(montres[0]->Nom.size())) + "\r\n");
    ASSERT_TRUE(Liste().Importer(autre, TListeSoir::TImport::Remplacer));
    ASSERT_TRUE(Liste().Importer(exporte, TListeSoir::TImport::Ajouter));
    const auto& entrees = Liste().Entrees();
    ASSERT_GE(entrees.size(), 2u);
    EXPECT_EQ(entrees[0].nom, "Objet imaginaire");
    EXPECT_EQ(entrees[1].nom, "Véga");
    const auto objets = n::ObjetsDesEntrees(soir_->Nuit()->Catalogue(), entrees);
    EXPECT_EQ(std::set<const astro::TObjet*>(objets.begin(), objets.end()).size(), objets.size()) << "an object twice";
    std::set<const astro::TObjet*> tous(montres.begin(), montres.end());
    tous.insert(objets[1]);
    tous.insert(nullptr);
    EXPECT_EQ(std::set<const astro::TObjet*>(objets.begin(), objets.end()), tous);
    EXPECT_EQ(DuFichier(), entrees);

    const std::vector<n::TEntreeListe> avant = entrees;
    Ecrire(autre, "objet\r\nVéga\r\n\"M 13\r\n");
    EXPECT_FALSE(Liste().Importer(autre, TListeSoir::TImport::Remplacer));
    ASSERT_FALSE(Programme().Messages().empty());
    EXPECT_NE(Programme().Messages().back().find("ligne 3"), std::string::npos) << Programme().Messages().back();
    EXPECT_EQ(Liste().Entrees(), avant);
    EXPECT_EQ(DuFichier(), avant);

    // A device that never ends: refused as a file too large, read no
    // further than the limit.
    EXPECT_FALSE(Liste().Importer(QStringLiteral("/dev/zero"), TListeSoir::TImport::Ajouter));
    EXPECT_NE(Programme().Messages().back().find(n::ListeTropGrande), std::string::npos)
        << Programme().Messages().back();
    EXPECT_EQ(Liste().Entrees(), avant);
}

// A second program on the same file: a list of its own, nothing shared
// with the window but the file.
std::unique_ptr<TListeSoir> AutreProgramme()
{
    return std::make_unique<TListeSoir>(nullptr, [] { return std::vector<const astro::TObjet*>(); });
}

const astro::TObjet* Trouve(const char* nom)
{
    const auto trouves = CatalogueDesObjets().Chercher(nom, 1);
    EXPECT_FALSE(trouves.empty()) << nom;
    return trouves.empty() ? nullptr : trouves.front().Objet;
}

std::vector<std::string> Noms(const std::vector<n::TEntreeListe>& entrees)
{
    std::vector<std::string> noms;
    for (const n::TEntreeListe& e : entrees)
        noms.push_back(e.nom);
    return noms;
}

// The window adds Étoile Polaire, the other program Kochab, the window
// Pherkad: all three stay. A removal made on both sides is no clash.
TEST_F(ListeSoir, TwoProgramsKeepEachOthersChanges)
{
    Ouvrir();
    const std::unique_ptr<TListeSoir> autre = AutreProgramme();
    const astro::TObjet *polaire = Trouve("Étoile Polaire"), *kochab = Trouve("Kochab"), *pherkad = Trouve("Pherkad");
    ASSERT_TRUE(polaire && kochab && pherkad);
    ASSERT_TRUE(Liste().Ajouter({polaire}));
    ASSERT_TRUE(autre->Ajouter({kochab}));
    ASSERT_TRUE(Liste().Ajouter({pherkad}));
    const std::vector<std::string> trois{"Étoile Polaire", "Kochab", "Pherkad"};
    EXPECT_EQ(Noms(DuFichier()), trois);
    EXPECT_EQ(Noms(Liste().Entrees()), trois);
    EXPECT_TRUE(Liste().EtatLabel->text().startsWith(QStringLiteral("Ma liste : 3 objets,")))
        << qPrintable(Liste().EtatLabel->text());

    ASSERT_TRUE(autre->Retirer({polaire}));
    ASSERT_TRUE(Liste().Retirer({polaire, kochab}));
    EXPECT_EQ(Noms(DuFichier()), std::vector<std::string>{"Pherkad"});
    EXPECT_EQ(Noms(Liste().Entrees()), std::vector<std::string>{"Pherkad"});
    EXPECT_TRUE(Programme().Messages().empty()) << Programme().Messages().front();

    // The window follows what the other program writes, its marks too.
    ASSERT_TRUE(autre->Ajouter({kochab}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Liste().Entrees().size() == 2; }, 10000));
    EXPECT_TRUE(Liste().Contient(kochab));
    soir_->TexteEdit->setText(QStringLiteral("Kochab"));
    EXPECT_EQ(Marques(), std::set<const astro::TObjet*>{kochab});
}

// What the other program did is a clash when this window would replace it
// unseen: a list replaced whole by an import, a file damaged since it was
// read. The user is asked; Annuler leaves the file as the other program
// left it, and the window shows it.
TEST_F(ListeSoir, ReplacingWhatAnotherProgramChangedAsksFirst)
{
    Ouvrir();
    const std::unique_ptr<TListeSoir> autre = AutreProgramme();
    const astro::TObjet *polaire = Trouve("Étoile Polaire"), *kochab = Trouve("Kochab"), *pherkad = Trouve("Pherkad");
    ASSERT_TRUE(polaire && kochab && pherkad);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString importee = dossier.filePath(QStringLiteral("vega.csv"));
    Ecrire(importee, "objet\r\nVéga\r\n");

    ASSERT_TRUE(Liste().Ajouter({polaire}));
    ASSERT_TRUE(autre->Ajouter({kochab}));
    {
        Reponses non(platform::Bouton::Annuler);
        EXPECT_FALSE(Liste().Importer(importee, TListeSoir::TImport::Remplacer));
        ASSERT_EQ(non.textes.size(), 1u);
        EXPECT_NE(non.textes[0].find("changée dans un autre programme Orvalis ouvert"), std::string::npos)
            << non.textes[0];
    }
    const std::vector<std::string> deux{"Étoile Polaire", "Kochab"};
    EXPECT_EQ(Noms(DuFichier()), deux);
    EXPECT_EQ(Noms(Liste().Entrees()), deux);
    ASSERT_TRUE(autre->Ajouter({pherkad}));
    {
        Reponses oui(platform::Bouton::OK);
        EXPECT_TRUE(Liste().Importer(importee, TListeSoir::TImport::Remplacer));
        EXPECT_EQ(oui.textes.size(), 1u);
    }
    EXPECT_EQ(Noms(DuFichier()), std::vector<std::string>{"Véga"});
    EXPECT_EQ(Noms(Liste().Entrees()), std::vector<std::string>{"Véga"});

    // Damaged since the window read it: asked first; once agreed, the list
    // as the window knew it, with the change.
    const QByteArray abime = "objet\r\n\"Kochab\r\n";
    Ecrire(TListeSoir::Fichier(), abime);
    {
        Reponses non(platform::Bouton::Annuler);
        EXPECT_FALSE(Liste().Ajouter({kochab}));
        ASSERT_EQ(non.textes.size(), 1u);
        EXPECT_NE(non.textes[0].find("ligne 2 : guillemet non fermé"), std::string::npos) << non.textes[0];
    }
    EXPECT_EQ(Contenu(TListeSoir::Fichier()), abime);
    EXPECT_TRUE(Liste().EtatLabel->text().contains(QStringLiteral("n'a pas pu être lue")))
        << qPrintable(Liste().EtatLabel->text());
    Reponses oui(platform::Bouton::OK);
    EXPECT_TRUE(Liste().Ajouter({kochab}));
    EXPECT_EQ(Noms(DuFichier()), (std::vector<std::string>{"Véga", "Kochab"}));
}

} // namespace
