// The Julian Day window: one moment converted between a calendar date with
// a universal time ("JJ-MM-AAAA", "<" behind a year BC, and "HH:MM"), an
// astronomical date ("+/- AAAA-MM-JJ.JJJJ") and a Julian Day
// ("#######.####"), from 1 January 4713 BC at 12:00 (Julian Day 0) to the
// end of the year 9999. The field last chosen is the input.
#pragma once

#include "calculations/Calendrier.h"
#include "windows/FenetreCalcul.h"

#include <cstdint>
#include <string>

// The input of the next calculation: 1 calendar date, 2 time (both read the
// date and the time together), 3 astronomical date, 4 Julian Day; 0 until
// the window is first created.
extern std::uint8_t ChampSaisieJulCal;
// True from the window's creation until its first successful calculation,
// which then moves no focus (the window is not shown yet).
extern bool PremierCalculJulCal;

class TFormJulCal : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormJulCal(const DescriptionFenetre& fenetre);

    void FormActivate() override;
    void BtnCalculClick();

    // Mouse release on a selector: its field becomes the input and takes
    // the focus; the results are stale.
    void RBtDCMouseUp();
    void RBtHeureMouseUp();
    void RBtDAMouseUp();
    void RBtDJMouseUp();
    // A change or a click in an edit: its field becomes the input and its
    // selector is checked; the results are stale.
    void EditDCChange();
    void EditHeureChange();
    void EditDAChange();
    void EditDJChange();
    void EditDCClick();
    void EditHeureClick();
    void EditDAClick();
    void EditDJClick();

    platform::RadioButton* RBtDC;
    platform::Edit* EditDC;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::RadioButton* RBtHeure;
    platform::Edit* EditHeure;
    platform::Panel* Panel1;
    platform::RadioButton* RBtDA;
    platform::Edit* EditDA;
    platform::RadioButton* RBtDJ;
    platform::Edit* EditDJ;
    platform::Panel* Panel2;
    platform::Button* BtnCalcul;
    platform::Label* Label3;

private:
    void CreerControles();
    void Disposer();
    void FormCreate();

    // The three calculations; each returns false after its refusal.
    bool Convertir(calculs::calendrier::Source source);
    bool CalculDateCalendaire(std::uint8_t entree);
    bool CalculDateAstro();
    bool CalculJourJulien();

    // Field k (1..4) made the input by the user.
    void ChoisirParBouton(int champ);
    void ChoisirParEdit(int champ);

    // A result written by the calculation: the edit's change handler must
    // not take it for the user's input.
    void EcrireResultat(QWidget* sortie, const std::string& texte) override;
    bool ecritureResultat_ = false;
};
