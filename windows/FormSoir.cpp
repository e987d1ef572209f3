/*
 * Plans an observing night: it lists the catalogue's objects that pass the filters for a date and
 * the current site, and opens curves, a year view or a CSV export from the rows. Work is in two
 * stages: CalculerNuit() builds nuit_ from the date and site, then CalculerTableau() reads the
 * filters and refills modele_ from that night. A refused date or filter leaves the last night and
 * table in place. The view shows modele_ through the sorting proxy tri_, so a row taken from Table
 * must go through mapToSource() before it indexes modele_. The best months arrive later by a
 * signal, and MoisArrives() then completes the table.
 */
#include "windows/FormSoir.h"

#include "windows/CommandesSoir.h"

#include "windows/ChoixObjet.h"

#include "calculations/Csv.h"
#include "calculations/PhenomenesDuSoir.h"
#include "platform/Ansi.h"
#include "platform/Controles.h"
#include "platform/FichierAtomique.h"
#include "platform/Systeme.h"
#include "state/Parametres.h"
#include "windows/FormAnnee.h"
#include "windows/FormCourbe.h"
#include "windows/ListeSoir.h"
#include "windows/InstrumentSoir.h"
#include "windows/ModeleSoir.h"
#include "windows/PhaseLune.h"
#include "windows/SaisonSoir.h"
#include "windows/TriClavier.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>


namespace {

namespace n = calculs::nuit;

// Last night until sunrise at the current site, else tonight, as the
// command line takes it.
QDate CetteNuit()
{
    int annee = 0, mois = 0, jour = 0;
    n::CetteNuit(LieuCourant, HeureEte, annee, mois, jour);
    return QDate(annee, mois, jour);
}

// The curve's object for a row: the object itself, which the curve places
// as the planner does (a body along the night), and the local coordinates
// inputs of the night's evening, whose star it replaces.
courbe::TObjetCourbe ObjetCourbe(const astro::TObjet& objet, const QDate& soir)
{
    // The date is written in the form the date field uses, and the zero coordinates only fill the
    // inputs. The object is handed on by address, so it must outlive its use by the curve.
    const std::string date = soir.toString(QStringLiteral("dd-MM-yyyy")).toStdString();
    const QString nom = QString::fromUtf8(objet.Nom.data(), qsizetype(objet.Nom.size()));
    return {{date, "00:00", "00", "00.0", "+00", "00"}, nom, objet.Corps, &objet};
}

} // namespace

