// The object box of the local coordinates, precession and separation
// windows: an editable combo box whose completion list shows, as the user
// types, the objects of the catalogue and the Solar System that the text
// names, each with its designation and type. Picking one in the list, or
// Enter on a typed text (its best match), chooses it; the window then
// fills its coordinate fields from it.
#pragma once

#include "astro/Catalogue.h"
#include "platform/Controles.h"

#include <functional>
#include <string>

class QCompleter;
class QStandardItemModel;

// The catalogue the windows search: one for the run, its file beside the
// program (platform/Donnees.h) and read on first use, never at start-up.
const astro::TCatalogue& CatalogueDesObjets();
// The file to read instead, for the test programs and tools that impose
// the program's path elsewhere; before the first use.
void ImposerFichierCatalogue(std::string chemin);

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

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Proposer();
    void ChoisirTexte();
    void Choisir(const astro::TObjet& objet);

    QStandardItemModel* propositions_;
    QCompleter* completion_;
    const astro::TObjet* objet_ = nullptr;
};
