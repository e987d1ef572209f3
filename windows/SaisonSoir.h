// The best months of the Ce soir window's objects, computed in the
// background: the whole catalogue's year costs about ten times the
// window's opening, which does not wait for it. A result that comes back
// for a site, year or minimum altitude asked before the last is dropped.
#pragma once

#include "calculations/Nuit.h"

#include <QObject>

class QLabel;
class QWidget;

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class TSaisonSoir : public QObject {
    Q_OBJECT
public:
    using TMois = std::vector<std::uint16_t>;  // each catalogue object's best months (saison::MeilleursMois)

    // Etat is made in fenetre, for it to lay out.
    explicit TSaisonSoir(QWidget* fenetre);

    // "Meilleurs mois en cours de calcul…" while they are computed, hidden
    // (its room kept) once they have come.
    QLabel* Etat;

    // Asks for the months of the catalogue seen from the night's site in
    // its year, above hauteurMinimale; nothing new when they are those
    // already asked for. Until they come, Mois() is nullptr.
    void Demander(const calculs::nuit::TNuit& nuit, double hauteurMinimale);
    // The months asked last, nullptr while they are computed.
    std::shared_ptr<const TMois> Mois() const { return mois_; }

signals:
    // The months asked last have come (Mois()).
    void Pretes();

private:
    // What the months depend on.
    struct TCle {
        astro::TSiteNuit site;
        astro::THeureLegale heure;
        int annee = 0;
        double hauteurMinimale = 0;
        bool Meme(const TCle& autre) const;
    };
    void Recevoir(unsigned demande, std::shared_ptr<const TMois> mois);

    bool demandee_ = false;
    TCle cle_;
    unsigned demande_ = 0;  // the number of the last request; an older one's result is dropped
    std::shared_ptr<const TMois> mois_;
    // Destroyed before the QObject: a computation under way is stopped
    // and waited for, its result, if posted, dropped with the object.
    std::jthread fil_;
};
