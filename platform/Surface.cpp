/*
 * Drawing calls paint nothing themselves: they queue traces, which paintEvent replays in order
 * over white. Rectangle and TextOut both pass through Ajouter, which drops hidden traces; TextOut
 * also files its text by corner for TexteLisible. The two stores are pruned separately, so a text
 * covered by a later frame leaves the picture but stays in the record until Effacer or
 * Dimensionner.
 */
#include "platform/Surface.h"

#include "platform/Accessibilite.h"
#include "platform/Controles.h"

#include <QPainter>

namespace platform {

namespace {

QFont PoliceQt(const Police& police)
{
    QFont f(police.nom);
    f.setPixelSize(police.pixels);
    f.setBold(police.gras);
    f.setUnderline(police.souligne);
    return f;
}

} // namespace

Surface::Surface(QWidget* parent, const char* nom) : QWidget(parent)
{
    PreparerAccessibilite();
    Nommer(this, nom);
}

void Surface::Dimensionner(int largeur, int hauteur)
{
    setFixedSize(QSize(qMax(1, largeur), qMax(1, hauteur)));
    traces_.clear();
    textes_.clear();
    update();
}

void Surface::Effacer()
{
    traces_.clear();
    textes_.clear();
    update();
    SignalerTexteChange(this);
}

// An older trace goes only when the new opaque zone contains its whole etendue, not just its zone:
// a glyph reaching one pixel outside keeps it, as that pixel still shows.
void Surface::Ajouter(Trace trace)
{
    // A window drawn again over itself (a frame, then its texts) keeps its
    // last drawing only.
    std::erase_if(traces_, [&trace](const Trace& t) { return trace.zone.contains(t.etendue); });
    traces_.push_back(std::move(trace));
    update();
}

void Surface::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect zone(x1, y1, x2 - x1, y2 - y1);
    Ajouter({zone, zone, true, QString(), police});
}

void Surface::TextOut(int x, int y, const QString& texte)
{
    const QFontMetrics m(PoliceQt(police));
    const QRect zone(x, y, m.horizontalAdvance(texte), m.height());
    Ajouter({zone, zone.united(m.boundingRect(zone, Qt::AlignLeft | Qt::AlignTop, texte)), false, texte, police});
    textes_[{x, y}] = texte;
    SignalerTexteChange(this);
}

void Surface::Dessiner(QPainter& p, const Trace& trace)
{
    if (trace.cadre) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // A one-pixel pen draws one pixel beyond the width and height given, hence the - 1:
        // Rectangle(0, 0, 10, 5) fills columns 0 to 9 and rows 0 to 4.
        p.drawRect(trace.zone.x(), trace.zone.y(), trace.zone.width() - 1, trace.zone.height() - 1);
        return;
    }
    p.setFont(PoliceQt(trace.police));
    p.fillRect(trace.zone, Qt::white);
    p.setPen(trace.police.couleur);
    p.drawText(trace.zone, Qt::AlignLeft | Qt::AlignTop, trace.texte);
}

QString Surface::TexteLisible() const
{
    // Regrouped by y, as the record sorts by x first: texts at (50, 10), (5, 10) and (5, 30) give
    // two lines, the first starting with x = 5.
    std::map<int, std::map<int, QString>> lignes;
    for (const auto& [coin, texte] : textes_)
        lignes[coin.second][coin.first] = texte.trimmed();
    QStringList texte;
    for (const auto& [y, morceaux] : lignes) {
        QStringList ligne;
        for (const auto& [x, morceau] : morceaux)
            if (!morceau.isEmpty())
                ligne << morceau;
        if (!ligne.isEmpty())
            texte << ligne.join(QLatin1Char(' '));
    }
    return texte.join(QLatin1Char('\n'));
}

void Surface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (const Trace& trace : traces_)
        Dessiner(p, trace);
}

} // namespace platform
