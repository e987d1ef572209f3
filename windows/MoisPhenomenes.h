// The month view of the "Phénomènes" window: a grid of the month's days,
// Monday first, each with its events as short texts (those visible from
// the site in black, the others in grey) and the Moon's phase drawn as a
// lit disc. The arrows move the chosen day (past the month's
// ends they ask for the next or previous month), Enter or a double click
// opens the day's event. A screen reader reads the chosen day, its Moon and
// its events as the grid's description, which follows the arrows.
#pragma once

#include <QColor>
#include <QDate>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;

namespace mois {

// The grid's colours, over its white cells (the Moon's are those of
// windows/PhaseLune.h): the events not visible from the site, the cells'
// borders.
namespace couleurs {
constexpr QRgb Invisible = qRgb(102, 102, 102);
constexpr QRgb Bord = qRgb(118, 118, 118);
} // namespace couleurs

// The Moon seen one evening.
struct TPhaseLune {
    double fraction = 0;     // illuminated fraction of the disc, [0, 1]
    bool croissante = false; // waxing
};

// PhaseDuSoir(jour, longitude): the Moon's phase at 22:00 local mean time
// of the day (longitude in radians, positive west, as TLieu's), from the
// apparent geocentric place of astro::PositionCorps.
TPhaseLune PhaseDuSoir(const QDate& jour, double longitude);

// "Lune croissante, éclairée à 34 %".
QString TexteDePhase(const TPhaseLune& phase);

// Draws the disc in carre: the dark disc and its lit part as Ce soir draws
// it (phase::PartieEclairee), lit on the right when waxing as seen from the
// northern hemisphere, on the left from the southern (sud).
void DessinerPhase(QPainter& peintre, const QRectF& carre, const TPhaseLune& phase, bool sud);

// One event of a day.
struct TEvenementJour {
    QString texte;        // for a reader: "06:45 Pleine lune", "01:32 Rapprochement Lune – Jupiter"
    QString court;        // in the cell: "06:45 Pleine lune", "01:32 Lune – Jupiter"
    bool visible = false; // from the site: drawn darker, and said
    int rangee = 0;       // its index in the window's list
};

// One day of the grid.
struct TJour {
    QDate date;
    TPhaseLune lune;
    std::vector<TEvenementJour> evenements; // in the order drawn and read
};

class TGrilleMois : public QWidget {
    Q_OBJECT
public:
    explicit TGrilleMois(QWidget* parent);

    // The month's days, the first to the last, and the day chosen in it;
    // sud: the site is in the southern hemisphere.
    void Montrer(std::vector<TJour> jours, const QDate& choisi, bool sud);
    const std::vector<TJour>& Jours() const { return jours_; }
    QDate Choisi() const { return choisi_; }
    const TJour* JourChoisi() const;
    void Choisir(const QDate& jour);

    // "Mercredi 12 août 2026 : Lune invisible (nouvelle lune) ; 20:13
    // Maximum d'éclipse de Soleil, visible d'ici", or "… : aucun événement".
    static QString TexteDuJour(const TJour& jour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The chosen day changed (its text is the grid's description).
    void JourChoisiChange();
    // A day outside the month was asked for (the arrows past its ends).
    void AutreMois(const QDate& jour);
    // Enter or a double click on the chosen day.
    void Ouvrir(const QDate& jour);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The cell of a day of the month, and the day under a point (invalid
    // for none).
    QRectF Case(const QDate& jour) const;
    QDate JourEn(const QPointF& point) const;
    double HauteurEntete() const;
    int Semaines() const;
    void PeindreJour(QPainter& peintre, const TJour& jour) const;

    std::vector<TJour> jours_;
    QDate choisi_;
    bool sud_ = false;
};

} // namespace mois
