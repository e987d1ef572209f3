#include "windows/carte/DessinCarte.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <numbers>

namespace carte {

namespace {

namespace c = calculs::carte;

// Ink on paper: black on white. At night: red on black, the faint parts
// a darker red, so that the eye keeps its adaptation.
struct TEncres {
    QColor fond, encre, pale, lignes;
};

TEncres Encres(TPalette palette)
{
    if (palette == TPalette::Nuit)
        return {QColor(0, 0, 0), QColor(255, 64, 48), QColor(176, 40, 32), QColor(128, 28, 22)};
    return {QColor(255, 255, 255), QColor(0, 0, 0), QColor(96, 96, 96), QColor(150, 150, 150)};
}

// A unit of the picture: its drawings keep their proportions from a
// window's few hundred pixels to a printed page.
double Unite(const QRectF& cadre)
{
    return std::max(1.0, std::min(cadre.width(), cadre.height()) / 600.0);
}

// A star's disc radius, in units: magnitude -1.5 4.5, 0 3.8, 4 1.8, 6.5
// and fainter 0.6, so that a sky of 9 000 stars stays legible.
double RayonEtoile(double magnitude)
{
    if (std::isnan(magnitude))
        return 1;
    return std::clamp(3.8 - 0.5 * magnitude, 0.6, 5.0);
}

struct TContexte {
    QPainter& peintre;
    const c::TCarte& carte;
    const TOptionsDessin& options;
    const QRectF& cadre;
    TEncres encres;
    double unite;

