// The "Ce soir" window: the table sorted and filtered from one night, a
// refused filter leaving it as it was, and its export the very bytes the
// command line writes for the same night, site and criteria.
#include "tests/layout/Communs.h"

#include "calculations/CriteresNuit.h"
#include "calculations/Nuit.h"
#include "platform/Actions.h"
#include "platform/Systeme.h"
#include "state/Parametres.h"
#include "windows/FormCourbe.h"
#include "windows/FormSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace {

namespace n = calculs::nuit;

using essais::Colonne;

class Soir : public ::testing::Test {
protected:
    void SetUp() override
    {
        heureEte_ = HeureEte;
        HeureEte = 0;
        separateur_ = platform::SeparateurDecimal();
        platform::DefinirSeparateurDecimal('.');
        cadre_ = Programme().Ouvrir(DescriptionDuType(&TFormSoir::staticMetaObject)->numero);
        ASSERT_NE(cadre_, nullptr);
        soir_ = static_cast<TFormSoir*>(cadre_->widget());
        soir_->DateEdit->setText(QStringLiteral("25-12-2026"));
        ASSERT_NE(soir_->Nuit(), nullptr);
        // The best months come in the background: once here, no test sees
        // its table change under it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return soir_->MoisPrets(); }, 60000));
    }
    void TearDown() override
    {
        if (cadre_)
            Programme().Fermer(cadre_);
        HeureEte = heureEte_;
        platform::DefinirSeparateurDecimal(separateur_);
        Programme().OublierMessages();
    }

    // The rows as the table shows them, each row's cells.
    std::vector<std::vector<QString>> Montre() const
    {
        std::vector<std::vector<QString>> lignes;
        const QAbstractItemModel* vue = soir_->Table->model();
        for (int r = 0; r < vue->rowCount(); ++r) {
            lignes.emplace_back();
            for (int c = 0; c < vue->columnCount(); ++c)
                lignes.back().push_back(vue->index(r, c).data().toString());
        }
        return lignes;
    }
    // The night's rows in the order shown.
    std::vector<const n::TLigne*> Lignes() const
    {
        std::vector<const n::TLigne*> lignes;
        const auto* tri = static_cast<const QSortFilterProxyModel*>(soir_->Table->model());
        for (int r = 0; r < tri->rowCount(); ++r)
            lignes.push_back(&soir_->Modele()->Ligne(tri->mapToSource(tri->index(r, 0)).row()));
        return lignes;
    }

    QMdiSubWindow* cadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
    std::int16_t heureEte_ = 0;
    char separateur_ = '.';
};

