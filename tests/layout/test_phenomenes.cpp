// The "Phénomènes" window: its list's model over synthetic events (sorting
// on the instant, not on the texts; the kinds, the visible-only switch and
// the span as filters), the month's grid (Monday first, the arrows, its
// text for a reader), the Moon's disc and the eclipse's discs against
// PyEphem, and an event opening its curve or its eclipse's picture.
#include "tests/layout/Programme.h"

#include "platform/Actions.h"
#include "state/Catalogues.h"
#include "windows/DessinEclipse.h"
#include "windows/FormCourbe.h"
#include "windows/FormPhenomenes.h"
#include "windows/FormSoir.h"
#include "windows/ModelePhenomenes.h"
#include "windows/MoisPhenomenes.h"
#include "windows/Registre.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace ph = calculs::phenomenes;
using G = astro::TGenrePhenomene;

// 2026-08-12 00:00 UT as a Julian Day.
constexpr double Aout12 = 2461264.5;

ph::TPhenomene Ligne(G genre, double jj, const char* date, const char* heure, bool visible, double hauteur,
                     const char* objets = "")
{
    ph::TPhenomene p;
    p.evenement.Genre = genre;
    p.evenement.JJUtc = jj;
    p.visible = visible;
    p.hauteur = hauteur;
    p.date = date;
    p.heure = heure;
    p.decalage = "TU+2";
    p.objets = objets;
    return p;
}

// Across a new year, so that the dates' texts and the instants sort apart;
// the time order.
std::vector<ph::TPhenomene> Lignes()
{
    return {
        Ligne(G::Rapprochement, 2461405.40, "30-12-2026", "23:36", true, 35.2, "Lune – Régulus"),
        Ligne(G::PleineLune, 2461406.10, "31-12-2026", "16:24", false, NAN, "Lune"),
        Ligne(G::Equinoxe, 2461407.90, "02-01-2027", "10:36", false, NAN),
        Ligne(G::Opposition, 2461408.30, "02-01-2027", "20:12", true, 12.5, "Jupiter"),
        Ligne(G::NouvelleLune, 2461420.60, "15-01-2027", "03:24", false, -40.0, "Lune"),
    };
}

class Liste : public ::testing::Test {
protected:
    void SetUp() override
    {
        modele_.Remplir(Lignes(), ',');
        filtre_.setSourceModel(&modele_);
    }
    // The rows' instants in the filter's order.
    std::vector<double> Instants() const
    {
        std::vector<double> jj;
        for (int r = 0; r < filtre_.rowCount(); ++r)
            jj.push_back(modele_.Ligne(filtre_.mapToSource(filtre_.index(r, 0)).row()).evenement.JJUtc);
        return jj;
    }
    std::vector<double> InstantsDe(std::initializer_list<int> rangs) const
    {
        const std::vector<ph::TPhenomene> lignes = Lignes();
        std::vector<double> jj;
        for (int r : rangs)
            jj.push_back(lignes[std::size_t(r)].evenement.JJUtc);
        return jj;
    }

    TModelePhenomenes modele_;
    TFiltrePhenomenes filtre_{nullptr};
};