TFormSoir::TFormSoir(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Ce soir")), separateur_(platform::SeparateurDecimal())
{
    // The grid must be installed before the first NouveauChamp(), which finds it through layout().
    auto* grille = new QGridLayout(this);

    DateEdit = NouveauChamp("DateEdit", QStringLiteral("Nuit du (JJ-MM-AAAA) :"),
                            CetteNuit().toString(QStringLiteral("dd-MM-yyyy")), 0, 0);
    auto* lieuLibelle = new QLabel(QStringLiteral("Lieu :"), this);
    lieuLibelle->setObjectName(QStringLiteral("LieuLibelle"));
    grille->addWidget(lieuLibelle, 0, 3);
    LieuLabel = new QLabel(this);
    LieuLabel->setObjectName(QStringLiteral("LieuLabel"));
    LieuLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lieuLibelle->setBuddy(LieuLabel);
    grille->addWidget(LieuLabel, 0, 4, 1, 3);
    // The site is the current one when the night is computed: "Calcul"
    // takes a site changed since.
    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Calcul"));
    CalculBtn->OnClick = [this] { CalculerNuit(); };
    grille->addWidget(CalculBtn, 0, 7, Qt::AlignRight | Qt::AlignTop);

    HauteurEdit = NouveauChamp("HauteurEdit", QStringLiteral("Hauteur minimale (°) :"), QStringLiteral("30"), 1, 0);
    DureeEdit = NouveauChamp("DureeEdit", QStringLiteral("Durée minimale (min) :"), QStringLiteral("30"), 1, 3);
    MagnitudeEdit = NouveauChamp("MagnitudeEdit", QStringLiteral("Magnitude la plus faible :"), QString(), 2, 0);
    ConstellationEdit = NouveauChamp("ConstellationEdit", QStringLiteral("Constellation (Ori, UMa…) :"), QString(), 2, 3);
    TexteEdit = NouveauChamp("TexteEdit", QStringLiteral("Nom contenant :"), QString(), 3, 0);
    LuneEdit = NouveauChamp("LuneEdit", QStringLiteral("Distance à la Lune (°) :"), QStringLiteral("0"), 3, 3);
    // The instrument beside the criteria, whose field "Tient dans le champ" takes.
    instrument_ = new TInstrumentSoir(this, grille, 1, 6);
    connect(instrument_, &TInstrumentSoir::Change, this, [this] { CalculerTableau(); });

    // The date makes a new night; the filters only a new table.
    for (const TChamp& champ : champs_)
        connect(champ.edit, &QLineEdit::textChanged, this, [this, date = champ.edit == DateEdit] {
            // Runs at each keystroke. A half-typed date is refused and the previous night stays,
            // so nothing needs to wait for the end of typing. Just the fields already made by
            // NouveauChamp() are connected, so a new one must be created above this loop.
            date ? CalculerNuit() : CalculerTableau();
        });

    CreerCases(grille);

    auto* genres = new QGridLayout;
    int i = 0;
    for (const n::TNomDeGenre& g : n::NomsDesGenres()) {
        auto* box = new QCheckBox(QString::fromUtf8(g.libelle), this);
        box->setObjectName(QStringLiteral("GenreBox") + QString::number(i));
        // Ticked before the signal is connected, otherwise CalculerTableau() would run before the
        // model and the table exist.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this] { CalculerTableau(); });
        // Four boxes to a row: box 5 goes to row 1, column 1.
        genres->addWidget(box, i / 4, i % 4);
        // The position in GenreBoxes is the position in NomsDesGenres(), which LireCriteres()
        // relies on to turn a box into its kind.
        GenreBoxes.push_back(box);
        ++i;
    }
    grille->addLayout(genres, 5, 0, 1, 8);

    NuitLabel = new QLabel(this);
    NuitLabel->setObjectName(QStringLiteral("NuitLabel"));
    // The phenomena's line may be longer than the window is wide.
    NuitLabel->setWordWrap(true);
    NuitLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must come after the interaction flags: setting keyboard selection on a QLabel resets its
    // policy to click focus, and Tab would skip the night's summary.
    NuitLabel->setFocusPolicy(Qt::StrongFocus);
    NuitLabel->setAccessibleName(QStringLiteral("La nuit"));
    // The Moon's phase beside its line of the summary.
    PhaseLune = new TPhaseLune(this);
    auto* resume = new QHBoxLayout;
    resume->addWidget(PhaseLune, 0, Qt::AlignTop);
    resume->addWidget(NuitLabel, 1);
    grille->addLayout(resume, 6, 0, 1, 7);
    // "Calcul" from the keyboard leaves the focus in the field typed in and
    // announces the night.
    DeclarerBoutonCalcul(CalculBtn, NuitLabel);
    ExporterBtn = new QPushButton(QStringLiteral("Exporter en CSV…"), this);
    ExporterBtn->setObjectName(QStringLiteral("ExporterBtn"));
    connect(ExporterBtn, &QPushButton::clicked, this, [this] { ExporterBtnClick(); });
    grille->addWidget(ExporterBtn, 6, 7, Qt::AlignRight | Qt::AlignBottom);

    AucunLabel = new platform::Label(this, "AucunLabel", QString::fromUtf8(n::AucunObjet));
    // The hidden label keeps its room, so the table below does not jump when the message comes and
    // goes.
    QSizePolicy garde = AucunLabel->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    AucunLabel->setSizePolicy(garde);
    AucunLabel->hide();
    grille->addWidget(AucunLabel, 7, 0, 1, 8);
    // In the same place: how many rows the filters keep, when some.
    CompteLabel = new platform::Label(this, "CompteLabel", QString());
    // The two labels share one cell; CalculerTableau() shows one or the other, depending on
    // whether there are rows.
    grille->addWidget(CompteLabel, 7, 0, 1, 8);

    modele_ = new TModeleSoir(this);
    tri_ = new TTriSoir(this);
    tri_->setSourceModel(modele_);
    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(QStringLiteral("Objets de la nuit"));
    Table->setModel(tri_);
    // Enabling the sort sorts at once by the header's current section, so the indicator and the
    // proxy are put back to no column afterwards.
    Table->setSortingEnabled(true);
    NommerPartiesDuTableau(Table);
    // Until a column is chosen, the table's own order: longest first, then brightest.
    Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tri_->sort(-1);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setMinimumSize(720, 260);
    // Enter or a double click: the night curve of the row's object, or of
    // every object of a selection of several rows.
    connect(Table, &QTableView::activated, this, [this](const QModelIndex& index) {
        // With several rows selected, the activated index is set aside and the whole selection is
        // drawn.
        if (Table->selectionModel()->selectedRows().size() > 1)
            TracerSelection();
        else
            MontrerCourbe(tri_->mapToSource(index).row());
    });
    grille->addWidget(Table, 8, 0, 1, 8);
    TracerSelectionBtn = new platform::Button(this, "TracerSelectionBtn", QStringLiteral("Tracer la sélection"));
    TracerSelectionBtn->OnClick = [this] { TracerSelection(); };
    // The buttons that act on the table's rows, under it on the right,
    // beside the list's panel.
    auto* boutonsTableau = new QHBoxLayout;
    boutonsTableau->addStretch();
    boutonsTableau->addWidget(TracerSelectionBtn);
    grille->addLayout(boutonsTableau, 9, 4, 1, 4, Qt::AlignTop);
    // Something to draw only once rows are selected.
    const auto selection = [this] { TracerSelectionBtn->setEnabled(Table->selectionModel()->hasSelection()); };
    connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, selection);
    // A model reset clears the selection without emitting selectionChanged, so the button has to
    // be updated from the reset itself.
    connect(tri_, &QAbstractItemModel::modelReset, this, selection);
    connect(tri_, &QAbstractItemModel::layoutChanged, this, selection);
    // Run once by hand for the starting state, before any signal has come.
    selection();
    grille->setRowStretch(8, 1);
    grille->setColumnStretch(1, 1);
    grille->setColumnStretch(4, 1);

    // The reading order: the fields row by row, the types, the night, the table.
    std::vector<QWidget*> ordre{DateEdit,      CalculBtn,         HauteurEdit,
                                DureeEdit,     instrument_->ChoixTelescope, MagnitudeEdit,
                                ConstellationEdit, instrument_->ChoixMultiplicateur, TexteEdit,
                                LuneEdit,      instrument_->ChoixCamera};
    // Each setTabOrder() places its second widget after its first, so the chain is built from
    // front to back; the lines below and CreerListe() go on from its last link.
    ordre.insert(ordre.end(), CaseBoxes.begin(), CaseBoxes.end());
    for (std::size_t k = 1; k < ordre.size(); ++k)
        setTabOrder(ordre[k - 1], ordre[k]);
    QWidget* precedent = ordre.back();
    for (QCheckBox* box : GenreBoxes) {
        setTabOrder(precedent, box);
        precedent = box;
    }
    setTabOrder(precedent, NuitLabel);
    setTabOrder(NuitLabel, ExporterBtn);
    setTabOrder(ExporterBtn, Table);
    setTabOrder(Table, TracerSelectionBtn);

    // Alt+V from the table too, whose Tab moves from cell to cell.
    AnneeBtn = new QPushButton(QStringLiteral("&Visibilité dans l'année"), this);
    AnneeBtn->setObjectName(QStringLiteral("AnneeBtn"));
    connect(AnneeBtn, &QPushButton::clicked, this, [this] {
        // The year view takes the current cell, not the selection, so it works for a row the
        // keyboard has reached without selecting it.
        const QModelIndex courante = Table->currentIndex();
        if (!courante.isValid())
            Erreur("Choisissez d'abord un objet dans le tableau");
        else
            MontrerAnnee(tri_->mapToSource(courante).row());
    });
    boutonsTableau->addWidget(AnneeBtn);
    setTabOrder(TracerSelectionBtn, AnneeBtn);

    // Comes after AnneeBtn, from which it continues the tab order, and before the first
    // calculation, which already uses Liste.
    CreerListe(grille);

    // Last, since it fills the labels, the Moon's phase, the model and the list's count, all of
    // which must exist.
    CalculerNuit();
}

