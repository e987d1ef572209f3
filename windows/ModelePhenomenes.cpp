/*
 * Presents calendar events as a flat table and filters and sorts them. The model holds the events
 * and gives each cell a text for display and a separate key under Qt::UserRole. The proxy reads
 * the events themselves to choose the rows, but sorts on those keys. Rows must be loaded in time
 * order, because the proxy uses the row number to settle equal keys.
 */
#include "windows/ModelePhenomenes.h"

#include <cmath>

namespace ph = calculs::phenomenes;

// Searches the table of names in order; a kind that is not in it gives an empty caption.
QString LibelleDuType(astro::TGenrePhenomene genre)
{
    for (const ph::TNomDeType& type : ph::NomsDesTypes())
        if (type.genre == genre)
            return QString::fromUtf8(type.libelle);
    return {};
}

void TModelePhenomenes::Remplir(std::vector<ph::TPhenomene> phenomenes, char separateur)
{
    // The separator changes inside the reset along with the rows, so the views read the heights
    // again with the new one.
    beginResetModel();
    phenomenes_ = std::move(phenomenes);
    separateur_ = separateur;
    endResetModel();
}

int TModelePhenomenes::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(phenomenes_.size());
}

int TModelePhenomenes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreColonnes;
}

QString TModelePhenomenes::Texte(const ph::TPhenomene& p, int colonne) const
{
    switch (colonne) {
    case Date:
        return QString::fromStdString(p.date);
    case Heure:
        // Trimmed so that an event without a time or without an offset leaves no stray space.
        return QString::fromStdString(p.heure + " " + p.decalage).trimmed();
    case Type:
        return LibelleDuType(p.evenement.Genre);
    case Objets:
        return QString::fromStdString(p.objets);
    case Details:
        return QString::fromStdString(p.details);
    case Visible:
        return p.visible ? QStringLiteral("oui") : QStringLiteral("non");
    case Hauteur:
        // NaN stands for no height and gives an empty cell. Otherwise one decimal is kept: with a
        // comma as separator, 41.27 becomes "41,3".
        return std::isnan(p.hauteur)
                   ? QString()
                   : QString::number(p.hauteur, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(separateur_));
    default:
        return {};
    }
}

QVariant TModelePhenomenes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ph::TPhenomene& p = Ligne(index.row());
    const int colonne = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Texte(p, colonne);
    // An empty cell says what it means to a reader.
    case Qt::AccessibleTextRole: {
        const QString texte = Texte(p, colonne);
        if (!texte.isEmpty())
            return texte;
        return colonne == Hauteur ? QStringLiteral("sans objet") : QStringLiteral("aucun");
    }
    case Qt::TextAlignmentRole:
        return colonne == Hauteur ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::UserRole:
        // Both columns share the instant as their key, so sorting by time of day does not mix the
        // days: it gives the same order as the date.
        if (colonne == Date || colonne == Heure)
            return p.evenement.JJUtc;
        // Far below any real altitude, so events without a height come first in an ascending sort,
        // and the key stays a double.
        if (colonne == Hauteur)
            return std::isnan(p.hauteur) ? -1000.0 : p.hauteur;
        return Texte(p, colonne);
    default:
        return {};
    }
}

QVariant TModelePhenomenes::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // In the order of TColonne; a new column needs its title here at the same place.
    static const char* const titres[] = {"Date", "Heure", "Type", "Objets", "Détails", "Visible", "Hauteur (°)"};
    return section >= 0 && section < NombreColonnes ? QString::fromUtf8(titres[section]) : QVariant();
}

TFiltrePhenomenes::TFiltrePhenomenes(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Every kind is let through at first; an empty set would hide all the rows.
    for (const ph::TNomDeType& type : ph::NomsDesTypes())
        types_.insert(type.genre);
    setSortRole(Qt::UserRole);
}

void TFiltrePhenomenes::DefinirTypes(std::set<astro::TGenrePhenomene> types)
{
    types_ = std::move(types);
    invalidateFilter();
}

void TFiltrePhenomenes::DefinirVisiblesSeulement(bool oui)
{
    visiblesSeulement_ = oui;
    invalidateFilter();
}

void TFiltrePhenomenes::DefinirIntervalle(double debut, double fin)
{
    debut_ = debut;
    fin_ = fin;
    invalidateFilter();
}

bool TFiltrePhenomenes::filterAcceptsRow(int rangee, const QModelIndex&) const
{
    // The cast is unchecked, so the source model must be a TModelePhenomenes.
    const auto* modele = static_cast<const TModelePhenomenes*>(sourceModel());
    const ph::TPhenomene& p = modele->Ligne(rangee);
    // The end is left out: with the span 2460000.5 to 2460001.5, an event at 2460001.5 exactly
    // belongs to the next span.
    return types_.contains(p.evenement.Genre) && (!visiblesSeulement_ || p.visible) && p.evenement.JJUtc >= debut_
           && p.evenement.JJUtc < fin_;
}

bool TFiltrePhenomenes::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const
{
    const QVariant a = gauche.data(Qt::UserRole), b = droite.data(Qt::UserRole);
    // Two numbers compare as numbers and anything else as text in the user's alphabetical order.
    // Equal keys fall through to the row order below.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) {
        if (a.toDouble() != b.toDouble())
            return a.toDouble() < b.toDouble();
    } else if (const int c = QString::localeAwareCompare(a.toString(), b.toString()); c != 0) {
        return c < 0;
    }
    // Equal keys keep the time order, whichever way the sort goes (Qt
    // turns the comparison round for a descending sort).
    return sortOrder() == Qt::AscendingOrder ? gauche.row() < droite.row() : gauche.row() > droite.row();
}