TEST_F(Liste, SortsOnTheInstantsAndTheHeights)
{
    struct Cas {
        int colonne;
        Qt::SortOrder ordre;
        std::initializer_list<int> attendus;
    };
    const Cas cas[] = {
        // "02-01-2027" before "30-12-2026" as texts; after it in time.
        {TModelePhenomenes::Date, Qt::AscendingOrder, {0, 1, 2, 3, 4}},
        {TModelePhenomenes::Date, Qt::DescendingOrder, {4, 3, 2, 1, 0}},
        // "03:24" is the earliest text, the latest instant.
        {TModelePhenomenes::Heure, Qt::AscendingOrder, {0, 1, 2, 3, 4}},
        // No height first, then the lowest.
        {TModelePhenomenes::Hauteur, Qt::AscendingOrder, {1, 2, 4, 3, 0}},
        {TModelePhenomenes::Hauteur, Qt::DescendingOrder, {0, 3, 4, 1, 2}},
        // By caption, the equal ones in time order.
        {TModelePhenomenes::Visible, Qt::AscendingOrder, {1, 2, 4, 0, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "column " << c.colonne << " order " << c.ordre);
        filtre_.sort(c.colonne, c.ordre);
        EXPECT_EQ(Instants(), InstantsDe(c.attendus));
    }
    filtre_.sort(-1);
    EXPECT_EQ(Instants(), InstantsDe({0, 1, 2, 3, 4}));
}

TEST_F(Liste, FiltersKeepTheKindsTheVisibleAndTheSpan)
{
    struct Cas {
        const char* nom;
        std::set<G> types;
        bool visibles;
        double debut, fin;
        std::initializer_list<int> attendus;
    };
    const std::set<G> tous = {G::Rapprochement, G::PleineLune, G::Equinoxe, G::Opposition, G::NouvelleLune};
    const double infini = std::numeric_limits<double>::infinity();
    const Cas cas[] = {
        {"everything", tous, false, -infini, infini, {0, 1, 2, 3, 4}},
        {"the Moon's phases", {G::PleineLune, G::NouvelleLune}, false, -infini, infini, {1, 4}},
        {"no kind", {}, false, -infini, infini, {}},
        {"visible only", tous, true, -infini, infini, {0, 3}},
        // [debut, fin): the event at fin left out.
        {"the span", tous, false, 2461406.10, 2461408.30, {1, 2}},
        {"all three", {G::Opposition, G::Equinoxe, G::PleineLune}, true, 2461406.0, 2461409.0, {3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        filtre_.DefinirTypes(c.types);
        filtre_.DefinirVisiblesSeulement(c.visibles);
        filtre_.DefinirIntervalle(c.debut, c.fin);
        EXPECT_EQ(Instants(), InstantsDe(c.attendus));
    }
}

TEST_F(Liste, CellsSayWhatTheyHold)
{
    const auto texte = [&](int rangee, int colonne, int role = Qt::DisplayRole) {
        return modele_.data(modele_.index(rangee, colonne), role).toString();
    };
    EXPECT_EQ(texte(0, TModelePhenomenes::Type), QStringLiteral("Rapprochement"));
    EXPECT_EQ(texte(1, TModelePhenomenes::Type), QStringLiteral("Pleine lune"));
    EXPECT_EQ(texte(0, TModelePhenomenes::Heure), QStringLiteral("23:36 TU+2"));
    EXPECT_EQ(texte(0, TModelePhenomenes::Hauteur), QStringLiteral("35,2"));
    EXPECT_EQ(texte(0, TModelePhenomenes::Visible), QStringLiteral("oui"));
    EXPECT_EQ(texte(1, TModelePhenomenes::Visible), QStringLiteral("non"));
    // An empty cell is not silent to a reader.
    EXPECT_EQ(texte(1, TModelePhenomenes::Hauteur), QString());
    EXPECT_FALSE(texte(1, TModelePhenomenes::Hauteur, Qt::AccessibleTextRole).isEmpty());
    EXPECT_FALSE(texte(2, TModelePhenomenes::Objets, Qt::AccessibleTextRole).isEmpty());
    EXPECT_EQ(modele_.headerData(TModelePhenomenes::Date, Qt::Horizontal).toString(), QStringLiteral("Date"));
}

// August 2026 begins on a Saturday.
std::vector<mois::TJour> Aout()
{
    std::vector<mois::TJour> jours;
    for (QDate d(2026, 8, 1); d.month() == 8; d = d.addDays(1))
        jours.push_back({d, {0.5, true}, {}});
    jours[11].evenements = {{QStringLiteral("20:13 Maximum d'éclipse de Soleil"),
                             QStringLiteral("20:13 Maximum d'éclipse de Soleil"), true, 0},
                            {QStringLiteral("23:10 Rapprochement Lune – Mars"), QStringLiteral("23:10 Lune – Mars"), false, 1}};
    jours[11].lune = {0.0, false};
    return jours;
}

TEST(Mois, MondayFirstAndTheArrowsMoveTheDay)
{
    mois::TGrilleMois grille(nullptr);
    grille.resize(700, 500);
    grille.Montrer(Aout(), QDate(2026, 8, 12), false);
    QSignalSpy autre(&grille, &mois::TGrilleMois::AutreMois);
    // The first row's sixth cell is the 1st, its seventh the 2nd.
    const double largeur = 699 / 7.0;
    const int y = grille.fontMetrics().height() + 6 + 20;
    QTest::mouseClick(&grille, Qt::LeftButton, {}, QPoint(int(5.5 * largeur), y));
    EXPECT_EQ(grille.Choisi(), QDate(2026, 8, 1));
    QTest::mouseClick(&grille, Qt::LeftButton, {}, QPoint(int(6.5 * largeur), y));
    EXPECT_EQ(grille.Choisi(), QDate(2026, 8, 2));
    struct Cas {
        Qt::Key touche;
        QDate attendu;
    };
    const Cas cas[] = {
        {Qt::Key_Right, QDate(2026, 8, 3)}, {Qt::Key_Down, QDate(2026, 8, 10)}, {Qt::Key_Left, QDate(2026, 8, 9)},
        {Qt::Key_Up, QDate(2026, 8, 2)},    {Qt::Key_End, QDate(2026, 8, 31)},  {Qt::Key_Home, QDate(2026, 8, 1)},
    };
    for (const Cas& c : cas) {
        QTest::keyClick(&grille, c.touche);
        EXPECT_EQ(grille.Choisi(), c.attendu) << c.touche;
    }
    EXPECT_EQ(autre.count(), 0);
    // Past the month's first day: the day before is asked for.
    QTest::keyClick(&grille, Qt::Key_Left);
    ASSERT_EQ(autre.count(), 1);
    EXPECT_EQ(autre.front().front().toDate(), QDate(2026, 7, 31));
    EXPECT_EQ(grille.Choisi(), QDate(2026, 8, 1));
}

TEST(Mois, TheChosenDayIsTheGridsDescription)
{
    mois::TGrilleMois grille(nullptr);
    grille.Montrer(Aout(), QDate(2026, 8, 11), false);
    QTest::keyClick(&grille, Qt::Key_Right);
    EXPECT_EQ(grille.accessibleDescription(),
              QStringLiteral("Mercredi 12 août 2026 : Lune invisible (nouvelle lune) ; 20:13 Maximum d'éclipse de "
                             "Soleil, visible d'ici ; 23:10 Rapprochement Lune – Mars"));
    QTest::keyClick(&grille, Qt::Key_Right);
    EXPECT_EQ(grille.accessibleDescription(),
              QStringLiteral("Jeudi 13 août 2026 : Lune croissante, éclairée à 50 % ; aucun événement"));
}

// The Moon's illuminated fraction at 22:00 mean time in Paris (21:50:40 UT),
// from PyEphem 4.1.4: ephem.Moon("2026/8/20 21:50:40").moon_phase, waxing when
// it is larger 0.01 day later.
TEST(Mois, PhaseOfTheEveningMatchesPyEphem)
{
    struct Cas {
        QDate jour;
        double fraction;
        bool croissante;
    };
    const Cas cas[] = {
        {QDate(2026, 8, 20), 0.5787994, true},
        // Full at 04:18 UT that day: waning by the evening.
        {QDate(2026, 8, 28), 0.9939656, false},
        {QDate(2026, 9, 4), 0.4337695, false},
    };
    const double paris = -(2 + 20 / 60.0) * std::numbers::pi / 180;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour.toString().toStdString());
        const mois::TPhaseLune phase = mois::PhaseDuSoir(c.jour, paris);
        EXPECT_NEAR(phase.fraction, c.fraction, 0.002);
        EXPECT_EQ(phase.croissante, c.croissante);
    }
}

// The lit part of a drawn disc: its share of the disc and the share of it on
// the right half.
struct Eclairage {
    double part = 0, aDroite = 0;
};

Eclairage Mesurer(const mois::TPhaseLune& phase, bool sud)
{
    QImage image(201, 201, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        mois::DessinerPhase(peintre, QRectF(0, 0, 201, 201), phase, sud);
    }
    double disque = 0, eclaire = 0, droite = 0;
    for (int y = 0; y < 201; ++y)
        for (int x = 0; x < 201; ++x) {
            if (std::hypot(x - 100, y - 100) > 97)
                continue;
            ++disque;
            if (qRed(image.pixel(x, y)) > 160) {
                ++eclaire;
                droite += x > 100;
            }
        }
    return {eclaire / disque, eclaire > 0 ? droite / eclaire : 0};
}

TEST(Mois, DiscLitOnTheSunsSide)
{
    struct Cas {
        double fraction;
        bool croissante, sud;
        bool aDroite;
    };
    const Cas cas[] = {
        {0.25, true, false, true}, {0.75, true, false, true}, {0.25, false, false, false},
        {0.75, false, false, false}, {0.25, true, true, false}, {0.25, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fraction << (c.croissante ? " waxing" : " waning") << (c.sud ? " south" : ""));
        const Eclairage e = Mesurer({c.fraction, c.croissante}, c.sud);
        EXPECT_NEAR(e.part, c.fraction, 0.04);
        EXPECT_GT(c.aDroite ? e.aDroite : 1 - e.aDroite, 0.6);
    }
    EXPECT_LT(Mesurer({0, true}, false).part, 0.02);
    EXPECT_GT(Mesurer({1, true}, false).part, 0.97);
}

// PyEphem 4.1.4, Paris (48.8333 N, 2.3333 E, no refraction): at 2026/8/12
// 18:13 UT Sun alt 8.28837 az 283.02646, Moon alt 8.23416 az 283.05708, radii
// (size / 7200) 0.26307 and 0.27234; at 18:00, alt 10.38433 / 10.29768, az
// 280.65332 / 280.80998. The picture's right is the west, its top the zenith.
TEST(Eclipse, SolarDiscsAsSeenFromTheSite)
{
    struct Cas {
        double heures;
        double altSoleil, azSoleil, altLune, azLune;
    };
    const Cas cas[] = {
        {18 + 13 / 60.0, 8.288365, 283.026456, 8.234163, 283.057082},
        {18.0, 10.384327, 280.653320, 10.297682, 280.809977},
    };
    astro::TObservateur paris;
    paris.Latitude = 48.8333 * std::numbers::pi / 180;
    paris.Longitude = -2.3333 * std::numbers::pi / 180;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.heures);
        const eclipse::TDisques d = eclipse::DisquesSolaires(Aout12 + c.heures / 24, paris);
        EXPECT_FALSE(d.lunaire);
        EXPECT_NEAR(d.rayonFond, 0.26307, 0.0005);
        EXPECT_NEAR(d.rayonLune, 0.2723, 0.0005);
        const double cosAlt = std::cos(c.altSoleil * std::numbers::pi / 180);
        EXPECT_NEAR(d.x, (c.azLune - c.azSoleil) * cosAlt, 0.004);
        EXPECT_NEAR(d.y, c.altLune - c.altSoleil, 0.004);
    }
}

