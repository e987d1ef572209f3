// What every calculator window shares: its row of the table of the windows
// (its number in the window table, its class name, its calculation), the
// stale-result label, caption labels that focus their field, the advice
// button, the showing of its calculation and the copy of its results, and
// the bookkeeping when it closes (its place is remembered for the next
// opening in the run, then it is freed).
#pragma once

#include "calculations/Calculateurs.h"
#include "calculations/Resultat.h"
#include "platform/Controles.h"
#include "platform/Form.h"
#include "windows/Registre.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

struct TMesuresInstrument;

class FenetreCalcul : public platform::Form {
    Q_OBJECT
public:
    // fenetre: the window's row; its class name becomes the object name.
    FenetreCalcul(const DescriptionFenetre& fenetre, const QString& titre);

    void FormClose() override;

    // "Copier les résultats": the window's inputs, its site where its
    // calculation reads one, and its results, or "Calcul non effectué"
    // while the stale-result label shows.
    void CopierResultats() const;
    bool Copiable() const { return calcul_ != nullptr; }

    // "Édition › Calculer": the window's "Calcul" button, clicked as the
    // mouse clicks it.
    bool Calculable() const { return boutonCalcul_ != nullptr; }
    void Calculer();

    // "Édition › Prendre l'instrument…": whether the window takes an
    // instrument's measures, and the taking: its fields written as typed,
    // nothing computed (the window's Calcul stays the user's).
    virtual bool PrendInstrument() const { return false; }
    virtual void PrendreInstrument(const TMesuresInstrument&) {}

    // The fixed-pitch font of the number fields ("Courier New").
    static QFont PoliceFixe(bool gras = false);

protected:
    // The window's number, also its advice topic.
    int Numero() const { return fenetre_.numero; }
    // The yellow label that says the results no longer match the inputs.
    platform::Label* CreerLabelPerime(const char* nom, const QString& texte, bool visible);
    // A caption label whose click focuses the edit it names.
    platform::Label* CreerLibelle(const char* nom, const QString& texte, QWidget* champ);
    // Shows the advice window modally (its topic was set on activation).
    void MontrerConseil();
    // Error box of the window's own calculation (UTF-8 text).
    static void Erreur(const std::string& texte);

    // The computer's clock as a UT date "JJ-MM-AAAA" and time "HH:MM": the
    // system clock's UT, whatever the site's zone and the summer hour;
    // false, nothing written, when the clock cannot be read or lies outside
    // 1800 to 2199.
    static bool HorlogeEnTU(std::string& date, std::string& heure);

    // Reads an edit's text as Windows-1252 bytes, for the fixed-position
    // readers; writes Windows-1252 bytes back into an edit.
    static std::string TexteDe(const QLineEdit* edit);
    static void Ecrire(QLineEdit* edit, const std::string& texte);

    // The controls of the inputs of the row's calculation and those of its
    // results, each numbered like them (nullptr: a result the window shows
    // itself). A window whose row names no calculation copies no results.
    // An edit that is a result and no input is read only.
    void DeclarerChamps(std::vector<QWidget*> entrees, std::vector<QWidget*> sorties);
    // The texts of the declared inputs, as the calculation reads them.
    calculs::TTextes TextesEntrees() const;
    // Writes the listed inputs' texts into their controls as a user would
    // type them, the change handlers running; Remplissage() is true
    // meanwhile, so that they can tell this from the user's typing.
    void EcrireEntrees(const calculs::TTextes& textes, std::span<const int> champs);
    bool Remplissage() const { return remplissage_; }
    // The button that runs the calculation, for "Édition › Calculer"; its
    // tooltip gives the command's shortcuts. The command clicks it as the
    // mouse does, the focus moving to it, unless resultats is given: the
    // focus then stays where it is and the region that shows the results
    // is announced to a screen reader once they are there.
    void DeclarerBoutonCalcul(platform::Button* bouton, QWidget* resultats = nullptr);
    // Writes a calculation's texts into the edits or labels of its results,
    // then shows its refusal on the controls of its inputs. True when
    // nothing was refused.
    bool Montrer(const calculs::TResultat& resultat);
    // The text of an input that no control holds as text (e.g. a choice of
    // check boxes); none by default.
    virtual QString TexteEntree(int entree) const;

    // How Montrer writes a result; windows whose results land in fields with
    // change handlers tell those handlers apart.
    virtual void EcrireResultat(QWidget* sortie, const std::string& texte);

    // Focuses an edit and selects characters debut..debut+longueur-1
    // (0-based), as a refusal shows the faulty field.
    void Selectionner(QLineEdit* edit, int debut, int longueur);

private:
    const DescriptionFenetre& fenetre_;
    platform::Label* perime_ = nullptr;
    platform::Button* boutonCalcul_ = nullptr;
    QWidget* resultats_ = nullptr;
    bool remplissage_ = false;
    const calculs::TCalculateur* calcul_ = nullptr;
    std::vector<QWidget*> entrees_;
    std::vector<QWidget*> sorties_;
    // The texts of the results the window shows itself, from the last
    // calculation that was not refused.
    std::map<int, std::string> dessines_;
};
