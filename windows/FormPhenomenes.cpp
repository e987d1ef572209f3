/*
 * Computes the sky events of a span of dates for one site and shows them as a month grid and as a
 * filtered, sortable list, from which curves and eclipse windows open and files are exported.
 * Calculer copies the current site and summer-time setting into lieu_ and heureEte_, and later
 * computations use those copies until it runs again. CalculerMois fills mois_ and duMois_, and the
 * grid's cells point back into duMois_ by index. CalculerListe fills the table's model, from
 * duMois_ when the span lies in that month, and notes the span held in listeDebut_ and listeFin_
 * to avoid computing it again. Filtrer then narrows what the proxy lets through.
 */
#include "windows/FormPhenomenes.h"

#include "astro/HeureLegale.h"
#include "calculations/Csv.h"
#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/Horloge.h"
#include "platform/Systeme.h"
#include "state/Catalogues.h"
#include "state/Parametres.h"
#include "windows/DessinEclipse.h"
#include "windows/FormCourbe.h"
#include "windows/Impression.h"
#include "windows/ModelePhenomenes.h"
#include "windows/MoisPhenomenes.h"
#include "windows/TriClavier.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ph = calculs::phenomenes;
using G = astro::TGenrePhenomene;

namespace {

constexpr const char* NomsMois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                    "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

// The kinds whose bodies go without saying in a day's cell.
bool SansObjets(G g)
{
    // Rests on the order of the enumeration: every kind declared up to Solstice counts, so a kind
    // inserted before it would lose its bodies in the texts.
    return g <= G::Solstice || eclipse::Solaire(g) || eclipse::Lunaire(g);
}

// "06:45 Pleine lune", "21:10 Rapprochement Lune – Régulus".
QString TexteLong(const ph::TPhenomene& p)
{
    QString texte = QString::fromStdString(p.heure) + QLatin1Char(' ') + LibelleDuType(p.evenement.Genre);
    // For an Essaim the event's own Nom stands in for the text of its bodies. When the chosen text
    // is empty the line ends after the kind, with no trailing space.
    const std::string& objets = p.evenement.Genre == G::Essaim ? p.evenement.Nom : p.objets;
    if (!SansObjets(p.evenement.Genre) && !objets.empty())
        texte += QLatin1Char(' ') + QString::fromStdString(objets);
    return texte;
}

// The same in a day's cell: a close approach by its bodies alone.
QString TexteCourt(const ph::TPhenomene& p)
{
    // Without a text for its bodies a close approach takes the long form, since the cell would
    // otherwise show an hour alone.
    if (p.evenement.Genre == G::Rapprochement && !p.objets.empty())
        return QString::fromStdString(p.heure + " " + p.objets);
    return TexteLong(p);
}

// The evening of the night an event belongs to: its legal date, the day
// before until noon.
QDate Soir(const ph::TPhenomene& p)
{
    const QDate date = QDate::fromString(QString::fromStdString(p.date), QStringLiteral("dd-MM-yyyy"));
    // The hours compare as text, which needs two-digit hours: "06:45" on 15-03 gives 14-03, while
    // "12:00" and "21:10" stay on 15-03. "6:45" would sort after "12:00" and keep the wrong
    // evening.
    return p.heure < std::string("12:00") ? date.addDays(-1) : date;
}

// The calendar's years: those of its tested accuracy.
const QDate Premier(1900, 1, 1);
const QDate Dernier(2100, 12, 31);

QDateEdit* NouvelleDate(QWidget* parent, const char* nom)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(nom));
    edit->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // The whole calendar to begin with; the end date's range is narrowed later, each time the
    // first date or the month changes.
    edit->setDateRange(Premier, Dernier);
    // A date typed counts once whole, not at each digit.
    edit->setKeyboardTracking(false);
    return edit;
}

} // namespace

