// The night curve drawn with Qt Charts: the sky's bands behind, the horizon
// and the minimum altitude, the star's and the Sun's altitudes, the marks
// of rise, transit and set with their times; a tooltip gives the time and
// the altitudes under the mouse.
#include "windows/Graphique.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

namespace c = calculs::courbe;

// The time axis in hours from 0 h of the date, labelled every three hours in
// civil time; the two ends both read 12:00, so the last label carries a
// blank to stay apart (the axis needs distinct labels).
QCategoryAxis* AxeDuTemps(const QString& titre)
{
    auto* axe = new QCategoryAxis;
    axe->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axe->setRange(c::Debut, c::Fin);
    axe->setStartValue(c::Debut);
    for (int heure = int(c::Debut); heure <= int(c::Fin); heure += 3)
        axe->append(QStringLiteral("%1:00%2").arg(heure % 24, 2, 10, QLatin1Char('0'))
                        .arg(heure == int(c::Fin) ? QStringLiteral(" ") : QString()),
                    heure);
    axe->setTitleText(titre);
    return axe;
}

QColor CouleurDe(c::Ciel ciel)
{
    switch (ciel) {
    case c::Ciel::Jour:
        return QColor(0xd6, 0xea, 0xff);
    case c::Ciel::Civil:
        return QColor(0xa4, 0xc2, 0xe6);
    case c::Ciel::Nautique:
        return QColor(0x6c, 0x8b, 0xbd);
    case c::Ciel::Astronomique:
        return QColor(0x3e, 0x52, 0x80);
    case c::Ciel::Nuit:
        break;
    }
    return QColor(0x1e, 0x25, 0x3d);
}

// The sky at a time of the curve.
c::Ciel CielA(const c::TCourbe& courbe, double heure)
{
    for (const c::TBande& b : courbe.bandes)
        if (heure <= b.fin)
            return b.ciel;
    return courbe.bandes.back().ciel;
}

// A band light enough for dark texts.
bool Clair(c::Ciel ciel)
{
    return ciel == c::Ciel::Jour || ciel == c::Ciel::Civil || ciel == c::Ciel::Nautique;
}

QString LibelleDe(c::Evenement e)
{
    switch (e) {
    case c::Evenement::Lever:
        return QStringLiteral("Lever");
    case c::Evenement::Passage:
        return QStringLiteral("Passage");
    case c::Evenement::Coucher:
        break;
    }
    return QStringLiteral("Coucher");
}

class VueCourbe : public QChartView {
public:
    explicit VueCourbe(QWidget* parent) : QChartView(parent)
    {
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
        // Tab stops at the view, which a screen reader reads; its drawing
        // area is no second stop.
        viewport()->setFocusPolicy(Qt::NoFocus);
    }

    std::vector<c::TPoint> points;

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QChartView::mouseMoveEvent(e);
        if (points.empty() || !chart()->plotArea().contains(e->position())) {
            QToolTip::hideText();
            return;
        }
        const double heure = chart()->mapToValue(e->position()).x();
        const auto i = std::size_t(std::clamp(std::lround((heure - c::Debut) / c::Pas), 0L, long(points.size()) - 1));
        const c::TPoint& p = points[i];
        const long minutes = std::lround(p.heure * 60) % (24 * 60);
        QToolTip::showText(e->globalPosition().toPoint(),
                           QStringLiteral("%1:%2  astre %3\u00B0, Soleil %4\u00B0")
                               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                               .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                               .arg(std::lround(p.astre))
                               .arg(std::lround(p.soleil)),
                           this);
    }
};

class GraphiqueCharts : public Graphique {
public:
    explicit GraphiqueCharts(QWidget* parent) : Graphique(parent), vue_(new VueCourbe(this))
    {
        auto* disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(vue_);
    }

