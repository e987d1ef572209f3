/*
 * Edits the horizon profile of one site as rows of azimuth and height. The constructor reads the
 * stored profile into lu_ and into the table; from then on the table alone holds the user's work,
 * typed or imported, and nothing is written before accept. There Profil turns the rows into the
 * text form of the settings key and has the astro reader check them, and EcrireHorizonLieu
 * receives the result together with lu_. A refusal at either step leaves the dialog open with its
 * rows intact.
 */
#include "sites/DialogueHorizon.h"

#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "state/Parametres.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

// A number of the table: a decimal with a point or a comma.
std::string TexteNombre(const QTableWidgetItem* cellule)
{
    // QTableWidget gives a null item for a cell that was never filled, which counts here as an
    // empty one. The text is not checked as a number: "12,5" becomes "12.5" and "abc" passes
    // through for the reader to refuse.
    return cellule ? cellule->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString()
                   : std::string();
}

QString Nombre(double valeur)
{
    return QString::number(valeur, 'g', 10);
}

// The editor of a cell, named for a screen reader by its column and row
// ("Azimut °, ligne 3"): Qt's own editor has no name.
class EditeurNomme : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editeur = QStyledItemDelegate::createEditor(parent, option, index);
        // Rows count from 0 in the model and from 1 for the user, as in the messages of Profil.
        if (editeur)
            editeur->setAccessibleName(QStringLiteral("%1, ligne %2")
                                           .arg(index.model()->headerData(index.column(), Qt::Horizontal).toString())
                                           .arg(index.row() + 1));
        return editeur;
    }
};

} // namespace

DialogueHorizon::DialogueHorizon(QWidget* parent, std::string nom)
    : QDialog(parent)
    , Table(new QTableWidget(0, 2, this))
    , AjouterBtn(new QPushButton(QStringLiteral("&Ajouter une ligne"), this))
    , RetirerBtn(new QPushButton(QStringLiteral("&Retirer la ligne"), this))
    , ImporterBtn(new QPushButton(QStringLiteral("&Importer…"), this))
    , nom_(std::move(nom))
{
    setObjectName(QStringLiteral("DialogueHorizon"));
    // The parameter nom has been moved from by now, so only nom_ may be used from here on.
    const QString site = platform::DepuisAnsi(nom_);
    setWindowTitle(QStringLiteral("Horizon du lieu ") + site);
    auto* explication = new QLabel(
        QStringLiteral("&Profil d'horizon : hauteur en degrés selon l'azimut, compté du nord vers l'est "
                       "(0 à 360). Un tableau vide : pas d'horizon."),
        this);
    explication->setWordWrap(true);
    // With this buddy, the & in the label's text makes Alt+P move the focus to the table.
    explication->setBuddy(Table);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({QStringLiteral("Azimut °"), QStringLiteral("Hauteur °")});
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab then leaves the table for the next control instead of walking through the cells.
    Table->setTabKeyNavigation(false);
    // A view does not take ownership of its delegate, so the parent given here is what deletes it.
    Table->setItemDelegate(new EditeurNomme(Table));
    Table->setAccessibleName(QStringLiteral("Profil d'horizon du lieu ") + site);
    Table->setAccessibleDescription(QStringLiteral("Deux colonnes : azimut en degrés depuis le nord vers l'est, "
                                                   "hauteur de l'horizon en degrés"));
    AjouterBtn->setObjectName(QStringLiteral("AjouterBtn"));
    RetirerBtn->setObjectName(QStringLiteral("RetirerBtn"));
    ImporterBtn->setObjectName(QStringLiteral("ImporterBtn"));
    ImporterBtn->setAccessibleName(QStringLiteral("Importer un fichier d'horizon"));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));

    auto* lignes = new QHBoxLayout;
    lignes->addWidget(AjouterBtn);
    lignes->addWidget(RetirerBtn);
    lignes->addStretch();
    lignes->addWidget(ImporterBtn);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(explication);
    disposition->addWidget(Table);
    disposition->addLayout(lignes);
    disposition->addWidget(boutons);

    connect(AjouterBtn, &QPushButton::clicked, this, &DialogueHorizon::AjouterLigne);
    connect(RetirerBtn, &QPushButton::clicked, this, &DialogueHorizon::RetirerLigne);
    connect(ImporterBtn, &QPushButton::clicked, this, &DialogueHorizon::ChoisirFichier);
    connect(boutons, &QDialogButtonBox::accepted, this, &DialogueHorizon::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &DialogueHorizon::reject);
    // One reading serves both uses, so that the table starts from exactly the profile kept in lu_
    // for the later write.
    Remplir(lu_ = LireHorizonLieu(nom_));
}

// Replaces the rows and leaves lu_ alone: after an import, lu_ still holds what was read from the
// site, as the write needs.
void DialogueHorizon::Remplir(const astro::THorizon& horizon)
{
    Table->setRowCount(0);
    for (const astro::TPointHorizon& point : horizon.Points) {
        const int ligne = Table->rowCount();
        Table->insertRow(ligne);
        Table->setItem(ligne, 0, new QTableWidgetItem(Nombre(point.Azimut)));
        Table->setItem(ligne, 1, new QTableWidgetItem(Nombre(point.Hauteur)));
    }
}