TFormSoir::~TFormSoir() = default;

void TFormSoir::CreerCases(QGridLayout* grille)
{
    // Side by side, as the table of criteria orders them.
    auto* cases = new QHBoxLayout;
    for (const n::TCase& oui : n::Cases()) {
        auto* box = new QCheckBox(QString::fromUtf8(oui.libelle), this);
        // The boxes follow the order of Cases(), because LireCriteres() pairs them with it by
        // index.
        box->setObjectName(QString::fromLatin1(oui.nom));
        cases->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] { CalculerTableau(); });
        CaseBoxes.push_back(box);
    }
    // Created with the boxes and so before the first table, which asks it for the months.
    saison_ = new TSaisonSoir(this);
    connect(saison_, &TSaisonSoir::Pretes, this, [this] { MoisArrives(); });
    SaisonLabel = saison_->Etat;
    cases->addWidget(SaisonLabel);
    grille->addLayout(cases, 4, 0, 1, 8);
}

bool TFormSoir::MoisPrets() const
{
    // Mois() is null until the months have been computed.
    return saison_->Mois() != nullptr;
}

void TFormSoir::MoisArrives()
{
    // Reading the criteria also refreshes the messages under the fields. If one is refused, the
    // table stays and the months go into their column alone.
    n::TCriteres criteres;
    // The filter waited for them: a new table; else the column alone.
    if (LireCriteres(criteres) && criteres.auMieuxCeMois)
        CalculerTableau();
    else
        modele_->DefinirMois(saison_->Mois());
}

