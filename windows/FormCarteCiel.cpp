/*
 * Draws the sky over the current site for a UT date, a time and a limiting magnitude, and holds
 * the cartes functions that give a map view its menu, hover text and printing. Dessiner is the one
 * way to a new map: it checks the fields, records the instant in jj_ and hands the computed map to
 * the view, whose callbacks later read jj_ through a pointer. OuvrirCarteDuCiel refills the window
 * if it is open; otherwise it leaves the instant and marks in file-level variables, which the
 * constructor picks up.
 */
#include "windows/FormCarteCiel.h"

#include "calculations/Carte.h"
#include "calculations/ListeObservateur.h"
#include "calculations/Nuit.h"
#include "platform/Ansi.h"
#include "state/Catalogues.h"
#include "state/HeureEte.h"
#include "state/Parametres.h"
#include "windows/FormAnnee.h"
#include "windows/FormCarteRecherche.h"
#include "windows/FormCourbe.h"
#include "windows/Impression.h"
#include "windows/ListeSoir.h"
#include "windows/VueCarte.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QMenu>
#include <QPointer>

#include <optional>

namespace {

// Set by the constructor; it turns null by itself when the window is destroyed, which
// OuvrirCarteDuCiel relies on.
QPointer<TFormCarteCiel> Ouverte;
// The instant and marks the next opening draws; none: now.
std::optional<double> InstantDemande;
// Read only when InstantDemande is set. The objects are borrowed, not owned, and must outlive the
// window that marks them.
std::vector<const astro::TObjet*> MarquesDemandees;

// The Julian Day of 1 January 1970 at 0 h UT, where Qt's milliseconds start; the half is there
// because Julian days begin at noon.
constexpr double JourJulienUnix = 2440587.5;

// The objects of "Ma liste" as Ce soir keeps it; none when there is no
// list or it cannot be read (Ce soir says why).
std::vector<const astro::TObjet*> ObjetsDeMaListe()
{
    QFile fichier(TListeSoir::Fichier());
    // The size is checked before reading, so an oversized file is never loaded.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > qint64(calculs::nuit::TailleMaximaleListe))
        return {};
    const calculs::nuit::TListeLue lue = calculs::nuit::LireListe(fichier.readAll().toStdString());
    return calculs::nuit::Resoudre(CatalogueDesObjets(), lue.entrees).objets;
}

} // namespace

namespace cartes {

// Writes jj only on success and refus only on failure. A date that does not exist, such as
// 31-02-2024, is refused like one out of range.
bool JourJulienTU(const QString& date, const QString& heure, double& jj, QString& refus)
{
    const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid() || d.year() < 1800 || d.year() > 2199) {
        refus = QStringLiteral("Date incorrecte : JJ-MM-AAAA, de 1800 à 2199");
        return false;
    }
    const QTime t = QTime::fromString(heure.trimmed(), QStringLiteral("HH:mm"));
    if (!t.isValid()) {
        refus = QStringLiteral("Heure incorrecte : HH:MM en temps universel");
        return false;
    }
    // Milliseconds to days, then to the Julian origin: 01-01-2000 12:00 is 946728000000 ms, or
    // 10957.5 days, which gives 2451545.0.
    jj = double(QDateTime(d, t, Qt::UTC).toMSecsSinceEpoch()) / 86400000.0 + JourJulienUnix;
    return true;
}

void TextesTU(double jj, QString& date, QString& heure)
{
    // Rounded to the nearest minute, not cut: a Julian Day held in a double can fall a hair short
    // of its minute, and 12:34 would come back as 12:33. Seconds are lost, so 12:34:40 reads
    // 12:35.
    const QDateTime instant =
        QDateTime::fromMSecsSinceEpoch(qint64(std::llround((jj - JourJulienUnix) * 1440)) * 60000, Qt::UTC);
    date = instant.toString(QStringLiteral("dd-MM-yyyy"));
    heure = instant.toString(QStringLiteral("HH:mm"));
}

namespace {

// The evening of the site's night that holds jj.
calculs::nuit::TDemande NuitDe(double jj)
{
    int annee = 0, mois = 0, jour = 0;
    // The date here is only a filler: the site and its legal time are needed to find the night,
    // and the request is built again once the evening's date is known. After midnight that evening
    // is the day before.
    const calculs::nuit::TDemande site = calculs::nuit::DemandeDuLieu(2000, 1, 1, LieuCourant, HeureEte);
    calculs::nuit::NuitDeLInstant(jj, site.site, site.heure, annee, mois, jour);
    return calculs::nuit::DemandeDuLieu(annee, mois, jour, LieuCourant, HeureEte);
}

} // namespace