TFormPhenomenes::TFormPhenomenes(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Phénomènes"))
{
    auto* grille = new QGridLayout(this);
    auto* lieuLibelle = new QLabel(QStringLiteral("Lieu :"), this);
    lieuLibelle->setObjectName(QStringLiteral("LieuLibelle"));
    LieuLabel = new QLabel(this);
    LieuLabel->setObjectName(QStringLiteral("LieuLabel"));
    LieuLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lieuLibelle->setBuddy(LieuLabel);
    // "Calcul" takes a site changed since the window opened.
    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"));
    CalculBtn->OnClick = [this] { Calculer(); };
    grille->addWidget(lieuLibelle, 0, 0);
    grille->addWidget(LieuLabel, 0, 1);
    grille->addWidget(CalculBtn, 0, 2, Qt::AlignRight);
    grille->setColumnStretch(1, 1);

    // Made before the pages, because CreerTable gives the proxy to the table and its connections
    // use both.
    modele_ = new TModelePhenomenes(this);
    filtre_ = new TFiltrePhenomenes(this);
    filtre_->setSourceModel(modele_);

    Vues = new QTabWidget(this);
    Vues->setObjectName(QStringLiteral("Vues"));
    Vues->setAccessibleName(QStringLiteral("Vue du mois ou liste"));
    Vues->addTab(CreerPageMois(), QStringLiteral("&Mois"));
    Vues->addTab(CreerPageListe(), QStringLiteral("&Liste"));
    grille->addWidget(Vues, 1, 0, 1, 3);
    grille->setRowStretch(1, 1);
    // Connected after the tabs are added: the first addTab already changes the current index, and
    // CalculerListe would then run before Calculer has set a site or a month. Later, this call
    // computes a span that was put off while the list was hidden.
    connect(Vues, &QTabWidget::currentChanged, this, [this] { CalculerListe(); });
    DeclarerBoutonCalcul(CalculBtn, JourLabel);

    setTabOrder(CalculBtn, Vues);
    // Last, since it writes into the widgets of both pages. It also gives the grid its first
    // chosen day, without which the month buttons would have no date to step from.
    Calculer();
}

QWidget* TFormPhenomenes::CreerPageMois()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageMois"));
    auto* boite = new QVBoxLayout(page);
    auto* tete = new QHBoxLayout;
    PrecedentBtn = new QPushButton(QStringLiteral("◀ Mois précédent"), page);
    PrecedentBtn->setObjectName(QStringLiteral("PrecedentBtn"));
    SuivantBtn = new QPushButton(QStringLiteral("Mois suivant ▶"), page);
    SuivantBtn->setObjectName(QStringLiteral("SuivantBtn"));
    MoisLabel = new QLabel(page);
    MoisLabel->setObjectName(QStringLiteral("MoisLabel"));
    MoisLabel->setAlignment(Qt::AlignCenter);
    QFont gras = MoisLabel->font();
    gras.setBold(true);
    MoisLabel->setFont(gras);
    tete->addWidget(PrecedentBtn);
    tete->addWidget(MoisLabel, 1);
    tete->addWidget(SuivantBtn);
    boite->addLayout(tete);
    // Page Up and Page Down anywhere in the month's page.
    const auto raccourci = [this, page](QPushButton* bouton, Qt::Key touche, int mois) {
        auto* clavier = new QShortcut(QKeySequence(touche), page);
        clavier->setContext(Qt::WidgetWithChildrenShortcut);
        // The key clicks the button instead of calling MontrerMois itself, so key and mouse share
        // one path.
        connect(clavier, &QShortcut::activated, bouton, &QPushButton::click);
        // The step starts from the chosen day and Qt shortens it to the month's length: 31 January
        // leads to 28 or 29 February, and the next step to 28 or 29 March. Grille is created
        // further down, which is fine because the member is read at the click.
        connect(bouton, &QPushButton::clicked, this, [this, mois] { MontrerMois(Grille->Choisi().addMonths(mois)); });
    };
    raccourci(PrecedentBtn, Qt::Key_PageUp, -1);
    raccourci(SuivantBtn, Qt::Key_PageDown, 1);
    // The keys in the French keyboard's words.
    PrecedentBtn->setToolTip(QStringLiteral("Page préc."));
    SuivantBtn->setToolTip(QStringLiteral("Page suiv."));

    Grille = new mois::TGrilleMois(page);
    Grille->setObjectName(QStringLiteral("Grille"));
    // The month as shown, scaled to the page.
    impression::AjouterImprimer(this, QStringLiteral("Phénomènes"), [this] {
        const QString titre = QStringLiteral("Phénomènes — ") + QLocale(QLocale::French).toString(mois_, QStringLiteral("MMMM yyyy"));
        // The page gets the grid's height over its width, 0.75 for a grid of 800 by 600. The lower
        // bound of 1 avoids dividing by a zero width.
        return impression::UnePage(titre, double(Grille->height()) / std::max(1, Grille->width()),
                                   [grille = Grille](QPainter& peintre, const QRectF& cadre) {
                                       peintre.save();
                                       peintre.translate(cadre.topLeft());
                                       // The same factor on both axes keeps the proportions: a
                                       // grid 800 wide on a frame 1600 wide is doubled, and its
                                       // 600 of height becomes 1200.
                                       peintre.scale(cadre.width() / grille->width(), cadre.width() / grille->width());
                                       grille->render(&peintre, QPoint(), QRegion(), QWidget::DrawChildren);
                                       peintre.restore();
                                   });
    });
    boite->addWidget(Grille, 1);
    auto* jourLibelle = new QLabel(QStringLiteral("&Jour choisi :"), page);
    jourLibelle->setObjectName(QStringLiteral("JourLibelle"));
    jourLibelle->setBuddy(Grille);
    boite->addWidget(jourLibelle);
    JourLabel = new QLabel(page);
    JourLabel->setObjectName(QStringLiteral("JourLabel"));
    // Selectable before it is named: a reader then gets it as read-only
    // text holding its text.
    JourLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    JourLabel->setAccessibleName(QStringLiteral("Événements du jour"));
    JourLabel->setFocusPolicy(Qt::StrongFocus);
    JourLabel->setWordWrap(true);
    JourLabel->setMinimumHeight(3 * JourLabel->fontMetrics().height());
    JourLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    boite->addWidget(JourLabel);
    connect(Grille, &mois::TGrilleMois::JourChoisiChange, this, [this] {
        // With no chosen day the pointer is null and the label keeps its former text.
        if (const mois::TJour* jour = Grille->JourChoisi())
            JourLabel->setText(mois::TGrilleMois::TexteDuJour(*jour));
    });
    connect(Grille, &mois::TGrilleMois::AutreMois, this, [this](const QDate& jour) { MontrerMois(jour); });
    connect(Grille, &mois::TGrilleMois::Ouvrir, this, [this](const QDate& jour) { OuvrirJour(jour); });
    setTabOrder(PrecedentBtn, SuivantBtn);
    setTabOrder(SuivantBtn, Grille);
    setTabOrder(Grille, JourLabel);
    return page;
}