// Builds a label, its field and a hidden message below the field, then records the field in
// champs_ for Refuser() and the change signals. The label takes the given column and the field the
// next two: from column 3, the field covers 4 and 5.
QLineEdit* TFormSoir::NouveauChamp(const char* nom, const QString& libelle, const QString& texte, int ligne, int colonne)
{
    auto* grille = static_cast<QGridLayout*>(layout());
    auto* edit = new QLineEdit(texte, this);
    edit->setObjectName(QString::fromLatin1(nom));
    auto* label = new QLabel(libelle, this);
    label->setObjectName(QString::fromLatin1(nom) + QStringLiteral("Libelle"));
    label->setBuddy(edit);
    auto* message = new platform::Label(this, (std::string(nom) + "Message").c_str(), QString());
    message->setStyleSheet(QStringLiteral("color: #b00000"));
    QSizePolicy garde = message->sizePolicy();
    // The empty message keeps its height, so a refusal does not push the rows below down.
    garde.setRetainSizeWhenHidden(true);
    message->setSizePolicy(garde);
    message->hide();
    auto* case_ = new QVBoxLayout;
    case_->setSpacing(0);
    case_->addWidget(edit);
    case_->addWidget(message);
    grille->addWidget(label, ligne, colonne, Qt::AlignTop);
    grille->addLayout(case_, ligne, colonne + 1, 1, 2);
    champs_.push_back({edit, message});
    return edit;
}

// An empty message clears the refusal. The text is also set as the field's accessible description,
// so that a screen reader can give the reason. A field missing from champs_ is ignored.
void TFormSoir::Refuser(QLineEdit* edit, const QString& message)
{
    for (TChamp& champ : champs_)
        if (champ.edit == edit) {
            champ.message->setText(message);
            champ.message->setVisible(!message.isEmpty());
            edit->setAccessibleDescription(message);
        }
}

void TFormSoir::CalculerNuit()
{
    const QDate date = QDate::fromString(DateEdit->text().trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid() || date.year() < 1000 || date.year() > 3000) {
        Refuser(DateEdit, QStringLiteral("Date incorrecte : JJ-MM-AAAA, de 1000 à 3000"));
        // nuit_ and the table keep the last accepted date, and the filters still work on that
        // night.
        return;
    }
    Refuser(DateEdit, QString());
    // Written after the date is accepted, so that a refused date leaves the name of the site
    // beside the night computed for it.
    LieuLabel->setText(
        platform::DepuisAnsi(LieuCourant.Nom + " / " + LieuCourant.LatTexte + " / " + LieuCourant.LonTexte));
    // The one catalogue of the program, read at its first use.
    const astro::TCatalogue& catalogue = CatalogueDesObjets();
    // The error takes the place of the summary and no new night is made. If there was none before,
    // CalculerTableau() stops at its test of nuit_.
    if (!catalogue.Erreur().empty()) {
        NuitLabel->setText(QString::fromStdString(catalogue.Erreur()));
        return;
    }
    // A new night is built rather than the old one changed, so the night behind the rows still in
    // modele_ is not altered under them.
    nuit_ = std::make_shared<n::TNuit>(
        catalogue, n::DemandeDuLieu(date.year(), date.month(), date.day(), LieuCourant, HeureEte));
    // The title is the first line, then comes one line per item, written as its legend, a colon
    // and its text.
    QStringList lignes{QString::fromStdString(nuit_->Titre())};
    for (const auto& [legende, texte] : nuit_->Resume(n::PhenomenesDeLaNuit(*nuit_, LieuCourant, HeureEte, catalogue)))
        lignes << QString::fromStdString(legende + " : " + texte);
    NuitLabel->setText(lignes.join(QLatin1Char('\n')));
    // The last argument is true for a site south of the equator: latitude -33 gives true, while 0
    // counts as north.
    PhaseLune->Definir(nuit_->Ciel().FractionEclairee, nuit_->AgeLune().Croissante, nuit_->Demande().site.Latitude < 0);
    CalculerTableau();
}

