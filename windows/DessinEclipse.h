// The picture of an eclipse at its maximum, opened from the "Phénomènes"
// window: for a solar eclipse the Sun and the Moon as seen from the site
// (topocentric, the zenith up), for a lunar eclipse the Moon in the Earth's
// umbra and penumbra (geocentric, the north up), the east on the left as
// in the sky; beside it the contacts' times, which are also the picture's
// text for a screen reader.
#pragma once

#include "astro/SystemeSolaire.h"
#include "calculations/Phenomenes.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QPainter;
class QPushButton;

class TFormEclipse;

namespace eclipse {

// The kinds of the rows of a solar eclipse (seen here or not), of a lunar one.
bool Solaire(astro::TGenrePhenomene genre);
bool Lunaire(astro::TGenrePhenomene genre);

// The rows of phenomene's eclipse among tous (its contacts and maximum, in
// their order), phenomene alone when tous lacks them.
std::vector<calculs::phenomenes::TPhenomene> Rangs(const calculs::phenomenes::TPhenomene& phenomene,
                                                   const std::vector<calculs::phenomenes::TPhenomene>& tous);

// Opens the picture of phenomene's eclipse over parent, at its maximum
// (the row itself without one) seen from lieu (named nomLieu in the
// title), its contacts from tous; it frees itself when closed.
TFormEclipse* Ouvrir(QWidget* parent, const calculs::phenomenes::TPhenomene& phenomene,
                     const std::vector<calculs::phenomenes::TPhenomene>& tous, const astro::TLieu& lieu,
                     const QString& nomLieu);

// The picture's colours: the sky, the Sun, the Moon in front of the Sun
// and in the Earth's shadow, the discs' outlines and the sides' names.
namespace couleurs {
constexpr QRgb Ciel = qRgb(24, 32, 64);
constexpr QRgb Soleil = qRgb(255, 214, 80);
constexpr QRgb LuneSombre = qRgb(20, 20, 20);
constexpr QRgb LuneClaire = qRgb(214, 214, 214);
constexpr QRgb Contour = qRgb(150, 150, 150);
constexpr QRgb Texte = qRgb(235, 235, 235);
} // namespace couleurs

// The two discs, angles in degrees: the one behind (the Sun, or the
// umbra) at the centre, the Moon's centre offset from it, x towards the
// right of the picture, y towards its top.
struct TDisques {
    bool lunaire = false;
    double rayonFond = 0;     // the Sun's, or the umbra's
    double rayonPenombre = 0; // the penumbra's (a lunar eclipse); 0 for none
    double rayonLune = 0;
    double x = 0, y = 0;
};

// DisquesSolaires(jj, lieu): the Sun and the Moon at the UTC instant jj
// (Julian Day) seen from the site: their topocentric apparent places and
// diameters (astro::PositionCorps), the Moon's offset turned by the Sun's
// parallactic angle so that the zenith is up.
TDisques DisquesSolaires(double jj, const astro::TObservateur& lieu);

// DisquesLunaires(jj): the Moon and the Earth's shadow at jj, geocentric:
// the shadow's centre at the antisolar point; its radii those of the cones
// with the Moon's and the Sun's horizontal parallaxes and the Sun's
// semi-diameter, the Earth's radius enlarged by 1/85 for its atmosphere
// (Danjon's rule, Explanatory Supplement to the Astronomical Almanac, 1992,
// 8.42): umbra 1.01 pm + ps - ss, penumbra 1.01 pm + ps + ss. North up.
TDisques DisquesLunaires(double jj);

// Draws the discs in zone, scaled so that the penumbra (or the Sun) and the
// Moon fit, with the sides' names ("Est", and "Zénith" or "Nord" on top).
void Dessiner(QPainter& peintre, const QRectF& zone, const TDisques& disques);

// The picture on screen: it takes the focus; a reader reads its name and
// description.
class TImageEclipse : public QWidget {
public:
    TImageEclipse(QWidget* parent, const TDisques& disques);
    const TDisques& Disques() const { return disques_; }
    QSize sizeHint() const override { return {320, 320}; }
    QSize minimumSizeHint() const override { return {240, 240}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TDisques disques_;
};

} // namespace eclipse

class TFormEclipse : public QDialog {
    Q_OBJECT
public:
    // titre: what and where ("Éclipse de Soleil du 12-08-2026 – Paris");
    // contacts: one line per contact with its time.
    TFormEclipse(QWidget* parent, const QString& titre, const eclipse::TDisques& disques, const QStringList& contacts);

    eclipse::TImageEclipse* Image;
    QLabel* ContactsLabel;
    QPushButton* FermerBtn;
};
