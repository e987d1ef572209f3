/*
 * Works out where the Moon's disc lies against the Sun or the Earth's shadow at an eclipse's
 * maximum, and shows it in a dialog beside the contact times. Ouvrir gathers the eclipse's rows,
 * takes the instant of the maximum, computes a TDisques by the solar or the lunar method and hands
 * it to TFormEclipse. The discs are kept in degrees around the background disc's centre; Dessiner
 * turns them into pixels at each repaint, so the picture follows the window's size.
 */
#include "windows/DessinEclipse.h"

#include "windows/ModelePhenomenes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eclipse {

namespace {

// Radians in one degree: dividing by it turns an angle in radians into degrees.
constexpr double Degre = std::numbers::pi / 180;
// The Earth's equatorial radius (IAU 2015 nominal, km) and the Sun's
// equatorial horizontal parallax at 1 au (IAU 1976, arcsec).
constexpr double RayonTerre = 6378.1;
constexpr double ParallaxeSoleil = 8.794;

const QColor Ciel(couleurs::Ciel);
const QColor Soleil(couleurs::Soleil);
const QColor LuneSombre(couleurs::LuneSombre);
const QColor LuneClaire(couleurs::LuneClaire);
const QColor Contour(couleurs::Contour);
const QColor Texte(couleurs::Texte);

// An angle's difference brought into [-pi, pi).
double Ecart(double a, double b)
{
    // Right ascensions wrap at a full turn: 0.1° minus 359.9° gives 0.2° here instead of -359.8°,
    // which would throw the Moon far off the picture.
    return std::remainder(a - b, 2 * std::numbers::pi);
}

} // namespace

using G = astro::TGenrePhenomene;
namespace ph = calculs::phenomenes;

bool Solaire(G g)
{
    return g == G::EclipseSolaireDebut || g == G::EclipseSolaireMaximum || g == G::EclipseSolaireFin
           || g == G::EclipseSolaire;
}

bool Lunaire(G g)
{
    return g == G::EclipseLunaireDebut || g == G::EclipseLunaireMaximum || g == G::EclipseLunaireFin;
}

std::vector<ph::TPhenomene> Rangs(const ph::TPhenomene& p, const std::vector<ph::TPhenomene>& tous)
{
    // A row that is not solar is treated as lunar, here and in Ouvrir, so p has to be an eclipse's
    // row.
    const bool solaire = Solaire(p.evenement.Genre);
    // The window below is in days, 12 hours on either side of p. The rows keep the order they have
    // in tous.
    std::vector<ph::TPhenomene> rangs;
    // An eclipse's contacts lie within a few hours of each other, and two
    // eclipses of a kind a month apart at least.
    for (const ph::TPhenomene& autre : tous)
        if ((solaire ? Solaire(autre.evenement.Genre) : Lunaire(autre.evenement.Genre))
            && std::abs(autre.evenement.JJUtc - p.evenement.JJUtc) < 0.5)
            rangs.push_back(autre);
    // The result is thus never empty.
    if (rangs.empty())
        rangs.push_back(p);
    return rangs;
}

// "Début", "Maximum", "Fin"; an eclipse seen elsewhere by its kind's name.
QString Contact(G g)
{
    switch (g) {
    case G::EclipseSolaireDebut:
    case G::EclipseLunaireDebut:
        return QStringLiteral("Début");
    case G::EclipseSolaireMaximum:
    case G::EclipseLunaireMaximum:
        return QStringLiteral("Maximum");
    case G::EclipseSolaireFin:
    case G::EclipseLunaireFin:
        return QStringLiteral("Fin");
    default:
        return LibelleDuType(g);
    }
}

