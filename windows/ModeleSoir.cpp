/*
 * Presents the objects of a night as a table: the command line's columns, with the list's column
 * inserted among them, and two more for the best months and the size against the camera's field.
 * Remplir sets the night and its rows, and the cell texts are worked out at the first request and
 * kept. Table columns and exported columns differ by the inserted one, so Exportee and ColonneDe
 * convert between them. Cells give sort keys under Qt::UserRole, which TTriSoir compares.
 */
#include "windows/ModeleSoir.h"

#include "calculations/CriteresNuit.h"
#include "calculations/Saison.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace n = calculs::nuit;

namespace {

// The captions shown over the columns, in the order of n::Colonnes(); the
// export and a header's tooltip keep the command line's names.
constexpr const char* TitresDesColonnes[] = {
    "Objet", "Désignation", "Type", "Constellation", "Magnitude", "Taille (′)", "Début", "Fin",
    "Durée (min)", "Passage", "Hauteur au passage (°)", "Passage de nuit", "Distance à la Lune (°)",
    "Lune levée", "Date du début"};

// The command line's column shown in the table's column colonne (not the
// list's).
std::size_t Exportee(int colonne)
{
    // The list's column has no exported counterpart, so those after it move back by one. If
    // ColonneListe() were 2, columns 0 and 1 would stay and 3 would give 2.
    return std::size_t(colonne < TModeleSoir::ColonneListe() ? colonne : colonne - 1);
}

} // namespace

int TModeleSoir::ColonneDe(std::size_t exportee)
{
    // The inverse of Exportee: with the list's column at 2, exported 1 stays 1 and exported 2
    // becomes 3.
    return int(exportee) < ColonneListe() ? int(exportee) : int(exportee) + 1;
}

void TModeleSoir::Remplir(std::shared_ptr<const n::TNuit> nuit, std::vector<n::TLigne> lignes, char separateur,
                          double champ)
{
    // nuit must not be null, as it is read below. The order matters: nuit_ and lignes_ are set
    // before the two caches are sized from them.
    beginResetModel();
    nuit_ = std::move(nuit);
    separateur_ = separateur;
    champ_ = champ;
    lignes_ = std::move(lignes);
    textes_.assign(lignes_.size(), {});
    // Without a change (NaN) this cache has no rows, which tells Affiches to use the exported
    // texts as they are.
    affiches_.assign(std::isnan(nuit_->Changement()) ? 0 : lignes_.size(), {});
    endResetModel();
}

const std::vector<std::string>& TModeleSoir::Textes(int rangee) const
{
    std::vector<std::string>& textes = textes_[std::size_t(rangee)];
    // An empty vector means not worked out yet. The reference returned holds until the next
    // Remplir, which clears the cache.
    if (textes.empty())
        textes = n::Textes(*nuit_, lignes_[std::size_t(rangee)], separateur_);
    return textes;
}

const std::vector<std::string>& TModeleSoir::Affiches(int rangee) const
{
    // Empty when the night has no change: the displayed texts are then those of Textes, worked out
    // and stored once.
    if (affiches_.empty())
        return Textes(rangee);
    std::vector<std::string>& affiches = affiches_[std::size_t(rangee)];
    if (affiches.empty())
        affiches = n::Textes(*nuit_, lignes_[std::size_t(rangee)], separateur_, true);
    return affiches;
}

int TModeleSoir::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lignes_.size());
}

int TModeleSoir::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColonneChamp() + 1;
}

void TModeleSoir::DefinirMois(std::shared_ptr<const std::vector<std::uint16_t>> mois)
{
    mois_ = std::move(mois);
    // Only this column is announced, which keeps the selection and the other cells. Without rows
    // the last index would be invalid, so nothing is emitted.
    if (!lignes_.empty())
        emit dataChanged(index(0, ColonneMois()), index(rowCount() - 1, ColonneMois()));
}

QVariant TModeleSoir::DonneeMois(int rangee, int role) const
{
    // The mask is found by the object's position in the catalogue's array. The row's object must
    // therefore point into that array, and mois_ must hold one mask per object in the same order.
    // Before DefinirMois the mask is 0, no month.
    const astro::TObjet* objet = lignes_[std::size_t(rangee)].objet;
    const std::uint16_t masque =
        mois_ ? (*mois_)[std::size_t(objet - nuit_->Catalogue().Objets().data())] : std::uint16_t(0);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromStdString(calculs::saison::TexteDesMois(masque));
    if (role != Qt::UserRole)
        return {};
    // The order of the first months named; none after every month.
    if (masque == 0)
        return std::numeric_limits<double>::infinity();
    // Every month gives 0, ahead of January's 1. This case and the empty mask must leave before
    // the loop, which would find no starting month for either.
    if (masque == 0xFFF)
        return 0.0;
    int premier = 1;
    // Looks for a month in the mask whose previous one is not, with December before January. For
    // November to January, 1 is passed over because 12 is in the mask, and the loop stops at 11,
    // the true start of the season.
    while (!calculs::saison::Contient(masque, premier) || calculs::saison::Contient(masque, premier == 1 ? 12 : premier - 1))
        ++premier;
    return double(premier);
}