// PyEphem 4.1.4, geocentric, 2026/8/28 04:13 UT: the Moon 0.46464° from the
// antisolar point, 0.41427° north of it, radius 0.25536°, 390 410.8 km away;
// the eclipse's umbral magnitude 0.93 (Espenak).
TEST(Eclipse, LunarDiscsInTheShadow)
{
    const eclipse::TDisques d = eclipse::DisquesLunaires(2461280.5 + (4 + 13 / 60.0) / 24);
    EXPECT_TRUE(d.lunaire);
    EXPECT_NEAR(std::hypot(d.x, d.y), 0.46464, 0.004);
    EXPECT_NEAR(d.y, 0.41427, 0.004);
    EXPECT_NEAR(d.rayonLune, 0.25536, 0.0005);
    EXPECT_GT(d.rayonPenombre, d.rayonFond + 0.5);
    const double magnitude = (d.rayonFond + d.rayonLune - std::hypot(d.x, d.y)) / (2 * d.rayonLune);
    EXPECT_NEAR(magnitude, 0.93, 0.02);
}

// A lunar eclipse's three rows, a solar eclipse a fortnight before and a
// full moon beside them: from its first contact, the picture stands at the
// maximum and lists the three contacts, and nothing else.
TEST(Eclipse, PictureAtTheMaximumWithItsContacts)
{
    const double maximum = 2461280.5 + 4.22 / 24;
    std::vector<ph::TPhenomene> tous = {
        Ligne(G::EclipseSolaireMaximum, Aout12 + 18.22 / 24, "12-08-2026", "20:13", true, 8.3, "Soleil – Lune"),
        Ligne(G::EclipseLunaireDebut, maximum - 0.07, "28-08-2026", "04:33", true, 9.0, "Lune"),
        Ligne(G::PleineLune, maximum + 0.003, "28-08-2026", "06:18", false, NAN, "Lune"),
        Ligne(G::EclipseLunaireMaximum, maximum, "28-08-2026", "06:13", false, 3.0, "Lune"),
        Ligne(G::EclipseLunaireFin, maximum + 0.07, "28-08-2026", "07:53", false, -2.0, "Lune"),
    };
    tous[3].details = "partielle, magnitude 0,930";
    EXPECT_EQ(eclipse::Rangs(tous[1], tous).size(), 3u);
    EXPECT_EQ(eclipse::Rangs(tous[0], tous).size(), 1u);
    TFormEclipse* fenetre = eclipse::Ouvrir(nullptr, tous[1], tous, astro::TLieu(), QStringLiteral("Paris"));
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Éclipse de Lune du 28-08-2026 – Paris"));
    const eclipse::TDisques attendus = eclipse::DisquesLunaires(maximum);
    EXPECT_DOUBLE_EQ(fenetre->Image->Disques().x, attendus.x);
    EXPECT_DOUBLE_EQ(fenetre->Image->Disques().y, attendus.y);
    EXPECT_EQ(fenetre->Image->accessibleDescription(),
              QStringLiteral("Début : 28-08-2026 à 04:33 (TU+2) ; Maximum : 28-08-2026 à 06:13 (TU+2) ; "
                             "Fin : 28-08-2026 à 07:53 (TU+2) ; Partielle, magnitude 0,930."));
    fenetre->close();
    Traiter();
}

class Fenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadre_ = Programme().Ouvrir(NumeroDe<TFormPhenomenes>());
        ASSERT_NE(cadre_, nullptr);
        fenetre_ = static_cast<TFormPhenomenes*>(cadre_->widget());
        cadre_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_->window()));
    }
    void TearDown() override
    {
        if (QMdiSubWindow* courbe = CadreDe(NumeroDe<TFormCourbe>()))
            Programme().Fermer(courbe);
        Programme().Fermer(cadre_);
        Programme().OublierMessages();
    }
    QMdiSubWindow* cadre_ = nullptr;
    TFormPhenomenes* fenetre_ = nullptr;
};

TEST_F(Fenetre, StandsAfterCeSoirAndShowsTheMonth)
{
    const auto fenetres = Fenetres();
    const auto soir = std::ranges::find(fenetres, &TFormSoir::staticMetaObject,
                                        [](const DescriptionFenetre& d) { return d.classe.type; });
    ASSERT_NE(soir + 1, fenetres.end());
    EXPECT_EQ((soir + 1)->classe.type, &TFormPhenomenes::staticMetaObject);
    EXPECT_STREQ((soir + 1)->titreMenu, "Phénomènes");

    fenetre_->MontrerMois(QDate(2026, 8, 12));
    EXPECT_EQ(fenetre_->Mois(), QDate(2026, 8, 1));
    EXPECT_EQ(fenetre_->Grille->Jours().size(), 31u);
    EXPECT_EQ(fenetre_->Grille->Choisi(), QDate(2026, 8, 12));
    EXPECT_EQ(fenetre_->JourLabel->text(), fenetre_->Grille->accessibleDescription());
    // Every event of the month in its day's cell, and the list spans the month.
    std::size_t evenements = 0;
    for (const mois::TJour& jour : fenetre_->Grille->Jours())
        evenements += jour.evenements.size();
    EXPECT_EQ(evenements, fenetre_->DuMois().size());
    // In a day's cell the close approaches come after the other events
    // (the 12th: the eclipse's contacts before Jupiter's approach).
    for (const mois::TJour& jour : fenetre_->Grille->Jours()) {
        const auto rapprochement = [&](const mois::TEvenementJour& e) {
            return fenetre_->DuMois()[std::size_t(e.rangee)].evenement.Genre == G::Rapprochement;
        };
        EXPECT_TRUE(std::ranges::is_partitioned(jour.evenements, [&](const auto& e) { return !rapprochement(e); }))
            << jour.date.toString().toStdString();
    }
    const mois::TJour& douze = fenetre_->Grille->Jours()[11];
    ASSERT_FALSE(douze.evenements.empty());
    EXPECT_TRUE(douze.evenements.front().texte.contains(QStringLiteral("éclipse de Soleil")))
        << douze.evenements.front().texte.toStdString();
    EXPECT_EQ(fenetre_->DuEdit->date(), QDate(2026, 8, 1));
    EXPECT_EQ(fenetre_->AuEdit->date(), QDate(2026, 8, 31));
    // The list's span: ten years at most, never before its first day.
    fenetre_->DuEdit->setDate(QDate(2026, 1, 1));
    fenetre_->AuEdit->setDate(QDate(2040, 1, 1));
    EXPECT_EQ(fenetre_->AuEdit->date(), QDate(2035, 12, 31));
    fenetre_->DuEdit->setDate(QDate(2036, 6, 1));
    EXPECT_EQ(fenetre_->AuEdit->date(), QDate(2036, 6, 1));
    fenetre_->MontrerMois(QDate(2026, 8, 12));
    // Page Down: the next month, the same day.
    fenetre_->Grille->setFocus();
    QTest::keyClick(fenetre_->Grille, Qt::Key_PageDown);
    EXPECT_EQ(fenetre_->Grille->Choisi(), QDate(2026, 9, 12));
    EXPECT_TRUE(Programme().Messages().empty());
}