void DialogueHorizon::AjouterLigne()
{
    // The new row goes below the current one, or at the end when no row is current (currentRow is
    // -1). With row 2 current, it is inserted at index 3.
    const int ligne = Table->currentRow() < 0 ? Table->rowCount() : Table->currentRow() + 1;
    Table->insertRow(ligne);
    // insertRow creates no items, and editItem below needs one to open the editor on.
    Table->setItem(ligne, 0, new QTableWidgetItem);
    Table->setItem(ligne, 1, new QTableWidgetItem);
    Table->setCurrentCell(ligne, 0);
    Table->setFocus();
    Table->editItem(Table->item(ligne, 0));
}

void DialogueHorizon::RetirerLigne()
{
    // removeRow is called only with a current row, so the button does nothing on an empty table.
    if (Table->currentRow() >= 0)
        Table->removeRow(Table->currentRow());
}

void DialogueHorizon::ChoisirFichier()
{
    const QString chemin = QFileDialog::getOpenFileName(this, QStringLiteral("Importer un fichier d'horizon"),
                                                        QString(),
                                                        QStringLiteral("Fichiers d'horizon (*.txt *.hzn *.csv);;"
                                                                       "Tous les fichiers (*)"));
    // The path is empty when the user cancels the file choice.
    if (!chemin.isEmpty())
        Importer(chemin);
}

// Changes only the table, and only once the whole file has been accepted: both refusals return
// before Remplir, so the rows already typed survive a bad file.
bool DialogueHorizon::Importer(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        platform::MessageDlg(platform::TypeMessage::Erreur,
                             "Le fichier d'horizon " + chemin.toStdString() + " ne peut pas être lu.");
        return false;
    }
    const QByteArray octets = fichier.readAll();
    // The view points into octets and copies nothing, so octets has to outlive this call.
    const astro::TLectureHorizon lecture = astro::LireFichierHorizon(std::string_view(octets.data(), octets.size()));
    if (!lecture.Lu()) {
        platform::MessageDlg(platform::TypeMessage::Erreur,
                             "Fichier d'horizon refusé, ligne " + std::to_string(lecture.LigneFautive) + " : "
                                 + lecture.Raison + ". Le profil du lieu reste inchangé.");
        return false;
    }
    Remplir(lecture.Horizon);
    return true;
}

// Builds one key text from the rows and returns what the reader makes of it. Rows with 0 and 5,
// then 90 and 12,5, give "0:5 90:12.5". It stops at the first refused row.
std::optional<astro::THorizon> DialogueHorizon::Profil() const
{
    // Each row is read as one pair of the settings key, so that the table
    // takes exactly what the file takes; then the whole for azimuths given twice.
    std::string cle;
    for (int ligne = 0; ligne < Table->rowCount(); ++ligne) {
        const std::string azimut = TexteNombre(Table->item(ligne, 0));
        const std::string hauteur = TexteNombre(Table->item(ligne, 1));
        // A row left wholly empty is ignored but still counts in the row numbers of the messages.
        // A row with one cell filled goes on, for instance as "90:", and is left to the reader to
        // judge.
        if (azimut.empty() && hauteur.empty())
            continue;
        const std::string paire = azimut + ":" + hauteur;
        // A blank inside a cell would split the pair in the key's reading.
        const bool blanc = paire.find_first_of(" \t") != std::string::npos;
        // Cells are trimmed, so a blank found here lies inside one. "1 2" with height 5 would make
        // "1 2:5", which the key's reading would cut at the space; the "?" stands in for it, and
        // the message gives a reason of its own.
        const astro::TLectureHorizon lecture = astro::LireCleHorizon(blanc ? std::string("?") : paire);
        if (blanc || !lecture.Lu()) {
            platform::MessageDlg(platform::TypeMessage::Erreur,
                                 "Ligne " + std::to_string(ligne + 1) + " du tableau refusée : "
                                     + (blanc ? std::string("un nombre par case") : lecture.Raison) + ".");
            return std::nullopt;
        }
        cle += (cle.empty() ? "" : " ") + paire;
    }
    const astro::TLectureHorizon lecture = astro::LireCleHorizon(cle);
    if (!lecture.Lu()) {
        platform::MessageDlg(platform::TypeMessage::Erreur, "Profil d'horizon refusé : " + lecture.Raison + ".");
        return std::nullopt;
    }
    return lecture.Horizon;
}

// The write is tried only with a valid profile. Returning without QDialog::accept is what keeps
// the dialog open.
void DialogueHorizon::accept()
{
    const std::optional<astro::THorizon> profil = Profil();
    if (!profil || !EcrireHorizonLieu(nom_, *profil, lu_))
        return;
    // What was just written becomes the known state of the site, for a later accept on the same
    // object.
    lu_ = *profil;
    QDialog::accept();
}