QVariant TModeleSoir::DonneeChamp(int rangee, int role) const
{
    const astro::TObjet& objet = *lignes_[std::size_t(rangee)].objet;
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromStdString(n::TexteTailleSurChamp(objet, champ_, separateur_));
    if (role != Qt::UserRole)
        return {};
    // The key is the bare ratio. It is NaN when the size or the field is unknown, and becomes
    // infinity so that such rows sort last.
    const double rapport = objet.GrandAxe / champ_;
    return std::isnan(rapport) ? std::numeric_limits<double>::infinity() : rapport;
}

void TModeleSoir::DefinirListe(std::function<bool(const astro::TObjet*)> dansListe)
{
    // The function is kept and called at each request for a cell, so it must stay callable as long
    // as the model uses it.
    dansListe_ = std::move(dansListe);
    ListeChangee();
}

void TModeleSoir::ListeChangee()
{
    // Membership is not cached here: announcing the column is enough to make the views ask again.
    if (!lignes_.empty())
        emit dataChanged(index(0, ColonneListe()), index(rowCount() - 1, ColonneListe()));
}

bool TModeleSoir::DansListe(int rangee) const
{
    return dansListe_ && dansListe_(lignes_[std::size_t(rangee)].objet);
}

QVariant TModeleSoir::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Handled first, as are the two columns below, because Exportee has a meaning only for the
    // command line's columns.
    if (index.column() == ColonneListe()) {
        const bool dans = DansListe(index.row());
        if (role == Qt::DisplayRole)
            return dans ? QStringLiteral("oui") : QString();
        // A screen reader says "non" where the eye sees an empty cell.
        if (role == Qt::AccessibleTextRole)
            return dans ? QStringLiteral("oui") : QStringLiteral("non");
        if (role == Qt::ToolTipRole)
            return dans ? QStringLiteral("Dans ma liste") : QStringLiteral("Pas dans ma liste");
        // Listed objects come first in an ascending sort.
        if (role == Qt::UserRole)
            return dans ? 0.0 : 1.0;
        return {};
    }
    if (index.column() == ColonneMois())
        return DonneeMois(index.row(), role);
    if (index.column() == ColonneChamp())
        return DonneeChamp(index.row(), role);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromStdString(Affiches(index.row())[Exportee(index.column())]);
    if (role == Qt::UserRole)
        return Cle(index.row(), index.column());
    return {};
}

QVariant TModeleSoir::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows are numbered from 1 in the view's own header.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section == ColonneListe())
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QStringLiteral("Ma liste") : QVariant();
    if (section == ColonneMois())
        return role == Qt::DisplayRole || role == Qt::ToolTipRole ? QStringLiteral("Meilleurs mois") : QVariant();
    if (section == ColonneChamp())
        return role == Qt::DisplayRole   ? QStringLiteral("Taille / champ (%)")
               : role == Qt::ToolTipRole ? QStringLiteral("Grand axe sur le petit côté du champ de la caméra")
                                         : QVariant();
    const std::size_t exportee = Exportee(section);
    // The display takes the French title and the tooltip goes on to the command line's name. A
    // column without a title here shows that name too.
    if (role == Qt::DisplayRole && exportee < std::size(TitresDesColonnes))
        return QString::fromUtf8(TitresDesColonnes[exportee]);
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return QString::fromLatin1(n::Colonnes()[exportee]);
    return {};
}

QVariant TModeleSoir::Cle(int rangee, int colonne) const
{
    const n::TLigne& l = lignes_[std::size_t(rangee)];
    const std::size_t exportee = Exportee(colonne);
    const char* nom = n::Colonnes()[exportee];
    // Compares the characters, since equal names need not share an address.
    const auto est = [nom](const char* autre) { return std::strcmp(nom, autre) == 0; };
    // Stays NaN when the chosen field is unknown. Columns not named below sort on their exported
    // text, not on the displayed one. The start and its date share one key, the instant, so both
    // sort in time order.
    double cle = NAN;
    if (est("magnitude"))
        cle = l.magnitude;
    else if (est("taille"))
        cle = l.objet->GrandAxe;
    else if (est("debut") || est("date_debut"))
        cle = l.passage.Debut;
    else if (est("fin"))
        cle = l.passage.Fin;
    else if (est("duree"))
        cle = l.duree;
    else if (est("passage"))
        cle = l.passage.Culmination;
    else if (est("hauteur_passage"))
        cle = l.passage.HauteurCulmination;
    else if (est("separation_lune"))
        cle = l.separationLune;
    else
        return QString::fromStdString(Textes(rangee)[exportee]);
    // An unknown value sorts after every known one.
    return std::isnan(cle) ? std::numeric_limits<double>::infinity() : cle;
}

TTriSoir::TTriSoir(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::UserRole);
    // Makes the base class compare texts by the user's language, so accented names fall where a
    // reader expects them.
    setSortLocaleAware(true);
}

bool TTriSoir::lessThan(const QModelIndex& gauche, const QModelIndex& droite) const
{
    const QVariant a = gauche.data(Qt::UserRole);
    const QVariant b = droite.data(Qt::UserRole);
    // Numbers are compared here and texts are left to the base class. Infinity counts as an
    // ordinary number, so unknown values come last in an ascending sort and first in a descending
    // one.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return QSortFilterProxyModel::lessThan(gauche, droite);
}