// "Calcul" (a new site) keeps the list's span; another month makes it the
// month's.
TEST_F(Fenetre, TheListsSpanFollowsTheMonthNotTheCalculation)
{
    fenetre_->MontrerMois(QDate(2026, 8, 12));
    fenetre_->DuEdit->setDate(QDate(2026, 8, 1));
    fenetre_->AuEdit->setDate(QDate(2026, 9, 30));
    platform::CliquerSouris(fenetre_->CalculBtn);
    EXPECT_EQ(fenetre_->DuEdit->date(), QDate(2026, 8, 1));
    EXPECT_EQ(fenetre_->AuEdit->date(), QDate(2026, 9, 30));
    EXPECT_EQ(fenetre_->Grille->Choisi(), QDate(2026, 8, 12));
    fenetre_->MontrerMois(QDate(2026, 10, 5));
    EXPECT_EQ(fenetre_->DuEdit->date(), QDate(2026, 10, 1));
    EXPECT_EQ(fenetre_->AuEdit->date(), QDate(2026, 10, 31));
}

// The list from the keyboard: the close approaches alone kept by their
// box, Enter on the first opens its bodies' curve.
TEST_F(Fenetre, EnterOnARowOpensTheCurve)
{
    fenetre_->MontrerMois(QDate(2026, 8, 12));
    fenetre_->Vues->setCurrentIndex(1);
    for (std::size_t k = 0; k < fenetre_->TypeBoxes.size(); ++k)
        fenetre_->TypeBoxes[k]->setChecked(ph::NomsDesTypes()[k].genre == G::Rapprochement);
    ASSERT_GE(fenetre_->Table->model()->rowCount(), 1);
    EXPECT_EQ(fenetre_->Table->model()->index(0, TModelePhenomenes::Type).data().toString(),
              QStringLiteral("Rapprochement"));
    fenetre_->Table->setFocus();
    fenetre_->Table->setCurrentIndex(fenetre_->Table->model()->index(0, 0));
    QTest::keyClick(fenetre_->Table, Qt::Key_Return);
    Traiter();
    EXPECT_NE(CadreDe(NumeroDe<TFormCourbe>()), nullptr);
    EXPECT_TRUE(Programme().Messages().empty());
}

