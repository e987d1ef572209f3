// The search over the list of places in the new-site dialog: a field, the
// places that match what it holds listed under it as the user types, and a
// note when none does. Down goes from the field to the list, Up from the
// list's first line back; Enter (in the field: on the highlighted place) or
// a click chooses a place, and the dialog fills its fields from it. The
// places are the run's (ListeDesLocalites, state/Catalogues.h).
#pragma once

#include "platform/Controles.h"
#include "state/Catalogues.h"

#include <QObject>

#include <functional>
#include <string>

class QListWidget;

class RechercheLieu : public QObject {
    Q_OBJECT
public:
    // The controls are the form's own children, laid out by the form.
    explicit RechercheLieu(QWidget* form);

    platform::Label* LabelRecherche;
    platform::Edit* EditRecherche;
    QListWidget* ListeLocalites;
    platform::Label* LabelAucun;

    // Runs once the user chose a place, with its site record.
    std::function<void(const astro::TLieu&)> OnChoix;

    // Empties the field, the list and the note.
    void Vider();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Proposer();
    void ChoisirLigne(int ligne);

    std::vector<const astro::TLocalite*> trouves_;
};