// The window isn't modal: the call returns while it is open, and the returned pointer is valid
// until the user closes it.
TFormEclipse* Ouvrir(QWidget* parent, const ph::TPhenomene& p, const std::vector<ph::TPhenomene>& tous,
                     const astro::TLieu& lieu, const QString& nomLieu)
{
    const std::vector<ph::TPhenomene> rangs = Rangs(p, tous);
    const auto maximum = std::ranges::find_if(rangs, [](const ph::TPhenomene& r) {
        return r.evenement.Genre == G::EclipseSolaireMaximum || r.evenement.Genre == G::EclipseLunaireMaximum;
    });
    // A reference into rangs or to p; both outlive its use in this function.
    const ph::TPhenomene& centre = maximum != rangs.end() ? *maximum : p;
    const bool solaire = Solaire(p.evenement.Genre);
    // A solar eclipse looks different from each site, hence the observer; the Moon in the shadow
    // is drawn as from the Earth's centre and needs none.
    const TDisques disques = solaire ? DisquesSolaires(centre.evenement.JJUtc, astro::ObservateurDuLieu(lieu))
                                     : DisquesLunaires(centre.evenement.JJUtc);
    // A line per contact, then what the maximum's row says of the eclipse
    // (the same on each of its rows).
    QStringList contacts;
    for (const ph::TPhenomene& r : rangs)
        contacts << Contact(r.evenement.Genre) + QStringLiteral(" : ") + QString::fromStdString(r.date)
                        + QStringLiteral(" à ") + QString::fromStdString(r.heure + " (" + r.decalage + ")");
    // The test also protects details[0], which needs at least one character. A text "abc" becomes
    // the line "Abc."
    if (!centre.details.empty()) {
        QString details = QString::fromStdString(centre.details);
        details[0] = details[0].toUpper();
        contacts << details + QLatin1Char('.');
    }
    const QString titre = (solaire ? QStringLiteral("Éclipse de Soleil du ") : QStringLiteral("Éclipse de Lune du "))
                          + QString::fromStdString(centre.date) + QStringLiteral(" – ") + nomLieu;
    auto* fenetre = new TFormEclipse(parent, titre, disques, contacts);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    return fenetre;
}

TDisques DisquesSolaires(double jj, const astro::TObservateur& lieu)
{
    // Both bodies are taken at the same instant and for the same observer, so the Moon's parallax,
    // which can exceed its own diameter, is already in the offset.
    const astro::TPositionCorps soleil = astro::PositionCorps(astro::TCorps::Soleil, jj, &lieu);
    const astro::TPositionCorps lune = astro::PositionCorps(astro::TCorps::Lune, jj, &lieu);
    // Circles of right ascension draw closer away from the equator, so the difference is scaled by
    // the cosine: 1° at declination 20° is about 0.94° on the sky. Treating the sky as flat is
    // enough for discs this close together.
    const double est = Ecart(lune.AscDroite, soleil.AscDroite) * std::cos(soleil.Declinaison);
    const double nord = lune.Declinaison - soleil.Declinaison;
    // The Sun's parallactic angle: the position angle of the zenith.
    const double angleHoraire = soleil.TempsSideral - lieu.Longitude - soleil.AscDroite;
    // atan2 keeps the quadrant: q is negative before the meridian and positive after it. On the
    // meridian it is 0 when the Sun is south of the zenith and pi when it is north of it, which
    // turns the picture upside down as the sky is seen.
    const double q = std::atan2(std::sin(angleHoraire), std::tan(lieu.Latitude) * std::cos(soleil.Declinaison)
                                                            - std::sin(soleil.Declinaison) * std::cos(angleHoraire));
    // The Moon's position angle and distance, then the zenith up and the
    // east on its left.
    const double p = std::atan2(est, nord) - q;
    const double rho = std::hypot(est, nord) / Degre;
    TDisques d;
    // The diameters are in arcseconds; 7200 halves them and converts to degrees, so 1920 gives a
    // radius of about 0.267.
    d.rayonFond = soleil.Diametre / 7200;
    d.rayonLune = lune.Diametre / 7200;
    // Position angles run from the top towards the east, and the east is on the left, hence the
    // minus sign: p = 90° gives x = -rho and y = 0.
    d.x = -rho * std::sin(p);
    d.y = rho * std::cos(p);
    return d;
}