    QPointF Point(double x, double y) const { return VersImage(carte, options, cadre, x, y); }
    double Echelle() const { return carte::Echelle(carte, options, cadre); }
    bool Ciel() const { return carte.projection == c::TProjection::Stereographique; }
    // Pixels per degree at a point of the plane: the stereographic plane
    // stretches by (1 + r²) / 2 from the zenith's pi/360 per degree.
    double PixelsParDegre(double x, double y) const
    {
        if (!Ciel())
            return Echelle();
        return Echelle() * (1 + x * x + y * y) / 2 * std::numbers::pi / 180;
    }
};

QFont Police(double pixels, bool gras = false)
{
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(std::max(6, int(std::lround(pixels))));
    police.setBold(gras);
    return police;
}

void Texte(TContexte& t, QPointF point, const QString& texte, double taille, const QColor& couleur,
           Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    t.peintre.setFont(Police(taille * t.unite));
    t.peintre.setPen(couleur);
    QRectF boite(point, QSizeF(0, 0));
    const double l = 400 * t.unite, h = 2 * taille * t.unite;
    if (alignement & Qt::AlignHCenter)
        boite.adjust(-l / 2, 0, l / 2, 0);
    else if (alignement & Qt::AlignRight)
        boite.adjust(-l, 0, 0, 0);
    else
        boite.adjust(0, 0, l, 0);
    boite.adjust(0, -h / 2, 0, h / 2);
    t.peintre.drawText(boite, int(alignement), texte);
}

void Segments(TContexte& t, const std::vector<c::TSegment>& segments, const QPen& crayon)
{
    t.peintre.setPen(crayon);
    for (const c::TSegment& s : segments)
        t.peintre.drawLine(t.Point(s.x1, s.y1), t.Point(s.x2, s.y2));
}

// The horizon: its circle, the site's profile and the cardinal points
// outside the circle.
void DessinerHorizon(TContexte& t)
{
    t.peintre.setBrush(Qt::NoBrush);
    t.peintre.setPen(QPen(t.encres.encre, 1.5 * t.unite));
    const double r = t.Echelle();
    t.peintre.drawEllipse(t.Point(0, 0), r, r);
    Segments(t, t.carte.horizon, QPen(t.encres.pale, 1.2 * t.unite));
    for (const c::TEtiquette& e : t.carte.cardinaux) {
        const double n = std::hypot(e.x, e.y);
        const double ecart = 1 + 14 * t.unite / r;
        const QPointF p = n > 0 ? t.Point(e.x / n * ecart, e.y / n * ecart) : t.Point(e.x, e.y);
        Texte(t, p, QString::fromStdString(e.texte), 14, t.encres.encre, Qt::AlignCenter);
    }
}

void DessinerConstellations(TContexte& t)
{
    Segments(t, t.carte.lignes, QPen(t.encres.lignes, 0.8 * t.unite));
    for (const c::TEtiquette& e : t.carte.constellations)
        Texte(t, t.Point(e.x, e.y), QString::fromStdString(e.texte), 9, t.encres.pale, Qt::AlignCenter);
}

// The Moon's lit part: the limb's half on the lit side and the terminator,
// a half ellipse whose width follows the fraction.
void DessinerLune(TContexte& t, QPointF centre, double r, const c::TObjetDessine& lune)
{
    t.peintre.setPen(QPen(t.encres.encre, 1 * t.unite));
    t.peintre.setBrush(t.encres.fond);
    t.peintre.drawEllipse(centre, r, r);
    const double f = std::isnan(lune.fractionEclairee) ? 1 : std::clamp(lune.fractionEclairee, 0.0, 1.0);
    // The drawing below lights the right (cote +1) or the left (-1) of the
    // disc, turned so that its right faces the lit limb when its direction
    // is known; else the lit limb faces the west, where the Sun is for a
    // waxing Moon: on the right while the east is drawn on the left (the
    // whole sky, a finder chart unless reversed).
    double cote = 1;
    t.peintre.save();
    t.peintre.translate(centre);
    if (std::isfinite(lune.limbeEclaire)) {
        constexpr double Pas = 1e-3;  // plane units: the horizon's radius, or degrees
        const QPointF vers = t.Point(lune.x + Pas * std::cos(lune.limbeEclaire), lune.y + Pas * std::sin(lune.limbeEclaire)) -
                             t.Point(lune.x, lune.y);
        t.peintre.rotate(std::atan2(vers.y(), vers.x()) * 180 / std::numbers::pi);
    } else {
        const bool estAGauche = t.Ciel() || !t.options.inversee;
        cote = (lune.croissante ? 1 : -1) * (estAGauche ? 1 : -1);
    }
    centre = QPointF(0, 0);
    const QRectF disque(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // The terminator, a half ellipse of half width |1 - 2f| r: on the lit
    // side for a crescent, bulging into the dark side past the quarter.
    const double demiLargeur = r * std::abs(1 - 2 * f);
    QPainterPath eclairee;
    eclairee.moveTo(centre.x(), centre.y() - r);
    eclairee.arcTo(disque, 90, -180 * cote);  // the limb, top to bottom
    eclairee.arcTo(QRectF(centre.x() - demiLargeur, centre.y() - r, 2 * demiLargeur, 2 * r), 270,
                   (f < 0.5 ? 180 : -180) * cote);  // back up the terminator
    t.peintre.setBrush(t.encres.encre);
    t.peintre.setPen(Qt::NoPen);
    t.peintre.drawPath(eclairee);
    t.peintre.restore();
}

void DessinerSoleil(TContexte& t, QPointF centre, double r)
{
    t.peintre.setPen(QPen(t.encres.encre, 1.2 * t.unite));
    t.peintre.setBrush(t.encres.fond);
    t.peintre.drawEllipse(centre, r, r);
    t.peintre.setBrush(t.encres.encre);
    t.peintre.drawEllipse(centre, r / 4, r / 4);
}

// A deep-sky object at its axes: on the whole sky its size only (the
// chart turns with the place), on a finder chart at its position angle
// from the north through the east, as the chart shows them.
void DessinerCielProfond(TContexte& t, QPointF centre, const c::TObjetDessine& objet)
{
    const double parDegre = t.PixelsParDegre(objet.x, objet.y);
    const double minimum = 3 * t.unite;
    const double a = std::isnan(objet.grandAxe) ? minimum : std::max(minimum, objet.grandAxe / 120 * parDegre);
    const double b = std::isnan(objet.petitAxe) ? a : std::max(minimum * 0.6, objet.petitAxe / 120 * parDegre);
    t.peintre.save();
    t.peintre.translate(centre);
    if (!t.Ciel() && !std::isnan(objet.angleDePosition))
        t.peintre.rotate(-SensX(t.carte, t.options) * objet.angleDePosition);
    t.peintre.setPen(QPen(t.encres.encre, 1 * t.unite));
    t.peintre.setBrush(Qt::NoBrush);
    t.peintre.drawEllipse(QPointF(0, 0), b, a);  // the major axis along north-south before the rotation
    t.peintre.restore();
}

bool Nomme(const TContexte& t, const c::TObjetDessine& objet)
{
    if (objet.sorte != c::TSorte::Etoile || objet.marque)
        return true;
    return !objet.nom.empty() && !std::isnan(objet.magnitude) && objet.magnitude < (t.Ciel() ? 1.5 : 4.0);
}

// The symbol's radius, pixels: where its name begins.
double DessinerObjet(TContexte& t, const c::TObjetDessine& objet, bool choisi)
{
    const QPointF p = t.Point(objet.x, objet.y);
    double r = 0;
    switch (objet.sorte) {
    case c::TSorte::Etoile:
        r = RayonEtoile(objet.magnitude) * t.unite;
        t.peintre.setPen(Qt::NoPen);
        t.peintre.setBrush(t.encres.encre);
        t.peintre.drawEllipse(p, r, r);
        break;
    case c::TSorte::CielProfond:
        DessinerCielProfond(t, p, objet);
        r = 4 * t.unite;
        break;
    case c::TSorte::Soleil:
        r = 7 * t.unite;
        DessinerSoleil(t, p, r);
        break;
    case c::TSorte::Lune:
        r = 7 * t.unite;
        DessinerLune(t, p, r, objet);
        break;
    case c::TSorte::Planete:
        r = 3.5 * t.unite;
        t.peintre.setPen(QPen(t.encres.encre, 1 * t.unite));
        t.peintre.setBrush(t.encres.fond);
        t.peintre.drawEllipse(p, r, r);
        t.peintre.drawPoint(p);
        break;
    }
    t.peintre.setBrush(Qt::NoBrush);
    if (objet.marque) {
        t.peintre.setPen(QPen(t.encres.encre, 1.2 * t.unite));
        t.peintre.drawEllipse(p, r + 4 * t.unite, r + 4 * t.unite);
    }
    if (choisi) {
        t.peintre.setPen(QPen(t.encres.encre, 2 * t.unite, Qt::DashLine));
        const double c = r + 8 * t.unite;
        t.peintre.drawRect(QRectF(p.x() - c, p.y() - c, 2 * c, 2 * c));
    }
    return r;
}

// The names, the brightest first; a name that would cover one already
// written is left out (the Milky Way's clusters otherwise pile up), unless
// the object is marked or chosen. The reader's text lists every object.
void DessinerNoms(TContexte& t, const std::vector<double>& rayons)
{
    std::vector<QRectF> pris;
    const QFontMetricsF mesure(Police(10 * t.unite));
    for (std::size_t i = 0; i < t.carte.objets.size(); ++i) {
        const c::TObjetDessine& objet = t.carte.objets[i];
        const bool choisi = int(i) == t.options.choisi;
        if (!(Nomme(t, objet) || choisi) || objet.nom.empty())
            continue;
        const QString nom = QString::fromStdString(objet.nom);
        const QPointF debut = t.Point(objet.x, objet.y) + QPointF(rayons[i] + 3 * t.unite, 0);
        const QRectF boite(debut.x(), debut.y() - mesure.height() / 2, mesure.horizontalAdvance(nom), mesure.height());
        if (!choisi && !objet.marque && std::ranges::any_of(pris, [&](const QRectF& r) { return r.intersects(boite); }))
            continue;
        pris.push_back(boite);
        Texte(t, debut, nom, 10, t.encres.encre);
    }
}

// A round length for about a fifth of the field, degrees.
double LongueurEchelle(double champ)
{
    constexpr std::array longueurs{1 / 60.0, 2 / 60.0, 5 / 60.0, 10 / 60.0, 15 / 60.0, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0};
    double choisie = longueurs.front();
    for (const double l : longueurs)
        if (l <= champ / 5)
            choisie = l;
    return choisie;
}

QString TexteAngle(double degres)
{
    if (degres < 1)
        return QStringLiteral("%1′").arg(std::lround(degres * 60));
    return QStringLiteral("%1°").arg(std::lround(degres));
}

void DessinerEchelle(TContexte& t)
{
    const double champ = t.carte.champ / t.options.zoom;
    const double l = LongueurEchelle(champ);
    const double e = t.Echelle() * l;
    const QPointF debut(t.cadre.left() + 16 * t.unite, t.cadre.bottom() - 16 * t.unite);
    t.peintre.setPen(QPen(t.encres.encre, 2 * t.unite));
    t.peintre.drawLine(debut, debut + QPointF(e, 0));
    t.peintre.drawLine(debut + QPointF(0, -4 * t.unite), debut + QPointF(0, 4 * t.unite));
    t.peintre.drawLine(debut + QPointF(e, -4 * t.unite), debut + QPointF(e, 4 * t.unite));
    Texte(t, debut + QPointF(e / 2, -10 * t.unite), TexteAngle(l), 10, t.encres.encre, Qt::AlignCenter);
}

// The Telrad's rings, the eyepiece's circle and the camera's frame, all
// about the chart's centre (the plane's origin).
void DessinerChamps(TContexte& t)
{
    const QPointF centre = t.Point(0, 0);
    const double e = t.Echelle();
    t.peintre.setBrush(Qt::NoBrush);
    if (t.options.telrad) {
        t.peintre.setPen(QPen(t.encres.pale, 1.2 * t.unite));
        for (const double diametre : {0.5, 2.0, 4.0})
            t.peintre.drawEllipse(centre, diametre / 2 * e, diametre / 2 * e);
    }
    if (t.options.oculaire > 0) {
        t.peintre.setPen(QPen(t.encres.encre, 1.5 * t.unite));
        t.peintre.drawEllipse(centre, t.options.oculaire / 2 * e, t.options.oculaire / 2 * e);
    }
    if (t.options.cameraLargeur > 0 && t.options.cameraHauteur > 0) {
        t.peintre.save();
        t.peintre.translate(centre);
        t.peintre.rotate(-SensX(t.carte, t.options) * t.options.rotationCamera);
        t.peintre.setPen(QPen(t.encres.encre, 1.5 * t.unite, Qt::DashLine));
        const double l = t.options.cameraLargeur * e, h = t.options.cameraHauteur * e;
        t.peintre.drawRect(QRectF(-l / 2, -h / 2, l, h));
        t.peintre.restore();
    }
}

} // namespace

void Dessiner(QPainter& peintre, const c::TCarte& carte, const TOptionsDessin& options, const QRectF& cadre)
{
    TContexte t{peintre, carte, options, cadre, Encres(options.palette), Unite(cadre)};
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.fillRect(cadre, t.encres.fond);
    peintre.setClipRect(cadre);
    if (t.Ciel()) {
        // Nothing below the horizon: the lines end at its circle.
        QPainterPath ciel;
        ciel.addEllipse(t.Point(0, 0), t.Echelle(), t.Echelle());
        peintre.setClipPath(ciel, Qt::IntersectClip);
    }
    DessinerConstellations(t);
    // The faintest first, so that a bright star stays on top.
    std::vector<double> rayons(carte.objets.size());
    for (std::size_t i = carte.objets.size(); i-- > 0;)
        rayons[i] = DessinerObjet(t, carte.objets[i], int(i) == options.choisi);
    DessinerNoms(t, rayons);
    peintre.setClipRect(cadre);
    if (t.Ciel())
        DessinerHorizon(t);
    else {
        // A chart without its field (none computed) has no scale.
        if (carte.champ > 0) {
            DessinerChamps(t);
            DessinerEchelle(t);
        }
        peintre.setPen(QPen(t.encres.encre, 1 * t.unite));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRect(cadre.adjusted(0.5, 0.5, -0.5, -0.5));
        Texte(t, QPointF(cadre.right() - 8 * t.unite, cadre.bottom() - 12 * t.unite),
              options.inversee ? QStringLiteral("N en haut, E à droite (vue inversée)")
                               : QStringLiteral("N en haut, E à gauche"),
              9, t.encres.pale, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (!options.titre.isEmpty())
        Texte(t, QPointF(cadre.left() + 8 * t.unite, cadre.top() + 12 * t.unite), options.titre, 11, t.encres.encre);
    peintre.restore();
}

} // namespace carte
