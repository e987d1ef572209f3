/*
 * Draws into an off-screen picture that each paint event copies to the screen, while a map from
 * corner to text follows what was written. Dimensionner has to come first, since Bitmap allocates
 * the picture at the size stored there when Rectangle or TextOut first draws. Effacer keeps an
 * allocated picture and only whitens it.
 */
#include "platform/Surface.h"

#include "platform/Accessibilite.h"
#include "platform/Controles.h"

#include <QPainter>

namespace platform {

Surface::Surface(QWidget* parent, const char* nom) : QWidget(parent)
{
    PreparerAccessibilite();
    Nommer(this, nom);
}

void Surface::Dimensionner(int largeur, int hauteur)
{
    // At least one pixel each way: a zero-sized QImage is null, and a painter could not draw on
    // it.
    taille_ = QSize(qMax(1, largeur), qMax(1, hauteur));
    setFixedSize(taille_);
    image_ = QImage();
    textes_.clear();
    update();
}

QImage& Surface::Bitmap()
{
    if (image_.isNull()) {
        image_ = QImage(taille_, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    return image_;
}

void Surface::Effacer()
{
    if (!image_.isNull())
        image_.fill(Qt::white);
    textes_.clear();
    update();
    SignalerTexteChange(this);
}

void Surface::Rectangle(int x1, int y1, int x2, int y2)
{
    QPainter p(&Bitmap());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The outline drawn by drawRect reaches one pixel past the size it is given, so the extra 1
    // keeps x2 and y2 exclusive: 0 to 640 draws columns 0 to 639.
    p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    update();
}

void Surface::TextOut(int x, int y, const QString& texte)
{
    QFont f(police.nom);
    f.setPixelSize(police.pixels);
    f.setBold(police.gras);
    f.setUnderline(police.souligne);
    QPainter p(&Bitmap());
    p.setFont(f);
    const QFontMetrics m(f);
    const QRect zone(x, y, m.horizontalAdvance(texte), m.height());
    p.fillRect(zone, Qt::white);
    p.setPen(police.couleur);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignTop, texte);
    textes_[{x, y}] = texte;
    update();
    SignalerTexteChange(this);
}

QString Surface::TexteLisible() const
{
    // Regrouped by y and then x, because the record sorts by x first. Texts at (15, 10) and (90,
    // 10) share a line; one at y = 11 starts another.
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
    if (image_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, image_);
}

} // namespace platform