TDisques DisquesLunaires(double jj)
{
    const astro::TPositionCorps soleil = astro::PositionCorps(astro::TCorps::Soleil, jj);
    const astro::TPositionCorps lune = astro::PositionCorps(astro::TCorps::Lune, jj);
    // The shadow points away from the Sun: half a turn in right ascension and the opposite
    // declination. The sum may pass a full turn, which Ecart absorbs below.
    const double ombreAD = soleil.AscDroite + std::numbers::pi;
    const double ombreDec = -soleil.Declinaison;
    // The ratio needs the Moon's distance in kilometres, like RayonTerre; at 384400 km the
    // parallax is about 0.951°. The Sun's distance below is in astronomical units.
    const double parallaxeLune = std::asin(RayonTerre / lune.Distance) / Degre;
    const double parallaxeSoleil = ParallaxeSoleil / 3600 / soleil.Distance;
    const double demiSoleil = soleil.Diametre / 7200;
    TDisques d;
    d.lunaire = true;
    // With a lunar parallax of 0.951° and a solar radius of 0.267°, the umbra's radius comes to
    // about 0.70° and the penumbra's to about 1.23°.
    d.rayonFond = 1.01 * parallaxeLune + parallaxeSoleil - demiSoleil;
    d.rayonPenombre = 1.01 * parallaxeLune + parallaxeSoleil + demiSoleil;
    d.rayonLune = lune.Diametre / 7200;
    // Negated so that the east is on the left; without any rotation the top stays the celestial
    // north.
    d.x = -Ecart(lune.AscDroite, ombreAD) * std::cos(ombreDec) / Degre;
    d.y = (lune.Declinaison - ombreDec) / Degre;
    return d;
}

void Dessiner(QPainter& peintre, const QRectF& zone, const TDisques& d)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.fillRect(zone, Ciel);
    // The farthest reach of any disc from the centre, counting the Moon's far edge. For a solar
    // eclipse the penumbra is 0 and has no effect.
    const double etendue = std::max({d.rayonFond, d.rayonPenombre, std::hypot(d.x, d.y) + d.rayonLune});
    // The reach takes 42 % of the smaller side, which leaves a border for the sides' names: in a
    // 320-pixel square, 1.23° becomes 134 pixels. Discs without any size get a scale of 1 instead
    // of a division by zero.
    const double echelle = etendue > 0 ? 0.42 * std::min(zone.width(), zone.height()) / etendue : 1;
    const QPointF centre = zone.center();
    // The painter's y grows downwards while d.y grows upwards, hence the subtraction.
    const QPointF lune(centre.x() + d.x * echelle, centre.y() - d.y * echelle);
    const double rayonLune = d.rayonLune * echelle;
    if (d.lunaire) {
        // The Moon, then the shadow over it: the penumbra faint, the umbra
        // dark red, as it is seen.
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(LuneClaire);
        peintre.drawEllipse(lune, rayonLune, rayonLune);
        peintre.setBrush(QColor(0, 0, 0, 70));
        peintre.drawEllipse(centre, d.rayonPenombre * echelle, d.rayonPenombre * echelle);
        peintre.setBrush(QColor(90, 10, 0, 170));
        peintre.drawEllipse(centre, d.rayonFond * echelle, d.rayonFond * echelle);
        // The outlines come after the translucent fills, so the Moon's edge stays visible inside
        // the umbra. Without clearing the brush, each outline would fill its disc again and darken
        // it.
        peintre.setBrush(Qt::NoBrush);
        peintre.setPen(QPen(Contour, 1, Qt::DashLine));
        peintre.drawEllipse(centre, d.rayonPenombre * echelle, d.rayonPenombre * echelle);
        peintre.drawEllipse(centre, d.rayonFond * echelle, d.rayonFond * echelle);
        peintre.setPen(QPen(Contour, 1));
        peintre.drawEllipse(lune, rayonLune, rayonLune);
    } else {
        // The order makes the eclipse: the opaque Moon, painted second, hides the part of the Sun
        // it covers.
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(Soleil);
        peintre.drawEllipse(centre, d.rayonFond * echelle, d.rayonFond * echelle);
        peintre.setBrush(LuneSombre);
        peintre.setPen(QPen(Contour, 1));
        peintre.drawEllipse(lune, rayonLune, rayonLune);
    }
    // The pen still holds the outline's colour at this point.
    peintre.setPen(Texte);
    const QRectF marge = zone.adjusted(6, 4, -6, -4);
    peintre.drawText(marge, Qt::AlignHCenter | Qt::AlignTop,
                     d.lunaire ? QStringLiteral("Nord") : QStringLiteral("Zénith"));
    peintre.drawText(marge, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Est"));
    peintre.restore();
}

