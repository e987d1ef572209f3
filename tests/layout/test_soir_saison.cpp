// Ce soir's best months: the window opens on its table before they are
// computed (the column empty, the status saying so), then the column fills
// with the year window's months for the night's site, year and minimum
// altitude, the selection and the sort kept; "Au mieux ce mois-ci" waits
// for them, then keeps exactly the objects whose best months hold the
// night's month.
#include "tests/layout/Programme.h"

#include "calculations/Annee.h"
#include "calculations/Nuit.h"
#include "state/Parametres.h"
#include "windows/FormSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace n = calculs::nuit;

// Long enough for a sanitized build's whole catalogue.
constexpr int Attente = 60000;

// The year window's months of an object, for the night's site and year.
std::string MoisDeLaFenetreAnnee(const astro::TObjet& objet, const n::TDemande& d, double hauteur)
{
    const calculs::annee::TResultatAnnee r = calculs::annee::Calculer(objet, d.site, d.heure, d.annee, hauteur);
    return r.refus.empty() ? calculs::annee::MoisDesMeilleurs(r.annee.meilleurs) : "";
}

// Every row's months as the column shows them, against the year window's.
void VerifierColonne(const TFormSoir& soir, double hauteur)
{
    const TModeleSoir* modele = soir.Modele();
    ASSERT_GT(modele->rowCount(), 100);
    int remplies = 0;
    for (int r = 0; r < modele->rowCount(); ++r) {
        const astro::TObjet& objet = *modele->Ligne(r).objet;
        const QString montre = modele->index(r, TModeleSoir::ColonneMois()).data().toString();
        EXPECT_EQ(montre.toStdString(), MoisDeLaFenetreAnnee(objet, soir.Nuit()->Demande(), hauteur)) << objet.Nom;
        remplies += !montre.isEmpty();
    }
    EXPECT_GT(remplies, modele->rowCount() / 2);
}

bool ColonneVide(const TFormSoir& soir)
{
    const TModeleSoir* modele = soir.Modele();
    for (int r = 0; r < modele->rowCount(); ++r)
        if (!modele->index(r, TModeleSoir::ColonneMois()).data().toString().isEmpty())
            return false;
    return true;
}

TEST(SoirSaison, OpensBeforeTheMonthsThenFillsTheColumn)
{
    // Built here, with no event handled since: the months cannot have come.
    TFormSoir soir(DescriptionDe<TFormSoir>());
    ASSERT_NE(soir.Nuit(), nullptr);
    EXPECT_GT(soir.Modele()->rowCount(), 100) << "the table does not wait for the months";
    EXPECT_FALSE(soir.MoisPrets());
    EXPECT_TRUE(ColonneVide(soir));
    EXPECT_EQ(soir.Modele()->headerData(TModeleSoir::ColonneMois(), Qt::Horizontal).toString(),
              QStringLiteral("Meilleurs mois"));
    EXPECT_FALSE(soir.SaisonLabel->isHidden());
    EXPECT_EQ(soir.SaisonLabel->text(), QStringLiteral("Meilleurs mois en cours de calcul…"));

    // A row chosen and a sort while they are computed stay as they were.
    soir.Table->sortByColumn(TModeleSoir::ColonneDe(4), Qt::AscendingOrder);
    soir.Table->selectRow(3);
    const auto* tri = static_cast<const QSortFilterProxyModel*>(soir.Table->model());
    const astro::TObjet* choisi = soir.Modele()->Ligne(tri->mapToSource(tri->index(3, 0)).row()).objet;
    const int lignes = soir.Modele()->rowCount();

    ASSERT_TRUE(QTest::qWaitFor([&] { return soir.MoisPrets(); }, Attente));
    EXPECT_TRUE(soir.SaisonLabel->isHidden());
    VerifierColonne(soir, 30);
    EXPECT_EQ(soir.Modele()->rowCount(), lignes);
    EXPECT_EQ(soir.Table->horizontalHeader()->sortIndicatorSection(), TModeleSoir::ColonneDe(4));
    const QModelIndexList selection = soir.Table->selectionModel()->selectedRows();
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(soir.Modele()->Ligne(tri->mapToSource(selection.front()).row()).objet, choisi);
}

