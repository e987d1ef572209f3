// The keyboard's way to sort a table that a click on a header sorts: a
// "Trier par" menu with one entry per column, in the order shown, and
// Ctrl+1 to Ctrl+9 for the first nine columns; the column already sorted
// on is sorted the other way. The table's accessible description says the
// order and the keys, so that a screen reader tells them.
#pragma once

#include <QString>

class QMenu;
class QTableView;
class QWidget;

// The menu for table, its shortcuts active anywhere in portee (the window
// that holds the table); it follows the columns' captions when asked.
QMenu* CreerMenuTri(QTableView* table, QWidget* portee);

// Sorts table on its column colonne (the model's), ascending, or the other
// way when it is already sorted on it.
void TrierAuClavier(QTableView* table, int colonne);

// "Trié par Magnitude, ordre croissant." or "Ordre du tableau." for no
// sort column, then the keys.
QString DescriptionDuTri(const QTableView* table);

// A table's parts named for a screen reader and the tests: no row headers,
// the corner button off and named, the header row "Colonnes du tableau".
void NommerPartiesDuTableau(QTableView* table);
