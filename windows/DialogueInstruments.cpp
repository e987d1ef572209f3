/*
 * Edits the user's instruments through one form whose fields change with the chosen kind. Genres()
 * describes the fields, Liste turns typed instruments into names with rows of doubles, and Placer
 * turns such a row back into a typed instrument, so the form handles names and numbers in one
 * shared order. A click to add or change reads the fields with LireChamps, then hands Enregistrer
 * a function that edits the instruments ModifierInstruments supplies. Enregistrer reloads the
 * list, then emits Changes or shows the refusal. The member instruments_ is just the copy last
 * read for display; changes are not made on it.
 */
#include "windows/DialogueInstruments.h"

#include "platform/MessageDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

#include <cctype>

namespace {

// A measure's field: its caption, the name a screen reader speaks, its rule.
struct TChamp {
    const char* libelle;
    const char* lecteur;
    // The rule LireMesure applies to the typed text; several fields may point at the same one, as
    // a sensor's width and height do.
    const TMesure* mesure;
};

// One kind: its caption in the kind box and its fields. Position k in champs is also the position
// of the measure in Liste's vectors and of m[k] in Placer, so reordering fields here means
// reordering both of those.
struct TDescriptionGenre {
    const char* titre;
    std::vector<TChamp> champs;
};

// Built once, on first use, and indexed by the Genre value, so the entries must keep the enum's
// order: Genres()[Cameras] is entry 2. No kind may have more fields than NombreMesures, since
// LireChamps indexes EditsMesures by field.
const std::array<TDescriptionGenre, 4>& Genres()
{
    static const std::array<TDescriptionGenre, 4> genres = {{
        {"Télescopes et objectifs",
         {{"&Focale (mm) :", "Focale en millimètres", &MesureFocale},
          {"&Diamètre (mm) :", "Diamètre en millimètres", &MesureDiametre}}},
        {"Oculaires",
         {{"&Focale (mm) :", "Focale en millimètres", &MesureFocaleOculaire},
          {"Champ a&pparent (°) :", "Champ apparent en degrés", &MesureChampApparent}}},
        {"Caméras",
         {{"&Largeur du capteur (mm) :", "Largeur du capteur en millimètres", &MesureCapteur},
          {"&Hauteur du capteur (mm) :", "Hauteur du capteur en millimètres", &MesureCapteur},
          {"&Taille des pixels (µm) :", "Taille des pixels en micromètres", &MesurePixel},
          {"Pi&xels en largeur :", "Nombre de pixels en largeur", &MesurePixels},
          {"Pix&els en hauteur :", "Nombre de pixels en hauteur", &MesurePixels}}},
        {"Barlows et réducteurs", {{"&Facteur :", "Facteur, plus de 1 pour une Barlow, moins pour un réducteur", &MesureFacteur}}},
    }};
    return genres;
}

using Genre = TDialogueInstruments::Genre;

// The kind's instruments as names and measures, in the file's order.
std::vector<std::pair<std::string, std::vector<double>>> Liste(const TInstruments& i, Genre genre)
{
    std::vector<std::pair<std::string, std::vector<double>>> liste;
    switch (genre) {
    case Genre::Telescopes:
        for (const auto& t : i.telescopes) liste.push_back({t.nom, {t.focale, t.diametre}});
        break;
    case Genre::Oculaires:
        for (const auto& o : i.oculaires) liste.push_back({o.nom, {o.focale, o.champApparent}});
        break;
    // The pixel counts are integers but travel as doubles, so that one vector type fits every
    // kind; Placer turns them back.
    case Genre::Cameras:
        for (const auto& c : i.cameras)
            liste.push_back({c.nom, {c.largeur, c.hauteur, c.pixel, double(c.pixelsLargeur), double(c.pixelsHauteur)}});
        break;
    case Genre::Multiplicateurs:
        for (const auto& m : i.multiplicateurs) liste.push_back({m.nom, {m.facteur}});
        break;
    }
    return liste;
}

// Puts the instrument in place of the one named ancien (appended when
// ancien is empty), or removes that one when mesures is empty. False when
// ancien is not there.
template <class T, class Faire>
bool Changer(std::vector<T>& liste, const std::string& ancien, bool retirer, Faire faire)
{
    // Adding goes to the end of the list and builds the instrument without looking at retirer, so
    // a removal needs a non-empty ancien.
    if (ancien.empty()) {
        liste.push_back(faire());
        return true;
    }
    for (auto place = liste.begin(); place != liste.end(); ++place)
        if (place->nom == ancien) {
            // erase invalidates the loop's iterator, hence the return straight after. Only the
            // first instrument of that name is touched, and a replacement keeps its place in the
            // list.
            if (retirer) liste.erase(place);
            else *place = faire();
            return true;
        }
    return false;
}

// Picks the kind's vector and lets Changer do the work: an empty ancien adds, an empty m removes,
// otherwise the instrument named ancien is replaced. The new instrument is built in a lambda
// because m[0] and the rest must not be read for a removal, where m has no elements. For a camera,
// m = {20, 10, 5, 4000, 2000} gives a 20 by 10 sensor, a pixel of 5 and the counts 4000 and 2000
// as int.
bool Placer(TInstruments& i, Genre genre, const std::string& ancien, const std::string& nom,
            const std::vector<double>& m)
{
    const bool retirer = m.empty();
    switch (genre) {
    case Genre::Telescopes:
        return Changer(i.telescopes, ancien, retirer, [&] { return TTelescope{nom, m[0], m[1]}; });
    case Genre::Oculaires:
        return Changer(i.oculaires, ancien, retirer, [&] { return TOculaire{nom, m[0], m[1]}; });
    case Genre::Cameras:
        return Changer(i.cameras, ancien, retirer,
                       [&] { return TCamera{nom, m[0], m[1], m[2], int(m[3]), int(m[4])}; });
    case Genre::Multiplicateurs:
        return Changer(i.multiplicateurs, ancien, retirer, [&] { return TMultiplicateur{nom, m[0]}; });
    }
    return false;
}

// Names are compared exactly and within one kind, so a telescope and an eyepiece may share a name.
// saufCelui is the instrument being changed: saving "A" again as "A" passes, renaming it to an
// existing "B" does not.
bool NomPris(const TInstruments& i, Genre genre, const std::string& nom, const std::string& saufCelui)
{
    for (const auto& [autre, mesures] : Liste(i, genre))
        if (autre == nom && autre != saufCelui) return true;
    return false;
}

// The refusal ModifierClick gives when Placer finds no instrument under the old name, the
// displayed list being older than the file.
std::string Disparu(const std::string& nom)
{
    return "L'instrument « " + nom + " » n'existe plus : un autre programme Orvalis ouvert l'a supprimé ou renommé.";
}

} // namespace

