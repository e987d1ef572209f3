// The "Ce soir" window: what to observe in a night from the current site.
// The night (Sun, Moon, darkness, every object's place) is computed when the
// date or the site changes; the filters only redo the table from it. The
// table sorts on any column and exports as the command line writes it.
#pragma once

#include "calculations/CriteresNuit.h"
#include "calculations/Nuit.h"
#include "state/HeureEte.h"
#include "windows/FenetreCalcul.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class TListeSoir;
class TModeleSoir;
class TPhaseLune;
class TSaisonSoir;
class TInstrumentSoir;
struct TChoixInstruments;
class TTriSoir;

class TFormSoir : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormSoir(const DescriptionFenetre& fenetre);
    ~TFormSoir() override;

    // Writes the table as shown (its order, the command line's columns) to
    // chemin: UTF-8 with a byte order mark, ";" between fields. False, with
    // the message shown, when the file cannot be written.
    bool Exporter(const QString& chemin);

    // Opens the night curve of the object of the model's row rangee, drawn
    // for its place (a body's along the night) and the night's date; false
    // while no night could be computed.
    bool MontrerCourbe(int rangee);

    // The telescope, camera and Barlow chosen for the field column, as the
    // night's folder takes them (none unless a telescope and a camera are).
    TChoixInstruments InstrumentsChoisis() const;
    // Opens the night curve of the objects of the rows selected, in the
    // table's order, drawn together; false, with a message, for none or
    // more than courbe::ObjetsAuPlus.
    bool TracerSelection();
    // Opens the year of the object of the model's row rangee, for the
    // night's site and year and the minimum altitude typed; false when it
    // is refused (a body of the Solar System, a refused minimum).
    bool MontrerAnnee(int rangee);

    // The night the table comes from; nullptr while none could be computed.
    const calculs::nuit::TNuit* Nuit() const { return nuit_.get(); }
    const TModeleSoir* Modele() const { return modele_; }
    // The best months of the night's site, year and minimum altitude have
    // come: their column is filled, their filter applied.
    bool MoisPrets() const;
    // The field a criterion is typed in (its message beside it, named after
    // it with "Message"); nullptr for one the window has no field for.
    QLineEdit* Champ(calculs::nuit::TCle cle) const;

    QLineEdit* DateEdit;
    QLineEdit* HauteurEdit;
    QLineEdit* DureeEdit;
    QLineEdit* MagnitudeEdit;
    QLineEdit* ConstellationEdit;
    QLineEdit* TexteEdit;
    QLineEdit* LuneEdit;
    std::vector<QCheckBox*> CaseBoxes;  // one per yes-or-no criterion (calculs::nuit::Cases)
    std::vector<QCheckBox*> GenreBoxes;
    platform::Button* CalculBtn;
    QPushButton* ExporterBtn;
    platform::Button* TracerSelectionBtn;
    QPushButton* AnneeBtn;
    QLabel* LieuLabel;
    QLabel* NuitLabel;
    // The Moon's phase of the night, drawn beside the summary.
    TPhaseLune* PhaseLune;
    QLabel* AucunLabel;
    QLabel* CompteLabel;
    // Says, while the best months are computed, that their column and
    // filter wait for them; hidden once they have come.
    QLabel* SaisonLabel;
    QTableView* Table;
    // The table's menu (the Menu key, Shift+F10, a right click): the list's
    // commands and "Trier par".
    QMenu* MenuTable;
    TListeSoir* Liste;

private:
    // A field, its caption and the message that says why it is refused.
    struct TChamp {
        QLineEdit* edit;
        QLabel* message;
    };
    QLineEdit* NouveauChamp(const char* nom, const QString& libelle, const QString& texte, int ligne, int colonne);

    // Recomputes the night from the date and the current site, then the table.
    void CalculerNuit();
    // Redoes the table from the night with the criteria typed; the table is
    // left as it was when one is refused.
    void CalculerTableau();
    // The criteria typed; false when one is refused (its message shown).
    bool LireCriteres(calculs::nuit::TCriteres& criteres);
    void Refuser(QLineEdit* edit, const QString& message);
    void ExporterBtnClick();
    // "Ma liste" under the table, its mark in the table and its menu.
    void CreerListe(QGridLayout* grille);
    void CreerMenuTable();
    // The yes-or-no criteria in a row, and the best months' state beside
    // them (saison_ made here).
    void CreerCases(QGridLayout* grille);
    // The best months have come.
    void MoisArrives();
    // The rows chosen, else the current one.
    std::vector<const astro::TObjet*> ObjetsChoisis() const;
    // The list's count and how many rows of the table it holds.
    void CompterListe();

    // Shared with the model, whose rows are written from it.
    std::shared_ptr<const calculs::nuit::TNuit> nuit_;
    std::vector<TChamp> champs_;
    TModeleSoir* modele_;
    TTriSoir* tri_;
    TSaisonSoir* saison_;
    TInstrumentSoir* instrument_;  // made with the check boxes
    char separateur_;
    // The night's civil times follow the summer-time box at once.
    TSuiviHeureEte suiviHeureEte_{[this] { CalculerNuit(); }};
};