    void Tracer(const c::TCourbe& courbe, const QString& titre, const QString& axe) override
    {
        auto* chart = new QChart;
        chart->setTitle(titre);
        chart->legend()->setAlignment(Qt::AlignBottom);
        QCategoryAxis* temps = AxeDuTemps(axe);
        auto* hauteur = new QValueAxis;
        hauteur->setRange(-90, 90);
        hauteur->setTickCount(7);
        hauteur->setLabelFormat(QStringLiteral("%d"));
        hauteur->setTitleText(QStringLiteral("Hauteur (\u00B0)"));
        chart->addAxis(temps, Qt::AlignBottom);
        chart->addAxis(hauteur, Qt::AlignLeft);

        for (const c::TBande& b : courbe.bandes)
            AjouterBande(chart, b);
        AjouterDroite(chart, 0, QPen(Qt::darkGreen, 1.5), QStringLiteral("Horizon"));
        AjouterDroite(chart, courbe.minimum, QPen(Qt::gray, 1, Qt::DashLine),
                      QStringLiteral("Hauteur minimale (%1\u00B0)").arg(courbe.minimum));
        auto* soleil = new QLineSeries;
        soleil->setName(QStringLiteral("Soleil"));
        soleil->setPen(QPen(QColor(0xf0, 0xa0, 0x20), 2, Qt::DashLine));
        auto* astre = new QLineSeries;
        astre->setName(QStringLiteral("Astre"));
        astre->setPen(QPen(QColor(0xe0, 0x30, 0x30), 2.5));
        for (const c::TPoint& p : courbe.points) {
            soleil->append(p.heure, p.soleil);
            astre->append(p.heure, p.astre);
        }
        Ajouter(chart, soleil, true);
        Ajouter(chart, astre, true);
        for (const c::TMarque& m : courbe.marques)
            AjouterMarque(chart, m, courbe);

        QChart* ancien = vue_->chart();
        vue_->setChart(chart);
        delete ancien;
        vue_->points = courbe.points;
    }

    void Decrire(const QString& titre, const QString& texte) override
    {
        vue_->setAccessibleName(titre);
        vue_->setAccessibleDescription(texte);
    }

    bool Enregistrer(const QString& fichier) override
    {
        if (!fichier.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
            return vue_->grab().save(fichier, "PNG");
        QSvgGenerator svg;
        svg.setFileName(fichier);
        svg.setSize(vue_->size());
        svg.setViewBox(vue_->rect());
        svg.setTitle(vue_->chart()->title());
        QPainter peintre;
        if (!peintre.begin(&svg))
            return false;
        vue_->render(&peintre);
        return peintre.end();
    }

private:
    void Ajouter(QChart* chart, QAbstractSeries* serie, bool legende)
    {
        chart->addSeries(serie);
        for (QAbstractAxis* axe : chart->axes())
            serie->attachAxis(axe);
        if (!legende)
            for (QLegendMarker* marqueur : chart->legend()->markers(serie))
                marqueur->setVisible(false);
    }

    void AjouterBande(QChart* chart, const c::TBande& b)
    {
        auto* haut = new QLineSeries(chart);
        auto* bas = new QLineSeries(chart);
        haut->append(b.debut, 90);
        haut->append(b.fin, 90);
        bas->append(b.debut, -90);
        bas->append(b.fin, -90);
        auto* zone = new QAreaSeries(haut, bas);
        zone->setPen(Qt::NoPen);
        zone->setBrush(CouleurDe(b.ciel));
        Ajouter(chart, zone, false);
    }

    void AjouterDroite(QChart* chart, double hauteur, const QPen& crayon, const QString& nom)
    {
        auto* droite = new QLineSeries;
        droite->setName(nom);
        droite->setPen(crayon);
        droite->append(c::Debut, hauteur);
        droite->append(c::Fin, hauteur);
        Ajouter(chart, droite, true);
    }

    void AjouterMarque(QChart* chart, const c::TMarque& m, const c::TCourbe& courbe)
    {
        auto* point = new QScatterSeries;
        point->setMarkerSize(8);
        point->setColor(Qt::white);
        point->setBorderColor(Qt::black);
        point->append(m.heure, m.hauteur);
        point->setPointLabelsFormat(LibelleDe(m.evenement) + QLatin1Char(' ') + QString::fromLatin1(m.texte));
        point->setPointLabelsVisible(true);
        point->setPointLabelsColor(Clair(CielA(courbe, m.heure)) ? Qt::black : Qt::white);
        point->setPointLabelsClipping(false);
        Ajouter(chart, point, false);
    }

    VueCourbe* vue_;
};

} // namespace

extern "C" Q_DECL_EXPORT Graphique* OrvalisCreerGraphique(QWidget* parent)
{
    return new GraphiqueCharts(parent);
}