// One sender for the whole program, made on the first call, so that the dialog and its listeners
// meet on the same object without knowing each other.
TAvisInstruments& AvisInstruments()
{
    static TAvisInstruments avis;
    return avis;
}

TDialogueInstruments::TDialogueInstruments(QWidget* parent)
    : platform::Form(parent)
    , ChoixGenre(new platform::ComboBox(this, "ChoixGenre", false))
    , Liste(new QListWidget(this))
    , EditNom(new platform::Edit(this, "EditNom"))
    , AjouterBtn(new platform::Button(this, "AjouterBtn", QStringLiteral("&Ajouter")))
    , ModifierBtn(new platform::Button(this, "ModifierBtn", QStringLiteral("&Modifier")))
    , SupprimerBtn(new platform::Button(this, "SupprimerBtn", QStringLiteral("&Supprimer")))
    , FermerBtn(new platform::Button(this, "FermerBtn", QStringLiteral("Fermer")))
{
    setObjectName(QStringLiteral("DialogueInstruments"));
    setWindowTitle(QStringLiteral("Instruments"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Liste->setObjectName(QStringLiteral("ListeInstruments"));
    // Every caption and field pair exists from the start, the captions empty; MontrerGenre later
    // fills in the captions and hides the pairs a kind lacks. The buddy is what a caption's &
    // shortcut moves the focus to.
    for (int k = 0; k < NombreMesures; ++k) {
        EditsMesures[k] = new platform::Edit(this, ("EditMesure" + std::to_string(k + 1)).c_str());
        LibellesMesures[k] = new platform::Label(this, ("LibelleMesure" + std::to_string(k + 1)).c_str(), QString());
        LibellesMesures[k]->setBuddy(EditsMesures[k]);
        LibellesMesures[k]->OnClick = [this, k] { FocusControl(EditsMesures[k]); };
    }
    // The rows follow Genres(), since GenreChoisi turns the row number straight into a Genre.
    for (const TDescriptionGenre& genre : Genres()) ChoixGenre->addItem(QString::fromUtf8(genre.titre));
    FermerBtn->ResultatModal = platform::mrCancel;
    BoutonAnnuler = FermerBtn;
    Disposer();
    platform::NommerPourLecteur({
        {ChoixGenre, QStringLiteral("Genre d'instrument")},
        {Liste, QStringLiteral("Instruments de ce genre")},
        {EditNom, QStringLiteral("Nom de l'instrument")},
    });
    ChoixGenre->OnChange = [this] { MontrerGenre(); };
    connect(Liste, &QListWidget::currentRowChanged, this, [this] { MontrerChoisi(); });
    AjouterBtn->OnClick = [this] { AjouterClick(); };
    ModifierBtn->OnClick = [this] { ModifierClick(); };
    SupprimerBtn->OnClick = [this] { SupprimerClick(); };
    // The handlers were not yet wired while the kind box was being filled, so the first kind's
    // captions, fields and list are set up here.
    MontrerGenre();
}

// Captions go in column 0 and fields in column 1: rows 0 to 2 for the kind, the list and the name,
// 3 to 7 for the measures, 8 for the buttons across both columns. The grid gives hidden widgets no
// room, so the rows of unused measures collapse. The measure controls must exist before this runs.
void TDialogueInstruments::Disposer()
{
    auto* grille = new QGridLayout(this);
    const auto libelle = [this](const char* nom, const char* texte, QWidget* champ) {
        auto* label = new platform::Label(this, nom, QString::fromUtf8(texte));
        label->setBuddy(champ);
        label->OnClick = [this, champ] { FocusControl(champ); };
        return label;
    };
    int ligne = 0;
    grille->addWidget(libelle("LibelleGenre", "&Genre :", ChoixGenre), ligne, 0);
    grille->addWidget(ChoixGenre, ligne++, 1);
    grille->addWidget(libelle("LibelleListe", "&Instruments :", Liste), ligne, 0, Qt::AlignTop);
    grille->addWidget(Liste, ligne++, 1);
    grille->addWidget(libelle("LibelleNom", "&Nom :", EditNom), ligne, 0);
    grille->addWidget(EditNom, ligne++, 1);
    for (int k = 0; k < NombreMesures; ++k) {
        grille->addWidget(LibellesMesures[k], ligne, 0);
        grille->addWidget(EditsMesures[k], ligne++, 1);
    }
    auto* boutons = new QHBoxLayout;
    for (platform::Button* b : {AjouterBtn, ModifierBtn, SupprimerBtn, FermerBtn}) boutons->addWidget(b);
    grille->addLayout(boutons, ligne, 0, 1, 2);
    EditNom->ReserverPlace(QStringLiteral("Lunette apochromatique 130 mm"));
    Liste->setMinimumHeight(Liste->fontMetrics().height() * 6);
}

// Reads the file again on each activation. No name is passed, so no row stays selected and
// Modifier and Supprimer are disabled until one is chosen; text already in the fields stays.
void TDialogueInstruments::FormActivate()
{
    RemplirListe();
    FocusControl(ChoixGenre);
}

TDialogueInstruments::Genre TDialogueInstruments::GenreChoisi() const
{
    // currentIndex is -1 when nothing is selected; 0 replaces it because the result indexes
    // Genres().
    return Genre(std::max(0, ChoixGenre->currentIndex()));
}

void TDialogueInstruments::MontrerGenre()
{
    const TDescriptionGenre& genre = Genres()[GenreChoisi()];
    // Hidden fields are emptied too, so that no measure of the former kind reappears later. Going
    // from cameras to multipliers, field 0 stays and fields 1 to 4 are hidden.
    for (int k = 0; k < NombreMesures; ++k) {
        const bool montre = k < int(genre.champs.size());
        LibellesMesures[k]->setVisible(montre);
        EditsMesures[k]->setVisible(montre);
        EditsMesures[k]->clear();
        if (montre) {
            LibellesMesures[k]->setText(QString::fromUtf8(genre.champs[k].libelle));
            platform::NommerPourLecteur({{EditsMesures[k], QString::fromUtf8(genre.champs[k].lecteur)}});
        }
    }
    EditNom->clear();
    RemplirListe();
}

void TDialogueInstruments::RemplirListe(const std::string& choisi)
{
    std::vector<std::string> avertissements;
    instruments_ = LireInstruments(&avertissements);
    // With signals on, clearing the list and setting the row could run MontrerChoisi, which would
    // overwrite the text the user must be able to mend after a refusal. Blocking them is also why
    // the two buttons are set by hand below.
    const QSignalBlocker bloque(Liste);
    Liste->clear();
    int rang = -1;
    // The leading :: reaches the function, whose name the member Liste, the list widget, hides
    // here.
    for (const auto& [nom, mesures] : ::Liste(instruments_, GenreChoisi())) {
        if (nom == choisi) rang = Liste->count();
        Liste->addItem(QString::fromStdString(nom));
    }
    Liste->setCurrentRow(rang);
    ModifierBtn->setEnabled(rang >= 0);
    SupprimerBtn->setEnabled(rang >= 0);
}

// The row indexes the vector directly because the list widget was filled from the same
// instruments_ and kind, in the same order. Losing the selection disables the buttons but leaves
// the fields alone.
void TDialogueInstruments::MontrerChoisi()
{
    const int rang = Liste->currentRow();
    const auto liste = ::Liste(instruments_, GenreChoisi());
    ModifierBtn->setEnabled(rang >= 0);
    SupprimerBtn->setEnabled(rang >= 0);
    if (rang < 0 || rang >= int(liste.size())) return;
    EditNom->setText(QString::fromStdString(liste[rang].first));
    for (std::size_t k = 0; k < liste[rang].second.size(); ++k)
        EditsMesures[k]->setText(QString::fromStdString(TexteMesure(liste[rang].second[k])));
}

// Stops at the first refused field, the name before the measures, and leaves the focus there.
// After a false, nom and mesures may be partly filled, so callers drop them; after a true, mesures
// has one value for each field of the kind.
bool TDialogueInstruments::LireChamps(std::string& nom, std::vector<double>& mesures)
{
    nom = EditNom->text().toStdString();
    if (std::string refus = RefusNomInstrument(nom); !refus.empty()) {
        // toupper is undefined for negative values other than EOF, which a signed char can hold
        // for accented text, hence the passage through unsigned char.
        refus[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refus[0])));
        platform::MessageDlg(platform::TypeMessage::Erreur, refus);
        FocusControl(EditNom);
        return false;
    }
    const TDescriptionGenre& genre = Genres()[GenreChoisi()];
    mesures.assign(genre.champs.size(), 0);
    for (std::size_t k = 0; k < genre.champs.size(); ++k)
        if (std::string refus = LireMesure(EditsMesures[k]->text().toStdString(), *genre.champs[k].mesure, mesures[k]);
            !refus.empty()) {
            refus[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refus[0])));
            platform::MessageDlg(platform::TypeMessage::Erreur, refus);
            FocusControl(EditsMesures[k]);
            return false;
        }
    return true;
}

