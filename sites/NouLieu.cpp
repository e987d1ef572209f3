/*
 * Collects and checks the fields of an observation site, new or edited, for the caller to
 * register. The optional modifie_ decides the mode: Nouveau empties it, Modifier fills it, and
 * FormActivate prepares the fields from it, so the mode has to be set before the dialog is shown.
 * As coordinates change or a searched place is chosen, a time zone is proposed from the nearest
 * listed place, and fuseauPropose_ remembers it so that a zone of the user's own is left alone.
 * Valider sets mrValide only once the checks have passed, and the caller then reads the fields
 * through Fiche.
 */
#include "sites/NouLieu.h"

#include "astro/HeureLegale.h"
#include "astro/Lecture.h"
#include "astro/Lieu.h"
#include "platform/Ansi.h"
#include "platform/MessageDlg.h"
#include "state/Parametres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>

#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>

// The site change dialog uses this pointer without a null test, so the form has to exist before
// its buttons can be used.
TNouLieu* NouLieu = nullptr;

namespace {

// The elevation field's text as the settings file keeps it (shortest
// decimal, a point), "" when empty; nullopt when it is not a number of
// metres in the range the site reader accepts.
std::optional<std::string> AltitudeLue(QString texte)
{
    texte = texte.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (texte.isEmpty())
        return std::string();
    const std::string octets = texte.toStdString();
    double metres = 0;
    // from_chars ignores the locale and takes no leading "+", so "+35" is refused. It may also
    // stop early, which is why fin is compared with the end of the text: "35m" is refused as well.
    const auto [fin, erreur] = std::from_chars(octets.data(), octets.data() + octets.size(), metres);
    // The range is tested as a negation so that NaN, for which both comparisons are false, is
    // refused too. The bounds are excluded: -500 and 9000 themselves do not pass.
    if (erreur != std::errc() || fin != octets.data() + octets.size() || !(metres > -500 && metres < 9000))
        return std::nullopt;
    // The shortest text that reads back as the same value: "35,50" is kept as "35.5". 32
    // characters are enough for such a form of a double, so the result's error code is not tested.
    char tampon[32];
    const auto ecrit = std::to_chars(tampon, tampon + sizeof tampon, metres);
    return std::string(tampon, ecrit.ptr);
}

// Makes a warning label that starts hidden; the change handlers and FormActivate show it when its
// field has the wrong length.
platform::Label* Avertissement(QWidget* parent, const char* nom, const QString& texte)
{
    auto* label = new platform::Label(parent, nom, texte);
    label->CouleurFond(Qt::yellow);
    label->Passager();
    label->hide();
    return label;
}

} // namespace

