// The chart module, loaded as the windows and the command line load it:
// each object is drawn where the chart's plane puts it (east on the left
// of a finder chart, on the right when reversed; the whole sky's east on
// the left), the chart view's keys (Tab by brightness, arrows, + and −),
// the SVG well formed, and the PDFs' text read back by pdftotext.
#include "tests/platform/Application.h"

#include "calculations/DossierNuit.h"
#include "platform/Module.h"
#include "windows/Impression.h"
#include "windows/VueCarte.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <numbers>
#include <tuple>

namespace {

namespace c = calculs::carte;
namespace d = calculs::dossier;

void PreparerModule()
{
    Application();
    platform::DefinirDossierModules(ORVALIS_DOSSIER_MODULES);
}

c::TObjetDessine Etoile(const char* nom, double magnitude, double x, double y)
{
    c::TObjetDessine o;
    o.nom = nom;
    o.designation = nom;
    o.type = "Étoile";
    o.magnitude = magnitude;
    o.x = x;
    o.y = y;
    return o;
}

// A finder chart 10° wide with a bright star 3° east of the centre and
// one 2° north, in a magnitude order the view must sort.
c::TCarte Recherche()
{
    c::TCarte carte;
    carte.projection = c::TProjection::Gnomonique;
    carte.champ = 10;
    carte.objets = {Etoile("Faible", 4.0, 0, 2), Etoile("Est", 0.0, 3, 0), Etoile("Moyenne", 2.0, -3, -3)};
    return carte;
}

// The picture's darkness at a point, 0 (white) to 255 (black).
int Encre(const QImage& image, QPointF p)
{
    return 255 - qGray(image.pixel(p.toPoint()));
}

QImage Image(const c::TCarte& carte, const carte::TOptionsDessin& options)
{
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter peintre(&image);
    const carte::DessinerCarte dessiner = impression::Dessin();
    EXPECT_NE(dessiner, nullptr);
    if (dessiner)
        dessiner(peintre, carte, options, QRectF(image.rect()));
    return image;
}

TEST(DessinCarte, EachObjectWhereItsPlaneSays)
{
    PreparerModule();
    struct Cas {
        const char* cas;
        c::TProjection projection;
        bool inversee;
        double x, y;       // the object on the plane
        QPointF attendue;  // in pixels on a 400 x 400 picture
    };
    // Finder chart: 40 pixels a degree; whole sky: the horizon's radius 184.
    const Cas cas[] = {
        {"finder, east on the left", c::TProjection::Gnomonique, false, 3, 0, {80, 200}},
        {"finder reversed, east on the right", c::TProjection::Gnomonique, true, 3, 0, {320, 200}},
        {"finder, north up", c::TProjection::Gnomonique, false, 0, 2, {200, 120}},
        {"whole sky, east (-x) on the left", c::TProjection::Stereographique, false, -0.5, 0, {108, 200}},
        {"whole sky, north up", c::TProjection::Stereographique, false, 0, 0.5, {200, 108}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.cas);
        c::TCarte carte;
        carte.projection = k.projection;
        carte.champ = k.projection == c::TProjection::Gnomonique ? 10 : 180;
        carte.objets = {Etoile("", 1.0, k.x, k.y)};
        carte::TOptionsDessin options;
        options.inversee = k.inversee;
        const QImage image = Image(carte, options);
        EXPECT_GT(Encre(image, k.attendue), 200);
        // Nothing at its mirror image through the centre.
        EXPECT_LT(Encre(image, QPointF(400 - k.attendue.x(), 400 - k.attendue.y())), 30) << "drawn mirrored";
        // The night palette: red on black.
        options.palette = carte::TPalette::Nuit;
        const QRgb rouge = Image(carte, options).pixel(k.attendue.toPoint());
        EXPECT_GT(qRed(rouge), 200);
        EXPECT_LT(qGreen(rouge), 100);
    }
}

TEST(DessinCarte, FieldCirclesAtTheirSizes)
{
    PreparerModule();
    c::TCarte carte;
    carte.projection = c::TProjection::Gnomonique;
    carte.champ = 10;
    carte::TOptionsDessin options;
    options.oculaire = 4;  // a circle of radius 2°: 80 pixels
    EXPECT_GT(Encre(Image(carte, options), {200, 120}), 100);
    EXPECT_LT(Encre(Image(carte, options), {200, 140}), 30);
    options = {};
    options.cameraLargeur = 6, options.cameraHauteur = 2;  // its sides at x = 80 and 320, y = 160 and 240
    // The frame is dashed: the darkest of a few pixels along a side.
    const auto cote = [&](QPointF p, QPointF pas) {
        const QImage image = Image(carte, options);
        int plus = 0;
        for (int i = -6; i <= 6; ++i)
            plus = std::max(plus, Encre(image, p + i * pas));
        return plus;
    };
    EXPECT_GT(cote({80, 200}, {0, 1}), 60);
    options.rotationCamera = 90;  // turned a quarter: its long side runs north-south
    EXPECT_LT(cote({80, 200}, {0, 1}), 30);
    EXPECT_GT(cote({160, 200}, {0, 1}), 60);
    EXPECT_GT(cote({200, 80}, {1, 0}), 60);
}

// The Moon's lit side faces the Sun, in the west: on the right of the
// whole sky and of a finder chart as drawn, on the left when reversed; its
// lit part grows with the fraction.
TEST(DessinCarte, MoonLitOnTheSunsSide)
{
    PreparerModule();
    struct Cas {
        const char* cas;
        c::TProjection projection;
        bool inversee, croissante;
        double fraction;
        bool droiteEclairee, gaucheEclairee;
        int ecart;  // pixels from the centre where both sides are looked at; the disc's radius is 7
    };
    const Cas cas[] = {
        {"whole sky, first quarter", c::TProjection::Stereographique, false, true, 0.5, true, false, 4},
        {"whole sky, last quarter", c::TProjection::Stereographique, false, false, 0.5, false, true, 4},
        // A crescent of 0.2 is lit from 0.6 of the radius out.
        {"finder, waxing crescent", c::TProjection::Gnomonique, false, true, 0.2, true, false, 5},
        {"finder, waxing crescent, inside the terminator", c::TProjection::Gnomonique, false, true, 0.2, false, false, 3},
        {"finder reversed, waxing crescent", c::TProjection::Gnomonique, true, true, 0.2, false, true, 5},
        // Gibbous 0.8: the dark side lit to 0.6 of the radius.
        {"whole sky, waxing gibbous", c::TProjection::Stereographique, false, true, 0.8, true, true, 3},
        {"whole sky, new", c::TProjection::Stereographique, false, true, 0.0, false, false, 4},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.cas);
        c::TCarte carte;
        carte.projection = k.projection;
        carte.champ = k.projection == c::TProjection::Gnomonique ? 10 : 180;
        c::TObjetDessine lune;
        lune.sorte = c::TSorte::Lune;
        lune.fractionEclairee = k.fraction;
        lune.croissante = k.croissante;
        carte.objets = {lune};
        carte::TOptionsDessin options;
        options.inversee = k.inversee;
        const QImage image = Image(carte, options);
        EXPECT_EQ(Encre(image, {200.0 + k.ecart, 200}) > 128, k.droiteEclairee);
        EXPECT_EQ(Encre(image, {200.0 - k.ecart, 200}) > 128, k.gaucheEclairee);
    }
}

