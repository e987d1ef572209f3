// Ce soir with the user's instruments: the telescope, Barlow or reducer and
// camera lists read instruments.ini, each named for a screen reader by its
// label; the column "Taille / champ (%)" stays empty until a telescope and
// a camera are chosen, then gives each object's major axis over the
// field's smaller side (2 atan(h / 2F), worked out here by hand); "Tient
// dans le champ" then keeps exactly the objects with a size that fit.
#include "tests/layout/Programme.h"
#include "tools/session/Seance.h"

#include "calculations/Nuit.h"
#include "platform/Systeme.h"
#include "state/ChampCarte.h"
#include "state/Instruments.h"
#include "windows/FormSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace n = calculs::nuit;

// The instruments of the test, removed at its end.
struct Instruments {
    Instruments()
    {
        EXPECT_EQ(ModifierInstruments([](TInstruments& i) {
                      i = TInstruments();
                      i.telescopes = {{"Newton 200/1000", 1000, 200}};
                      i.cameras = {{"APS-C", 23.5, 15.6, 3.76, 6248, 4176}};
                      i.multiplicateurs = {{"Barlow 2x", 2}};
                  }),
                  "");
    }
    ~Instruments() { ModifierInstruments([](TInstruments& i) { i = TInstruments(); }); }
};

QComboBox* Liste(const TFormSoir& soir, const char* nom)
{
    auto* liste = soir.findChild<QComboBox*>(QString::fromLatin1(nom));
    EXPECT_NE(liste, nullptr) << nom;
    return liste;
}

void Choisir(QComboBox* liste, const char* nom)
{
    liste->setCurrentIndex(liste->findText(QString::fromUtf8(nom)));
    ASSERT_GE(liste->currentIndex(), 0) << nom;
    Traiter();
}

// Each row's column against the ratio over cote (arcminutes), NaN: empty.
void VerifierColonne(const TFormSoir& soir, double cote)
{
    const TModeleSoir* modele = soir.Modele();
    ASSERT_GT(modele->rowCount(), 100);
    const char separateur = platform::SeparateurDecimal();
    for (int r = 0; r < modele->rowCount(); ++r) {
        const astro::TObjet& o = *modele->Ligne(r).objet;
        const std::string attendu =
            std::isnan(o.GrandAxe) || std::isnan(cote) ? "" : n::Decimal(o.GrandAxe / cote * 100, 1, separateur);
        ASSERT_EQ(modele->index(r, TModeleSoir::ColonneChamp()).data().toString().toStdString(), attendu) << o.Nom;
    }
}

TEST(SoirChamp, ListesColonneEtCritere)
{
    const Instruments instruments;
    TFormSoir soir(DescriptionDe<TFormSoir>());
    ASSERT_NE(soir.Nuit(), nullptr);
    QComboBox* telescope = Liste(soir, "ChoixTelescope");
    QComboBox* barlow = Liste(soir, "ChoixMultiplicateur");
    QComboBox* camera = Liste(soir, "ChoixCamera");
    ASSERT_TRUE(telescope && barlow && camera);
    for (QComboBox* liste : {telescope, barlow, camera}) {
        auto* libelle = soir.findChild<QLabel*>(QStringLiteral("Libelle") + liste->objectName());
        ASSERT_NE(libelle, nullptr);
        EXPECT_EQ(libelle->buddy(), liste);
        EXPECT_FALSE(liste->accessibleName().isEmpty());
        EXPECT_EQ(liste->itemText(0), QStringLiteral("(aucun)"));
        EXPECT_EQ(liste->count(), 2);
    }
    EXPECT_EQ(soir.Modele()->headerData(TModeleSoir::ColonneChamp(), Qt::Horizontal).toString(),
              QStringLiteral("Taille / champ (%)"));

    // Without a camera: an empty column, and the check box leaves nothing out.
    const int toutes = soir.Modele()->rowCount();
    VerifierColonne(soir, NAN);
    auto* tient = soir.findChild<QCheckBox*>(QStringLiteral("TientDansLeChampBox"));
    ASSERT_NE(tient, nullptr);
    EXPECT_EQ(tient->text(), QStringLiteral("Tient dans le champ"));
    tient->setChecked(true);
    Traiter();
    EXPECT_EQ(soir.Modele()->rowCount(), toutes);
    tient->setChecked(false);
    Choisir(camera, "APS-C");
    VerifierColonne(soir, NAN);  // a camera without a telescope
    EXPECT_EQ(soir.InstrumentsChoisis().camera, "");  // nor a field for the night's folder

    // 2 atan(15.6 / 2000) and 2 atan(15.6 / 4000), in arcminutes.
    constexpr double Cote1000 = 53.627762, Cote2000 = 26.814289;
    Choisir(telescope, "Newton 200/1000");
    EXPECT_EQ(soir.Modele()->rowCount(), toutes);
    VerifierColonne(soir, Cote1000);
    int tiennent = 0;
    for (int r = 0; r < toutes; ++r)
        tiennent += soir.Modele()->Ligne(r).objet->GrandAxe <= Cote1000;
    Choisir(barlow, "Barlow 2x");
    VerifierColonne(soir, Cote2000);
    // The night's folder draws its finder charts at the same field.
    const TChoixInstruments choix = soir.InstrumentsChoisis();
    EXPECT_EQ(choix.telescope, "Newton 200/1000");
    EXPECT_EQ(choix.camera, "APS-C");
    EXPECT_EQ(choix.barlow, "Barlow 2x");
    Choisir(barlow, "(aucun)");

    tient->setChecked(true);
    Traiter();
    ASSERT_GT(tiennent, 10);
    EXPECT_EQ(soir.Modele()->rowCount(), tiennent);
    for (int r = 0; r < soir.Modele()->rowCount(); ++r)
        EXPECT_LE(soir.Modele()->Ligne(r).objet->GrandAxe, Cote1000) << soir.Modele()->Ligne(r).objet->Nom;
    Choisir(camera, "(aucun)");
    EXPECT_EQ(soir.Modele()->rowCount(), toutes);
}

} // namespace