TEST_F(Soir, FiltersRedoTheTableFromTheSameNight)
{
    const n::TNuit* nuit = soir_->Nuit();
    EXPECT_EQ(nuit->Titre(), "Nuit du 25-12-2026 au 26-12-2026");
    EXPECT_TRUE(soir_->NuitLabel->text().contains(QStringLiteral("Coucher du Soleil : "))) << qPrintable(soir_->NuitLabel->text());
    const auto tout = Lignes();
    ASSERT_GT(tout.size(), 100u);
    // The table's own order: longest first, then brightest.
    for (std::size_t i = 1; i < tout.size(); ++i) {
        ASSERT_GE(tout[i - 1]->minutes, tout[i]->minutes) << i;
        if (tout[i - 1]->minutes == tout[i]->minutes && !std::isnan(tout[i]->magnitude)) {
            ASSERT_FALSE(std::isnan(tout[i - 1]->magnitude)) << i;
            ASSERT_LE(tout[i - 1]->magnitude, tout[i]->magnitude) << i;
        }
    }

    soir_->MagnitudeEdit->setText(QStringLiteral("5,5"));
    EXPECT_EQ(soir_->Nuit(), nuit) << "a filter computes no new night";
    const auto brillants = Lignes();
    EXPECT_LT(brillants.size(), tout.size());
    EXPECT_FALSE(brillants.empty());
    for (const n::TLigne* l : brillants)
        EXPECT_TRUE(std::isnan(l->magnitude) || l->magnitude <= 5.5) << l->objet->Nom;

    // Types: only the globular clusters.
    for (std::size_t k = 0; k < soir_->GenreBoxes.size(); ++k)
        soir_->GenreBoxes[k]->setChecked(n::NomsDesGenres()[k].genre == n::TGenre::AmasGlobulaire);
    soir_->MagnitudeEdit->clear();
    const auto amas = Lignes();
    ASSERT_FALSE(amas.empty());
    for (const n::TLigne* l : amas)
        EXPECT_EQ(n::GenreDe(*l->objet), n::TGenre::AmasGlobulaire) << l->objet->Nom;
    EXPECT_EQ(soir_->Nuit(), nuit);

    // A refused field says why beside it and leaves the table as it was.
    const auto avant = Montre();
    const QLabel* message = soir_->findChild<QLabel*>(QStringLiteral("HauteurEditMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->isVisibleTo(soir_));
    for (const char* faux : {"abc", "91", "-1", ""}) {
        soir_->HauteurEdit->setText(QString::fromLatin1(faux));
        if (*faux) {
            EXPECT_TRUE(message->isVisibleTo(soir_)) << faux;
            EXPECT_FALSE(message->text().isEmpty()) << faux;
            EXPECT_EQ(Montre(), avant) << faux;
        }
    }
    soir_->HauteurEdit->setText(QStringLiteral("30"));
    EXPECT_FALSE(message->isVisibleTo(soir_));

    // Nothing left: the table empty and the sentence shown.
    soir_->HauteurEdit->setText(QStringLiteral("90"));
    EXPECT_EQ(soir_->Table->model()->rowCount(), 0);
    EXPECT_TRUE(soir_->AucunLabel->isVisibleTo(soir_));
    EXPECT_EQ(soir_->AucunLabel->text(), QString::fromUtf8(n::AucunObjet));
    soir_->HauteurEdit->setText(QStringLiteral("30"));
    EXPECT_FALSE(soir_->AucunLabel->isVisibleTo(soir_));

    // A new date is a new night; a wrong one keeps the night.
    soir_->DateEdit->setText(QStringLiteral("31-02-2026"));
    EXPECT_TRUE(soir_->findChild<QLabel*>(QStringLiteral("DateEditMessage"))->isVisibleTo(soir_));
    EXPECT_EQ(soir_->Nuit()->Titre(), "Nuit du 25-12-2026 au 26-12-2026");
    soir_->DateEdit->setText(QStringLiteral("26-12-2026"));
    EXPECT_EQ(soir_->Nuit()->Titre(), "Nuit du 26-12-2026 au 27-12-2026");
}

// The rows are written when first shown: rows kept under a refused filter
// while the date makes a new night are still written from their own night.
TEST_F(Soir, RowsKeptUnderARefusedFilterKeepTheirNight)
{
    const int derniere = soir_->Modele()->rowCount() - 1;
    ASSERT_GT(derniere, 100);
    const std::vector<std::string> attendus =
        n::Textes(*soir_->Nuit(), soir_->Modele()->Ligne(derniere), '.', true);
    soir_->HauteurEdit->setText(QStringLiteral("abc"));
    soir_->DateEdit->setText(QStringLiteral("26-12-2026"));
    ASSERT_EQ(soir_->Nuit()->Titre(), "Nuit du 26-12-2026 au 27-12-2026");
    ASSERT_EQ(soir_->Modele()->rowCount(), derniere + 1);
    const QAbstractItemModel* modele = soir_->Modele();
    for (std::size_t k = 0; k < attendus.size(); ++k) {
        const int c = TModeleSoir::ColonneDe(k);
        EXPECT_EQ(modele->index(derniere, c).data().toString().toStdString(), attendus[k]) << c;
    }
}

// Each column sorts on its value: numbers as numbers (-1.4 before 0.5
// before 10), times in the night's order across midnight.
TEST_F(Soir, ColumnsSortOnTheirValues)
{
    struct TCas {
        const char* colonne;
        double (*valeur)(const n::TLigne&);
    };
    const TCas cas[] = {
        {"magnitude", [](const n::TLigne& l) { return l.magnitude; }},
        {"duree", [](const n::TLigne& l) { return l.duree; }},
        {"debut", [](const n::TLigne& l) { return l.passage.Debut; }},
        {"fin", [](const n::TLigne& l) { return l.passage.Fin; }},
        {"hauteur_passage", [](const n::TLigne& l) { return l.passage.HauteurCulmination; }},
    };
    const n::TNuit* nuit = soir_->Nuit();
    for (const TCas& c : cas)
        for (const Qt::SortOrder ordre : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            SCOPED_TRACE(c.colonne);
            soir_->Table->sortByColumn(TModeleSoir::ColonneDe(std::size_t(Colonne(c.colonne))), ordre);
            const auto lignes = Lignes();
            ASSERT_GT(lignes.size(), 100u);
            std::vector<double> connues;
            for (const n::TLigne* l : lignes)
                if (!std::isnan(c.valeur(*l)))
                    connues.push_back(c.valeur(*l));
            ASSERT_GT(connues.size(), 10u);
            EXPECT_NE(connues.front(), connues.back());
            for (std::size_t i = 1; i < connues.size(); ++i)
                ASSERT_TRUE(ordre == Qt::AscendingOrder ? connues[i - 1] <= connues[i] : connues[i - 1] >= connues[i])
                    << i << ": " << connues[i - 1] << " then " << connues[i];
        }
    EXPECT_EQ(soir_->Nuit(), nuit) << "sorting computes no new night";
}

// "Done when": the window's table and the command line's are the same rows.
TEST_F(Soir, ExportIsTheCommandLinesTable)
{
    struct TCas {
        const char* date;
        const char* magnitude;
        const char* lune;
        bool sansLune;
        bool sansMagnitude;
        bool meilleurMois;
        const char* texte;
        std::vector<n::TGenre> genres;  // none: every type
    };
    const TCas cas[] = {
        {"25-12-2026", "", "0", false, false, false, "", {}},
        {"25-12-2026", "8", "20", false, false, false, "", {n::TGenre::Galaxie, n::TGenre::AmasGlobulaire}},
        {"25-12-2026", "8", "20", false, true, false, "", {n::TGenre::Galaxie, n::TGenre::AmasGlobulaire}},
        // Near the new Moon: a dark time without it.
        {"08-01-2027", "", "0", true, false, false, "", {n::TGenre::Etoile}},
        {"25-12-2026", "", "0", false, false, false, "amas", {}},
        // The objects at their best in the month, in a new year's night too.
        {"25-12-2026", "", "0", false, false, true, "", {}},
        {"08-01-2027", "9", "0", false, false, true, "", {n::TGenre::Galaxie, n::TGenre::AmasOuvert}},
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.date + std::string("|") + c.magnitude + "|" + c.lune + "|" + c.texte);
        soir_->DateEdit->setText(QString::fromLatin1(c.date));
        soir_->MagnitudeEdit->setText(QString::fromLatin1(c.magnitude));
        soir_->LuneEdit->setText(QString::fromLatin1(c.lune));
        soir_->findChild<QCheckBox*>(QStringLiteral("SansLuneBox"))->setChecked(c.sansLune);
        soir_->findChild<QCheckBox*>(QStringLiteral("SansMagnitudeBox"))->setChecked(c.sansMagnitude);
        soir_->TexteEdit->setText(QString::fromLatin1(c.texte));
        soir_->findChild<QCheckBox*>(QStringLiteral("MeilleurMoisBox"))->setChecked(c.meilleurMois);
        QStringList arguments{QStringLiteral("nuit"), QStringLiteral("--date"), QString::fromLatin1(c.date),
                              QStringLiteral("--lieu"),
                              QString::fromStdString(LieuCourant.LatTexte + "/" + LieuCourant.LonTexte + "/"
                                                     + LieuCourant.ZoneTexte)};
        if (*c.magnitude)
            arguments << QStringLiteral("--magnitude") << QString::fromLatin1(c.magnitude);
        arguments << QStringLiteral("--lune") << QString::fromLatin1(c.lune);
        if (c.sansLune)
            arguments << QStringLiteral("--sans-lune");
        if (c.sansMagnitude)
            arguments << QStringLiteral("--sans-magnitude");
        if (*c.texte)
            arguments << QStringLiteral("--texte") << QString::fromLatin1(c.texte);
        if (c.meilleurMois)
            arguments << QStringLiteral("--meilleur-mois");
        QStringList types;
        for (std::size_t k = 0; k < soir_->GenreBoxes.size(); ++k) {
            const n::TNomDeGenre& g = n::NomsDesGenres()[k];
            const bool coche = c.genres.empty() || std::ranges::count(c.genres, g.genre) > 0;
            soir_->GenreBoxes[k]->setChecked(coche);
            if (coche && !c.genres.empty())
                types << QString::fromLatin1(g.nom);
        }
        if (!types.empty())
            arguments << QStringLiteral("--type") << types.join(QLatin1Char(','));

        // A new year's night computes its months: the filter waits for them.
        ASSERT_TRUE(QTest::qWaitFor([this] { return soir_->MoisPrets(); }, 60000));
        const QString chemin = dossier.filePath(QStringLiteral("soir.csv"));
        ASSERT_TRUE(soir_->Exporter(chemin));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QByteArray exporte = fichier.readAll();

        // The command line with no settings of its own: no summer hour.
        QProcess calcul;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environnement.insert(QStringLiteral("HOME"), dossier.path());
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.path());
        calcul.setProcessEnvironment(environnement);
        calcul.start(QStringLiteral(ORVALIS_CALCUL), arguments);
        ASSERT_TRUE(calcul.waitForFinished(60000));
        ASSERT_EQ(calcul.exitCode(), 0) << calcul.readAllStandardError().toStdString();
        const QByteArray attendu = calcul.readAllStandardOutput();
        EXPECT_GT(attendu.count('\n'), 1) << calcul.readAllStandardError().toStdString();
        EXPECT_EQ(exporte, "\xEF\xBB\xBF" + attendu);
        EXPECT_EQ(exporte.count('\n'), qsizetype(soir_->Table->model()->rowCount()) + 1);
        EXPECT_EQ(soir_->CompteLabel->text(),
                  QStringLiteral("%1 objets retenus par les filtres").arg(soir_->Table->model()->rowCount()));
    }
}