QWidget* TFormPhenomenes::CreerPageListe()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageListe"));
    auto* grille = new QGridLayout(page);
    DuEdit = NouvelleDate(page, "DuEdit");
    AuEdit = NouvelleDate(page, "AuEdit");
    auto* du = new QLabel(QStringLiteral("&Du :"), page);
    du->setObjectName(QStringLiteral("DuLibelle"));
    du->setBuddy(DuEdit);
    auto* au = new QLabel(QStringLiteral("&au :"), page);
    au->setObjectName(QStringLiteral("AuLibelle"));
    au->setBuddy(AuEdit);
    VisiblesBox = new QCheckBox(QStringLiteral("&Visibles d'ici seulement"), page);
    VisiblesBox->setObjectName(QStringLiteral("VisiblesBox"));
    auto* dates = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{du, DuEdit, au, AuEdit, VisiblesBox})
        dates->addWidget(w);
    dates->addStretch(1);
    grille->addLayout(dates, 0, 0, 1, 4);
    // Ten years at most, from the first day on.
    connect(DuEdit, &QDateEdit::dateChanged, this, [this](const QDate& du) {
        // Narrowing the range can move the end date by itself, for instance up to a first day set
        // after it. Its signal is held back so that the list is computed once, by the call below,
        // with both dates settled.
        const QSignalBlocker bloque(AuEdit);
        // From 01-03-2024 the last day allowed is 28-02-2034; near the end of the calendar it is
        // Dernier.
        AuEdit->setDateRange(du, std::min(du.addYears(10).addDays(-1), Dernier));
        CalculerListe();
    });
    connect(AuEdit, &QDateEdit::dateChanged, this, [this] { CalculerListe(); });
    connect(VisiblesBox, &QCheckBox::toggled, this, [this] { Filtrer(); });

    int i = 0;
    // Box k stands for entry k of NomsDesTypes, and Filtrer pairs them again by that index, so
    // TypeBoxes must keep this order.
    for (const ph::TNomDeType& type : ph::NomsDesTypes()) {
        auto* box = new QCheckBox(QString::fromUtf8(type.libelle), page);
        box->setObjectName(QStringLiteral("TypeBox") + QString::number(i));
        // Checked before the connection: toggled would otherwise call Filtrer, which writes to
        // CompteLabel and AucunLabel, not yet created here.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this] { Filtrer(); });
        grille->addWidget(box, 1 + i / 4, i % 4);
        TypeBoxes.push_back(box);
        ++i;
    }
    // The first row below the boxes, four to a row: nine kinds fill rows 1 to 3, and 1 + 12 / 4
    // puts the table in row 4.
    const int apresTypes = 1 + (i + 3) / 4;
    CreerTable(page);
    grille->addWidget(Table, apresTypes, 0, 1, 4);
    grille->setRowStretch(apresTypes, 1);
    CompteLabel = new QLabel(page);
    CompteLabel->setObjectName(QStringLiteral("CompteLabel"));
    IcsBtn = new QPushButton(QStringLiteral("Exporter en &iCalendar…"), page);
    IcsBtn->setObjectName(QStringLiteral("IcsBtn"));
    CsvBtn = new QPushButton(QStringLiteral("Exporter en &CSV…"), page);
    CsvBtn->setObjectName(QStringLiteral("CsvBtn"));
    const auto exporter = [this](const QString& titre, const QString& types, bool ics) {
        const QString chemin = QFileDialog::getSaveFileName(this, titre, QString(), types);
        // The path is empty when the dialog is cancelled. The result of the export is dropped
        // because Ecrire has already shown any error.
        if (!chemin.isEmpty())
            ics ? ExporterICalendar(chemin) : ExporterCsv(chemin);
    };
    connect(IcsBtn, &QPushButton::clicked, this, [exporter] {
        exporter(QStringLiteral("Exporter en iCalendar"), QStringLiteral("Calendrier iCalendar (*.ics)"), true);
    });
    connect(CsvBtn, &QPushButton::clicked, this, [exporter] {
        exporter(QStringLiteral("Exporter en CSV"), QStringLiteral("Tableau CSV (*.csv)"), false);
    });
    AucunLabel = new platform::Label(page, "AucunLabel", QStringLiteral("Aucun événement ne passe les filtres"));
    QSizePolicy garde = AucunLabel->sizePolicy();
    // AucunLabel shares one cell with CompteLabel and one hides as the other shows; keeping its
    // size while hidden stops the cell from shrinking at each change.
    garde.setRetainSizeWhenHidden(true);
    AucunLabel->setSizePolicy(garde);
    AucunLabel->hide();
    auto* compte = new QGridLayout;
    compte->addWidget(CompteLabel, 0, 0);
    compte->addWidget(AucunLabel, 0, 0);
    auto* bas = new QHBoxLayout;
    bas->addLayout(compte, 1);
    bas->addWidget(IcsBtn);
    bas->addWidget(CsvBtn);
    grille->addLayout(bas, apresTypes + 1, 0, 1, 4);

    // The reading order: the span, the kinds, the table, the exports.
    std::vector<QWidget*> ordre{DuEdit, AuEdit, VisiblesBox};
    ordre.insert(ordre.end(), TypeBoxes.begin(), TypeBoxes.end());
    ordre.insert(ordre.end(), {Table, IcsBtn, CsvBtn});
    for (std::size_t k = 1; k < ordre.size(); ++k)
        setTabOrder(ordre[k - 1], ordre[k]);
    return page;
}

