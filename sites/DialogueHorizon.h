// The horizon profile of a listed site: a table of azimuths and heights that
// the user edits, fills from a horizon file, and that OK writes into the
// site's section (key "horizon"; an empty table removes it). A refused file
// or table leaves the site's profile as it was; so does a profile that
// another running program changed meanwhile, unless the user agrees.
#pragma once

#include "astro/Horizon.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

class DialogueHorizon : public QDialog {
    Q_OBJECT
public:
    // nom: the site, in the settings file's code page.
    DialogueHorizon(QWidget* parent, std::string nom);

    // Fills the table from a horizon file; false, after a message naming the
    // refused line, when the file cannot be read or holds a bad line.
    bool Importer(const QString& chemin);
    // The table as a profile; nullopt, after a message naming the bad row,
    // when a row cannot be read.
    std::optional<astro::THorizon> Profil() const;
    void Remplir(const astro::THorizon& horizon);
    // OK: writes the profile and closes; a refused table or write keeps the
    // dialog open.
    void accept() override;

    QTableWidget* Table;
    QPushButton* AjouterBtn;
    QPushButton* RetirerBtn;
    QPushButton* ImporterBtn;

private:
    void AjouterLigne();
    void RetirerLigne();
    void ChoisirFichier();

    std::string nom_;
    astro::THorizon lu_; // the site's profile when the dialog opened: another program may change it
};