// The annular eclipse of 17-02-2026, which Paris does not see, is placed by
// the nearest place of the list, as the command line places it.
TEST_F(Fenetre, AnEclipseSeenElsewhereNamesItsPlace)
{
    ImposerFichierLocalites(ORVALIS_LIEUX);
    fenetre_->MontrerMois(QDate(2026, 2, 1));
    const auto ailleurs = std::ranges::find_if(fenetre_->DuMois(), [](const ph::TPhenomene& p) {
        return p.evenement.Genre == G::EclipseSolaire;
    });
    ASSERT_NE(ailleurs, fenetre_->DuMois().end());
    EXPECT_NE(ailleurs->details.find(" km de "), std::string::npos) << ailleurs->details;
}

// The exports write the rows shown, in the order shown: the CSV with its
// header, the iCalendar with one event each.
TEST_F(Fenetre, ExportsWriteTheRowsShown)
{
    fenetre_->MontrerMois(QDate(2026, 8, 12));
    // The month's two eclipses, their contacts seen from Paris.
    for (std::size_t k = 0; k < fenetre_->TypeBoxes.size(); ++k)
        fenetre_->TypeBoxes[k]->setChecked(eclipse::Solaire(ph::NomsDesTypes()[k].genre)
                                           || eclipse::Lunaire(ph::NomsDesTypes()[k].genre));
    fenetre_->Table->sortByColumn(TModelePhenomenes::Date, Qt::DescendingOrder);
    const QAbstractItemModel* table = fenetre_->Table->model();
    ASSERT_GE(table->rowCount(), 4);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(fenetre_->ExporterCsv(dossier.filePath(QStringLiteral("ciel.csv"))));
    ASSERT_TRUE(fenetre_->ExporterICalendar(dossier.filePath(QStringLiteral("ciel.ics"))));
    QFile csv(dossier.filePath(QStringLiteral("ciel.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray octets = csv.readAll();
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBFtu;date;heure")) << octets.left(40).toStdString();
    const QStringList lignes = QString::fromUtf8(octets).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), table->rowCount() + 1);
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_TRUE(lignes[r + 1].contains(table->index(r, TModelePhenomenes::Date).data().toString())) << r;
    QFile ics(dossier.filePath(QStringLiteral("ciel.ics")));
    ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ics.readAll()).count(QStringLiteral("BEGIN:VEVENT")), table->rowCount());
}