// The months follow the minimum altitude and the year; a stale result
// never shows: the column is empty until the new months have come.
TEST(SoirSaison, MonthsFollowTheMinimumAndTheYear)
{
    QMdiSubWindow* cadre = Programme().Ouvrir(NumeroDe<TFormSoir>());
    ASSERT_NE(cadre, nullptr);
    auto* soir = static_cast<TFormSoir*>(cadre->widget());
    soir->DateEdit->setText(QStringLiteral("25-12-2026"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return soir->MoisPrets(); }, Attente));
    VerifierColonne(*soir, 30);

    struct TCas {
        const char* date;
        const char* hauteur;
    };
    for (const TCas& c : {TCas{"25-12-2026", "50"}, TCas{"10-03-2025", "50"}, TCas{"10-03-2025", "15"}}) {
        SCOPED_TRACE(std::string(c.date) + " " + c.hauteur);
        soir->HauteurEdit->setText(QString::fromLatin1(c.hauteur));
        soir->DateEdit->setText(QString::fromLatin1(c.date));
        EXPECT_FALSE(soir->MoisPrets());
        EXPECT_TRUE(ColonneVide(*soir));
        ASSERT_TRUE(QTest::qWaitFor([&] { return soir->MoisPrets(); }, Attente));
        VerifierColonne(*soir, std::stod(c.hauteur));
    }
    // Another night of the same year and minimum: the same months, at once.
    soir->DateEdit->setText(QStringLiteral("11-03-2025"));
    EXPECT_TRUE(soir->MoisPrets());
    Programme().Fermer(cadre);
}

TEST(SoirSaison, AtItsBestThisMonthWaitsThenKeepsTheMonthsObjects)
{
    QMdiSubWindow* cadre = Programme().Ouvrir(NumeroDe<TFormSoir>());
    ASSERT_NE(cadre, nullptr);
    auto* soir = static_cast<TFormSoir*>(cadre->widget());
    auto* box = soir->findChild<QCheckBox*>(QStringLiteral("MeilleurMoisBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Au mieux ce mois-ci"));
    for (const char* date : {"15-01-2026", "15-09-2026"}) {
        SCOPED_TRACE(date);
        box->setChecked(false);
        soir->DateEdit->setText(QString::fromLatin1(date));
        std::set<const astro::TObjet*> tout;
        for (int r = 0; r < soir->Modele()->rowCount(); ++r)
            tout.insert(soir->Modele()->Ligne(r).objet);
        box->setChecked(true);
        if (!soir->MoisPrets()) {
            EXPECT_EQ(soir->Modele()->rowCount(), int(tout.size())) << "the filter waits for the months";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return soir->MoisPrets(); }, Attente));

        const n::TDemande& d = soir->Nuit()->Demande();
        std::set<const astro::TObjet*> attendus;
        for (const astro::TObjet* objet : tout) {
            const calculs::annee::TResultatAnnee r = calculs::annee::Calculer(*objet, d.site, d.heure, d.annee, 30);
            if (r.refus.empty() && r.annee.meilleurs[std::size_t(d.mois - 1)])
                attendus.insert(objet);
        }
        std::set<const astro::TObjet*> gardes;
        for (int r = 0; r < soir->Modele()->rowCount(); ++r)
            gardes.insert(soir->Modele()->Ligne(r).objet);
        EXPECT_EQ(gardes, attendus);
        EXPECT_FALSE(attendus.empty());
        EXPECT_LT(attendus.size(), tout.size());
    }
    box->setChecked(false);
    Programme().Fermer(cadre);
}

} // namespace
