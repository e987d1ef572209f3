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

// "HH:MM" of a curve time in civil time.
QString TexteCivil(const c::TCourbe& courbe, double heure)
{
    const long minutes = std::lround(c::HeureCivile(courbe, heure) * 60) % (24 * 60);
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The time axis in the curve's hours, labelled every three hours in civil
// time, so that the labels jump by the hour after a change of offset, and at
// its end; the two ends both read 12:00, so the last label carries a blank
// to stay apart (the axis needs distinct labels).
QCategoryAxis* AxeDuTemps(const c::TCourbe& courbe, const QString& titre)
{
    auto* axe = new QCategoryAxis;
    axe->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axe->setRange(c::Debut, courbe.fin);
    axe->setStartValue(c::Debut);
    for (int heure = int(c::Debut); heure < courbe.fin; heure += 3)
        axe->append(TexteCivil(courbe, heure), heure);
    axe->append(TexteCivil(courbe, courbe.fin) + QLatin1Char(' '), courbe.fin);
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

    c::TCourbe courbe;

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QChartView::mouseMoveEvent(e);
        const std::vector<c::TPoint>& points = courbe.points;
        if (points.empty() || !chart()->plotArea().contains(e->position())) {
            QToolTip::hideText();
            return;
        }
        const double heure = chart()->mapToValue(e->position()).x();
        const auto i = std::size_t(std::clamp(std::lround((heure - c::Debut) / c::Pas), 0L, long(points.size()) - 1));
        const c::TPoint& p = points[i];
        QToolTip::showText(e->globalPosition().toPoint(),
                           QStringLiteral("%1  astre %2\u00B0, Soleil %3\u00B0")
                               .arg(TexteCivil(courbe, p.heure))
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
        QCategoryAxis* temps = AxeDuTemps(courbe, axe);
        auto* hauteur = new QValueAxis;
        hauteur->setRange(-90, 90);
        hauteur->setTickCount(7);
        hauteur->setLabelFormat(QStringLiteral("%d"));
        hauteur->setTitleText(QStringLiteral("Hauteur (\u00B0)"));
        chart->addAxis(temps, Qt::AlignBottom);
        chart->addAxis(hauteur, Qt::AlignLeft);

        for (const c::TBande& b : courbe.bandes)
            AjouterBande(chart, b);
        AjouterDroite(chart, courbe, 0, QPen(Qt::darkGreen, 1.5), QStringLiteral("Horizon"));
        AjouterDroite(chart, courbe, courbe.minimum, QPen(Qt::gray, 1, Qt::DashLine),
                      QStringLiteral("Hauteur minimale (%1\u00B0)").arg(courbe.minimum));
        for (std::size_t k = 1; k < courbe.decalages.size(); ++k)
            AjouterChangement(chart, courbe.decalages[k - 1], courbe.decalages[k]);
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
        vue_->courbe = courbe;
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

    void AjouterDroite(QChart* chart, const c::TCourbe& courbe, double hauteur, const QPen& crayon,
                       const QString& nom)
    {
        auto* droite = new QLineSeries;
        droite->setName(nom);
        droite->setPen(crayon);
        droite->append(c::Debut, hauteur);
        droite->append(courbe.fin, hauteur);
        Ajouter(chart, droite, true);
    }

    // A change of offset in the night: a vertical line, "TU+2 → TU+1" in
    // the legend.
    void AjouterChangement(QChart* chart, const c::TDecalage& avant, const c::TDecalage& apres)
    {
        auto* droite = new QLineSeries;
        droite->setName(QString::fromLatin1(avant.texte) + QStringLiteral(" \u2192 ")
                        + QString::fromLatin1(apres.texte));
        droite->setPen(QPen(Qt::black, 1, Qt::DotLine));
        droite->append(apres.debut, -90);
        droite->append(apres.debut, 90);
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
