// What Ce soir prints and opens besides its table: the table's pages
// ("Imprimer…", Ctrl+P), the sky chart of the night with the rows chosen
// and "Ma liste" ringed, and the night's folder ("Dossier de nuit…"): one
// PDF of the summary and, for each object of "Ma liste", its stretch,
// curve and finder chart.
#pragma once

#include "state/ChampCarte.h"
#include "windows/carte/ModuleCarte.h"

#include <QString>

class QMenu;
class TFormSoir;

namespace soir {

// The table's pages as shown (its order, its columns), the night's
// title, site and summary above it.
carte::TPages PagesDuTableau(const TFormSoir& fenetre);

// Adds the commands to the table's menu and Ctrl+P to the window.
void AjouterCommandes(TFormSoir& fenetre, QMenu& menu);

// The night's folder written to chemin, its finder charts at the field of
// the instruments chosen (none: 5°); false, with the message shown, when
// there is no night, an instrument is unknown, the module is missing or
// the file cannot be written.
bool EcrireDossier(TFormSoir& fenetre, const QString& chemin, const TChoixInstruments& instruments = {});

// The sky chart at the middle of the night's darkness (midnight when it
// has none); false while no night could be computed.
bool OuvrirCarte(TFormSoir& fenetre);

} // namespace soir