TEST_F(Fenetre, AnEventOpensItsCurveAndAnEclipseItsPicture)
{
    const astro::TObjet& lune = CatalogueDesObjets().Objets()[std::size_t(astro::TCorps::Lune)];
    ph::TPhenomene pleine = Ligne(G::PleineLune, 2461280.5 + 4.3 / 24, "28-08-2026", "06:18", false, NAN, "Lune");
    pleine.evenement.Objets[0] = &lune;
    ASSERT_TRUE(fenetre_->Ouvrir(pleine));
    Traiter();
    EXPECT_NE(CadreDe(NumeroDe<TFormCourbe>()), nullptr);
    EXPECT_EQ(fenetre_->DerniereEclipse(), nullptr);

    ph::TPhenomene maximum =
        Ligne(G::EclipseLunaireMaximum, 2461280.5 + 4.22 / 24, "28-08-2026", "06:13", false, 3.0, "Lune");
    maximum.details = "partielle, magnitude 0,930";
    ASSERT_TRUE(fenetre_->Ouvrir(maximum));
    TFormEclipse* eclipse = fenetre_->DerniereEclipse();
    ASSERT_NE(eclipse, nullptr);
    EXPECT_TRUE(eclipse->windowTitle().startsWith(QStringLiteral("Éclipse de Lune du 28-08-2026 – ")));
    EXPECT_TRUE(eclipse->Image->Disques().lunaire);
    EXPECT_EQ(eclipse->Image->accessibleDescription(),
              QStringLiteral("Maximum : 28-08-2026 à 06:13 (TU+2) ; Partielle, magnitude 0,930."));
    EXPECT_EQ(eclipse->ContactsLabel->text(),
              QStringLiteral("Maximum : 28-08-2026 à 06:13 (TU+2)\nPartielle, magnitude 0,930."));
    eclipse->close();
    Traiter();
}

} // namespace