// With its lit limb's direction known, the Moon is lit on that side of the
// picture: north is up on both charts, the finder chart's east (+xi) on
// the left unless reversed.
TEST(DessinCarte, MoonLitTowardsItsLimbsDirection)
{
    PreparerModule();
    struct Cas {
        const char* cas;
        c::TProjection projection;
        bool inversee;
        double limbe;      // radians from +x towards +y on the plane
        QPointF eclaire;   // the pixel offset lit, its opposite dark
    };
    const double pi = std::numbers::pi;
    const Cas cas[] = {
        {"whole sky, lit towards the zenith's north", c::TProjection::Stereographique, false, pi / 2, {0, -4}},
        {"whole sky, lit towards the east", c::TProjection::Stereographique, false, pi, {-4, 0}},
        {"finder, lit towards the east", c::TProjection::Gnomonique, false, 0, {-4, 0}},
        {"finder reversed, lit towards the east", c::TProjection::Gnomonique, true, 0, {4, 0}},
        {"finder, lit towards the south", c::TProjection::Gnomonique, false, -pi / 2, {0, 4}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.cas);
        c::TCarte carte;
        carte.projection = k.projection;
        carte.champ = k.projection == c::TProjection::Gnomonique ? 10 : 180;
        c::TObjetDessine lune;
        lune.sorte = c::TSorte::Lune;
        lune.fractionEclairee = 0.5;
        lune.limbeEclaire = k.limbe;
        carte.objets = {lune};
        carte::TOptionsDessin options;
        options.inversee = k.inversee;
        const QImage image = Image(carte, options);
        EXPECT_GT(Encre(image, QPointF(200, 200) + k.eclaire), 128);
        EXPECT_LT(Encre(image, QPointF(200, 200) - k.eclaire), 128);
    }
}