void TFormPhenomenes::CreerTable(QWidget* page)
{
    Table = new QTableView(page);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(QStringLiteral("Événements"));
    Table->setModel(filtre_);
    Table->setSortingEnabled(true);
    // Enabling the sort orders the table at once by the header's current column. Clearing the
    // indicator and sorting the proxy by -1 brings back the model's own order until the user picks
    // a column.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    filtre_->sort(-1);
    NommerPartiesDuTableau(Table);
    // Each column as wide as its texts, on one line; the table scrolls
    // sideways when they are wider than it.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->setWordWrap(false);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 6);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next control instead of walking through its cells.
    Table->setTabKeyNavigation(false);
    Table->setMinimumSize(640, 160);
    connect(Table, &QTableView::activated, this,
            [this](const QModelIndex& index) { Ouvrir(modele_->Ligne(filtre_->mapToSource(index).row())); });
    // The sort's menu: the Menu key, Shift+F10, a right click.
    QMenu* tri = CreerMenuTri(Table, this);
    Table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Table, &QWidget::customContextMenuRequested, this,
            [this, tri](const QPoint& place) { tri->popup(Table->viewport()->mapToGlobal(place)); });
    auto* clavier = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), Table);
    clavier->setContext(Qt::WidgetShortcut);
    connect(clavier, &QShortcut::activated, this, [this, tri] {
        // With no current cell the rectangle is invalid and the menu opens at the top left corner
        // of the rows.
        const QRect cellule = Table->visualRect(Table->currentIndex());
        tri->popup(Table->viewport()->mapToGlobal(cellule.isValid() ? cellule.center() : QPoint()));
    });
}

