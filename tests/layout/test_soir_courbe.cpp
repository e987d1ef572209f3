// The night curve of a row of "Ce soir": the object itself is drawn, placed
// as the planner places it, so that the curve's transit and stretch are the
// row's to the minute at every site and in every season; and the curve
// stays the row's while the local coordinates window, which recomputes on
// each activation, is brought to the front, until that window's own
// "Courbe" asks for its star.
#include "tests/layout/Communs.h"

#include "calculations/Nuit.h"
#include "platform/Actions.h"
#include "platform/Controles.h"
#include "state/Parametres.h"
#include "windows/FormAzt.h"
#include "windows/FormCourbe.h"
#include "windows/FormSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

namespace n = calculs::nuit;

using essais::Colonne;

int Minutes(const QString& heures, const QString& minutes)
{
    return heures.toInt() * 60 + minutes.toInt();
}

int Minutes(const std::string& texte)
{
    return Minutes(QString::fromStdString(texte.substr(0, 2)), QString::fromStdString(texte.substr(3, 2)));
}

// Minutes apart on the clock's circle.
int Ecart(int a, int b)
{
    return std::min((a - b + 1440) % 1440, (b - a + 1440) % 1440);
}

// The times of a text's "HH:MM" after a label ("Passage 03:40"), or its
// "HH:MM – HH:MM" stretches.
std::vector<std::pair<int, int>> Heures(const QString& texte, const QString& motif)
{
    std::vector<std::pair<int, int>> heures;
    auto trouves = QRegularExpression(motif).globalMatch(texte);
    while (trouves.hasNext()) {
        const QRegularExpressionMatch m = trouves.next();
        heures.push_back({Minutes(m.captured(1), m.captured(2)),
                          m.lastCapturedIndex() > 2 ? Minutes(m.captured(3), m.captured(4)) : -1});
    }
    return heures;
}

class SoirCourbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        lieu_ = LieuCourant;
        heureEte_ = HeureEte;
        HeureEte = 0;
        cadre_ = Programme().Ouvrir(DescriptionDuType(&TFormSoir::staticMetaObject)->numero);
        ASSERT_NE(cadre_, nullptr);
        soir_ = static_cast<TFormSoir*>(cadre_->widget());
    }
    void TearDown() override
    {
        for (QMdiSubWindow* cadre : {CadreDe(NumeroCourbe()), cadre_})
            if (cadre)
                Programme().Fermer(cadre);
        LieuCourant = lieu_;
        HeureEte = heureEte_;
        Programme().OublierMessages();
    }
    static int NumeroCourbe() { return DescriptionDuType(&TFormCourbe::staticMetaObject)->numero; }

    // The night of a date from a site, computed by "Calcul".
    void Nuit(const char* latitude, const char* longitude, std::int16_t zone, const char* fuseau, const char* date)
    {
        LieuCourant.Nom = "Essai";
        LieuCourant.LatTexte = latitude;
        LieuCourant.LonTexte = longitude;
        ASSERT_EQ(astro::LireCoordLieu(latitude, longitude, true, LieuCourant.Latitude, LieuCourant.Longitude),
                  astro::ChampLieu::Aucun);
        LieuCourant.Zone = zone;
        LieuCourant.Fuseau = fuseau;
        LieuCourant.Horizon = {};
        soir_->DateEdit->setText(QString::fromLatin1(date));
        platform::CliquerSouris(soir_->CalculBtn);
        Traiter();
        ASSERT_NE(soir_->Nuit(), nullptr);
    }

    // The model's row of the object of that name or main designation, or -1.
    int Rangee(const char* nom) const
    {
        soir_->TexteEdit->setText(QString::fromUtf8(nom));
        for (int r = 0; r < soir_->Modele()->rowCount(); ++r) {
            const astro::TObjet& o = *soir_->Modele()->Ligne(r).objet;
            if (o.Nom == nom || astro::DesignationPrincipale(o) == nom)
                return r;
        }
        return -1;
    }

    const TFormCourbe* Courbe() const
    {
        QMdiSubWindow* cadre = CadreDe(NumeroCourbe());
        return cadre ? static_cast<const TFormCourbe*>(cadre->widget()) : nullptr;
    }

    astro::TLieu lieu_;
    std::int16_t heureEte_ = 0;
    QMdiSubWindow* cadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
};

struct TCas {
    const char* nom;
    const char *latitude, *longitude;
    std::int16_t zone;
    const char* fuseau;
    const char* date;
    const char* objet;
};

// M 81 at Lyon, whose place moves 2 minutes of time from J2000 to 2027;
// a star at Paris in winter and a cluster at Lyon in summer time; a
// circumpolar star (above 30° the whole darkness); at Sydney, the Southern
// Cross and Achernar, circumpolar there.
const TCas Cas[] = {
    {"M 81, Lyon, janvier", "+45:45", "-004:50", 1, "Europe/Paris", "05-01-2027", "M 81"},
    {"Bételgeuse, Paris, décembre", "+48:50", "-002:20", 1, "Europe/Paris", "25-12-2026", "Bételgeuse"},
    {"M 13, Lyon, juin", "+45:45", "-004:50", 1, "Europe/Paris", "15-06-2026", "M 13"},
    {"Kochab, Paris, mars", "+48:50", "-002:20", 1, "Europe/Paris", "10-03-2027", "Kochab"},
    {"Acrux, Sydney, avril", "-33:52", "-151:13", 10, "Australia/Sydney", "20-04-2026", "Acrux"},
    {"Achernar, Sydney, octobre", "-33:52", "-151:13", 10, "Australia/Sydney", "12-10-2026", "Achernar"},
};

