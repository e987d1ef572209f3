// The new-site dialog's search: each place found shows its country beside
// its name, within the list's width, at the scale factor of the run, so
// that two places of one name (Santiago in Chile, Mexico, Peru and the
// Philippines) are told apart without reading past the list's edge.
#include "tests/layout/Programme.h"

#include "platform/Actions.h"
#include "sites/NouLieu.h"
#include "sites/RechercheLieu.h"

#include <QListWidget>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

TEST(RechercheLieu, EachPlaceShowsItsCountryWithinTheList)
{
    ImposerFichierLocalites(ORVALIS_LIEUX);
    NouLieu->Nouveau();
    NouLieu->show();
    Traiter();
    QListWidget* liste = NouLieu->Recherche->ListeLocalites;
    const QFontMetrics mesures(liste->font());
    const int marge = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    for (const char* requete : {"Santiago", "La Paz", "Saint-Michel", "Observatoire de"}) {
        platform::Remplacer(NouLieu->Recherche->EditRecherche, QString::fromUtf8(requete));
        Traiter();
        const auto trouves = ListeDesLocalites().Chercher(requete, 100);
        ASSERT_GT(liste->count(), 1) << requete;
        for (int i = 0; i < liste->count(); ++i) {
            const astro::TLocalite& lieu = *trouves[std::size_t(i)];
            const QString debut = QString::fromStdString(lieu.Nom + ", " + lieu.Pays);
            const QListWidgetItem* ligne = liste->item(i);
            EXPECT_TRUE(ligne->text().startsWith(debut)) << ligne->text().toStdString();
            EXPECT_LE(mesures.horizontalAdvance(debut), liste->visualItemRect(ligne).width() - marge)
                << ligne->text().toStdString();
            EXPECT_EQ(ligne->toolTip(), ligne->text());
        }
    }
    NouLieu->hide();
}

} // namespace
