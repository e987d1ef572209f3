// The instruments dialog (Édition › Instruments…): the user's telescopes
// and lenses, eyepieces, cameras, Barlows and reducers, listed by kind;
// adds, changes and deletes them in instruments.ini (state/Instruments.h),
// each change one write worked out from the file as it is then, so that
// another running program's changes stay. A refused measure or write is
// shown in an error box, the fields kept for the user to mend.
#pragma once

#include "platform/Controles.h"
#include "platform/Form.h"
#include "state/Instruments.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QListWidget;

// Tells the open windows that list the instruments that the dialog has
// written a change, so that they read the file again.
class TAvisInstruments : public QObject {
    Q_OBJECT
signals:
    void Changes();
};
TAvisInstruments& AvisInstruments();

class TDialogueInstruments : public platform::Form {
    Q_OBJECT
public:
    explicit TDialogueInstruments(QWidget* parent = nullptr);
    void FormActivate() override;

    // The kinds, in the order of the kind list.
    enum Genre { Telescopes, Oculaires, Cameras, Multiplicateurs };
    // The most measures a kind has (a camera's five).
    static constexpr int NombreMesures = 5;

    platform::ComboBox* ChoixGenre;
    QListWidget* Liste;
    platform::Edit* EditNom;
    std::array<platform::Label*, NombreMesures> LibellesMesures;
    std::array<platform::Edit*, NombreMesures> EditsMesures;
    platform::Button* AjouterBtn;
    platform::Button* ModifierBtn;
    platform::Button* SupprimerBtn;
    platform::Button* FermerBtn;

    void AjouterClick();
    void ModifierClick();
    void SupprimerClick();

private:
    void Disposer();
    Genre GenreChoisi() const;
    // The kind's fields shown, named and emptied; the list read again.
    void MontrerGenre();
    void RemplirListe(const std::string& choisi = {});
    // The chosen instrument into the fields.
    void MontrerChoisi();
    // The fields read into a name and measures; false after the error box.
    bool LireChamps(std::string& nom, std::vector<double>& mesures);
    // Writes the change and shows its refusal; true when written.
    bool Enregistrer(const std::function<std::string(TInstruments&)>& changer, const std::string& choisi);

    TInstruments instruments_;
};