TEST_F(SoirCourbe, TheCurveOfARowGivesTheRowsTimes)
{
    for (const TCas& c : Cas) {
        SCOPED_TRACE(c.nom);
        Nuit(c.latitude, c.longitude, c.zone, c.fuseau, c.date);
        const int rangee = Rangee(c.objet);
        ASSERT_GE(rangee, 0) << c.objet;
        const std::vector<std::string> textes = soir_->Modele()->Textes(rangee);
        ASSERT_TRUE(soir_->MontrerCourbe(rangee));
        Traiter();
        const TFormCourbe* courbe = Courbe();
        ASSERT_NE(courbe, nullptr);
        // The row's transit is one of the curve's.
        const std::string& passage = textes[std::size_t(Colonne("passage"))];
        ASSERT_FALSE(passage.empty());
        const QString evenements = courbe->EvenementsLabel->text();
        int plusProche = 1440;
        for (const auto& [heure, rien] : Heures(evenements, QStringLiteral("Passage (\\d\\d):(\\d\\d)")))
            plusProche = std::min(plusProche, Ecart(heure, Minutes(passage)));
        EXPECT_LE(plusProche, 1) << passage << " / " << qPrintable(evenements);
        // The row's stretch is the curve's longest above 30° in darkness.
        const QString plan = courbe->PlanLabel->text();
        int debut = -1, fin = -1;
        for (const auto& [a, b] : Heures(plan, QStringLiteral("(\\d\\d):(\\d\\d) . (\\d\\d):(\\d\\d)")))
            if (debut < 0 || (b - a + 1440) % 1440 > (fin - debut + 1440) % 1440) {
                debut = a;
                fin = b;
            }
        ASSERT_GE(debut, 0) << qPrintable(plan);
        EXPECT_LE(Ecart(debut, Minutes(textes[std::size_t(Colonne("debut"))])), 1) << qPrintable(plan);
        EXPECT_LE(Ecart(fin, Minutes(textes[std::size_t(Colonne("fin"))])), 1) << qPrintable(plan);
    }
}

// The title of the curve's drawing, which names its object.
QString Titre(const TFormCourbe* courbe)
{
    for (const QWidget* w : courbe->findChildren<QWidget*>())
        if (w->inherits("QChartView"))
            return w->accessibleName();
    return {};
}

TEST_F(SoirCourbe, TheCurveStaysTheRowsUntilAskedForAnother)
{
    const int numeroAzt = DescriptionDuType(&TFormAzt::staticMetaObject)->numero;
    QMdiSubWindow* cadreAzt = Programme().Ouvrir(numeroAzt);
    ASSERT_NE(cadreAzt, nullptr);
    auto* azt = static_cast<TFormAzt*>(cadreAzt->widget());
    Nuit("+45:45", "-004:50", 1, "Europe/Paris", "05-01-2027");
    const int rangee = Rangee("M 81");
    ASSERT_GE(rangee, 0);
    ASSERT_TRUE(soir_->MontrerCourbe(rangee));
    Traiter();
    const TFormCourbe* courbe = Courbe();
    ASSERT_NE(courbe, nullptr);
    const QString duSoir = Titre(courbe);
    const std::string_view nomObjet = soir_->Modele()->Ligne(rangee).objet->Nom;
    const QString nom = QString::fromUtf8(nomObjet.data(), qsizetype(nomObjet.size()));
    ASSERT_TRUE(duSoir.startsWith(nom + QStringLiteral(" – "))) << qPrintable(duSoir);

    // Bringing the local coordinates window to the front recomputes it,
    // and so does its "Calcul": the curve stays M 81's.
    cadreAzt->mdiArea()->setActiveSubWindow(cadreAzt);
    Traiter();
    EXPECT_EQ(Titre(courbe).toStdString(), duSoir.toStdString());
    platform::CliquerSouris(azt->CalculBtn);
    Traiter();
    EXPECT_EQ(Titre(courbe).toStdString(), duSoir.toStdString());

    // Its "Courbe" draws its own star.
    platform::CliquerSouris(azt->CourbeBtn);
    Traiter();
    ASSERT_EQ(Courbe(), courbe);
    EXPECT_NE(Titre(courbe).toStdString(), duSoir.toStdString());
    EXPECT_FALSE(Titre(courbe).startsWith(nom)) << qPrintable(Titre(courbe));
    // And then follows that window again.
    const QString desCoordonnees = Titre(courbe);
    azt->DateEdit->setText(QStringLiteral("06-01-2027"));
    platform::CliquerSouris(azt->CalculBtn);
    Traiter();
    EXPECT_NE(Titre(courbe).toStdString(), desCoordonnees.toStdString());
    Programme().Fermer(cadreAzt);
}

} // namespace
