// The night curve drawn with Qt Charts: the sky's bands behind, the site's
// local horizon as a filled profile, the horizon and the minimum altitude,
// the star's (faded and dashed where the local horizon hides it), the
// Sun's and the Moon's altitudes, other objects each in its colour, the
// marks of rise, transit and set with their times, a legend naming each
// line; a tooltip gives the time and the altitudes under the mouse.
#include "windows/Graphique.h"
#include "windows/courbe/Couleurs.h"

#include <QAreaSeries>
#include <QBuffer>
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
namespace couleurs = courbe::couleurs;

// "HH:MM" of a curve time in civil time.
QString TexteCivil(const c::TCourbe& courbe, double heure)
{
    const long minutes = std::lround(c::HeureCivile(courbe, heure) * 60) % (24 * 60);
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The time axis in the curve's hours, labelled every pas hours (3, or 6
// when a legend beside the curve narrows it) in civil time, so that the
// labels jump by the hour after a change of offset, and at its end; the two
// ends both read 12:00, so the last label carries a blank to stay apart
// (the axis needs distinct labels).
QCategoryAxis* AxeDuTemps(const c::TCourbe& courbe, const QString& titre, int pas)
{
    auto* axe = new QCategoryAxis;
    axe->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axe->setRange(c::Debut, courbe.fin);
    axe->setStartValue(c::Debut);
    for (int heure = int(c::Debut); heure < courbe.fin; heure += pas)
        axe->append(TexteCivil(courbe, heure), heure);
    axe->append(TexteCivil(courbe, courbe.fin) + QLatin1Char(' '), courbe.fin);
    axe->setTitleText(titre);
    return axe;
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

QColor Couleur(std::size_t k)
{
    return QColor(couleurs::Objets[k % std::size(couleurs::Objets)]);
}

// The legend entries that a row under the curve holds at its least width.
constexpr std::size_t EntreesSousLaCourbe = 6;

QString NomOuAstre(const QString& nom)
{
    return nom.isEmpty() ? QStringLiteral("Astre") : nom;
}

class VueCourbe : public QChartView {
public:
    explicit VueCourbe(QWidget* parent) : QChartView(parent)
    {
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
        // Tab stops at the view, which a screen reader reads (Tracer
        // says so again: a new scene without focusable items takes it
        // back); its drawing area is no second stop.
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setFocusPolicy(Qt::NoFocus);
    }

    c::TCourbe courbe;
    QString nom;
    std::vector<TAutreObjet> autres;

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
        QString texte = QStringLiteral("%1  %2 %3\u00B0")
                            .arg(TexteCivil(courbe, p.heure), nom.isEmpty() ? QStringLiteral("astre") : nom)
                            .arg(std::lround(p.astre));
        for (const TAutreObjet& autre : autres)
            texte += QStringLiteral(", %1 %2\u00B0").arg(autre.nom).arg(std::lround(autre.serie.hauteurs[i]));
        texte += QStringLiteral(", Soleil %1\u00B0").arg(std::lround(p.soleil));
        if (!courbe.lune.empty())
            texte += QStringLiteral(", Lune %1\u00B0").arg(std::lround(courbe.lune[i]));
        if (!courbe.horizon.empty())
            texte += QStringLiteral(", horizon local %1\u00B0").arg(std::lround(courbe.horizon[i]));
        QToolTip::showText(e->globalPosition().toPoint(), texte, this);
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

    void Tracer(const c::TCourbe& courbe, const QString& titre, const QString& axe, const QString& nom,
                const std::vector<TAutreObjet>& autres) override
    {
        auto* chart = new QChart;
        chart->setTitle(titre);
        // Under the curve while its entries fit in a row, beside it when
        // there are more (other objects, the local horizon): the Sun's, the
        // horizon's and the minimum's, the offsets', the Moon's, the objects'.
        const std::size_t entrees = 3 + (courbe.decalages.size() - 1) + (courbe.lune.empty() ? 0 : 1)
                                    + (1 + autres.size()) + (courbe.horizon.empty() ? 0 : 2);
        const bool aCote = entrees > EntreesSousLaCourbe;
        chart->legend()->setAlignment(aCote ? Qt::AlignRight : Qt::AlignBottom);
        QCategoryAxis* temps = AxeDuTemps(courbe, axe, aCote ? 6 : 3);
        auto* hauteur = new QValueAxis;
        hauteur->setRange(-90, 90);
        hauteur->setTickCount(7);
        hauteur->setLabelFormat(QStringLiteral("%d"));
        hauteur->setTitleText(QStringLiteral("Hauteur (\u00B0)"));
        chart->addAxis(temps, Qt::AlignBottom);
        chart->addAxis(hauteur, Qt::AlignLeft);

        for (const c::TBande& b : courbe.bandes)
            AjouterBande(chart, b);
        if (!courbe.horizon.empty())
            AjouterHorizonLocal(chart, courbe);
        AjouterDroite(chart, courbe, 0, QPen(QColor(couleurs::Horizon), 1.5), QStringLiteral("Horizon"));
        AjouterDroite(chart, courbe, courbe.minimum, QPen(QColor(couleurs::Minimum), 1.5, Qt::DashLine),
                      QStringLiteral("Hauteur minimale (%1\u00B0)").arg(courbe.minimum));
        for (std::size_t k = 1; k < courbe.decalages.size(); ++k)
            AjouterChangement(chart, courbe.decalages[k - 1], courbe.decalages[k]);
        auto* soleil = new QLineSeries;
        soleil->setName(QStringLiteral("Soleil"));
        soleil->setPen(QPen(QColor(couleurs::Soleil), 2, Qt::DashLine));
        for (const c::TPoint& p : courbe.points)
            soleil->append(p.heure, p.soleil);
        AjouterLigne(chart, soleil, true);
        if (!courbe.lune.empty()) {
            auto* lune = new QLineSeries;
            lune->setName(QStringLiteral("Lune (éclairée à %1 %)").arg(std::lround(courbe.fractionLune * 100)));
            lune->setPen(QPen(QColor(couleurs::Lune), 2, Qt::DashDotLine));
            for (std::size_t i = 0; i < courbe.points.size(); ++i)
                lune->append(courbe.points[i].heure, courbe.lune[i]);
            AjouterLigne(chart, lune, true);
        }
        for (std::size_t k = 0; k < autres.size(); ++k) {
            const QColor couleur = Couleur(k + 1);
            auto* autre = new QLineSeries;
            autre->setName(NomOuAstre(autres[k].nom));
            autre->setPen(QPen(couleur, 2));
            for (std::size_t i = 0; i < courbe.points.size(); ++i)
                autre->append(courbe.points[i].heure, autres[k].serie.hauteurs[i]);
            AjouterLigne(chart, autre, true);
            for (const c::TMarque& m : autres[k].serie.marques)
                AjouterPoint(chart, m, couleur);
        }
        AjouterAstre(chart, courbe, NomOuAstre(nom));
        for (const c::TMarque& m : courbe.marques)
            AjouterMarque(chart, m, courbe);

        QChart* ancien = vue_->chart();
        vue_->setChart(chart);
        vue_->setFocusPolicy(Qt::StrongFocus);
        delete ancien;
        vue_->courbe = courbe;
        vue_->nom = nom;
        vue_->autres = autres;
    }

    void Decrire(const QString& titre, const QString& texte) override
    {
        vue_->setAccessibleName(titre);
        vue_->setAccessibleDescription(texte);
    }

    QByteArray Image(bool svg) override
    {
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        if (!svg)
            return vue_->grab().save(&tampon, "PNG") ? tampon.data() : QByteArray();
        QSvgGenerator generateur;
        generateur.setOutputDevice(&tampon);
        generateur.setSize(vue_->size());
        generateur.setViewBox(vue_->rect());
        generateur.setTitle(vue_->chart()->title());
        QPainter peintre;
        if (!peintre.begin(&generateur))
            return {};
        vue_->render(&peintre);
        return peintre.end() ? tampon.data() : QByteArray();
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

    // A line over its casing: the same points in the casing's colour, a
    // little wider and solid, out of the legend, so that the line shows on
    // every sky.
    void AjouterLigne(QChart* chart, QLineSeries* ligne, bool legende)
    {
        auto* lisere = new QLineSeries;
        lisere->append(ligne->points());
        QPen crayon(QColor(couleurs::Lisere), ligne->pen().widthF() + 2);
        crayon.setCapStyle(Qt::RoundCap);
        lisere->setPen(crayon);
        Ajouter(chart, lisere, false);
        Ajouter(chart, ligne, legende);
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
        zone->setBrush(couleurs::DuCiel(b.ciel));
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
        AjouterLigne(chart, droite, true);
    }

    // A change of offset in the night: a vertical line, "TU+2 → TU+1" in
    // the legend.
    void AjouterChangement(QChart* chart, const c::TDecalage& avant, const c::TDecalage& apres)
    {
        auto* droite = new QLineSeries;
        droite->setName(QString::fromLatin1(avant.texte) + QStringLiteral(" \u2192 ")
                        + QString::fromLatin1(apres.texte));
        droite->setPen(QPen(QColor(couleurs::Changement), 1.5, Qt::DotLine));
        droite->append(apres.debut, -90);
        droite->append(apres.debut, 90);
        AjouterLigne(chart, droite, true);
    }

    // The curve's object: one line, or, with a local horizon, its stretches
    // in view solid and those the horizon hides thinner and dashed, each
    // stretch sharing its end point with the next.
    void AjouterAstre(QChart* chart, const c::TCourbe& courbe, const QString& nom)
    {
        const QPen visible(Couleur(0), 2.5);
        const QPen cache(Couleur(0), 1.5, Qt::DashLine);
        const auto masque = [&](std::size_t i) { return !courbe.horizon.empty() && courbe.points[i].astre < courbe.horizon[i]; };
        bool nommeVisible = false, nommeCache = false;
        QLineSeries* troncon = nullptr;
        bool enLegende = false;  // one legend entry for each look
        for (std::size_t i = 0; i < courbe.points.size(); ++i) {
            const bool cacheIci = masque(i);
            if (troncon && masque(i - 1) != cacheIci) {
                troncon->append(courbe.points[i].heure, courbe.points[i].astre);
                AjouterLigne(chart, troncon, enLegende);
                troncon = nullptr;
            }
            if (!troncon) {
                troncon = new QLineSeries;
                troncon->setPen(cacheIci ? cache : visible);
                bool& nomme = cacheIci ? nommeCache : nommeVisible;
                enLegende = !nomme;
                nomme = true;
                troncon->setName(cacheIci ? nom + QStringLiteral(" (caché)") : nom);
            }
            troncon->append(courbe.points[i].heure, courbe.points[i].astre);
        }
        if (troncon)
            AjouterLigne(chart, troncon, enLegende);
    }

    // The local horizon at the object's azimuth, filled down to -90.
    void AjouterHorizonLocal(QChart* chart, const c::TCourbe& courbe)
    {
        auto* haut = new QLineSeries(chart);
        auto* bas = new QLineSeries(chart);
        for (std::size_t i = 0; i < courbe.points.size(); ++i) {
            haut->append(courbe.points[i].heure, courbe.horizon[i]);
            bas->append(courbe.points[i].heure, -90);
        }
        auto* zone = new QAreaSeries(haut, bas);
        zone->setName(QStringLiteral("Horizon local"));
        zone->setPen(QPen(QColor(couleurs::BordHorizonLocal), 1.5));
        QColor sol(couleurs::Sol);
        sol.setAlpha(couleurs::OpaciteSol);
        zone->setBrush(sol);
        Ajouter(chart, zone, true);
    }

    void AjouterMarque(QChart* chart, const c::TMarque& m, const c::TCourbe& courbe)
    {
        auto* point = new QScatterSeries;
        point->setMarkerSize(8);
        point->setColor(QColor(couleurs::Marque));
        point->setBorderColor(QColor(couleurs::BordMarque));
        point->append(m.heure, m.hauteur);
        point->setPointLabelsFormat(LibelleDe(m.evenement) + QLatin1Char(' ') + QString::fromLatin1(m.texte));
        point->setPointLabelsVisible(true);
        point->setPointLabelsColor(Clair(CielA(courbe, m.heure)) ? Qt::black : Qt::white);
        point->setPointLabelsClipping(false);
        Ajouter(chart, point, false);
    }

    // Another object's mark: a dot of its colour, its time in the tooltip
    // and the text alternative.
    void AjouterPoint(QChart* chart, const c::TMarque& m, const QColor& couleur)
    {
        auto* point = new QScatterSeries;
        point->setMarkerSize(7);
        point->setColor(couleur);
        point->setBorderColor(QColor(couleurs::Lisere));
        point->append(m.heure, m.hauteur);
        Ajouter(chart, point, false);
    }

    VueCourbe* vue_;
};

} // namespace

extern "C" Q_DECL_EXPORT Graphique* OrvalisCreerGraphique(QWidget* parent)
{
    return new GraphiqueCharts(parent);
}