// One table of the criteria for the window and the command line: a text
// one refuses, the other refuses too, with the same message (beside the
// window's field; on the command line's standard error, status 2); a text
// at a range's edge passes both.
TEST_F(Soir, CriteriaAreRefusedAlikeByTheWindowAndTheCommandLine)
{
    // A refused and an accepted text for each criterion of the table.
    const std::map<n::TCle, std::pair<const char*, const char*>> textes = {
        {n::TCle::Hauteur, {"90,5", "90"}},         {n::TCle::Duree, {"-1", "1440"}},
        {n::TCle::Magnitude, {"30.1", "-30"}},      {n::TCle::DistanceLune, {"181", "0,5"}},
        {n::TCle::TailleMinimale, {"10001", "0"}},  {n::TCle::TailleMaximale, {"1e", "1e4"}},
        {n::TCle::Constellation, {"Xyz", " uma "}}, {n::TCle::Types, {"galaxies,cometes", "galaxies,doubles"}},
    };
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environnement.insert(QStringLiteral("HOME"), dossier.path());
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.path());
    const QString lieu = QString::fromStdString(LieuCourant.LatTexte + "/" + LieuCourant.LonTexte + "/"
                                                + LieuCourant.ZoneTexte);
    for (const n::TCritere& critere : n::Criteres()) {
        SCOPED_TRACE(critere.option);
        const auto cas = textes.find(critere.cle);
        ASSERT_NE(cas, textes.end()) << "a criterion without a case";
        for (const bool refuse : {true, false}) {
            const char* texte = refuse ? cas->second.first : cas->second.second;
            SCOPED_TRACE(texte);
            QProcess calcul;
            calcul.setProcessEnvironment(environnement);
            calcul.start(QStringLiteral(ORVALIS_CALCUL),
                         {QStringLiteral("nuit"), QStringLiteral("--date"), QStringLiteral("25-12-2026"),
                          QStringLiteral("--lieu"), lieu, QString::fromLatin1(critere.option),
                          QString::fromLatin1(texte)});
            ASSERT_TRUE(calcul.waitForFinished(60000));
            const std::string erreur = calcul.readAllStandardError().toStdString();
            EXPECT_EQ(calcul.exitCode(), refuse ? 2 : 0) << erreur;
            EXPECT_EQ(erreur.find(critere.message) != std::string::npos, refuse) << erreur;

            QLineEdit* champ = soir_->Champ(critere.cle);
            if (!champ)
                continue;
            const QString avant = champ->text();
            champ->setText(QString::fromLatin1(texte));
            const auto* message = soir_->findChild<QLabel*>(champ->objectName() + QStringLiteral("Message"));
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->isVisibleTo(soir_), refuse);
            EXPECT_EQ(message->text(), refuse ? QString::fromUtf8(critere.message) : QString());
            champ->setText(avant);
        }
    }
}

} // namespace

