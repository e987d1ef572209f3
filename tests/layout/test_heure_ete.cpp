// The site dialog's summer-time box acts at once in the open windows: for a
// site without a zone name, ticking it gives "Ce soir" (its summary and its
// table) and the night curve every civil time an hour later, and clearing
// it gives them back; a site that names its zone follows the zone's rules
// whatever the box says. Paris, 15-07-2026: sunset at 19:49:27 UT by PyEphem
// (tests/cli/test_fichier_defaut.sh).
#include "tests/layout/Communs.h"
#include "tests/layout/Programme.h"

#include "sites/ChangeLieu.h"
#include "state/Parametres.h"
#include "windows/FormCourbe.h"
#include "windows/FormSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTableView>
#include <gtest/gtest.h>

#include <string>

namespace {

// Minutes of an "HH:MM" found after `avant` in the text; -1 when none.
int Minutes(const QString& texte, const QString& avant)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(avant) + QStringLiteral("(\\d\\d):(\\d\\d)")).match(texte);
    return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
}

class HeureEteImmediate : public ::testing::Test {
protected:
    void SetUp() override
    {
        fuseau_ = LieuCourant.Fuseau;
        heureEte_ = HeureEte;
        coche_ = ChangeLieu->HEteCheckBox->isChecked();
        ChangeLieu->HEteCheckBox->setChecked(false);
        HeureEte = 0;
    }
    void TearDown() override
    {
        for (QMdiSubWindow* cadre : {CadreDe(Numero(&TFormCourbe::staticMetaObject)),
                                     CadreDe(Numero(&TFormSoir::staticMetaObject))})
            if (cadre)
                Programme().Fermer(cadre);
        ChangeLieu->HEteCheckBox->setChecked(coche_);
        HeureEte = heureEte_;
        LieuCourant.Fuseau = fuseau_;
        Programme().OublierMessages();
    }
    static int Numero(const QMetaObject* type) { return DescriptionDuType(type)->numero; }

    std::string fuseau_;
    std::int16_t heureEte_ = 0;
    bool coche_ = false;
};

struct Heures {
    int coucher, passageTableau, passageCourbe;
};

TEST_F(HeureEteImmediate, OpenWindowsTakeTheBoxAtOnce)
{
    const struct {
        const char* fuseau;
        int decalage;      // minutes the times move by once the box is ticked
        const char* note;  // the summary's last line before and after; nullptr: none
        const char* noteEte;
    } cas[] = {
        {"", 60, "Heure légale : TU+1, lieu sans fuseau horaire", "Heure légale : TU+2, lieu sans fuseau horaire"},
        {"Europe/Paris", 0, nullptr, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fuseau);
        LieuCourant.Fuseau = c.fuseau;
        QMdiSubWindow* cadreSoir = Programme().Ouvrir(Numero(&TFormSoir::staticMetaObject));
        ASSERT_NE(cadreSoir, nullptr);
        auto* soir = static_cast<TFormSoir*>(cadreSoir->widget());
        soir->DateEdit->setText(QStringLiteral("15-07-2026"));
        soir->TexteEdit->setText(QStringLiteral("Véga"));
        ASSERT_EQ(soir->Table->model()->rowCount(), 1);
        emit soir->Table->activated(soir->Table->model()->index(0, 0));
        Traiter();
        QMdiSubWindow* cadreCourbe = CadreDe(Numero(&TFormCourbe::staticMetaObject));
        ASSERT_NE(cadreCourbe, nullptr);
        const auto* courbe = static_cast<TFormCourbe*>(cadreCourbe->widget());

        const auto heures = [&] {
            const std::string passage = soir->Modele()->Textes(0)[std::size_t(essais::Colonne("passage"))];
            return Heures{Minutes(soir->NuitLabel->text(), QStringLiteral("Coucher du Soleil : ")),
                          Minutes(QString::fromStdString(passage), QString()),
                          Minutes(courbe->EvenementsLabel->text(), QStringLiteral("Passage "))};
        };
        const auto note = [&](const char* attendue) {
            const QString texte = soir->NuitLabel->text();
            if (attendue)
                EXPECT_TRUE(texte.endsWith(QLatin1Char('\n') + QString::fromUtf8(attendue))) << qPrintable(texte);
            else
                EXPECT_FALSE(texte.contains(QStringLiteral("sans fuseau horaire"))) << qPrintable(texte);
        };
        const Heures hiver = heures();
        // 19:49 UT: TU+1 without a zone name, 21:49 in Europe/Paris's summer.
        EXPECT_EQ(hiver.coucher, (19 * 60 + 49) + 120 - c.decalage);
        ASSERT_GE(hiver.passageTableau, 0);
        ASSERT_GE(hiver.passageCourbe, 0) << qPrintable(courbe->EvenementsLabel->text());
        note(c.note);

        ChangeLieu->HEteCheckBox->click();
        EXPECT_EQ(HeureEte, 1);
        const Heures ete = heures();
        EXPECT_EQ(ete.coucher, hiver.coucher + c.decalage);
        EXPECT_EQ(ete.passageTableau, (hiver.passageTableau + c.decalage) % 1440);
        EXPECT_EQ(ete.passageCourbe, (hiver.passageCourbe + c.decalage) % 1440)
            << qPrintable(courbe->EvenementsLabel->text());
        note(c.noteEte);

        ChangeLieu->HEteCheckBox->click();
        EXPECT_EQ(HeureEte, 0);
        const Heures retour = heures();
        EXPECT_EQ(retour.coucher, hiver.coucher);
        EXPECT_EQ(retour.passageCourbe, hiver.passageCourbe);
        note(c.note);

        Programme().Fermer(cadreCourbe);
        Programme().Fermer(cadreSoir);
    }
}

} // namespace
