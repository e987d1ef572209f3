/*
 * Makes a table's sorting reachable from the keyboard and describes the current order for screen
 * readers. CreerMenuTri adds the shortcuts and the menu, and both end in TrierAuClavier; that
 * moves the header's sort indicator, whose signal rewrites the table's description. The indicator
 * is the only record of the sort, so a click on a header and the keys cannot disagree.
 */
#include "windows/TriClavier.h"

#include "platform/Accessibilite.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace {

// Ctrl+1 … Ctrl+9: the columns shown first to ninth.
constexpr int ColonnesAuClavier = 9;

QString Titre(const QTableView* table, int colonne)
{
    return table->model()->headerData(colonne, Qt::Horizontal).toString();
}

void DecrireTri(QTableView* table)
{
    table->setAccessibleDescription(DescriptionDuTri(table));
    platform::SignalerTexteChange(table);
}

// The entries, rebuilt before each showing: the captions in the order shown.
void RemplirMenu(QMenu* menu, QTableView* table, const QList<QAction*>& raccourcis)
{
    menu->clear();
    const QHeaderView* entetes = table->horizontalHeader();
    // The indicator's section can lie outside the columns, which means no sort; no entry is then
    // marked.
    const bool trie = entetes->sortIndicatorSection() >= 0 && entetes->sortIndicatorSection() < entetes->count();
    for (int visuelle = 0; visuelle < entetes->count(); ++visuelle) {
        // Visual positions follow the columns as the user moves them; logical indexes are the
        // model's. Hidden columns keep their position: with the second of three hidden, the
        // entries show Ctrl+1 and Ctrl+3, the keys that do sort them.
        const int colonne = entetes->logicalIndex(visuelle);
        if (entetes->isSectionHidden(colonne))
            continue;
        QString texte = Titre(table, colonne);
        if (trie && entetes->sortIndicatorSection() == colonne)
            texte += entetes->sortIndicatorOrder() == Qt::AscendingOrder ? QStringLiteral(" (croissant)")
                                                                          : QStringLiteral(" (décroissant)");
        // The key shown, not set: the window's own shortcut does the work.
        if (visuelle < raccourcis.size())
            texte += QLatin1Char('\t') + raccourcis[visuelle]->shortcut().toString(QKeySequence::NativeText);
        menu->addAction(texte, table, [table, colonne] { TrierAuClavier(table, colonne); });
    }
}

} // namespace

void TrierAuClavier(QTableView* table, int colonne)
{
    const QHeaderView* entetes = table->horizontalHeader();
    // Reversed only when this column is already ascending: repeated calls give ascending,
    // descending, ascending, and another column starts again at ascending.
    const Qt::SortOrder ordre = entetes->sortIndicatorSection() == colonne
                                        && entetes->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    table->sortByColumn(colonne, ordre);
}

QString DescriptionDuTri(const QTableView* table)
{
    const QHeaderView* entetes = table->horizontalHeader();
    const int colonne = entetes->sortIndicatorSection();
    // The range is tested before Titre reads the model, so a table that has no columns yet gets a
    // description too.
    QString texte = colonne >= 0 && colonne < entetes->count()
                        ? QStringLiteral("Trié par %1, ordre %2.")
                              .arg(Titre(table, colonne), entetes->sortIndicatorOrder() == Qt::AscendingOrder
                                                              ? QStringLiteral("croissant")
                                                              : QStringLiteral("décroissant"))
                        : QStringLiteral("Ordre du tableau.");
    return texte
           + QStringLiteral(" Ctrl+1 à Ctrl+9 trient sur la première à la neuvième colonne, une seconde fois "
                            "dans l'autre sens ; Maj+F10 ou la touche Menu ouvre le menu, dont « Trier par ».");
}

// Call it once the table has the header it will keep, since the signal is connected to the one in
// place now. The menu and the shortcuts are children of portee and go with it; the caller places
// the menu.
QMenu* CreerMenuTri(QTableView* table, QWidget* portee)
{
    auto* menu = new QMenu(QStringLiteral("&Trier par"), portee);
    menu->setObjectName(QStringLiteral("MenuTri"));
    QList<QAction*> raccourcis;
    for (int k = 0; k < ColonnesAuClavier; ++k) {
        auto* raccourci = new QAction(portee);
        raccourci->setObjectName(QStringLiteral("Trier%1").arg(k + 1));
        raccourci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + k)));
        // The keys work while the focus is in portee or a widget inside it, so two windows can use
        // the same ones.
        raccourci->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(raccourci, &QAction::triggered, table, [table, k] {
            // Tested at each key press, as the number of columns can change: with five columns,
            // Ctrl+6 has k at 5 and does nothing.
            if (k < table->horizontalHeader()->count())
                TrierAuClavier(table, table->horizontalHeader()->logicalIndex(k));
        });
        portee->addAction(raccourci);
        raccourcis << raccourci;
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, table, raccourcis] { RemplirMenu(menu, table, raccourcis); });
    // A click on a header and the keys alike: the description follows.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, table, [table] { DecrireTri(table); });
    // The signal tells only of later changes, so the first description is written here.
    DecrireTri(table);
    return menu;
}

void NommerPartiesDuTableau(QTableView* table)
{
    table->verticalHeader()->hide();
    table->setCornerButtonEnabled(false);
    // QTableView has no accessor for its corner button, so it is found by type; when none is
    // found, only its naming is skipped.
    if (auto* coin = table->findChild<QAbstractButton*>()) {
        coin->setObjectName(QStringLiteral("CoinTable"));
        coin->setAccessibleName(QStringLiteral("Tout sélectionner"));
    }
    table->horizontalHeader()->setObjectName(QStringLiteral("Colonnes"));
    table->horizontalHeader()->setAccessibleName(QStringLiteral("Colonnes du tableau"));
}