namespace {

// The curve's drawing, which a screen reader reads (the chart module's
// view, found by its class: this program links no chart library).
const QWidget* Dessin(const QWidget* courbe)
{
    for (const QWidget* w : courbe->findChildren<QWidget*>())
        if (w->inherits("QChartView"))
            return w;
    return nullptr;
}

// Enter or a double click on a row: the night curve of that object's place
// on the night's date, a body's along the night. From a site with a
// horizon profile, the curve's sentence counts the time above it too, as
// the row does, and says so; it tells when the object passes behind the
// profile and comes out.
TEST_F(Soir, ARowOpensItsObjectsNightCurve)
{
    const int numero = DescriptionDuType(&TFormCourbe::staticMetaObject)->numero;
    const astro::THorizon sansHorizon = LieuCourant.Horizon;
    const auto minutes = [](const QString& h, const QString& m) { return h.toInt() * 60 + m.toInt(); };
    const auto ecart = [](int a, int b) { return std::min((a - b + 1440) % 1440, (b - a + 1440) % 1440); };
    // A hill in the east and a higher one in the west, both above 30°.
    for (const char* profil : {"", "0:0 100:40 150:20 200:20 240:45 300:0"}) {
        SCOPED_TRACE(profil);
        LieuCourant.Horizon = astro::LireCleHorizon(profil).Horizon;
        platform::CliquerSouris(soir_->CalculBtn);
        Traiter();
        for (const QString& nom : {QStringLiteral("Bételgeuse"), QStringLiteral("Jupiter")}) {
            SCOPED_TRACE(qPrintable(nom));
            soir_->TexteEdit->setText(nom);
            ASSERT_EQ(soir_->Table->model()->rowCount(), 1);
            ASSERT_EQ(CadreDe(numero), nullptr);
            const QModelIndex rangee = soir_->Table->model()->index(0, 0);
            emit soir_->Table->activated(rangee);
            Traiter();
            QMdiSubWindow* cadre = CadreDe(numero);
            ASSERT_NE(cadre, nullptr);
            const auto* courbe = static_cast<TFormCourbe*>(cadre->widget());
            const QString plan = courbe->PlanLabel->text();
            EXPECT_EQ(plan.contains(QStringLiteral("et de l'horizon local en nuit noire")), *profil != 0)
                << qPrintable(plan);
            // The curve's stretch above 30° in darkness (its longest) is
            // the row's, within the rounding of both to the minute.
            int debutCourbe = -1, finCourbe = -1;
            auto etendues = QRegularExpression(QStringLiteral("(\\d\\d):(\\d\\d) . (\\d\\d):(\\d\\d)")).globalMatch(plan);
            while (etendues.hasNext()) {
                const QRegularExpressionMatch e = etendues.next();
                const int debut = minutes(e.captured(1), e.captured(2)), fin = minutes(e.captured(3), e.captured(4));
                if (debutCourbe < 0 || (fin - debut + 1440) % 1440 > (finCourbe - debutCourbe + 1440) % 1440) {
                    debutCourbe = debut;
                    finCourbe = fin;
                }
            }
            ASSERT_GE(debutCourbe, 0) << qPrintable(plan);
            const std::vector<std::string>& textes = soir_->Modele()->Textes(0);
            const std::string& debut = textes[std::size_t(Colonne("debut"))];
            const std::string& fin = textes[std::size_t(Colonne("fin"))];
            EXPECT_LE(ecart(debutCourbe, std::stoi(debut.substr(0, 2)) * 60 + std::stoi(debut.substr(3))), 1) << debut;
            EXPECT_LE(ecart(finCourbe, std::stoi(fin.substr(0, 2)) * 60 + std::stoi(fin.substr(3))), 1) << fin;
            // The events line names the profile's crossings only with one.
            EXPECT_EQ(courbe->EvenementsLabel->text().contains(QStringLiteral("   Horizon local : ")),
                      *profil != 0)
                << qPrintable(courbe->EvenementsLabel->text());
            // The drawing names its object.
            const QWidget* vue = Dessin(courbe);
            ASSERT_NE(vue, nullptr);
            EXPECT_TRUE(vue->accessibleName().startsWith(nom + QStringLiteral(" – "))) << qPrintable(vue->accessibleName());
            Programme().Fermer(cadre);
        }
    }
    LieuCourant.Horizon = sansHorizon;
}

} // namespace

