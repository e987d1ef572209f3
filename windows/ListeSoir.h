// "Ma liste" in the "Ce soir" window: the observer's own objects, kept in
// liste.csv beside the settings file (the format of
// calculations/ListeObservateur.h, which `orvalis-calcul nuit --liste`
// reads), rewritten whole at each change; the temporary files of killed
// writes are removed when it opens. A name the catalogue does not
// know stays in the list and is shown as unknown. A file that cannot be
// read is reported and replaced only once the user agrees; until then
// nothing is written.
//
// Several running programs share the file. Each change is made on the file
// as it is at the write (read again under its lock, platform/Verrou.h), so
// what another program added or removed meanwhile stays; a list replaced
// whole by an import when another program has changed it since it was read
// here is replaced only once the user agrees. The window follows the file:
// a change made elsewhere shows here as it comes.
#pragma once

#include "calculations/ListeObservateur.h"
#include "calculations/Nuit.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

class QAction;
class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QPushButton;

class TListeSoir : public QWidget {
    Q_OBJECT
public:
    // objetsChoisis: the objects of the rows chosen in the window's table.
    TListeSoir(QWidget* parent, std::function<std::vector<const astro::TObjet*>()> objetsChoisis);

    // The list file: liste.csv in the folder of the settings file in use.
    static QString Fichier();

    // The objects of the list, found in the catalogue, and "only the list"
    // when the switch is on.
    void Criteres(calculs::nuit::TCriteres& criteres) const;
    bool Contient(const astro::TObjet* objet) const { return objets_.contains(objet); }
    const std::vector<calculs::nuit::TEntreeListe>& Entrees() const { return entrees_; }
    // The names the catalogue does not know, in the list's order.
    std::vector<std::string> Inconnus() const;
    // The list's count, and how many of its objects the table shows.
    void MontrerCompte(int dansLeTableau);

    // Each change is written at once; false, the list left as it was, when
    // the user keeps a damaged file or the file cannot be written (said).
    bool Ajouter(const std::vector<const astro::TObjet*>& objets);
    bool Retirer(const std::vector<const astro::TObjet*>& objets);
    bool RetirerInconnus();
    enum class TImport { Ajouter, Remplacer };
    // A CSV of names (an exported table too); a damaged file is refused
    // with its line.
    bool Importer(const QString& chemin, TImport mode);

    QPushButton* AjouterBtn;
    QPushButton* RetirerBtn;
    QCheckBox* SeulementBox;
    QPushButton* ImporterBtn;
    QLabel* EtatLabel;
    QLabel* InconnusLabel;
    QPushButton* OublierInconnusBtn;
    // The table's context menu and shortcuts (Inser, Suppr).
    QAction* AjouterAction;
    QAction* RetirerAction;

signals:
    // The list changed (the switch is the window's to follow).
    void Changee();

private:
    // The file as it is: its entries, or why it cannot be read.
    struct TDisque {
        std::vector<calculs::nuit::TEntreeListe> entrees;
        QString abimee;  // "path : reason"; empty when read (or missing)
    };
    // What the user agreed to replace, asked during one change.
    struct TAccord {
        QString abimee;
        std::optional<std::vector<calculs::nuit::TEntreeListe>> remplacee;
    };
    static TDisque LireDisque();
    void Lire();
    // The file changed: the list shown becomes what it holds.
    void Relire();
    void Surveiller();
    QString Question(const TDisque& disque, const calculs::nuit::TChangementListe& changement,
                     const TAccord& accord) const;
    // Makes the change on the file as it is now, writes it and shows the result.
    bool Changer(const calculs::nuit::TChangementListe& changement);
    static bool Ecrire(const std::vector<calculs::nuit::TEntreeListe>& entrees, QString& erreur);
    void Resoudre();
    // The count, or the damaged file's report; remarque follows the count.
    void MontrerEtat(const QString& remarque = {});
    void ImporterBtnClick();

    std::function<std::vector<const astro::TObjet*>()> objetsChoisis_;
    std::vector<calculs::nuit::TEntreeListe> entrees_;
    std::vector<const astro::TObjet*> objetsDesEntrees_;  // each entry's, nullptr when unknown
    std::unordered_set<const astro::TObjet*> objets_;
    // Why the file on disk could not be read; empty once it may be written.
    QString abimee_;
    QFileSystemWatcher* surveillance_;
    int dansLeTableau_ = -1;  // -1 until the table is made
};
