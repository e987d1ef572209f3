// A calculator's inputs and results on the clipboard, named as orvalis-calcul
// names its columns: as "name : value" lines for reading, and as a table
// (HTML and tab-separated values) with a header for pasting into a
// spreadsheet.
#pragma once

#include "calculations/Calculateurs.h"

#include <QString>

#include <utility>
#include <vector>

class QAction;
class QMimeData;
class QObject;

struct TCopie {
    using TColonnes = std::vector<std::pair<QString, QString>>; // name, text shown
    QString titre;          // the window's caption
    TColonnes entrees;      // with the site's columns where the calculation reads it
    TColonnes resultats;
    // The results no longer match the inputs: the copy says so and leaves
    // them empty.
    bool perime = false;
};

// The copy of a calculator's inputs and results from the texts a window
// shows, each numbered like the calculation's inputs and results (a result
// numbered past `sorties` is empty).
TCopie CopieNommee(const calculs::TCalculateur& calcul, const QString& titre, const std::vector<QString>& entrees,
                   const std::vector<QString>& sorties, bool perime);

// What the stale-result label of a copy says.
inline const QString CalculNonEffectue = QStringLiteral("Calcul non effectué");

// The clipboard's forms of a copy: text/plain lines, then text/html and
// text/tab-separated-values with the columns of an orvalis-calcul output
// row (inputs, results, "erreur").
QMimeData* DonneesDeCopie(const TCopie& copie);

// Puts a copy on the system clipboard.
void Copier(const TCopie& copie);

// The "Copier les résultats" command (Ctrl+Maj+C), shown with its shortcut
// wherever it is put.
QAction* CreerCommandeCopier(QObject* parent);