bool TDialogueInstruments::Enregistrer(const std::function<std::string(TInstruments&)>& changer,
                                       const std::string& choisi)
{
    std::string refus;
    // A change the file as it is now refuses leaves it as it was.
    const std::string echec = ModifierInstruments([&](TInstruments& i) { refus = changer(i); });
    // The changer's own refusal comes first; the error from ModifierInstruments counts only when
    // there is none. An empty text means success for both.
    if (refus.empty()) refus = echec;
    // The list is reloaded on failure too, before the error box, so that it shows the file's
    // present state; nothing is then selected.
    RemplirListe(refus.empty() ? choisi : std::string());
    if (refus.empty()) {
        emit AvisInstruments().Changes();
        return true;
    }
    platform::MessageDlg(platform::TypeMessage::Erreur, refus);
    return false;
}

void TDialogueInstruments::AjouterClick()
{
    std::string nom;
    std::vector<double> mesures;
    if (!LireChamps(nom, mesures)) return;
    const Genre genre = GenreChoisi();
    Enregistrer(
        [&](TInstruments& i) -> std::string {
            // Checked inside the changer, on the instruments about to be changed, since the
            // displayed copy may be older than the file.
            if (NomPris(i, genre, nom, {}))
                return "Un instrument de ce genre s'appelle déjà « " + nom + " » : choisissez un autre nom.";
            Placer(i, genre, {}, nom, mesures);
            return "";
        },
        nom);
}

