/*
 * Computes the best months on a worker thread and delivers them on this object's own. Demander
 * records what is asked, numbers the request and starts the thread; the thread posts its result to
 * Recevoir, which publishes it through Mois and emits Pretes if the number is still the latest.
 */
#include "windows/SaisonSoir.h"

#include "calculations/Annee.h"
#include "calculations/Saison.h"
#include "platform/Accessibilite.h"
#include "platform/Controles.h"

namespace {

const QString EnCours = QStringLiteral("Meilleurs mois en cours de calcul…");

void Montrer(QLabel* etat, const QString& texte)
{
    etat->setText(texte);
    etat->setVisible(!texte.isEmpty());
    platform::SignalerTexteChange(etat);
}

} // namespace

TSaisonSoir::TSaisonSoir(QWidget* fenetre) : QObject(fenetre)
{
    auto* etat = new platform::Label(fenetre, "SaisonLabel", QString());
    etat->setAccessibleName(QStringLiteral("Meilleurs mois"));
    etat->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    etat->ReserverPlace({EnCours});
    QSizePolicy garde = etat->sizePolicy();
    // Without this the layout would close the gap when the label hides, and its neighbours would
    // move.
    garde.setRetainSizeWhenHidden(true);
    etat->setSizePolicy(garde);
    etat->hide();
    Etat = etat;
}

// The numbers are compared exactly, so the slightest change of site or height starts a new
// computation. Anything else the months come to depend on must be compared here too.
bool TSaisonSoir::TCle::Meme(const TCle& autre) const
{
    return annee == autre.annee && hauteurMinimale == autre.hauteurMinimale && site.Latitude == autre.site.Latitude
           && site.Longitude == autre.site.Longitude && site.Altitude == autre.site.Altitude
           && site.Horizon == autre.site.Horizon && heure.DecalageHeures == autre.heure.DecalageHeures
           && heure.Fuseau == autre.heure.Fuseau;
}

void TSaisonSoir::Demander(const calculs::nuit::TNuit& nuit, double hauteurMinimale)
{
    const calculs::nuit::TDemande& d = nuit.Demande();
    TCle cle{d.site, d.heure, d.annee, hauteurMinimale};
    if (demandee_ && cle.Meme(cle_))
        return;
    demandee_ = true;
    cle_ = std::move(cle);
    // Dropped at once, so that Mois never gives the months of an earlier request while the new
    // ones are computed.
    mois_.reset();
    Montrer(Etat, EnCours);
    const unsigned demande = ++demande_;
    // The thread sees only copies and the catalogue, which no one changes
    // while the program runs; it hands its result back through the event
    // loop, to this object's thread.
    // Assigning stops the previous computation and waits for it.
    fil_ = std::jthread([this, demande, cle = cle_, catalogue = &nuit.Catalogue()](std::stop_token arret) {
        const calculs::annee::TAnneeDuSite anneeDuSite(cle.site, cle.heure, cle.annee);
        auto mois = std::make_shared<const TMois>(
            calculs::saison::MeilleursMois(*catalogue, anneeDuSite, cle.hauteurMinimale, arret));
        // A computation told to stop may have ended early, so its months are not posted.
        if (!arret.stop_requested())
            QMetaObject::invokeMethod(
                this, [this, demande, mois = std::move(mois)] { Recevoir(demande, mois); }, Qt::QueuedConnection);
    });
}

void TSaisonSoir::Recevoir(unsigned demande, std::shared_ptr<const TMois> mois)
{
    // Stopping a thread does not recall a result already in the event queue: if request 1 has
    // posted when request 2 is made, 1 arrives while demande_ is 2 and is dropped.
    if (demande != demande_)
        return;
    mois_ = std::move(mois);
    Montrer(Etat, QString());
    emit Pretes();
}
