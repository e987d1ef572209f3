// The list of the "Phénomènes" window: one row per event of the calendar
// (calculations/Phenomenes.h), the CSV's columns a reader needs, in the
// order shown: date, heure, type (its French caption), objets, détails,
// visible, hauteur. Each cell gives a sort key (Qt::UserRole): the instant
// for the date and the time, the altitude for the height, the text
// otherwise. The filter keeps the kinds checked, the events visible from
// the site when asked, and those of a span of instants.
#pragma once

#include "calculations/Phenomenes.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <limits>
#include <set>
#include <vector>

class TModelePhenomenes : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColonne { Date, Heure, Type, Objets, Details, Visible, Hauteur, NombreColonnes };

    using QAbstractTableModel::QAbstractTableModel;

    // The rows, in time order; decimals written with separateur.
    void Remplir(std::vector<calculs::phenomenes::TPhenomene> phenomenes, char separateur);
    const std::vector<calculs::phenomenes::TPhenomene>& Phenomenes() const { return phenomenes_; }
    const calculs::phenomenes::TPhenomene& Ligne(int rangee) const { return phenomenes_[std::size_t(rangee)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString Texte(const calculs::phenomenes::TPhenomene& p, int colonne) const;

    std::vector<calculs::phenomenes::TPhenomene> phenomenes_;
    char separateur_ = '.';
};

// The French caption of a kind ("Pleine lune").
QString LibelleDuType(astro::TGenrePhenomene genre);

// Sorts on the cells' keys (the time order without a sort column) and keeps
// the rows the filters let through.
class TFiltrePhenomenes : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TFiltrePhenomenes(QObject* parent);

    // The kinds kept; every kind at first.
    void DefinirTypes(std::set<astro::TGenrePhenomene> types);
    void DefinirVisiblesSeulement(bool oui);
    // The instants kept, UTC Julian Days, [debut, fin).
    void DefinirIntervalle(double debut, double fin);

protected:
    bool filterAcceptsRow(int rangee, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override;

private:
    std::set<astro::TGenrePhenomene> types_;
    bool visiblesSeulement_ = false;
    double debut_ = -std::numeric_limits<double>::infinity();
    double fin_ = std::numeric_limits<double>::infinity();
};
