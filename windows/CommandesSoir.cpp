/*
 * Turns the state of a Ce soir window into printed pages, a sky chart or a PDF, each read afresh
 * from the window when its command runs. The chart and the PDF both take their objects from the
 * window's list through its criteria, and both need a computed night, while the table's pages do
 * without one. Failures while making the PDF end in an error message and a false result. The menu
 * entries capture the window by reference, so it must outlive them.
 */
#include "windows/CommandesSoir.h"

#include "calculations/DossierNuit.h"
#include "platform/FichierAtomique.h"
#include "platform/MessageDlg.h"
#include "platform/Module.h"
#include "state/HeureEte.h"
#include "state/Parametres.h"
#include "windows/FormCarteCiel.h"
#include "windows/FormSoir.h"
#include "windows/Impression.h"
#include "windows/ListeSoir.h"
#include "windows/ModeleSoir.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <cctype>

namespace soir {

namespace {

namespace n = calculs::nuit;

void Erreur(const std::string& texte)
{
    platform::MessageDlg(platform::TypeMessage::Erreur, texte);
}

// Criteres fills a whole criteria structure; only its list of objects is kept here.
std::vector<const astro::TObjet*> ObjetsDeLaListe(const TFormSoir& fenetre)
{
    n::TCriteres criteres;
    fenetre.Liste->Criteres(criteres);
    return criteres.liste;
}

// The mean of dusk's end and dawn's start, in days: 0.25 and 0.75 would give 0.5. Either one is
// NaN when that twilight limit does not occur, and a NaN would spread to the mean, hence the
// fallback half a day after Debut().
double MilieuDeLaNuit(const n::TNuit& nuit)
{
    const astro::TCielNuit& ciel = nuit.Ciel();
    if (!std::isnan(ciel.FinCrepuscule) && !std::isnan(ciel.DebutCrepuscule))
        return (ciel.FinCrepuscule + ciel.DebutCrepuscule) / 2;
    return ciel.Debut() + 0.5;
}

void DossierClick(TFormSoir& fenetre)
{
    const QString chemin = QFileDialog::getSaveFileName(&fenetre, QStringLiteral("Dossier de nuit"), QString(),
                                                        QStringLiteral("Document PDF (*.pdf)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (!chemin.isEmpty())
        EcrireDossier(fenetre, chemin, fenetre.InstrumentsChoisis());
}

} // namespace

carte::TPages PagesDuTableau(const TFormSoir& fenetre)
{
    const QAbstractItemModel* modele = fenetre.Table->model();
    // Starts with one empty row, which receives the headers; a table of 3 objects thus gives 4
    // rows.
    std::vector<QStringList> rangees(1);
    for (int k = 0; k < modele->columnCount(); ++k)
        rangees.front() << modele->headerData(k, Qt::Horizontal).toString();
    // Read through the view's proxy model, so rows come out sorted and filtered as on screen.
    for (int r = 0; r < modele->rowCount(); ++r) {
        QStringList cellules;
        for (int k = 0; k < modele->columnCount(); ++k)
            cellules << modele->index(r, k).data().toString();
        rangees.push_back(std::move(cellules));
    }
    QStringList lignes{QStringLiteral("Lieu : ") + fenetre.LieuLabel->text()};
    if (const n::TNuit* nuit = fenetre.Nuit())
        for (const auto& [libelle, texte] : nuit->Resume())
            lignes << QString::fromStdString(libelle + " : " + texte);
    const QString titre =
        QStringLiteral("Ce soir — ") + (fenetre.Nuit() ? QString::fromStdString(fenetre.Nuit()->Titre()) : QString());
    return impression::PagesDeTableau(titre, lignes, std::move(rangees));
}

bool OuvrirCarte(TFormSoir& fenetre)
{
    if (!fenetre.Nuit())
        return false;
    std::vector<const astro::TObjet*> marques = ObjetsDeLaListe(fenetre);
    // Selected indexes belong to the proxy, whereas Ligne expects a row of the source model, hence
    // mapToSource. An object both listed and selected is added twice.
    for (const QModelIndex& index : fenetre.Table->selectionModel()->selectedRows())
        marques.push_back(fenetre.Modele()->Ligne(
            static_cast<const QSortFilterProxyModel*>(fenetre.Table->model())->mapToSource(index).row()).objet);
    OuvrirCarteDuCiel(MilieuDeLaNuit(*fenetre.Nuit()), std::move(marques));
    return true;
}

bool EcrireDossier(TFormSoir& fenetre, const QString& chemin, const TChoixInstruments& instruments)
{
    const n::TNuit* nuit = fenetre.Nuit();
    if (!nuit) {
        Erreur("Aucune nuit n'est calculée");
        return false;
    }
    // The cast is unchecked: the module's entry must have exactly the FichierDossier signature.
    const auto fichier = reinterpret_cast<calculs::dossier::FichierDossier>(
        platform::SymboleDuModule(calculs::dossier::ModuleCarte, calculs::dossier::EntreeFichierDossier));
    if (!fichier) {
        Erreur(std::string("Le dossier ne peut être fait : le module ") + calculs::dossier::ModuleCarte
               + " est introuvable");
        return false;
    }
    TChampInstruments champ;
    // An empty refusal means the instruments were accepted and champ can be used; otherwise its
    // first letter is capitalised to start the message.
    if (std::string refus = ChampDesInstruments(LireInstruments(), instruments, champ); !refus.empty()) {
        refus[0] = char(std::toupper(static_cast<unsigned char>(refus[0])));
        Erreur(refus);
        return false;
    }
    bool ok = false;
    const double hauteur = fenetre.HauteurEdit->text().trimmed().toDouble(&ok);
    const std::vector<const astro::TObjet*> liste = ObjetsDeLaListe(fenetre);
    // A height field that is blank or not a number counts as 30; a typed 0 is kept.
    calculs::dossier::TDossierNuit dossier =
        calculs::dossier::FaireDossier(*nuit, liste, ok ? hauteur : 30, ChampDeLaCarte(champ, 5), LieuCourant, HeureEte,
                                       fenetre.LieuLabel->text().toStdString());
    dossier.oculaire = champ.oculaire;
    dossier.cameraLargeur = champ.cameraLargeur;
    dossier.cameraHauteur = champ.cameraHauteur;
    std::string octets;
    // octets holds the document on success but the error text on failure. The file is written only
    // afterwards, so a failed build leaves chemin untouched.
    if (!fichier(dossier, octets)) {
        Erreur(octets);
        return false;
    }
    if (const int erreur = platform::EcrireFichier(QFile::encodeName(chemin).toStdString(), octets)) {
        Erreur(platform::MessageEcriture(chemin.toStdString(), erreur));
        return false;
    }
    return true;
}

void AjouterCommandes(TFormSoir& fenetre, QMenu& menu)
{
    menu.addSeparator();
    QAction* imprimer = impression::AjouterImprimer(&fenetre, QStringLiteral("Ce soir"),
                                                    [&fenetre] { return PagesDuTableau(fenetre); });
    menu.addAction(QStringLiteral("Carte du ciel de la nuit"), &fenetre, [&fenetre] { OuvrirCarte(fenetre); });
    menu.addAction(QStringLiteral("Dossier de nuit…"), &fenetre, [&fenetre] { DossierClick(fenetre); });
    // A separate entry that triggers the print action; the text after the tab only displays its
    // shortcut, leaving the key bound to one action.
    menu.addAction(imprimer->text() + QLatin1Char('\t') + imprimer->shortcut().toString(QKeySequence::NativeText),
                   imprimer, &QAction::trigger);
}

} // namespace soir