TEST(VueCarte, KeysMoveThroughTheObjectsByBrightnessPanAndZoom)
{
    PreparerModule();
    TVueCarte vue(nullptr, QStringLiteral("Carte de recherche"));
    vue.resize(400, 400);
    vue.Montrer(Recherche());
    vue.show();
    vue.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
    std::vector<std::string> vus;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&vue, Qt::Key_Tab);
        ASSERT_GE(vue.Choisi(), 0);
        vus.push_back(vue.Carte().objets[std::size_t(vue.Choisi())].nom);
        EXPECT_TRUE(vue.accessibleName().contains(QString::fromStdString(vus.back())));
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"Est", "Moyenne", "Faible"}));
    QTest::keyClick(&vue, Qt::Key_Backtab);
    EXPECT_EQ(vue.Carte().objets[std::size_t(vue.Choisi())].nom, "Moyenne");
    int ouvert = -1;
    vue.OnOuvrir = [&](int index) { ouvert = index; };
    QTest::keyClick(&vue, Qt::Key_Return);
    EXPECT_EQ(ouvert, vue.Choisi());

    const QPointF avant = vue.Place(1);  // "Est", at (80, 200)
    QTest::keyClick(&vue, Qt::Key_Left);  // the view moves east: the stars move right
    EXPECT_GT(vue.Place(1).x(), avant.x());
    QTest::keyClick(&vue, Qt::Key_Right);
    EXPECT_NEAR(vue.Place(1).x(), avant.x(), 1e-9);
    QTest::keyClick(&vue, Qt::Key_Up);
    EXPECT_GT(vue.Place(1).y(), avant.y());
    QTest::keyClick(&vue, Qt::Key_Down);
    const double ecart = std::abs(vue.Place(1).x() - 200);
    QTest::keyClick(&vue, Qt::Key_Plus);
    EXPECT_NEAR(std::abs(vue.Place(1).x() - 200), ecart * 1.25, 1e-6);
    QTest::keyClick(&vue, Qt::Key_Minus);
    EXPECT_NEAR(std::abs(vue.Place(1).x() - 200), ecart, 1e-6);
    // The text alternative: a line per object, in the chart's order.
    EXPECT_TRUE(vue.accessibleDescription().startsWith(QStringLiteral("Faible, Étoile, magnitude 4,0")));
    EXPECT_EQ(vue.accessibleDescription().count(QLatin1Char('\n')), 2);
}

// The chart keeps Tab while it has objects to go to, then gives it back;
// Ctrl+Tab leaves at once.
TEST(VueCarte, TabLeavesAfterTheFaintestAndCtrlTabAtOnce)
{
    PreparerModule();
    QWidget fenetre;
    auto* vue = new TVueCarte(&fenetre, QStringLiteral("Carte"));
    auto* apres = new QLineEdit(&fenetre);
    vue->setGeometry(0, 30, 300, 300);
    apres->move(0, 340);
    vue->Montrer(Recherche());
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    vue->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(vue, Qt::Key_Tab);
    EXPECT_TRUE(vue->hasFocus());
    QTest::keyClick(vue, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus()) << "Tab stays in the chart past its last object";
    vue->setFocus();
    vue->Choisir(vue->OrdreClavier().front());
    QTest::keyClick(vue, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(apres->hasFocus()) << "Ctrl+Tab does not leave the chart";
}

template <class Entree>
Entree EntreeSansQt(const char* nom)
{
    return reinterpret_cast<Entree>(platform::SymboleDuModule(d::ModuleCarte, nom));
}

// pdftotext's reading of a PDF's bytes.
QString TexteDuPdf(const std::string& octets)
{
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("f.pdf")));
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets.data(), qint64(octets.size()));
    fichier.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {fichier.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    EXPECT_EQ(pdftotext.exitCode(), 0);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST(FichiersCarte, SvgIsWellFormedPngAndPdfRead)
{
    PreparerModule();
    const auto fichier = EntreeSansQt<d::FichierCarte>(d::EntreeFichierCarte);
    ASSERT_NE(fichier, nullptr);
    c::TCarte carte = Recherche();
    carte.objets[1].nom = "Bételgeuse & <Rigel>";  // the markup's characters
    d::TOptionsFichier options;
    options.titre = "Carte d'essai";
    std::string octets;
    ASSERT_TRUE(fichier(carte, options, octets)) << octets;
    QXmlStreamReader xml(QByteArray::fromStdString(octets));
    bool description = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters && xml.text().contains(u"Bételgeuse & <Rigel>"))
            description = true;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(description) << "the text alternative is the SVG's description";

    options.format = "png";
    options.largeur = 300, options.hauteur = 200;
    ASSERT_TRUE(fichier(carte, options, octets));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(octets), "PNG").size(), QSize(300, 200));

    options.format = "pdf";
    ASSERT_TRUE(fichier(carte, options, octets));
    EXPECT_TRUE(TexteDuPdf(octets).contains(QStringLiteral("Bételgeuse")));

    options.format = "gif";
    EXPECT_FALSE(fichier(carte, options, octets));
    EXPECT_EQ(octets, "Format inconnu : gif (svg, png ou pdf)");
}

