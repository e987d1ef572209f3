// The "Phénomènes" window: the sky's calendar for the current site
// (calculations/Phenomenes.h) in two views, a month of days with their
// events and the Moon's phase, and a sortable list over a span of dates
// with filters by kind and by visibility; both export as iCalendar and CSV.
// Only the month shown and the list's span are computed; a filter or a
// narrower span within the computed one only filters again. Enter or a
// double click on an event opens the night curve of its bodies, or for an
// eclipse its picture at the maximum seen from the site.
#pragma once

#include "calculations/Phenomenes.h"
#include "state/HeureEte.h"
#include "windows/FenetreCalcul.h"

#include <QDate>
#include <QString>

#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TFiltrePhenomenes;
class TModelePhenomenes;
class TFormEclipse;
namespace mois { class TGrilleMois; }

class TFormPhenomenes : public FenetreCalcul {
    Q_OBJECT
public:
    explicit TFormPhenomenes(const DescriptionFenetre& fenetre);

    // Shows the month of jour, jour chosen in it; the list's span becomes
    // that month.
    void MontrerMois(const QDate& jour);
    // The month shown, as its first day.
    QDate Mois() const { return mois_; }
    // The events of the month shown, in time order.
    const std::vector<calculs::phenomenes::TPhenomene>& DuMois() const { return duMois_; }

    // The list's rows as shown (their order, the filters) written to
    // chemin, as iCalendar or as the command line's CSV (UTF-8 with a byte
    // order mark). False, with the message shown, when the file cannot be
    // written.
    bool ExporterICalendar(const QString& chemin);
    bool ExporterCsv(const QString& chemin);

    // Opens the night curve of the event's bodies, or the eclipse's
    // picture (returned, nullptr otherwise); false when the event has no
    // body to draw (said).
    bool Ouvrir(const calculs::phenomenes::TPhenomene& phenomene);
    TFormEclipse* DerniereEclipse() const { return eclipse_; }

    const TModelePhenomenes* Modele() const { return modele_; }
    const TFiltrePhenomenes* Filtre() const { return filtre_; }

    platform::Button* CalculBtn;
    QLabel* LieuLabel;
    QTabWidget* Vues;
    QPushButton* PrecedentBtn;
    QPushButton* SuivantBtn;
    QLabel* MoisLabel;
    mois::TGrilleMois* Grille;
    QLabel* JourLabel;
    QDateEdit* DuEdit;
    QDateEdit* AuEdit;
    QCheckBox* VisiblesBox;
    std::vector<QCheckBox*> TypeBoxes; // one per kind, in NomsDesTypes()' order
    QTableView* Table;
    QLabel* CompteLabel;
    // In the count's place when the filters keep no event.
    platform::Label* AucunLabel;
    QPushButton* IcsBtn;
    QPushButton* CsvBtn;

private:
    QWidget* CreerPageMois();
    QWidget* CreerPageListe();
    void CreerTable(QWidget* page);
    // The request for [debut, fin) from the site and summer hour of the
    // last "Calcul".
    calculs::phenomenes::TDemande Demande(double debut, double fin) const;
    // The events of [debut, fin) for that request.
    std::vector<calculs::phenomenes::TPhenomene> Calendrier(double debut, double fin) const;
    // The UTC Julian Day of 00:00 legal time of jour at that site.
    double Minuit(const QDate& jour) const;
    // Takes the current site, then computes the month and the list again
    // (the list's span as it is).
    void Calculer();
    // The month of choisi, choisi chosen in it.
    void CalculerMois(const QDate& choisi);
    // The list's span becomes the month shown.
    void SuivreMois();
    // The list for Du..Au: filtered from what is computed when it holds the
    // span, else computed.
    void CalculerListe();
    void Filtrer();
    void OuvrirJour(const QDate& jour);
    void OuvrirEclipse(const calculs::phenomenes::TPhenomene& phenomene);
    std::vector<calculs::phenomenes::TPhenomene> Montres() const;
    bool Ecrire(const QString& chemin, const std::string& octets);

    astro::TLieu lieu_;
    int heureEte_ = 0;
    QString nomLieu_;
    QDate mois_;
    std::vector<calculs::phenomenes::TPhenomene> duMois_;
    // The span the list's model holds, UTC Julian Days.
    double listeDebut_ = 0, listeFin_ = 0;
    TModelePhenomenes* modele_;
    TFiltrePhenomenes* filtre_;
    TFormEclipse* eclipse_ = nullptr;
    TSuiviHeureEte suiviHeureEte_{[this] { Calculer(); }};
};