void OuvrirCourbe(const astro::TObjet* objet, double jj)
{
    // A map entry may carry no catalogue object; opening it then does nothing.
    if (!objet)
        return;
    const calculs::nuit::TDemande d = NuitDe(jj);
    courbe::MontrerObjets({courbe::ObjetDuCatalogue(*objet, d.annee, d.mois, d.jour)});
}

void RemplirMenu(QMenu& menu, QWidget* fenetre, const astro::TObjet* objet, double jj, bool recherche)
{
    QAction* courbe = menu.addAction(QStringLiteral("Hauteur au cours de la nuit"), fenetre,
                                     [objet, jj] { OuvrirCourbe(objet, jj); });
    // The object and the instant are captured by value, so the entry keeps those the menu was
    // opened for. The 30 is the minimum altitude in degrees.
    QAction* annee = menu.addAction(QStringLiteral("Visibilité dans l'année"), fenetre, [objet, jj, fenetre] {
        const calculs::nuit::TDemande d = NuitDe(jj);
        annee::Ouvrir(fenetre, *objet, d.site, d.heure, d.annee, 30, platform::DepuisAnsi(LieuCourant.Nom));
    });
    for (QAction* action : {courbe, annee})
        action->setEnabled(objet != nullptr);
    // Narrows what the loop has just set, so it must come after it: the year is offered only for
    // objects that are no body of the Solar System, which the calculation would refuse.
    annee->setEnabled(objet && objet->Corps == astro::TCorps::Aucun);
    // The action dereferences objet without a test; disabling the entry for a null object is what
    // protects it.
    if (recherche)
        menu.addAction(QStringLiteral("Carte de recherche"), fenetre, [objet, jj] { OuvrirCarteDeRecherche(*objet, jj); })
            ->setEnabled(objet != nullptr);
}

// jj is a pointer so that each click uses the instant of the latest map, not the one at connection
// time; what it points to must live as long as the view.
void RelierVue(QWidget* fenetre, TVueCarte* vue, QLabel* survol, const double* jj)
{
    // The index is looked up in the map the view holds at that moment. Only OnSurvol tests for a
    // negative one, which clears the hover text.
    const auto objetDe = [vue](int index) { return vue->Carte().objets[std::size_t(index)].objet; };
    vue->OnOuvrir = [objetDe, jj](int index) { OuvrirCourbe(objetDe(index), *jj); };
    vue->OnMenu = [fenetre, objetDe, jj](QMenu& menu, int index) { RemplirMenu(menu, fenetre, objetDe(index), *jj); };
    vue->OnSurvol = [vue, survol](int index) {
        survol->setText(index < 0 ? QString()
                                  : carte::LigneAlternative(vue->Carte(), vue->Carte().objets[std::size_t(index)]));
    };
}

void AjouterImpression(QWidget* fenetre, TVueCarte* vue, const QString& nom, std::function<QString()> titre)
{
    impression::AjouterImprimer(fenetre, nom, [vue, nom, titre = std::move(titre)] {
        // Map and options are copied, so the paper palette and the title set below do not reach
        // the screen, even in night red. The title is a function in order to be composed when
        // printing is asked.
        const calculs::carte::TCarte carte = vue->Carte();
        carte::TOptionsDessin options = vue->Options();
        options.palette = carte::TPalette::Papier;
        options.titre = titre();
        const carte::DessinerCarte dessiner = impression::Dessin();
        return impression::UnePage(nom, 1, [carte, options, dessiner](QPainter& p, const QRectF& r) {
            if (dessiner)
                dessiner(p, carte, options, r);
        });
    });
}

} // namespace cartes