TChoixInstruments TFormSoir::InstrumentsChoisis() const
{
    return instrument_->Choix();
}

// Gives nullptr for a criterion that has no text field of this kind, which LireCriteres() then
// skips. TexteEdit is not among them: its text is read directly, as it cannot be refused.
QLineEdit* TFormSoir::Champ(n::TCle cle) const
{
    switch (cle) {
    case n::TCle::Hauteur:
        return HauteurEdit;
    case n::TCle::Duree:
        return DureeEdit;
    case n::TCle::Magnitude:
        return MagnitudeEdit;
    case n::TCle::DistanceLune:
        return LuneEdit;
    case n::TCle::Constellation:
        return ConstellationEdit;
    default:
        return nullptr;
    }
}

// Fills c from all the controls and returns false if a field is refused. It does not stop at the
// first refusal, so each wrong field gets its message and each corrected one loses it. After
// false, c is only partly valid and must not be used for a table.
bool TFormSoir::LireCriteres(n::TCriteres& c)
{
    bool ok = true;
    for (const n::TCritere& critere : n::Criteres())
        if (QLineEdit* edit = Champ(critere.cle)) {
            const bool lu = n::LireCritere(critere, edit->text().toStdString(), c);
            Refuser(edit, lu ? QString() : QString::fromUtf8(critere.message));
            ok = ok && lu;
        }
    c.texte = TexteEdit->text().trimmed().toStdString();
    // Each entry of Cases() names the member of the criteria it sets, and box k writes the member
    // of entry k.
    for (std::size_t k = 0; k < CaseBoxes.size(); ++k)
        c.*n::Cases()[k].oui = CaseBoxes[k]->isChecked();
    c.champ = instrument_->Champ();
    c.genres = 0;
    // Each ticked box adds the bit of its kind; with no box ticked the mask stays 0.
    for (std::size_t k = 0; k < GenreBoxes.size(); ++k)
        if (GenreBoxes[k]->isChecked())
            c.genres |= n::Bit(n::NomsDesGenres()[k].genre);
    // Every named type asked: the types that fit none pass too, as on the
    // command line without --type.
    if (c.genres == (n::TousLesGenres & ~n::Bit(n::TGenre::Autre)))
        c.genres = n::TousLesGenres;
    return ok;
}

void TFormSoir::CalculerTableau()
{
    n::TCriteres criteres;
    // The criteria are read before nuit_ is tested, so the fields' messages stay up to date even
    // when there is no night.
    if (!LireCriteres(criteres) || !nuit_)
        return;
    // The list joins the criteria here, ahead of Tableau(), which is why a change of SeulementBox
    // just needs a new table.
    Liste->Criteres(criteres);
    // Asks for the best months of this night and minimum height. Until they are ready Mois() is
    // null, and the Pretes signal brings the table up to date through MoisArrives().
    saison_->Demander(*nuit_, criteres.hauteurMinimale);
    criteres.meilleursMois = saison_->Mois();
    modele_->Remplir(nuit_, nuit_->Tableau(criteres), separateur_, criteres.champ);
    // The column gets the same pointer the filter has just used, so the two agree.
    modele_->DefinirMois(criteres.meilleursMois);
    const int lignes = modele_->rowCount();
    // The two labels have opposite conditions, so exactly one of them shows in their shared cell.
    AucunLabel->setVisible(lignes == 0);
    CompteLabel->setText(lignes == 1 ? QStringLiteral("1 objet retenu par les filtres")
                                     : QStringLiteral("%1 objets retenus par les filtres").arg(lignes));
    CompteLabel->setVisible(lignes > 0);
    // The rows have changed, so the number of them that belong to the list has to be counted
    // again.
    CompterListe();
}