ph::TDemande TFormPhenomenes::Demande(double debut, double fin) const
{
    ph::TDemande demande;
    // The copies taken by Calculer, not the current settings, so that the month and the list are
    // computed for the same site even if it has been changed meanwhile.
    demande.lieu = lieu_;
    demande.heureEte = heureEte_;
    demande.debut = debut;
    demande.fin = fin;
    return demande;
}

std::vector<ph::TPhenomene> TFormPhenomenes::Calendrier(double debut, double fin) const
{
    const ph::TDemande demande = Demande(debut, fin);
    std::vector<ph::TPhenomene> phenomenes = ph::Phenomenes(demande, CatalogueDesObjets());
    // An eclipse the site does not see is named by the place nearest to
    // where it is greatest, as the command line names it; the list of
    // places is read for such a span only.
    for (ph::TPhenomene& p : phenomenes)
        if (p.evenement.Genre == G::EclipseSolaire) {
            ph::TDemande nommee = demande;
            nommee.localites = &ListeDesLocalites();
            // Replaced in place from the same event, which leaves the number and order of the
            // entries as Phenomenes returned them.
            p = ph::Phenomene(p.evenement, nommee);
        }
    return phenomenes;
}

double TFormPhenomenes::Minuit(const QDate& jour) const
{
    // Julian days begin at noon, hence the half day: 1 January 2000 has the day number 2451545 and
    // its 0h is 2451544.5. With an offset of 60 minutes, legal midnight falls at 2451544.4583,
    // 23:00 UTC the day before.
    const double zero = double(jour.toJulianDay()) - 0.5;
    // The offset at the guess, then at the instant it gives (a change of
    // offset is never at midnight but an hour or two after).
    double jj = zero - astro::TempsCivil(lieu_, heureEte_, zero).decalage / 1440.0;
    // Subtracted from zero again, not from the first result, so that the second offset replaces
    // the first instead of adding to it.
    jj = zero - astro::TempsCivil(lieu_, heureEte_, jj).decalage / 1440.0;
    return jj;
}

