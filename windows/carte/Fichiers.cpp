// The chart module's entry points: the drawing for the windows, printing
// and PDF for any window, and the files of the command line.
#include "calculations/DossierNuit.h"
#include "windows/carte/DessinDossier.h"
#include "windows/carte/ModuleCarte.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

namespace c = calculs::carte;
namespace d = calculs::dossier;

// The command line has no Qt application; fonts and painting need one.
void AssurerApplication()
{
    // An application already running, a window's or one made by an earlier call, is kept: Qt
    // allows only one.
    if (QCoreApplication::instance())
        return;
    // Offscreen lets Qt start without a display. It must be set before the application is built,
    // and a platform chosen in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv, which must stay valid as
    // long as it lives.
    static int argc = 1;
    static char nom[] = "orvalis-calcul";
    static char* argv[] = {nom, nullptr};
    // Kept to the end of the program, as the module is.
    new QGuiApplication(argc, argv);
}

// Each page into the painter's device, a new page between them.
template <class Appareil>
void ImprimerPages(Appareil& appareil, const carte::TPages& pages)
{
    // The painter ends when this function returns, which finishes the document while the device
    // still exists.
    QPainter peintre(&appareil);
    const QRectF cadre = appareil.pageLayout().paintRectPixels(appareil.resolution());
    for (int page = 0;; ++page) {
        // The frame starts at (0, 0) because the painter's origin on these devices is already the
        // corner inside the margins; using the layout's own offset would count the margins twice.
        const QRectF ici(0, 0, cadre.width(), cadre.height());
        // newPage is called only after a page that announces another, so no blank page ends the
        // document; a device that refuses a new page stops the loop.
        if (!pages(peintre, ici, page) || !appareil.newPage())
            break;
    }
}

QByteArray EnPdf(const QString& titre, const carte::TPages& pages)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned. Size, margins and
        // resolution are set before ImprimerPages, which reads them for its frame: 210 - 24 = 186
        // mm at 300 dpi gives about 2197 pixels across.
        QPdfWriter pdf(&tampon);
        pdf.setTitle(titre);
        pdf.setCreator(QStringLiteral("Orvalis"));
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        ImprimerPages(pdf, pages);
    }
    return octets;
}

carte::TOptionsDessin OptionsDe(const d::TOptionsFichier& o)
{
    carte::TOptionsDessin options;
    options.inversee = o.inversee;
    options.telrad = o.telrad;
    options.oculaire = o.oculaire;
    options.cameraLargeur = o.cameraLargeur;
    options.cameraHauteur = o.cameraHauteur;
    options.rotationCamera = o.rotationCamera;
    options.titre = QString::fromStdString(o.titre);
    return options;
}

} // namespace

extern "C" {

// The entries keep unmangled names so that they can be looked up by the strings in ModuleCarte.h.
// A lookup by name checks no types: a changed signature here must be changed in the matching
// pointer type there too.
Q_DECL_EXPORT void OrvalisDessinerCarte(QPainter& peintre, const c::TCarte& carte, const carte::TOptionsDessin& options,
                                        const QRectF& cadre)
{
    carte::Dessiner(peintre, carte, options, cadre);
}

Q_DECL_EXPORT void OrvalisDessinerCourbe(QPainter& peintre, const calculs::courbe::TCourbe& courbe, const QString& nom,
                                         const QRectF& cadre)
{
    carte::DessinerCourbeImprimee(peintre, courbe, nom, cadre);
}

Q_DECL_EXPORT void OrvalisImprimer(QWidget* parent, const QString& titre, const carte::TPages& pages)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(titre);
    QPrintPreviewDialog apercu(&imprimante, parent);
    apercu.setWindowTitle(QStringLiteral("Imprimer : ") + titre);
    // The preview asks for the pages again when its settings change and when it prints, so pages
    // must be able to restart from 0 and accept another frame. Capturing by reference holds
    // because exec returns only once the dialog is closed.
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu,
                     [&pages](QPrinter* p) { ImprimerPages(*p, pages); });
    apercu.exec();
}

// Does not call AssurerApplication, unlike the two file entries below: the caller's Qt application
// must already exist.
Q_DECL_EXPORT QByteArray OrvalisPdf(const QString& titre, const carte::TPages& pages)
{
    return EnPdf(titre, pages);
}

// On true, octets holds the file; on false, a message in French to show instead. The format is
// matched exactly, in lower case.
Q_DECL_EXPORT bool OrvalisFichierCarte(const c::TCarte& carte, const d::TOptionsFichier& o, std::string& octets)
{
    AssurerApplication();
    const carte::TOptionsDessin options = OptionsDe(o);
    QByteArray fichier;
    if (o.format == "pdf") {
        // A PDF is always A4, so largeur and hauteur play no part: the chart is a square on the
        // page's shorter side, from the top left, and returning false ends the document after one
        // page.
        fichier = EnPdf(options.titre, [&](QPainter& peintre, const QRectF& cadre, int) {
            const double cote = std::min(cadre.width(), cadre.height());
            carte::Dessiner(peintre, carte, options, QRectF(cadre.topLeft(), QSizeF(cote, cote)));
            return false;
        });
    } else if (o.format == "png") {
        QImage image(o.largeur, o.hauteur, QImage::Format_RGB32);
        QPainter peintre(&image);
        carte::Dessiner(peintre, carte, options, QRectF(image.rect()));
        // The painter must let go of the image before it is saved. If saving fails, the bytes stay
        // empty and the check after the branches reports it.
        peintre.end();
        QBuffer tampon(&fichier);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
    } else if (o.format == "svg") {
        QBuffer tampon(&fichier);
        QSvgGenerator svg;
        // The buffer need not be opened here: the generator opens it when painting begins.
        svg.setOutputDevice(&tampon);
        svg.setSize(QSize(o.largeur, o.hauteur));
        svg.setViewBox(QRect(0, 0, o.largeur, o.hauteur));
        // Qt writes the title and description as they are: escaped here,
        // so that a name's "&" or "<" leaves the file well formed.
        svg.setTitle((options.titre.isEmpty() ? QStringLiteral("Carte") : options.titre).toHtmlEscaped());
        svg.setDescription(carte::TexteAlternatif(carte).toHtmlEscaped());
        // Declared last so that it is destroyed first: its end completes the SVG in the buffer,
        // before fichier is read below.
        QPainter peintre(&svg);
        carte::Dessiner(peintre, carte, options, QRectF(0, 0, o.largeur, o.hauteur));
    } else {
        octets = "Format inconnu : " + o.format + " (svg, png ou pdf)";
        return false;
    }
    if (fichier.isEmpty()) {
        octets = "L'image ne peut être faite";
        return false;
    }
    // Copied with its length, since PNG and PDF bytes can contain zeros that would cut a C string
    // short.
    octets.assign(fichier.constData(), std::size_t(fichier.size()));
    return true;
}

Q_DECL_EXPORT bool OrvalisFichierDossier(const d::TDossierNuit& dossier, std::string& octets)
{
    AssurerApplication();
    // The page function refers to dossier, which lasts through this call. An empty list still
    // gives a file, with the summary page alone.
    const QByteArray fichier = EnPdf(QString::fromStdString(dossier.titre), carte::PagesDuDossier(dossier));
    if (fichier.isEmpty()) {
        octets = "Le dossier ne peut être fait";
        return false;
    }
    octets.assign(fichier.constData(), std::size_t(fichier.size()));
    return true;
}

} // extern "C"
