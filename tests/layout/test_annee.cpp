// "Visibilité dans l'année" from the "Ce soir" window: its button reached
// from the table by the keyboard, the window of the row's object with the
// window's minimum and the night's year, its picture's cells as the nights
// computed, the PNG and SVG it writes, and the refusals.
#include "tests/layout/Communs.h"

#include "platform/Actions.h"
#include "platform/Systeme.h"
#include "state/Parametres.h"
#include "windows/FormAnnee.h"
#include "windows/FormSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace a = calculs::annee;

class Annee : public ::testing::Test {
protected:
    void SetUp() override
    {
        heureEte_ = HeureEte;
        HeureEte = 0;
        ASSERT_NO_FATAL_FAILURE(essais::OuvrirCeSoir(cadre_, soir_));
    }
    void TearDown() override
    {
        for (TFormAnnee* f : Ouvertes())
            delete f;
        if (cadre_)
            Programme().Fermer(cadre_);
        HeureEte = heureEte_;
        Programme().OublierMessages();
    }

    QList<TFormAnnee*> Ouvertes() const { return soir_->findChildren<TFormAnnee*>(); }

    // The first row of the table for a name, made current, and the button
    // clicked.
    void Choisir(const char* nom)
    {
        soir_->TexteEdit->setText(QString::fromUtf8(nom));
        ASSERT_GT(soir_->Table->model()->rowCount(), 0) << nom;
        soir_->Table->setCurrentIndex(soir_->Table->model()->index(0, 0));
        soir_->AnneeBtn->click();
    }

    QMdiSubWindow* cadre_ = nullptr;
    TFormSoir* soir_ = nullptr;
    std::int16_t heureEte_ = 0;
};

// The control Tab moves to from w: the next one in the focus chain that
// takes the focus by Tab, is shown and is not inside w.
QWidget* Suivant(QWidget* w)
{
    QWidget* suivant = w;
    do
        suivant = suivant->nextInFocusChain();
    while (suivant != w
           && (!(suivant->focusPolicy() & Qt::TabFocus) || !suivant->isVisibleTo(w->window()) || w->isAncestorOf(suivant)));
    return suivant;
}

