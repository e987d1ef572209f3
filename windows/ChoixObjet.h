// The object box of the local coordinates, precession and separation
// windows: an editable combo box whose completion list shows, as the user
// types, the objects of the run's catalogue (CatalogueDesObjets,
// state/Catalogues.h) and the Solar System that the text names, each with
// its designation and type. Picking one in the list, or
// Enter on a typed text (its best match), chooses it; the window then
// fills its coordinate fields from it.
#pragma once

#include "platform/Controles.h"
#include "state/Catalogues.h"

#include <functional>
#include <string>

class QCompleter;
class QStandardItemModel;

class ChoixObjet : public platform::ComboBox {
    Q_OBJECT
public:
    ChoixObjet(QWidget* parent, const char* nom);

    // Runs once the user chose an object, its name in the box.
    std::function<void(const astro::TObjet&)> OnChoix;

    // The object chosen; null when none (the box empty or edited since).
    const astro::TObjet* Objet() const { return objet_; }
    // The object's name in UTF-8; empty when none.
    QString NomObjet() const;
    // Drops the object: the box is emptied, no handler runs.
    void Oublier();
    // Chooses objet as the user would, OnChoix running.
    void Choisir(const astro::TObjet& objet);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Proposer();
    void ChoisirTexte();

    QStandardItemModel* propositions_;
    QCompleter* completion_;
    const astro::TObjet* objet_ = nullptr;
};