void TFormPhenomenes::Calculer()
{
    lieu_ = LieuCourant;
    heureEte_ = HeureEte;
    nomLieu_ = platform::DepuisAnsi(lieu_.Nom);
    LieuLabel->setText(platform::DepuisAnsi(lieu_.Nom + " / " + lieu_.LatTexte + " / " + lieu_.LonTexte));
    // An empty span marks the list as out of date. Otherwise CalculerListe would find a span it
    // already holds and keep the events of the former site.
    listeDebut_ = listeFin_ = 0;
    const platform::Instant maintenant = platform::Maintenant();
    const QDate aujourdhui(maintenant.annee, maintenant.mois, maintenant.jour);
    // The grid has no valid day until its first Montrer, which tells the opening from a later
    // click on the button; a later run keeps the day chosen.
    const bool ouverture = !Grille->Choisi().isValid();
    const QDate choisi = ouverture ? aujourdhui : Grille->Choisi();
    // Today outside the calendar's years: the first month it knows.
    CalculerMois(choisi.isValid() && choisi >= Premier && choisi <= Dernier ? choisi : Premier);
    // The list keeps a span chosen since the opening.
    if (ouverture)
        SuivreMois();
    CalculerListe();
}

void TFormPhenomenes::MontrerMois(const QDate& jour)
{
    // A step past either end is ignored and the month stays: from 31-12-2100 the next would be
    // 31-01-2101.
    if (!jour.isValid() || jour < Premier || jour > Dernier)
        return;
    // The order matters: this sets mois_, SuivreMois derives the two dates from it, and
    // CalculerListe reads those dates.
    CalculerMois(jour);
    SuivreMois();
    CalculerListe();
}

void TFormPhenomenes::SuivreMois()
{
    // Both fields are silenced, as each setDate would otherwise compute the list with one date
    // moved and the other not yet.
    const QSignalBlocker du(DuEdit), au(AuEdit);
    DuEdit->setDate(mois_);
    // With its signal blocked, DuEdit does not adjust this range, so it is done here. It must
    // precede the date, which would be clamped to the former range: going from May to March, 31-03
    // would be refused while the range began at 01-05.
    AuEdit->setDateRange(mois_, std::min(mois_.addYears(10).addDays(-1), Dernier));
    AuEdit->setDate(mois_.addMonths(1).addDays(-1));
}

void TFormPhenomenes::CalculerMois(const QDate& choisi)
{
    mois_ = QDate(choisi.year(), choisi.month(), 1);
    const QDate suivant = mois_.addMonths(1);
    // From legal midnight to legal midnight, so the span's length in hours follows a change of
    // offset within the month.
    duMois_ = Calendrier(Minuit(mois_), Minuit(suivant));
    std::vector<mois::TJour> jours;
    for (QDate d = mois_; d < suivant; d = d.addDays(1))
        jours.push_back({d, mois::PhaseDuSoir(d, lieu_.Longitude), {}});
    for (std::size_t k = 0; k < duMois_.size(); ++k) {
        const QDate date = QDate::fromString(QString::fromStdString(duMois_[k].date), QStringLiteral("dd-MM-yyyy"));
        // An event whose date cannot be read or falls outside the month gets no cell, but stays in
        // duMois_ and so can reach the list. The test also keeps the index below within the
        // vector.
        if (date.isValid() && date >= mois_ && date < suivant) {
            // The vector holds one entry per day from the first, so the distance in days is the
            // index: the 15th is entry 14.
            mois::TJour& jour = jours[std::size_t(mois_.daysTo(date))];
            // The last value is the event's place in duMois_. It is read back below and in
            // OuvrirJour, so duMois_ must not be reordered or replaced without filling the grid
            // again.
            jour.evenements.push_back({TexteLong(duMois_[k]), TexteCourt(duMois_[k]), duMois_[k].visible, int(k)});
        }
    }
    // The close approaches, many in a month, after a day's other events, so
    // that a full cell still shows those.
    for (mois::TJour& jour : jours)
        std::ranges::stable_partition(jour.evenements, [this](const mois::TEvenementJour& e) {
            // The partition is stable, so each of the two groups keeps the order of duMois_.
            return duMois_[std::size_t(e.rangee)].evenement.Genre != G::Rapprochement;
        });
    const QString titre = QStringLiteral("%1 %2").arg(QString::fromUtf8(NomsMois[mois_.month() - 1])).arg(mois_.year());
    MoisLabel->setText(titre);
    Grille->setAccessibleName(QStringLiteral("Jours du mois, ") + titre);
    Grille->Montrer(std::move(jours), choisi, lieu_.Latitude < 0);
}

