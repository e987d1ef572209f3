/*
 * Lays a year's nights out as a flat list of shapes in pixels, then renders that list either
 * through a QPainter or as SVG text. Dessiner works from top to bottom with a running y, and the
 * final y gives the picture's height. Both renderers walk the shapes in list order, so a later
 * shape covers an earlier one, and both take an empty texte as the sign of a rectangle. Teinte
 * colours the night cells and the scale's bar alike, which is what makes the scale valid for the
 * grid.
 */
#include "windows/DessinAnnee.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace annee {

namespace {

namespace a = calculs::annee;

constexpr double Marge = 12, Cellule = 22, ColonneMois = 84;
constexpr double LargeurGrille = 31 * Cellule;
// The scale's bar and its number of steps.
constexpr double LargeurEchelle = 400, HauteurEchelle = 14;
// Each step is 400 / 40 = 10 pixels wide.
constexpr int Paliers = 40;
const QColor Aucune(128, 128, 128);

// An empty texte would turn this into a rectangle with neither fill nor outline, so nothing would
// show.
TForme Texte(QRectF cadre, const QString& texte, Qt::Alignment alignement, double taille, bool gras = false)
{
    return {cadre, QColor(), QColor(), texte, alignement, taille, gras};
}

// The empty text is what marks the shape as a rectangle; alignment and size are then not read.
TForme Rectangle(QRectF cadre, QColor fond, QColor trait = QColor())
{
    return {cadre, fond, trait, QString(), Qt::AlignCenter, 0, false};
}

// The scale's top in whole hours and the step of its labels.
void Graduation(double maximum, int& heures, int& pas)
{
    // The small margin keeps an exact hour from being rounded up: 480 minutes give 8 hours, 481
    // give 9. The minimum of 1 keeps the scale above zero, since Teinte and the labels divide by
    // it.
    heures = std::max(1, int(std::ceil(maximum / 60 - 1e-9)));
    // The step limits the labels to nine: 8 hours give 0 to 8 by ones, 9 hours give 0, 2, 4, 6 and
    // 8.
    pas = heures <= 8 ? 1 : heures <= 16 ? 2 : 4;
}

QString Echappe(const QString& texte)
{
    return texte.toHtmlEscaped();
}

// QString::number writes a decimal point whatever the user's locale, as SVG attributes require.
QString Nombre(double x)
{
    return QString::number(x, 'f', 1);
}

} // namespace

QColor Teinte(double minutes, double echelle)
{
    // Written as a negation so that NaN takes the grey too, along with zero and negative values.
    if (!(minutes > 0))
        return Aucune;
    // A pale blue to a deep one through a middle blue: the darker, the more
    // time in the night.
    const double t = std::clamp(minutes / echelle, 0.0, 1.0);
    const QColor clair(222, 235, 247), milieu(66, 146, 198), fonce(8, 48, 107);
    const QColor& de = t < 0.5 ? clair : milieu;
    const QColor& a = t < 0.5 ? milieu : fonce;
    // Each half of the scale is stretched to 0..1 between its two colours: t = 0.25 gives u = 0.5,
    // halfway from clair to milieu. At t = 0.5 the second half starts with u = 0, exactly on
    // milieu, so the shades join without a jump.
    const double u = t < 0.5 ? 2 * t : 2 * t - 1;
    return QColor::fromRgbF(float(de.redF() + (a.redF() - de.redF()) * u),
                            float(de.greenF() + (a.greenF() - de.greenF()) * u),
                            float(de.blueF() + (a.blueF() - de.blueF()) * u));
}