TFormCarteCiel::TFormCarteCiel(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Carte du ciel"))
{
    std::string date, heure;
    HorlogeEnTU(date, heure);
    DateEdit = new platform::Edit(this, "DateEdit", QString::fromStdString(date));
    HeureEdit = new platform::Edit(this, "HeureEdit", QString::fromStdString(heure));
    MagnitudeEdit = new platform::Edit(this, "MagnitudeEdit", QStringLiteral("5,5"));
    for (platform::Edit* edit : {DateEdit, HeureEdit, MagnitudeEdit})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
    auto* dateLibelle = CreerLibelle("DateLibelle", QStringLiteral("Date TU (JJ-MM-AAAA) :"), DateEdit);
    auto* heureLibelle = CreerLibelle("HeureLibelle", QStringLiteral("Heure TU :"), HeureEdit);
    auto* magnitudeLibelle = CreerLibelle("MagnitudeLibelle", QStringLiteral("Magnitude limite :"), MagnitudeEdit);
    NuitBox = new QCheckBox(QStringLiteral("Rouge de nuit"), this);
    NuitBox->setObjectName(QStringLiteral("NuitBox"));
    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Dessiner"));
    BoutonDefaut = CalculBtn;
    MessageLabel = LibellePassager(this, "MessageLabel");
    SurvolLabel = LibellePassager(this, "SurvolLabel");
    Vue = new TVueCarte(this, QStringLiteral("Carte du ciel"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(dateLibelle, 0, 0);
    grille->addWidget(DateEdit, 0, 1);
    grille->addWidget(heureLibelle, 0, 2);
    grille->addWidget(HeureEdit, 0, 3);
    grille->addWidget(magnitudeLibelle, 1, 0);
    grille->addWidget(MagnitudeEdit, 1, 1);
    grille->addWidget(NuitBox, 1, 2);
    grille->addWidget(CalculBtn, 1, 3);
    grille->addWidget(MessageLabel, 2, 0, 1, 4);
    grille->addWidget(Vue, 3, 0, 1, 4);
    grille->addWidget(SurvolLabel, 4, 0, 1, 4);
    grille->setRowStretch(3, 1);

    CalculBtn->OnClick = [this] { Dessiner(); };
    DeclarerBoutonCalcul(CalculBtn, Vue);
    // Only the colours change: the view redraws the map it has, with no new calculation.
    connect(NuitBox, &QCheckBox::toggled, this, [this](bool nuit) {
        Vue->Options().palette = nuit ? carte::TPalette::Nuit : carte::TPalette::Papier;
        Vue->Redessiner();
    });
    cartes::RelierVue(this, Vue, SurvolLabel, &jj_);
    cartes::AjouterImpression(this, Vue, QStringLiteral("Carte du ciel"), [this] {
        return platform::DepuisAnsi(LieuCourant.Nom) + QStringLiteral(", ") + DateEdit->text() + QStringLiteral(" ")
               + HeureEdit->text() + QStringLiteral(" TU");
    });
    Ouverte = this;
    // The request, not the marks, decides: an instant asked for with an empty list shows no marks,
    // whereas an ordinary opening takes those of "Ma liste". Resetting it keeps the next opening
    // from reusing it.
    if (InstantDemande) {
        QString d, h;
        cartes::TextesTU(*InstantDemande, d, h);
        DateEdit->setText(d);
        HeureEdit->setText(h);
        marques_ = std::move(MarquesDemandees);
        InstantDemande.reset();
    } else
        marques_ = ObjetsDeMaListe();
    Dessiner();
}

bool TFormCarteCiel::Dessiner()
{
    QString refus;
    double jj = 0;
    bool lue = cartes::JourJulienTU(DateEdit->text(), HeureEdit->text(), jj, refus);
    bool ok = false;
    // French notation wants a comma, so a point is turned into one: "5.5" and "5,5" both give 5.5.
    const double magnitude = QLocale(QLocale::French).toDouble(MagnitudeEdit->text().trimmed().replace('.', ','), &ok);
    if (lue && (!ok || magnitude < -2 || magnitude > 8)) {
        refus = QStringLiteral("Magnitude limite incorrecte : de -2 à 8");
        lue = false;
    }
    // Also clears the previous refusal when there is none now.
    MessageLabel->setText(refus);
    if (!lue)
        return false;
    // Stored only once every field is accepted: after a refusal the old map stays, and jj_ still
    // matches it.
    jj_ = jj;
    calculs::carte::TDemandeCiel demande;
    demande.lieu = LieuCourant;
    demande.jjUtc = jj;
    demande.magnitudeMaximale = magnitude;
    demande.marques = marques_;
    Vue->Montrer(calculs::carte::CarteDuCiel(demande, CatalogueDesObjets()));
    return true;
}

void OuvrirCarteDuCiel(double jj, std::vector<const astro::TObjet*> marques)
{
    if (Ouverte) {
        QString d, h;
        cartes::TextesTU(jj, d, h);
        Ouverte->DateEdit->setText(d);
        Ouverte->HeureEdit->setText(h);
        // The marks must be in place before Dessiner, which copies them into its request.
        Ouverte->marques_ = std::move(marques);
        Ouverte->Dessiner();
        courbe::ActiverFenetre(NumeroDe<TFormCarteCiel>());
        return;
    }
    // Both are set before the activation, since the constructor it leads to reads them.
    InstantDemande = jj;
    MarquesDemandees = std::move(marques);
    courbe::ActiverFenetre(NumeroDe<TFormCarteCiel>());
}