// Names do not cover one another: of two clusters at one place the
// brighter is named, a marked object always is.
TEST(FichiersCarte, NamesThatWouldOverlapAreLeftOut)
{
    PreparerModule();
    const auto fichier = EntreeSansQt<d::FichierCarte>(d::EntreeFichierCarte);
    ASSERT_NE(fichier, nullptr);
    c::TCarte carte = Recherche();
    for (const auto& [nom, magnitude, marque] : {std::tuple{"Amas brillant", 5.0, false},
                                                 std::tuple{"Amas voisin", 6.0, false},
                                                 std::tuple{"Amas de ma liste", 7.0, true}}) {
        c::TObjetDessine amas = Etoile(nom, magnitude, 1, 1);
        amas.sorte = c::TSorte::CielProfond;
        amas.type = "Amas ouvert";
        amas.marque = marque;
        carte.objets.push_back(amas);
    }
    d::TOptionsFichier options;
    options.format = "pdf";
    std::string octets;
    ASSERT_TRUE(fichier(carte, options, octets)) << octets;
    const QString texte = TexteDuPdf(octets);
    // The marked name is written over the other: pdftotext interleaves
    // their words.
    EXPECT_TRUE(texte.contains(QStringLiteral("brillant"))) << texte.toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("voisin"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("ma liste"))) << texte.toStdString();
}

TEST(FichiersCarte, NightFolderReadBack)
{
    PreparerModule();
    const auto fichier = EntreeSansQt<d::FichierDossier>(d::EntreeFichierDossier);
    ASSERT_NE(fichier, nullptr);
    d::TDossierNuit dossier;
    dossier.titre = "Nuit du 12-08-2026 au 13-08-2026";
    dossier.lieu = "Saint-Véran";
    dossier.resume = {{"Coucher du Soleil", "20:58"}, {"Fin du crépuscule", "22:51"}};
    for (const char* nom : {"Véga", "M 13"}) {
        d::TObjetDuDossier o;
        o.nom = nom;
        o.plage = std::string("Au-dessus de 30° en nuit noire : 22:51 – 02:") + (nom[0] == 'M' ? "14" : "40");
        o.carte = Recherche();
        dossier.objets.push_back(o);
    }
    std::string octets;
    ASSERT_TRUE(fichier(dossier, octets)) << octets;
    const QString texte = TexteDuPdf(octets);
    for (const char* attendu : {"Nuit du 12-08-2026", "Saint-Véran", "20:58", "22:51", "Véga", "M 13", "02:40", "02:14",
                                "Ma liste"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
    // A page for the summary, one per object.
    EXPECT_EQ(texte.count(QLatin1Char('\f')), 3);
}

TEST(Impression, TablePagesFollowEachOther)
{
    PreparerModule();
    std::vector<QStringList> rangees{{QStringLiteral("Objet"), QStringLiteral("Début")}};
    for (int i = 0; i < 200; ++i)
        rangees.push_back({QStringLiteral("Objet %1").arg(i), QStringLiteral("21:%1").arg(i % 60, 2, 10, QLatin1Char('0'))});
    const QByteArray pdf =
        impression::EnPdf(QStringLiteral("Ce soir"), impression::PagesDeTableau(QStringLiteral("Ce soir"), {}, rangees));
    const QString texte = TexteDuPdf(pdf.toStdString());
    EXPECT_GT(texte.count(QLatin1Char('\f')), 1) << "one page only";
    for (const char* attendu : {"Objet 0", "Objet 100", "Objet 199", "21:19"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
    // Every row once.
    EXPECT_EQ(texte.count(QRegularExpression(QStringLiteral("Objet \\d+\\b"))), 200);
}

} // namespace