TImageEclipse::TImageEclipse(QWidget* parent, const TDisques& disques) : QWidget(parent), disques_(disques)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TImageEclipse::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    Dessiner(peintre, rect(), disques_);
    // Drawn last, over the picture, whose sky fills the whole widget and would cover it; the
    // one-pixel inset keeps it inside the edge.
    if (hasFocus()) {
        QStyleOptionFocusRect cadre;
        cadre.initFrom(this);
        cadre.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &cadre, &peintre, this);
    }
}

} // namespace eclipse

TFormEclipse::TFormEclipse(QWidget* parent, const QString& titre, const eclipse::TDisques& disques,
                           const QStringList& contacts)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEclipse"));
    setWindowTitle(titre);
    Image = new eclipse::TImageEclipse(this, disques);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAccessibleName(titre);
    // The same contacts serve twice: joined in one sentence for a screen reader, one per line in
    // the label.
    Image->setAccessibleDescription(contacts.join(QStringLiteral(" ; ")));
    ContactsLabel = new QLabel(contacts.join(QLatin1Char('\n')), this);
    ContactsLabel->setObjectName(QStringLiteral("ContactsLabel"));
    ContactsLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    ContactsLabel->setAccessibleName(QStringLiteral("Contacts"));
    // Has to follow setTextInteractionFlags, which sets a focus policy of its own; the Tab key
    // needs this one.
    ContactsLabel->setFocusPolicy(Qt::StrongFocus);
    ContactsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ContactsLabel->setWordWrap(true);
    // A wrapping label can be squeezed very narrow, so about 36 average characters are reserved
    // for it.
    ContactsLabel->setMinimumWidth(ContactsLabel->fontMetrics().averageCharWidth() * 36);
    FermerBtn = new QPushButton(QStringLiteral("Fermer"), this);
    FermerBtn->setObjectName(QStringLiteral("FermerBtn"));
    // Closing destroys the window only if WA_DeleteOnClose is set, as Ouvrir does; otherwise it is
    // just hidden.
    connect(FermerBtn, &QPushButton::clicked, this, &QDialog::close);

    auto* grille = new QGridLayout(this);
    grille->addWidget(Image, 0, 0);
    grille->addWidget(ContactsLabel, 0, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(FermerBtn);
    grille->addLayout(boutons, 1, 0, 1, 2);
    // The picture's cell alone stretches, so enlarging the window enlarges the picture rather than
    // the texts or the button row.
    grille->setColumnStretch(0, 1);
    grille->setRowStretch(0, 1);
    // The order is chained pair by pair: picture, contacts, button. The focus starts on the
    // picture, so that a reader announces the eclipse first.
    setTabOrder(Image, ContactsLabel);
    setTabOrder(ContactsLabel, FermerBtn);
    Image->setFocus();
}