void TDialogueInstruments::ModifierClick()
{
    if (!Liste->currentItem()) return;
    // The selected row, not the name field, says which instrument changes, as the field may
    // already hold the new name: with "A" selected and "B" typed, ancien is "A" and nom is "B".
    const std::string ancien = Liste->currentItem()->text().toStdString();
    std::string nom;
    std::vector<double> mesures;
    if (!LireChamps(nom, mesures)) return;
    const Genre genre = GenreChoisi();
    Enregistrer(
        [&](TInstruments& i) -> std::string {
            if (NomPris(i, genre, nom, ancien))
                return "Un instrument de ce genre s'appelle déjà « " + nom + " » : choisissez un autre nom.";
            return Placer(i, genre, ancien, nom, mesures) ? "" : Disparu(ancien);
        },
        nom);
}

void TDialogueInstruments::SupprimerClick()
{
    if (!Liste->currentItem()) return;
    const std::string nom = Liste->currentItem()->text().toStdString();
    if (platform::MessageDlg(platform::TypeMessage::Avertissement, "Supprimer l'instrument « " + nom + " » ?",
                             platform::Boutons::OuiNon)
        != platform::Bouton::Oui)
        return;
    const Genre genre = GenreChoisi();
    // Already deleted by another program: what was asked is done.
    if (Enregistrer([&](TInstruments& i) { Placer(i, genre, nom, nom, {}); return std::string(); }, {})) {
        // The reload selects no row and does not touch the fields, so the deleted instrument's
        // text is cleared here.
        EditNom->clear();
        for (platform::Edit* edit : EditsMesures) edit->clear();
    }
}