TEST_F(Annee, ReachedFromTheKeyboard)
{
    // After the table, its two buttons (drawing a selection, enabled with
    // one, then the year).
    soir_->Table->selectRow(0);
    EXPECT_EQ(Suivant(soir_->Table), soir_->TracerSelectionBtn) << qPrintable(Suivant(soir_->Table)->objectName());
    EXPECT_EQ(Suivant(soir_->TracerSelectionBtn), soir_->AnneeBtn)
        << qPrintable(Suivant(soir_->TracerSelectionBtn)->objectName());
    EXPECT_TRUE(soir_->AnneeBtn->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(soir_->AnneeBtn->text(), QStringLiteral("&Visibilité dans l'année"));

    // Alt+V while the table has the focus: the year of its current row.
    soir_->TexteEdit->setText(QStringLiteral("Capella"));
    cadre_->activateWindow();
    soir_->Table->setFocus();
    soir_->Table->setCurrentIndex(soir_->Table->model()->index(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowActive(soir_->window()));
    QTest::keyClick(soir_->Table, Qt::Key_V, Qt::AltModifier);
    // A mnemonic clicks its button after a short press.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Ouvertes().isEmpty(); }, 2000));
    ASSERT_EQ(Ouvertes().size(), 1);
    EXPECT_TRUE(Ouvertes().front()->windowTitle().contains(QStringLiteral("Capella")));
    // Tab goes round the year window's controls, Escape closes it.
    QPointer<TFormAnnee> f = Ouvertes().front();
    EXPECT_EQ(Suivant(f->Grille), f->Mois);
    EXPECT_EQ(Suivant(f->Mois), f->EnregistrerBtn);
    EXPECT_EQ(Suivant(f->EnregistrerBtn), f->FermerBtn);
    EXPECT_FALSE(f->Mois->tabKeyNavigation());
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(!f || !f->isVisible());
}

// From a site with a horizon profile the year counts it, and its title says
// so: a hill in the south hides M 42 near its transit.
TEST_F(Annee, BehindTheSitesHorizon)
{
    const astro::THorizon sansHorizon = LieuCourant.Horizon;
    LieuCourant.Horizon = astro::LireCleHorizon("0:10 90:5 150:30 180:40 210:30 270:0").Horizon;
    platform::CliquerSouris(soir_->CalculBtn);
    soir_->HauteurEdit->setText(QStringLiteral("25"));
    Choisir("M 42");
    LieuCourant.Horizon = sansHorizon;
    ASSERT_EQ(Ouvertes().size(), 1);
    const TFormAnnee* f = Ouvertes().front();
    EXPECT_TRUE(f->Titre().endsWith(QStringLiteral("hauteur minimale 25° et horizon local"))) << qPrintable(f->Titre());
    const calculs::nuit::TDemande& d = soir_->Nuit()->Demande();
    const astro::TObjet& objet = *soir_->Modele()->Ligne(0).objet;
    const a::TAnnee annee = a::Calculer(objet, d.site, d.heure, 2026, 25).annee;
    const a::TAnnee plat = a::Calculer(objet, {d.site.Latitude, d.site.Longitude}, d.heure, 2026, 25).annee;
    EXPECT_EQ(f->Mois->item(0, 1)->text(), QString::fromUtf8(a::HeuresMinutes(annee.totaux[0])));
    EXPECT_NE(f->Mois->item(0, 1)->text(), QString::fromUtf8(a::HeuresMinutes(plat.totaux[0])));
}

TEST_F(Annee, TheRowsObjectWithTheWindowsMinimum)
{
    soir_->HauteurEdit->setText(QStringLiteral("25"));
    Choisir("Polaris");
    ASSERT_EQ(Ouvertes().size(), 1);
    TFormAnnee* f = Ouvertes().front();
    EXPECT_TRUE(f->isVisible());
    for (const char* partie : {"\xC3\x89toile Polaire", "2026", "hauteur minimale 25\xC2\xB0"})
        EXPECT_TRUE(f->windowTitle().contains(QString::fromUtf8(partie))) << qPrintable(f->windowTitle());
    EXPECT_EQ(f->Grille->accessibleName(), f->Titre());
    EXPECT_TRUE(f->Grille->accessibleDescription().startsWith(QStringLiteral("Meilleurs mois : ")))
        << qPrintable(f->Grille->accessibleDescription());
    EXPECT_TRUE(f->Grille->accessibleDescription().contains(QStringLiteral("décembre : ")));
    EXPECT_EQ(f->Grille->focusPolicy(), Qt::StrongFocus);
    ASSERT_EQ(f->Mois->rowCount(), 12);
    EXPECT_EQ(f->Mois->item(11, 3)->text(), QStringLiteral("oui"));
    EXPECT_EQ(f->Mois->item(5, 3)->text(), QStringLiteral("non"));

    // The same year as the calculation's, for the night's site.
    const calculs::nuit::TDemande& d = soir_->Nuit()->Demande();
    const a::TAnnee annee = a::Calculer(*soir_->Modele()->Ligne(0).objet, d.site, d.heure, 2026, 25).annee;
    EXPECT_EQ(f->Mois->item(0, 1)->text(), QString::fromUtf8(a::HeuresMinutes(annee.totaux[0])));

    // Written as PNG: each night's cell in its place, grey when it has no
    // dark time; as SVG: a document an SVG reader draws.
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("annee.png"));
    const QString svg = dossier.filePath(QStringLiteral("annee.svg"));
    ASSERT_TRUE(f->Enregistrer(png));
    ASSERT_TRUE(f->Enregistrer(svg));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    const annee::TDessin& dessin = f->Grille->Dessin();
    EXPECT_EQ(image.width(), int(std::ceil(dessin.largeur)) * 2);
    std::vector<QPointF> cellules;
    for (const annee::TForme& forme : dessin.formes)
        if (forme.texte.isEmpty() && forme.cadre.width() == forme.cadre.height() && forme.cadre.width() == 20)
            cellules.push_back(forme.cadre.center());
    ASSERT_EQ(cellules.size(), annee.minutes.size());
    const QRgb gris = annee::Teinte(0, 60).rgb();
    for (std::size_t k = 0; k < cellules.size(); ++k) {
        const QRgb pixel = image.pixel((cellules[k] * 2).toPoint());
        EXPECT_EQ(pixel == gris, annee.minutes[k] == 0) << "night " << k;
        EXPECT_NE(pixel, qRgb(255, 255, 255)) << "night " << k;
    }
    EXPECT_EQ(image.pixel((cellules[171] * 2).toPoint()), gris) << "no darkness on 21 June";

    QSvgRenderer lecteur(svg);
    EXPECT_TRUE(lecteur.isValid());
    EXPECT_EQ(lecteur.defaultSize(), QSize(int(dessin.largeur), int(dessin.hauteur)));
    QFile fichier(svg);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&fichier);
    int rectangles = 0;
    QString titre;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            rectangles += xml.name() == QStringLiteral("rect");
            if (xml.name() == QStringLiteral("title"))
                titre = xml.readElementText();
        }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    EXPECT_EQ(titre, f->Titre());
    EXPECT_GT(rectangles, int(annee.minutes.size()));

    // A file that cannot be written says so.
    EXPECT_FALSE(f->Enregistrer(dossier.filePath(QStringLiteral("absent/annee.png"))));
    EXPECT_FALSE(Programme().Messages().empty());
}

TEST_F(Annee, RefusedBodyMinimumOrNoRow)
{
    Choisir("Jupiter");
    EXPECT_TRUE(Ouvertes().isEmpty());
    ASSERT_FALSE(Programme().Messages().empty());
    EXPECT_TRUE(QString::fromStdString(Programme().Messages().back()).contains(QStringLiteral("Système solaire")))
        << Programme().Messages().back();
    Programme().OublierMessages();

    soir_->TexteEdit->setText(QStringLiteral("Capella"));
    soir_->Table->setCurrentIndex({});
    soir_->AnneeBtn->click();
    EXPECT_TRUE(Ouvertes().isEmpty());
    EXPECT_FALSE(Programme().Messages().empty());

    // A refused minimum: the message beside the field, no window.
    soir_->Table->setCurrentIndex(soir_->Table->model()->index(0, 0));
    soir_->HauteurEdit->setText(QStringLiteral("95"));
    EXPECT_FALSE(soir_->MontrerAnnee(0));
    EXPECT_TRUE(Ouvertes().isEmpty());
}

} // namespace