// rangee is a row of modele_, not of the view, and must exist: it is not checked here, and the
// table's handler maps it first.
bool TFormSoir::MontrerCourbe(int rangee)
{
    if (!nuit_)
        return false;
    // The date comes from the computed night, not from DateEdit, which may hold a refused or
    // unfinished text.
    const n::TDemande& d = nuit_->Demande();
    courbe::MontrerObjets({ObjetCourbe(*modele_->Ligne(rangee).objet, QDate(d.annee, d.mois, d.jour))});
    return true;
}

bool TFormSoir::TracerSelection()
{
    // These are rows of the proxy, in an order that need not be the one on screen.
    const QModelIndexList choisies = Table->selectionModel()->selectedRows();
    if (!nuit_ || choisies.isEmpty()) {
        Erreur("Choisissez dans le tableau les objets à tracer");
        return false;
    }
    // The whole selection is refused rather than cut short, and the message gives both the limit
    // and the number selected.
    if (choisies.size() > courbe::ObjetsAuPlus) {
        Erreur("Choisissez au plus " + std::to_string(courbe::ObjetsAuPlus) + " objets à tracer ensemble ("
               + std::to_string(choisies.size()) + " sont sélectionnés)");
        return false;
    }
    // In the table's order as shown.
    std::vector<int> rangees;
    for (const QModelIndex& index : choisies)
        rangees.push_back(index.row());
    // Sorted as view rows and mapped to the model afterwards. Rows chosen as 7, 2, 5 are drawn as
    // 2, 5, 7; mapping first would give the model's order instead.
    std::ranges::sort(rangees);
    const n::TDemande& d = nuit_->Demande();
    std::vector<courbe::TObjetCourbe> objets;
    for (const int rangee : rangees)
        objets.push_back(ObjetCourbe(*modele_->Ligne(tri_->mapToSource(tri_->index(rangee, 0)).row()).objet,
                                     QDate(d.annee, d.mois, d.jour)));
    courbe::MontrerObjets(std::move(objets));
    return true;
}

// Takes a row of modele_ and returns false when there is no night, the row is out of range or a
// filter is refused. In the last case the message is under the field.
bool TFormSoir::MontrerAnnee(int rangee)
{
    n::TCriteres criteres;
    if (!nuit_ || rangee < 0 || rangee >= modele_->rowCount() || !LireCriteres(criteres))
        return false;
    const n::TDemande& d = nuit_->Demande();
    // The site and hour are those of the computed night, so the year matches the table even if the
    // current site has changed since.
    return annee::Ouvrir(this, *modele_->Ligne(rangee).objet, d.site, d.heure, d.annee, criteres.hauteurMinimale,
                         LieuLabel->text())
           != nullptr;
}

bool TFormSoir::Exporter(const QString& chemin)
{
    // Starts with the UTF-8 byte order mark, by which spreadsheets recognise the encoding of the
    // accented names.
    std::string csv = "\xEF\xBB\xBF";
    const std::span<const char* const> colonnes = n::Colonnes();
    calculs::AjouterCsv(csv, {colonnes.begin(), colonnes.end()});
    // Goes through the proxy's rows, so the file has the order shown, and takes the texts from the
    // model's matching row.
    for (int rangee = 0; rangee < tri_->rowCount(); ++rangee)
        calculs::AjouterCsv(csv, modele_->Textes(tri_->mapToSource(tri_->index(rangee, 0)).row()));
    // The table is built whole in memory and written in one call; a result other than 0 is the
    // error that MessageEcriture() turns into words.
    if (const int erreur = platform::EcrireFichier(QFile::encodeName(chemin).toStdString(), csv)) {
        Erreur(platform::MessageEcriture(chemin.toStdString(), erreur));
        return false;
    }
    return true;
}

void TFormSoir::ExporterBtnClick()
{
    const QString chemin = QFileDialog::getSaveFileName(this, QStringLiteral("Exporter le tableau"), QString(),
                                                        QStringLiteral("Tableau CSV (*.csv)"));
    // An empty path means the dialog was cancelled.
    if (!chemin.isEmpty())
        Exporter(chemin);
}