void TFormPhenomenes::CalculerListe()
{
    const QDate du = DuEdit->date(), au = AuEdit->date();
    // Midnight after the last day, so that the whole of that day is included.
    const double debut = Minuit(du), fin = Minuit(au.addDays(1));
    const bool dansLeMois = debut >= Minuit(mois_) && fin <= Minuit(mois_.addMonths(1));
    // True when the model's span covers the one asked for: after the whole of March has been
    // loaded, 10 to 20 March needs only the filter. The first test rejects the empty span left by
    // Calculer.
    const bool calcule = listeFin_ > listeDebut_ && debut >= listeDebut_ && fin <= listeFin_;
    // Computed only when the list is shown and lies outside what is known.
    if (!calcule && (dansLeMois || Vues->currentIndex() == 1)) {
        const bool mois = dansLeMois;
        // A span within the month takes the month's events already at hand, which is why it is
        // filled even while the list is hidden. The whole month goes in, and the bounds noted
        // below are the month's, not those asked for.
        modele_->Remplir(mois ? duMois_ : Calendrier(debut, fin),
                         platform::SeparateurDecimal());
        listeDebut_ = mois ? Minuit(mois_) : debut;
        listeFin_ = mois ? Minuit(mois_.addMonths(1)) : fin;
    }
    // Set even when nothing was computed, since the model may hold more days than the two dates
    // cover.
    filtre_->DefinirIntervalle(debut, fin);
    Filtrer();
}

void TFormPhenomenes::Filtrer()
{
    std::set<G> types;
    for (std::size_t k = 0; k < TypeBoxes.size(); ++k)
        if (TypeBoxes[k]->isChecked())
            types.insert(ph::NomsDesTypes()[k].genre);
    filtre_->DefinirTypes(std::move(types));
    filtre_->DefinirVisiblesSeulement(VisiblesBox->isChecked());
    // Counted once the kinds and the visibility are set, so that it is the number of rows left on
    // show, which decides between the two labels.
    const int lignes = filtre_->rowCount();
    CompteLabel->setText(lignes == 1 ? QStringLiteral("1 événement") : QStringLiteral("%1 événements").arg(lignes));
    CompteLabel->setVisible(lignes > 0);
    AucunLabel->setVisible(lignes == 0);
}

void TFormPhenomenes::OuvrirJour(const QDate& jour)
{
    const mois::TJour* j = Grille->JourChoisi();
    // Opens nothing unless the day is the one chosen in the grid and has events; the last test
    // also protects the front() below.
    if (!j || j->date != jour || j->evenements.empty())
        return;
    // An eclipse first: the day's picture; else the first event.
    const auto choisie = std::ranges::find_if(j->evenements, [this](const mois::TEvenementJour& e) {
        const G g = duMois_[std::size_t(e.rangee)].evenement.Genre;
        return eclipse::Solaire(g) || eclipse::Lunaire(g);
    });
    // The front event is not always the earliest: CalculerMois has moved the close approaches
    // behind the day's other events.
    Ouvrir(duMois_[std::size_t((choisie != j->evenements.end() ? *choisie : j->evenements.front()).rangee)]);
}

