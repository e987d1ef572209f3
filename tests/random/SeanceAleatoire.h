// One window driven with random inputs: texts put into its fields, its
// other buttons, radios and boxes pressed now and then, and its "Calcul"
// button pressed after each change. Every message box it shows and every
// output it writes is checked; faults are gathered by kind.
#pragma once

#include "tests/random/Alea.h"
#include "tests/random/Sorties.h"

#include "platform/MessageDlg.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace platform { class Button; class ComboBox; class Form; class Label; }

struct Figures {
    long saisies = 0;    // random texts put into fields
    long calculs = 0;    // presses of "Calcul"
    long messages = 0;   // message boxes shown, at any step
    long resultats = 0;  // presses of "Calcul" answered without a message
};

struct Faute {
    long nombre = 0;
    std::vector<QString> exemples;
};

class SeanceAleatoire {
public:
    SeanceAleatoire(platform::Form* fenetre, QString classe, unsigned graine);

    // Presses "Calcul" n more times. Messages shown meanwhile are this
    // session's; those shown while no session ran (the window's opening) go
    // to the next session that runs.
    void Calculer(long n);

    const QString& Classe() const { return classe_; }
    const Figures& Chiffres() const { return chiffres_; }
    const std::map<QString, Faute>& Fautes() const { return fautes_; }

    // The message box shown now, checked against the innermost session.
    static platform::Bouton Afficher(platform::TypeMessage type, const std::string& texte);
    // The window, the last action and the fields' texts of the step under
    // way, for a crash report.
    static const char* Contexte();

private:
    void Pas();
    void RemettreDefauts();
    void AutreAction();
    void Saisir();
    void Verifier(long messagesAvant);
    void NoterMessage(platform::TypeMessage type, const std::string& texte);
    void NoterFaute(const QString& cle, const QString& exemple);
    QString EtatDesChamps() const;

    platform::Form* fenetre_;
    QString classe_;
    Alea alea_;
    platform::Button* calcul_ = nullptr;
    platform::Label* perime_ = nullptr;
    std::vector<QWidget*> champs_;         // edits and editable combo boxes
    std::map<QWidget*, QString> defauts_;  // their texts after the opening
    std::vector<platform::ComboBox*> listes_;  // combo boxes without an edit part
    std::vector<QWidget*> actions_;        // other buttons, radios, check boxes, captions
    Saisies saisies_;
    QString derniereAction_;
    long pas_ = 0;
    Figures chiffres_;
    std::map<QString, Faute> fautes_;
};