void TFormSoir::CreerListe(QGridLayout* grille)
{
    // The list is given a function rather than the objects, so it reads the selection when it
    // needs it.
    Liste = new TListeSoir(this, [this] { return ObjetsChoisis(); });
    grille->addWidget(Liste, 9, 0, 1, 4);
    modele_->DefinirListe([this](const astro::TObjet* objet) { return Liste->Contient(objet); });
    // Tab leaves the table for the list's controls; the arrows move in it.
    Table->setTabKeyNavigation(false);
    // Needs Liste, whose actions it puts in the menu and on the table.
    CreerMenuTable();
    // The marks change in place, the rows chosen staying chosen; only the
    // list's own rows are a new table.
    connect(Liste, &TListeSoir::Changee, this, [this] {
        modele_->ListeChangee();
        // With this box ticked the list decides which rows exist, so the table is made again, and
        // CalculerTableau() ends by counting. Otherwise the rows stay and the count alone is
        // renewed.
        if (Liste->SeulementBox->isChecked())
            CalculerTableau();
        else
            CompterListe();
    });
    connect(Liste->SeulementBox, &QCheckBox::toggled, this, [this] { CalculerTableau(); });
    QWidget* precedent = AnneeBtn;
    // The casts give the pointers one common type, which the braced list needs. The order here is
    // the tab order after AnneeBtn.
    for (QWidget* suivant : {static_cast<QWidget*>(Liste->AjouterBtn), static_cast<QWidget*>(Liste->RetirerBtn),
                             static_cast<QWidget*>(Liste->SeulementBox), static_cast<QWidget*>(Liste->ImporterBtn),
                             static_cast<QWidget*>(Liste->EtatLabel), static_cast<QWidget*>(Liste->InconnusLabel),
                             static_cast<QWidget*>(Liste->OublierInconnusBtn)}) {
        setTabOrder(precedent, suivant);
        precedent = suivant;
    }
}

void TFormSoir::CreerMenuTable()
{
    MenuTable = new QMenu(this);
    MenuTable->setObjectName(QStringLiteral("MenuTable"));
    // The table holds the list's actions, for their keys (Inser, Suppr);
    // the menu has entries of its own that run them, since an action in a
    // menu no longer answers its key in the table.
    for (QAction* action : {Liste->AjouterAction, Liste->RetirerAction}) {
        Table->addAction(action);
        // The text after the tab is shown in the menu's shortcut column without making it a
        // working shortcut.
        MenuTable->addAction(action->text() + QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText),
                             action, &QAction::trigger);
    }
    MenuTable->addSeparator();
    MenuTable->addMenu(CreerMenuTri(Table, this));
    soir::AjouterCommandes(*this, *MenuTable);
    Table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Table, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { MenuTable->popup(Table->viewport()->mapToGlobal(place)); });
    // Shift+F10 as the Menu key: the menu at the current cell.
    auto* clavier = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), Table);
    // Limited to the table's own focus, so the keys do nothing here while another control of the
    // window has it.
    clavier->setContext(Qt::WidgetShortcut);
    connect(clavier, &QShortcut::activated, this, [this] {
        const QRect cellule = Table->visualRect(Table->currentIndex());
        // With no current cell, or one that is not laid out, the rectangle is invalid and the menu
        // opens at the top left corner of the table's viewport.
        MenuTable->popup(Table->viewport()->mapToGlobal(cellule.isValid() ? cellule.center() : QPoint()));
    });
}

// Counts the rows of the present table that are in the list, each true adding 1. An object of the
// list that the filters leave out is not counted.
void TFormSoir::CompterListe()
{
    int dansLaListe = 0;
    for (int rangee = 0; rangee < modele_->rowCount(); ++rangee)
        dansLaListe += modele_->DansListe(rangee);
    Liste->MontrerCompte(dansLaListe);
}

// The objects an action on the list applies to: the selected rows or, failing that, the current
// one. The result is empty when there is neither, and its pointers are those held by the model's
// rows, not copies of the objects.
std::vector<const astro::TObjet*> TFormSoir::ObjetsChoisis() const
{
    QModelIndexList rangees = Table->selectionModel()->selectedRows();
    // None selected: the row the keyboard is on.
    if (rangees.empty() && Table->currentIndex().isValid())
        rangees.push_back(Table->currentIndex());
    std::vector<const astro::TObjet*> objets;
    for (const QModelIndex& index : rangees)
        objets.push_back(modele_->Ligne(tri_->mapToSource(index).row()).objet);
    return objets;
}