TNouLieu::TNouLieu()
    : Label1(new platform::Label(this, "Label1", QStringLiteral("Nom du Lieu ( 20 car. maxi ) :")))
    , Edit1(new platform::Edit(this, "Edit1"))
    , Label5(Avertissement(this, "Label5", QStringLiteral("Plus de 20 car.")))
    , Label2(new platform::Label(this, "Label2", QStringLiteral("Latitude ( +/- DD:MM) :")))
    , Edit2(new platform::Edit(this, "Edit2"))
    , Label6(Avertissement(this, "Label6", QStringLiteral("Format non valable")))
    , Label3(new platform::Label(this, "Label3", QStringLiteral("Longitude ( +/- DDD:MM) :")))
    , Edit3(new platform::Edit(this, "Edit3"))
    , Label7(Avertissement(this, "Label7", QStringLiteral("Format non valable")))
    , Label4(new platform::Label(this, "Label4", QStringLiteral("Zone Heure  (  +/- 0..12)  : ")))
    , Edit4(new platform::Edit(this, "Edit4"))
    , LabelFuseau(new platform::Label(this, "LabelFuseau", QStringLiteral("&Fuseau horaire (vide : zone fixe) :")))
    , EditFuseau(new platform::Edit(this, "EditFuseau"))
    , LabelFuseauPropose(new platform::Label(this, "LabelFuseauPropose", QString()))
    , LabelAltitude(new platform::Label(this, "LabelAltitude", QStringLiteral("Al&titude en mètres :")))
    , EditAltitude(new platform::Edit(this, "EditAltitude"))
    , Recherche(new RechercheLieu(this))
    , BitBtn1(new platform::Button(this, "BitBtn1", QStringLiteral("Valider")))
    , BitBtn2(new platform::Button(this, "BitBtn2", QStringLiteral("Annuler")))
{
    setObjectName(QStringLiteral("NouLieu"));
    setWindowTitle(QStringLiteral("Nouveau Lieu d'Observation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    BitBtn1->Image(QStyle::SP_DialogApplyButton);
    BitBtn2->Image(QStyle::SP_DialogCancelButton);
    // Only Annuler has a ready result. Valider is given none, so that BitBtn1Click can refuse the
    // fields and keep the dialog open.
    BitBtn2->ResultatModal = platform::mrCancel;
    BoutonDefaut = BitBtn1;
    BoutonAnnuler = BitBtn2;
    // The name box shows a name of the longest length allowed whole.
    Edit1->ReserverPlace(platform::TexteLePlusLarge(Edit1->font(), 20));
    Disposer();
    platform::NommerPourLecteur({
        {Edit1, QStringLiteral("Nom du lieu (20 caractères au plus)")},
        {Edit2, QStringLiteral("Latitude (+/- DD:MM)")},
        {Edit3, QStringLiteral("Longitude (+/- DDD:MM)")},
        {Edit4, QStringLiteral("Zone horaire (-12 à +12)")},
        {EditFuseau, QStringLiteral("Fuseau horaire, par exemple Europe/Paris (vide : zone fixe)")},
        {EditAltitude, QStringLiteral("Altitude en mètres")},
    });
    EditFuseau->setPlaceholderText(QStringLiteral("par exemple Europe/Paris"));
    EditFuseau->ReserverPlace(QStringLiteral("America/Argentina/Buenos_Aires"));

    const std::pair<platform::Label*, platform::Edit*> libelles[] = {
        {Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}, {Label4, Edit4},
        {LabelFuseau, EditFuseau}, {LabelAltitude, EditAltitude}};
    for (auto [label, edit] : libelles) {
        // The capture copies the pointer itself, because the loop's own variable is gone by the
        // time the label is clicked.
        label->OnClick = [this, edit = edit] { FocusControl(edit); }; // selects the whole text too
        label->setBuddy(edit);
    }
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    // Two lines kept for the note, as wide as the fields above it: it
    // neither widens nor moves the dialog as it comes and goes.
    LabelFuseauPropose->setWordWrap(true);
    LabelFuseauPropose->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LabelFuseauPropose->setFixedHeight(2 * LabelFuseauPropose->fontMetrics().lineSpacing());
    LabelFuseauPropose->Passager();
    LabelFuseauPropose->hide();
    // Typing another zone hides the note, and typing the proposed one again brings it back.
    EditFuseau->OnChange = [this] { MontrerProposition(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    Recherche->OnChoix = [this](const astro::TLieu& lieu) { Remplir(lieu); };
}

// A place chosen: its fields, which the user may still edit, and the focus
// on the name, from where Enter validates.
void TNouLieu::Remplir(const astro::TLieu& lieu)
{
    // The coordinates go in before the zone: their change handlers may put a proposal in
    // EditFuseau, which the place's own zone then overwrites.
    Edit1->setText(platform::DepuisAnsi(lieu.Nom));
    Edit2->setText(platform::DepuisAnsi(lieu.LatTexte));
    Edit3->setText(platform::DepuisAnsi(lieu.LonTexte));
    Edit4->setText(platform::DepuisAnsi(lieu.ZoneTexte));
    EditFuseau->setText(platform::DepuisAnsi(lieu.Fuseau));
    // An elevation of 0 is shown as an empty field, which the check accepts as sea level. Others
    // are rounded to the metre: 35.4 gives 35.
    EditAltitude->setText(lieu.Altitude == 0 ? QString() : QString::number(std::lround(lieu.Altitude)));
    ReprendreProposition();
    FocusControl(Edit1);
}

void TNouLieu::ReprendreProposition()
{
    // What the filling offered on the way counts as none: the field holds
    // the site's own zone, or is empty and is offered one now.
    fuseauPropose_.clear();
    // Hides the old note first, since ProposerFuseau returns without touching it when the field
    // holds a zone.
    MontrerProposition();
    ProposerFuseau();
}

void TNouLieu::ProposerFuseau()
{
    // The field may be replaced only while it still holds the last proposal, or is empty when
    // there was none. With "Europe/Paris" proposed and left as it is, new coordinates may change
    // it; once the user has typed "Europe/London", they no longer do.
    if (EditFuseau->text() != fuseauPropose_)
        return; // the user's own, or a site's
    astro::Reel latitude, longitude;
    const bool lues = astro::LireCoordLieu(platform::VersAnsi(Edit2->text()), platform::VersAnsi(Edit3->text()), true,
                                           latitude, longitude)
                      == astro::ChampLieu::Aucun;
    // Longitudes count positive west in a site, east in the list.
    const astro::TPlusProche proche =
        lues ? astro::LocaliteLaPlusProche(ListeDesLocalites(), double(latitude) * 180 / std::numbers::pi,
                                           -double(longitude) * 180 / std::numbers::pi)
             : astro::TPlusProche{};
    QString propose, note;
    // A zone that FuseauConnu does not know is not proposed, because ChampsNouveauxValables would
    // refuse it on Valider. With no proposal both texts stay empty, and an earlier proposal is
    // removed from the field.
    if (proche.Localite && astro::FuseauConnu(proche.Localite->Fuseau)) {
        propose = QString::fromStdString(proche.Localite->Fuseau);
        note = QStringLiteral("Fuseau proposé d'après le lieu de la liste le plus proche : %1 (%2), à %3 km.")
                   .arg(QString::fromStdString(proche.Localite->Nom), QString::fromStdString(proche.Localite->Pays))
                   .arg(std::lround(proche.DistanceKm));
    }
    LabelFuseauPropose->setText(note);
    // Set before the field, because the field's change handler compares its text with this value.
    fuseauPropose_ = propose;
    EditFuseau->setText(propose);
    // Needed even after setText: when the nearest place changes but its zone is the same, the
    // field's text does not change, yet the description for the screen reader must take the new
    // note.
    MontrerProposition();
}

// The note stays while the field holds the zone it names; a screen reader
// reads it with the field.
void TNouLieu::MontrerProposition()
{
    // The first test matters when both are empty: they are equal then, but nothing has been
    // proposed.
    const bool propose = !fuseauPropose_.isEmpty() && EditFuseau->text() == fuseauPropose_;
    LabelFuseauPropose->setVisible(propose);
    EditFuseau->setAccessibleDescription(propose ? LabelFuseauPropose->text() : QString());
}

void TNouLieu::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Recherche->LabelRecherche, 0, 0);
    grille->addWidget(Recherche->EditRecherche, 0, 1, 1, 2);
    grille->addWidget(Recherche->ListeLocalites, 1, 0, 1, 3);
    grille->addWidget(Recherche->LabelAucun, 2, 0, 1, 3);
    // The rows below are counted from this one, from the name on row 3 to the buttons on row 10,
    // so a row added to the search moves them all by this number alone.
    const int haut = 3; // the site's own fields below the search
    grille->addWidget(Label1, haut, 0);
    grille->addWidget(Edit1, haut, 1);
    grille->addWidget(Label5, haut, 2);
    grille->addWidget(Label2, haut + 1, 0);
    grille->addWidget(Edit2, haut + 1, 1);
    grille->addWidget(Label6, haut + 1, 2);
    grille->addWidget(Label3, haut + 2, 0);
    grille->addWidget(Edit3, haut + 2, 1);
    grille->addWidget(Label7, haut + 2, 2);
    grille->addWidget(Label4, haut + 3, 0);
    grille->addWidget(Edit4, haut + 3, 1);
    grille->addWidget(LabelFuseau, haut + 4, 0);
    grille->addWidget(EditFuseau, haut + 4, 1, 1, 2);
    grille->addWidget(LabelFuseauPropose, haut + 5, 0, 1, 3);
    grille->addWidget(LabelAltitude, haut + 6, 0);
    grille->addWidget(EditAltitude, haut + 6, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BitBtn1);
    boutons->addWidget(BitBtn2);
    grille->addLayout(boutons, haut + 7, 0, 1, 3);
    // The search comes first, the site's fields after it in their order,
    // the new ones after the zone, the two buttons last.
    QWidget* ordre[] = {Recherche->EditRecherche, Recherche->ListeLocalites, Edit1, Edit2, Edit3, Edit4,
                        EditFuseau, EditAltitude, BitBtn1, BitBtn2};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

// Only sets the mode. The fields keep their text until FormActivate clears them, so Fiche can
// still be read after this call.
void TNouLieu::Nouveau()
{
    modifie_.reset();
}

// Keeps a copy of the site: FormActivate fills the fields from it, and its name is the old name
// given to RefusModification on Valider.
void TNouLieu::Modifier(const FicheLieu& fiche)
{
    modifie_ = fiche;
}

// Reads the fields as they stand, without checking them, so its result is meant for use after
// mrValide.
FicheLieu TNouLieu::Fiche() const
{
    FicheLieu fiche;
    fiche.Nom = platform::VersAnsi(Edit1->text());
    fiche.LatTexte = platform::VersAnsi(Edit2->text());
    fiche.LonTexte = platform::VersAnsi(Edit3->text());
    fiche.ZoneTexte = platform::VersAnsi(Edit4->text());
    fiche.Fuseau = platform::VersAnsi(EditFuseau->text().trimmed());
    // An elevation that cannot be read would come out empty here, but BitBtn1Click refuses it
    // before the dialog can close with mrValide.
    fiche.Altitude = AltitudeLue(EditAltitude->text()).value_or(std::string());
    return fiche;
}

void TNouLieu::FormActivate()
{
    FocusControl(Edit1);
    // The form is reused from one opening to the next, so the earlier texts are removed in both
    // modes.
    for (platform::Edit* edit : {Edit1, Edit2, Edit3, Edit4, EditFuseau, EditAltitude})
        edit->clear();
    Recherche->Vider();
    setWindowTitle(modifie_ ? QStringLiteral("Modification du lieu d'observation")
                            : QStringLiteral("Nouveau Lieu d'Observation"));
    if (modifie_) {
        const std::pair<platform::Edit*, const std::string*> champs[] = {
            {Edit1, &modifie_->Nom},        {Edit2, &modifie_->LatTexte}, {Edit3, &modifie_->LonTexte},
            {Edit4, &modifie_->ZoneTexte},  {EditFuseau, &modifie_->Fuseau}, {EditAltitude, &modifie_->Altitude}};
        for (auto [edit, texte] : champs)
            edit->setText(platform::DepuisAnsi(*texte));
        // The name is selected whole, so that typing replaces it.
        Edit1->selectAll();
    }
    // Comes after the filling: an edited site keeps its own zone, while one without a zone is
    // offered one at once from its coordinates.
    ReprendreProposition();
    Label5->setVisible(Edit1->text().size() > 20);
    // Clearing and filling may have shown the warnings on the way, so they are set again last.
    // "+48:51" has 6 characters and "+002:21" has 7. For a new site the empty fields give no
    // warning until the user types.
    Label6->setVisible(modifie_ && Edit2->text().size() != 6);
    Label7->setVisible(modifie_ && Edit3->text().size() != 7);
}

void TNouLieu::Edit1Change()
{
    Label5->setVisible(Edit1->text().size() > 20);
}

void TNouLieu::Edit2Change()
{
    // A hint on the length alone; whether the text is a latitude is decided by LireCoordLieu, on
    // Valider.
    Label6->setVisible(Edit2->text().size() != 6);
    ProposerFuseau();
}

void TNouLieu::Edit3Change()
{
    Label7->setVisible(Edit3->text().size() != 7);
    ProposerFuseau();
}

// Checks the name, the zone, the coordinates and then the newer fields, and stops at the first
// refusal, so the user sees one message at a time.
void TNouLieu::BitBtn1Click()
{
    if (const std::string refus = RefusNomLieu(platform::VersAnsi(Edit1->text())); !refus.empty()) {
        platform::MessageDlg(platform::TypeMessage::Erreur, refus);
        FocusControl(Edit1);
        return;
    }
    // A fractional zone is refused: the current site's zone is read back as
    // an integer, so 5.5 would silently become zone 0.
    std::int16_t zone = 0;
    if (!astro::LireZone(platform::VersAnsi(Edit4->text()), zone)) {
        platform::MessageDlg(platform::TypeMessage::Erreur,
                             "Données incorectes\n\rLa zone d'heure doit être\n\rentre - 12 et + 12 !!");
        return;
    }
    astro::Reel latitude, longitude;
    // Only the verdict counts here. The two values are dropped, since the caller takes the texts
    // from Fiche.
    if (astro::LireCoordLieu(platform::VersAnsi(Edit2->text()), platform::VersAnsi(Edit3->text()), true, latitude,
                             longitude)
        != astro::ChampLieu::Aucun) {
        platform::MessageDlg(platform::TypeMessage::Erreur, astro::MessageCoordLieu);
        return;
    }
    if (!ChampsNouveauxValables())
        return;
    // Reached only when no check has refused; the site change dialog tests for this very value
    // before it registers or modifies anything.
    SetModalResult(mrValide);
}

// The time zone name, the elevation and, when a site is edited, its new
// name; each refusal says what is expected and puts the focus on its field.
bool TNouLieu::ChampsNouveauxValables()
{
    // Returns false in each case, so that a check can show its message, move the focus and leave
    // in one statement.
    const auto refuser = [this](platform::Edit* champ, const std::string& message) {
        platform::MessageDlg(platform::TypeMessage::Erreur, message);
        FocusControl(champ);
        return false;
    };
    // Trimmed as in Fiche, so the name checked is the one handed over. An empty field is valid and
    // means the fixed zone.
    if (const QString fuseau = EditFuseau->text().trimmed(); !fuseau.isEmpty() && !astro::FuseauConnu(fuseau.toStdString()))
        return refuser(EditFuseau, "Fuseau horaire inconnu : « " + fuseau.toStdString()
                                       + " ». Donnez un nom de la base des fuseaux (par exemple Europe/Paris), "
                                         "ou laissez le champ vide pour garder la zone fixe.");
    // This tests whether there is a value, not its text: an empty field gives an empty string,
    // which is accepted, and only nullopt is refused.
    if (!AltitudeLue(EditAltitude->text()))
        return refuser(EditAltitude, "Altitude non valable : « " + EditAltitude->text().toStdString()
                                         + " ». Donnez un nombre de mètres entre -500 et 9000, ou laissez le "
                                           "champ vide pour le niveau de la mer.");
    // Only for an edited site, where the old and the new name are both known.
    if (modifie_)
        if (const std::string refus = RefusModification(modifie_->Nom, platform::VersAnsi(Edit1->text()));
            !refus.empty())
            return refuser(Edit1, refus);
    return true;
}