TDessin Dessiner(const a::TAnnee& annee, const QString& titre)
{
    TDessin d;
    // 12 + 84 + 31 * 22 + 12 = 790 pixels, whatever the year.
    d.largeur = Marge + ColonneMois + LargeurGrille + Marge;
    const double gauche = Marge + ColonneMois;
    double y = Marge;
    d.formes.push_back(Texte({Marge, y, d.largeur - 2 * Marge, 22}, titre, Qt::AlignLeft | Qt::AlignVCenter, 15, true));
    y += 22;
    d.formes.push_back(Texte({Marge, y, d.largeur - 2 * Marge, 18},
                             QStringLiteral("Heures de nuit noire avec l'objet au-dessus de la hauteur minimale, "
                                            "pour la nuit commençant chaque jour"),
                             Qt::AlignLeft | Qt::AlignVCenter, 11));
    y += 26;
    for (int jour = 1; jour <= 31; ++jour)
        d.formes.push_back(Texte({gauche + (jour - 1) * Cellule, y, Cellule, 16}, QString::number(jour),
                                 Qt::AlignCenter, 10));
    y += 16;

    int heures = 1, pas = 1;
    Graduation(annee.Maximum(), heures, pas);
    // In minutes, like annee.minutes. A maximum of 500 minutes gives 9 hours, so a scale of 540,
    // and the longest night then stops a little short of the darkest blue.
    const double echelle = heures * 60.0;
    // One index runs through the whole year, because minutes is a flat list of nights while nuits
    // holds the count of each month. With 31 nights in the first month, the second row starts at
    // minutes[31]; resetting it per month would repeat January.
    std::size_t nuit = 0;
    for (int m = 0; m < 12; ++m) {
        const std::size_t i = std::size_t(m);
        const double haut = y + m * Cellule;
        d.formes.push_back(Texte({Marge, haut, ColonneMois - 6, Cellule}, QString::fromUtf8(a::NomDuMois(m + 1)),
                                 Qt::AlignLeft | Qt::AlignVCenter, 12, annee.meilleurs[i]));
        // The second condition ends the grid early if minutes holds fewer nights than the months
        // announce. Each cell is inset by one pixel on every side, which leaves a gap between
        // neighbours.
        for (int jour = 0; jour < annee.nuits[i] && nuit < annee.minutes.size(); ++jour, ++nuit)
            d.formes.push_back(Rectangle({gauche + jour * Cellule + 1, haut + 1, Cellule - 2, Cellule - 2},
                                         Teinte(annee.minutes[nuit], echelle), QColor(ContourCellule)));
    }
    y += 12 * Cellule + 14;

    // The scale: the grey of a night without any time, then the blues.
    d.formes.push_back(Texte({Marge, y - 2, ColonneMois - 6, HauteurEchelle + 4}, QStringLiteral("Échelle :"),
                             Qt::AlignLeft | Qt::AlignVCenter, 12));
    d.formes.push_back(Rectangle({gauche, y, HauteurEchelle, HauteurEchelle}, Aucune, Qt::gray));
    d.formes.push_back(Texte({gauche + HauteurEchelle + 4, y - 2, 70, HauteurEchelle + 4}, QStringLiteral("aucune"),
                             Qt::AlignLeft | Qt::AlignVCenter, 11));
    // The 110 pixels hold the grey square (14), a gap (4) and its label (70), with some space
    // before the bar.
    const double barre = gauche + 110;
    // Each step takes the shade of its middle: on a 540-minute scale the first stands for 6.75
    // minutes. Taking its left edge would give 0 and so the grey. The extra half pixel of width
    // overlaps the next step and hides seams.
    for (int k = 0; k < Paliers; ++k)
        d.formes.push_back(Rectangle({barre + k * LargeurEchelle / Paliers, y, LargeurEchelle / Paliers + 0.5,
                                      HauteurEchelle},
                                     Teinte((k + 0.5) * echelle / Paliers, echelle)));
    // Drawn after the steps so that they don't cover the outline; the invalid fill leaves their
    // colours visible.
    d.formes.push_back(Rectangle({barre, y, LargeurEchelle, HauteurEchelle}, QColor(), Qt::gray));
    y += HauteurEchelle + 2;
    for (int h = 0; h <= heures; h += pas) {
        const double x = barre + LargeurEchelle * h / heures;
        d.formes.push_back(Rectangle({x - 0.5, y - 2, 1, 4}, Qt::black));
        d.formes.push_back(Texte({x - 25, y + 4, 50, 14}, QString::number(h) + QStringLiteral(" h"), Qt::AlignCenter, 10));
    }
    y += 28;
    d.formes.push_back(Texte({Marge, y, d.largeur - 2 * Marge, 20}, QString::fromUtf8(annee.phrase),
                             Qt::AlignLeft | Qt::AlignVCenter, 13, true));
    d.hauteur = y + 20 + Marge;
    return d;
}

void Peindre(QPainter& peintre, const TDessin& dessin)
{
    peintre.fillRect(QRectF(0, 0, dessin.largeur, dessin.hauteur), QColor(Page));
    for (const TForme& f : dessin.formes) {
        if (f.texte.isEmpty()) {
            // Pen and brush are set for each rectangle, since the painter keeps those of the shape
            // before.
            peintre.setPen(f.trait.isValid() ? QPen(f.trait) : QPen(Qt::NoPen));
            peintre.setBrush(f.fond.isValid() ? QBrush(f.fond) : QBrush(Qt::NoBrush));
            peintre.drawRect(f.cadre);
            continue;
        }
        QFont police = peintre.font();
        // Sizes are in pixels, not points, so that the text fits its frame at any screen
        // resolution.
        police.setPixelSize(int(std::lround(f.taille)));
        police.setBold(f.gras);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(f.cadre, int(f.alignement), f.texte);
    }
}

QByteArray EnSvg(const TDessin& dessin, const QString& titre, const QString& description)
{
    // The viewBox repeats the width and height, so one SVG unit is one pixel of the layout.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\" font-family=\"sans-serif\">\n")
                      .arg(Nombre(dessin.largeur), Nombre(dessin.hauteur));
    // Escaping is needed because these texts become XML content, where a bare "&" or "<" would
    // break the document.
    svg += QStringLiteral("<title>%1</title>\n<desc>%2</desc>\n").arg(Echappe(titre), Echappe(description));
    svg += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\"/>\n")
               .arg(Nombre(dessin.largeur), Nombre(dessin.hauteur), QColor(Page).name());
    for (const TForme& f : dessin.formes) {
        const QRectF& c = f.cadre;
        if (f.texte.isEmpty()) {
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\"/>\n")
                       .arg(Nombre(c.x()), Nombre(c.y()), Nombre(c.width()), Nombre(c.height()),
                            f.fond.isValid() ? f.fond.name() : QStringLiteral("none"),
                            f.trait.isValid() ? f.trait.name() : QStringLiteral("none"));
            continue;
        }
        // SVG text has an anchor point instead of a frame, so the alignment picks the frame's left
        // edge, right edge or centre. The vertical position is the frame's middle in each case,
        // which suits the centred alignments Dessiner uses: the title's frame, at y = 12 and 22
        // high, gives y = 23.
        const bool aGauche = f.alignement & Qt::AlignLeft, aDroite = f.alignement & Qt::AlignRight;
        const double x = aGauche ? c.left() : aDroite ? c.right() : c.center().x();
        const QString ancre = aGauche ? QStringLiteral("start") : aDroite ? QStringLiteral("end") : QStringLiteral("middle");
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4 text-anchor=\"%5\" "
                              "dominant-baseline=\"central\">%6</text>\n")
                   .arg(Nombre(x), Nombre(c.center().y()), Nombre(f.taille),
                        f.gras ? QStringLiteral(" font-weight=\"bold\"") : QString(), ancre, Echappe(f.texte));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace annee