bool TFormPhenomenes::Ouvrir(const ph::TPhenomene& p)
{
    const G g = p.evenement.Genre;
    if (eclipse::Solaire(g) || eclipse::Lunaire(g)) {
        OuvrirEclipse(p);
        return true;
    }
    // TCorps values serve as places in this span. The size tests below keep a short or empty
    // catalogue from being read past its end.
    const std::span<const astro::TObjet> corps = CatalogueDesObjets().Objets();
    std::vector<const astro::TObjet*> objets;
    // The event's slots for bodies may be null, and those are skipped.
    for (const astro::TObjet* objet : p.evenement.Objets)
        if (objet)
            objets.push_back(objet);
    // The Moon's and the seasons' events name their body implicitly.
    if (objets.empty() && g <= G::Apogee && corps.size() > std::size_t(astro::TCorps::Lune))
        objets.push_back(&corps[std::size_t(astro::TCorps::Lune)]);
    // Reached with an empty list only if the test above did not add the Moon, so a season declared
    // before Apogee in the enumeration would be drawn with the Moon instead of the Sun.
    if (objets.empty() && (g == G::Equinoxe || g == G::Solstice) && !corps.empty())
        objets.push_back(&corps[std::size_t(astro::TCorps::Soleil)]);
    if (objets.empty()) {
        Erreur("Cet événement n'a pas d'astre dont tracer la hauteur");
        return false;
    }
    // The curve is drawn for the evening that begins the night: an event at 02:30 on 15-03 uses
    // 14-03.
    const QDate soir = Soir(p);
    std::vector<courbe::TObjetCourbe> courbes;
    for (const astro::TObjet* objet : objets)
        courbes.push_back(courbe::ObjetDuCatalogue(*objet, soir.year(), soir.month(), soir.day()));
    courbe::MontrerObjets(std::move(courbes));
    return true;
}

void TFormPhenomenes::OuvrirEclipse(const ph::TPhenomene& p)
{
    // Its contacts from the month when it is the month's, else from the list.
    const bool duMois = std::ranges::any_of(duMois_, [&](const ph::TPhenomene& m) {
        // The same instant to the last bit. If the two computations differ at all, the list is
        // used instead.
        return m.evenement.JJUtc == p.evenement.JJUtc;
    });
    // One eclipse window at a time: the former is closed before its pointer is replaced.
    if (eclipse_)
        eclipse_->close();
    eclipse_ = eclipse::Ouvrir(this, p, duMois ? duMois_ : modele_->Phenomenes(), lieu_, nomLieu_);
    connect(eclipse_, &QObject::destroyed, this, [this, e = eclipse_] {
        // The former window may be destroyed after the new one has taken its place; without this
        // test its signal would clear the pointer to the new one.
        if (eclipse_ == e)
            eclipse_ = nullptr;
    });
}

std::vector<ph::TPhenomene> TFormPhenomenes::Montres() const
{
    std::vector<ph::TPhenomene> montres;
    // Walks the proxy's rows, so the exports hold what the table shows, filtered and in its
    // current sort order. Each row is mapped back to the model, whose order can differ.
    for (int rangee = 0; rangee < filtre_->rowCount(); ++rangee)
        montres.push_back(modele_->Ligne(filtre_->mapToSource(filtre_->index(rangee, 0)).row()));
    return montres;
}

bool TFormPhenomenes::Ecrire(const QString& chemin, const std::string& octets)
{
    // Zero means written; any other value is the error code that the message explains. The path is
    // encoded for the file system here, but passed as UTF-8 to the message.
    if (const int erreur = platform::EcrireFichier(QFile::encodeName(chemin).toStdString(), octets)) {
        Erreur(platform::MessageEcriture(chemin.toStdString(), erreur));
        return false;
    }
    return true;
}

bool TFormPhenomenes::ExporterICalendar(const QString& chemin)
{
    return Ecrire(chemin, ph::EnICalendar(Montres(), lieu_));
}

bool TFormPhenomenes::ExporterCsv(const QString& chemin)
{
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding and show the accents
    // correctly. It must stay the first three bytes, ahead of the headings.
    std::string csv = "\xEF\xBB\xBF";
    const std::span<const char* const> colonnes = ph::Colonnes();
    calculs::AjouterCsv(csv, {colonnes.begin(), colonnes.end()});
    for (const ph::TPhenomene& p : Montres())
        calculs::AjouterCsv(csv, ph::Textes(p));
    return Ecrire(chemin, csv);
}