namespace {

// Rows selected together are drawn on one curve in the table's order, the
// Moon and the site's horizon with them, all named in the drawing's text
// alternative; more than the curve takes is refused with a message.
TEST_F(Soir, ASelectionIsDrawnTogether)
{
    const astro::THorizon sansHorizon = LieuCourant.Horizon;
    LieuCourant.Horizon = astro::LireCleHorizon("0:10 90:5 180:20 270:0").Horizon;
    const auto lignes = Lignes();
    ASSERT_GT(lignes.size(), std::size_t(courbe::ObjetsAuPlus));
    const auto choisir = [&](int nombre) {
        soir_->Table->clearSelection();
        for (int r = 0; r < nombre; ++r)
            soir_->Table->selectionModel()->select(soir_->Table->model()->index(r, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    const auto nom = [&](int r) { return QString::fromUtf8(lignes[std::size_t(r)]->objet->Nom.data(), qsizetype(lignes[std::size_t(r)]->objet->Nom.size())); };
    EXPECT_FALSE(soir_->TracerSelectionBtn->isEnabled()) << "nothing selected, nothing to draw";
    EXPECT_TRUE(soir_->TracerSelectionBtn->focusPolicy() & Qt::TabFocus);

    const int numero = DescriptionDuType(&TFormCourbe::staticMetaObject)->numero;
    choisir(3);
    ASSERT_TRUE(soir_->TracerSelectionBtn->isEnabled());
    platform::CliquerSouris(soir_->TracerSelectionBtn);
    Traiter();
    QMdiSubWindow* cadre = CadreDe(numero);
    ASSERT_NE(cadre, nullptr);
    const QWidget* vue = Dessin(cadre->widget());
    ASSERT_NE(vue, nullptr);
    const QString titre = nom(0) + QStringLiteral(", ") + nom(1) + QStringLiteral(", ") + nom(2) + QStringLiteral(" – Nuit du 25-12-2026");
    EXPECT_TRUE(vue->accessibleName().startsWith(titre)) << qPrintable(vue->accessibleName());
    const QString texte = vue->accessibleDescription();
    for (const QString& attendu : {nom(1) + QStringLiteral(" : "), nom(2) + QStringLiteral(" : "),
                                   QStringLiteral("Lune éclairée à "), QStringLiteral("Horizon local : ") + nom(0)})
        EXPECT_TRUE(texte.contains(attendu)) << qPrintable(attendu) << " in " << qPrintable(texte);
    EXPECT_TRUE(Programme().Messages().empty());

    // Enter (or a double click) on a selection of two draws both.
    choisir(2);
    emit soir_->Table->activated(soir_->Table->model()->index(1, 0));
    Traiter();
    EXPECT_TRUE(vue->accessibleName().startsWith(nom(0) + QStringLiteral(", ") + nom(1) + QStringLiteral(" – ")))
        << qPrintable(vue->accessibleName());

    choisir(courbe::ObjetsAuPlus + 1);
    EXPECT_FALSE(soir_->TracerSelection());
    ASSERT_EQ(Programme().Messages().size(), 1u);
    EXPECT_EQ(Programme().Messages().front(),
              "Choisissez au plus 8 objets à tracer ensemble (9 sont sélectionnés)");
    EXPECT_TRUE(vue->accessibleName().startsWith(nom(0) + QStringLiteral(", ") + nom(1) + QStringLiteral(" – ")))
        << "the curve is left as it was";
    Programme().OublierMessages();
    Programme().Fermer(cadre);
    LieuCourant.Horizon = sansHorizon;
}

} // namespace

namespace {

// A site naming its zone, on the night summer time ends at Paris: the
// summary says the change, the table shows each time with its offset and
// the export keeps "HH:MM"; on an ordinary night nothing is added.
TEST_F(Soir, ANightOfChangeLabelsItsTimes)
{
    const std::string fuseau = LieuCourant.Fuseau;
    LieuCourant.Fuseau = "Europe/Paris";
    for (const char* date : {"24-10-2026", "25-12-2026"}) {
        SCOPED_TRACE(date);
        const bool change = std::strcmp(date, "24-10-2026") == 0;
        soir_->DateEdit->setText(QString::fromLatin1(date));
        ASSERT_NE(soir_->Nuit(), nullptr);
        EXPECT_EQ(soir_->NuitLabel->text().contains(
                      QStringLiteral("Changement d'heure : 03:00 (TU+2) devient 02:00 (TU+1)")),
                  change)
            << qPrintable(soir_->NuitLabel->text());
        const QAbstractItemModel* vue = soir_->Table->model();
        ASSERT_GT(vue->rowCount(), 0);
        const auto* tri = static_cast<const QSortFilterProxyModel*>(vue);
        for (int r = 0; r < vue->rowCount(); r += 97)
            for (const char* colonne : {"debut", "fin"}) {
                const int source = tri->mapToSource(tri->index(r, 0)).row();
                const std::string exporte = soir_->Modele()->Textes(source)[std::size_t(Colonne(colonne))];
                const n::TLigne& ligne = soir_->Modele()->Ligne(source);
                const double jj = std::strcmp(colonne, "debut") == 0 ? ligne.passage.Debut : ligne.passage.Fin;
                // 01:00 UT on 25-10-2026 (JD 2461338.541667).
                const QString decalage = !change ? QString() : jj < 2461338.5 + 1.0 / 24 ? QStringLiteral(" TU+2")
                                                                                          : QStringLiteral(" TU+1");
                EXPECT_EQ(exporte.size(), 5u) << exporte;
                EXPECT_EQ(vue->index(r, TModeleSoir::ColonneDe(std::size_t(Colonne(colonne)))).data().toString(),
                          QString::fromStdString(exporte) + decalage);
            }
    }
    LieuCourant.Fuseau = fuseau;
}

} // namespace
