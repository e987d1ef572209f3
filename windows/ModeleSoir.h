// The table of the "Ce soir" window: one row per object of the night that
// meets the criteria, the command line's columns and texts. A row's texts
// are written at its first use (the view asks only for the rows it shows;
// formatting all of a catalogue's rows was most of the window's opening),
// and kept until the next Remplir. Each cell also
// gives a sort key (Qt::UserRole): a number for the numeric columns, the
// Julian day for the times (a night runs past midnight), the text otherwise.
// The columns stand in the order shown, which a screen reader follows: the
// object's name, then ColonneListe, "oui" for a row in the observer's list,
// then the command line's other columns in its order, last ColonneMois, the
// best months of the year (which the export leaves out, as the command line),
// then ColonneChamp, the size over the chosen camera's field.
#pragma once

#include "calculations/Nuit.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TModeleSoir : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of nuit's table, in the table's order (longest first, then
    // brightest); decimals written with separateur. The model keeps the
    // night, whose texts its rows are written from. champ: the smaller side
    // of the chosen camera's field, arcminutes, NaN without one.
    void Remplir(std::shared_ptr<const calculs::nuit::TNuit> nuit, std::vector<calculs::nuit::TLigne> lignes,
                 char separateur, double champ = NAN);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const calculs::nuit::TLigne& Ligne(int rangee) const { return lignes_[std::size_t(rangee)]; }
    // A row's UTF-8 texts, as the command line writes them.
    const std::vector<std::string>& Textes(int rangee) const;

    // The column that marks the rows of the observer's list, beside the
    // name; dansListe tells them, ListeChangee redraws the marks.
    static int ColonneListe() { return 1; }
    // The table's column of the command line's column exportee (its index
    // in calculs::nuit::Colonnes()).
    static int ColonneDe(std::size_t exportee);
    // The column of the best months, after the command line's; mois gives
    // each catalogue object's (calculs::saison::MeilleursMois) for the
    // night's site and year, nullptr while they are computed (the column
    // empty). Setting them redraws that column alone.
    static int ColonneMois() { return int(calculs::nuit::Colonnes().size()) + 1; }
    // The major axis over the camera field's smaller side, in per cent
    // (calculs::nuit::TexteTailleSurChamp); empty without a camera.
    static int ColonneChamp() { return ColonneMois() + 1; }
    void DefinirMois(std::shared_ptr<const std::vector<std::uint16_t>> mois);
    void DefinirListe(std::function<bool(const astro::TObjet*)> dansListe);
    void ListeChangee();
    bool DansListe(int rangee) const;

private:
    QVariant Cle(int rangee, int colonne) const;
    QVariant DonneeMois(int rangee, int role) const;
    QVariant DonneeChamp(int rangee, int role) const;
    // What a row's cells show where it differs from the export: on a night
    // in which the civil time changes, each time with its offset.
    const std::vector<std::string>& Affiches(int rangee) const;

    std::shared_ptr<const calculs::nuit::TNuit> nuit_;
    char separateur_ = '.';
    double champ_ = NAN;
    std::vector<calculs::nuit::TLigne> lignes_;
    // Each row's texts once written, empty before (a row has a text per column).
    mutable std::vector<std::vector<std::string>> textes_;
    mutable std::vector<std::vector<std::string>> affiches_;
    std::function<bool(const astro::TObjet*)> dansListe_;
    std::shared_ptr<const std::vector<std::uint16_t>> mois_;
};

// Sorts on the cells' keys; without a sort column the rows keep the
// table's order.
class TTriSoir : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TTriSoir(QObject* parent);

protected:
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override;
};
