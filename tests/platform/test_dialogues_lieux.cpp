// The site dialogs driven as a user does: Modifier fills the new-site dialog
// with the chosen site and writes the change back, Supprimer asks first and
// refuses the default site, the new fields refuse what the file cannot use,
// a place found in the list fills the fields, a site without a zone name is
// offered the nearest place's, and the horizon dialog refuses
// a bad file line and keeps the site's profile.
#include "tests/platform/Application.h"

#include "platform/Actions.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "sites/ChangeLieu.h"
#include "sites/DialogueHorizon.h"
#include "sites/NouLieu.h"
#include "state/Parametres.h"

#include <QEventLoop>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The bytes are Windows-1252 with CR LF, as the settings file holds them, and longitudes count
// positive towards the west, so Lyon is -004:50. The literal is split after \xE9 because a
// hexadecimal escape would otherwise swallow the "fa" of "faut". The three sites differ on
// purpose: Lyon has a zone name and an elevation, Col has a horizon but no zone name, Paris is the
// default. Several tests compare the whole file with this string.
const std::string Sites =
    "[Lieu d'observation]\r\nlieu d\xE9" "faut=Paris\r\n"
    "[Liste Lieux]\r\nNombre=3\r\n1=Paris\r\n2=Lyon\r\n3=Col\r\n"
    "[Paris]\r\nlatitude=+48:50\r\nlongitude=-002:20\r\nzone heure=+1\r\n"
    "[Lyon]\r\nlatitude=+45:45\r\nlongitude=-004:50\r\nzone heure=+1\r\nfuseau=Europe/Paris\r\naltitude=170\r\n"
    "[Col]\r\nlatitude=+45:00\r\nlongitude=-006:00\r\nzone heure=+1\r\nhorizon=0:10 180:5\r\n";

// Places as data/lieux.tsv gives them (longitude east).
const std::string Localites = "nom\tregion\tpays\tlatitude\tlongitude\taltitude\tfuseau\tpopulation\tcode_pays\t"
                              "capitale\tautres_noms\n"
                              "Grenoble\tAuvergne-Rh\xC3\xB4ne-Alpes\tFrance\t45.1885\t5.7245\t212\tEurope/Paris\t158000\tFR\t\t\n"
                              "Grenade\tAndalousie\tEspagne\t37.1773\t-3.5986\t738\tEurope/Madrid\t232000\tES\t\t\n";

// Reads in binary, so that line ends and accented bytes are compared exactly. A file that cannot
// be opened gives an empty string.
std::string Contenu(const fs::path& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// One message box as the recorder saw it. The buttons are kept because they tell a plain notice
// (OK) from a question (OuiNon, OKAnnuler).
struct Message {
    platform::TypeMessage type;
    std::string texte;
    platform::Boutons boutons;
};

// Each test gets its own settings folder and its own pair of dialogs, reached through the globals
// NouLieu and ChangeLieu. Pressing a button that opens a modal dialog runs the step held in
// pendant_ at once, inside the call, so the lines after ActiverBouton already see the outcome and
// a step may capture locals by reference.
class DialoguesLieux : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Application();
        // mkdtemp replaces the six X in place, which is why the template is a writable string and
        // is used as the folder's name afterwards.
        std::string modele = (fs::temp_directory_path() / "orvalis-localites-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        localites_ = fs::path(modele) / "lieux.tsv";
        std::ofstream(localites_, std::ios::binary) << Localites;
        // Set once, before SetUp creates the suite's first dialog, so that searches and zone
        // offers depend on the two places above and not on an installed list.
        ImposerFichierLocalites(localites_.string());
    }
    static void TearDownTestSuite() { fs::remove_all(localites_.parent_path()); }

    // The order matters: the file and the globals naming it come first, then LireLieu, then the
    // message and modal hooks, and the dialogs last, so that anything they read or show while
    // being built already goes to this test's folder and recorder.
    void SetUp() override
    {
        std::string modele = (fs::temp_directory_path() / "orvalis-dlg-XXXXXX").string();
        ASSERT_NE(mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        chemin_ = dossier_ / "orvalis.ini";
        std::ofstream(chemin_, std::ios::binary) << Sites;
        NomFichierIni = chemin_.string();
        LieuDefaut = "Paris";
        // The current site is a global that outlives a test. Starting from an empty one keeps the
        // horizon or zone read by an earlier test out of this one.
        LieuCourant = astro::TLieu();
        LireLieu("Paris");
        ancien_ = platform::DefinirAfficheurMessage(
            [this](platform::TypeMessage type, const std::string& texte, platform::Boutons boutons) {
                messages_.push_back({type, texte, boutons});
                // With no answer queued, a Oui/Non question gets Oui and any other box gets OK. A
                // test that needs Non or Annuler has to put it in reponses_ first.
                if (reponses_.empty()) return boutons == platform::Boutons::OuiNon ? platform::Bouton::Oui
                                                                                    : platform::Bouton::OK;
                const platform::Bouton reponse = reponses_.front();
                reponses_.pop_front();
                return reponse;
            });
        // A modal showing runs the step the test gave, instead of waiting.
        platform::DefinirBoucleModale([this](platform::Form* form) {
            // A dialog that opens without a prepared step fails here, with its name, instead of
            // blocking the run in a wait nobody ends.
            ASSERT_TRUE(pendant_) << form->objectName().toStdString() << " opened unexpectedly";
            // The step is taken out before it runs, so it serves one opening only. A second dialog
            // opened from inside it would meet an empty pendant_ and fail the check above, unless
            // the step has set a new one.
            std::exchange(pendant_, nullptr)(form);
        });
        NouLieu = new TNouLieu;
        ChangeLieu = new TChangeLieu;
        // Called by hand because the tests never show ChangeLieu itself; they press its buttons
        // directly.
        ChangeLieu->FormActivate();
    }
    // The dialogs go first, in the reverse order of their creation, while the hooks and the folder
    // still exist. Both hooks hold this fixture's address, so they are replaced before it
    // disappears.
    void TearDown() override
    {
        delete ChangeLieu;
        delete NouLieu;
        platform::DefinirBoucleModale([](platform::Form* form) {
            // The loop put back really waits: it runs until the form emits finModal.
            QEventLoop attente;
            QObject::connect(form, &platform::Form::finModal, &attente, &QEventLoop::quit);
            attente.exec();
        });
        platform::DefinirAfficheurMessage(ancien_);
        fs::remove_all(dossier_);
    }
    // Opens the file anew at each call, so the answer is what was written and not what a dialog
    // remembers. The default "<absent>" tells a missing key from an empty value.
    std::string Lire(const std::string& section, const std::string& cle) const
    {
        return platform::IniFile(NomFichierIni).ReadString(section, cle, "<absent>");
    }
    // Gives the names in the order shown. The tests expect them sorted (Col, Lyon, Paris), while
    // the file keeps its own order (Paris, Lyon, Col).
    QStringList Liste() const
    {
        QStringList noms;
        for (int i = 0; i < ChangeLieu->ComboBox1->count(); ++i)
            noms << ChangeLieu->ComboBox1->itemText(i);
        return noms;
    }
    void Choisir(const QString& lieu) { platform::Remplacer(ChangeLieu->ComboBox1, lieu); }

    // Static because SetUpTestSuite has no fixture object; all the tests of the suite share this
    // one file.
    static inline fs::path localites_;
    fs::path dossier_, chemin_;
    std::vector<Message> messages_;
    // Answers for the coming message boxes, consumed from the front.
    std::deque<platform::Bouton> reponses_;
    std::function<void(platform::Form*)> pendant_;
    platform::AfficheurMessage ancien_;
};

} // namespace

// The rename moves the site to a new section yet keeps its number in the list, and the fields the
// user left alone, such as the zone name, must follow it.
TEST_F(DialoguesLieux, ModifierFillsTheDialogWithTheSiteAndWritesTheChangeBack)
{
    Choisir("Lyon");
    pendant_ = [](platform::Form*) {
        EXPECT_EQ(NouLieu->windowTitle(), "Modification du lieu d'observation");
        const std::pair<platform::Edit*, const char*> champs[] = {
            {NouLieu->Edit1, "Lyon"},   {NouLieu->Edit2, "+45:45"},          {NouLieu->Edit3, "-004:50"},
            {NouLieu->Edit4, "+1"},     {NouLieu->EditFuseau, "Europe/Paris"}, {NouLieu->EditAltitude, "170"}};
        for (auto [edit, texte] : champs)
            EXPECT_EQ(edit->text(), QString::fromUtf8(texte)) << edit->objectName().toStdString();
        platform::Remplacer(NouLieu->Edit1, QStringLiteral("Lyon Fourvière"));
        platform::Remplacer(NouLieu->Edit2, QStringLiteral("+45:46"));
        // A decimal comma is accepted on entry, while the file gets a point: 287,5 is read back
        // below as 287.5.
        platform::Remplacer(NouLieu->EditAltitude, QStringLiteral("287,5"));
        platform::ActiverBouton(NouLieu->BitBtn1);
    };
    platform::ActiverBouton(ChangeLieu->ModifierBtn);
    EXPECT_EQ(Liste(), (QStringList{"Col", "Lyon Fourvière", "Paris"}));
    EXPECT_EQ(ChangeLieu->ComboBox1->Texte(), "Lyon Fourvière");
    // The same name in the file's encoding: è is the single byte E8 there, whereas the widgets are
    // compared with UTF-8 text.
    const std::string nom = "Lyon Fourvi\xE8re";
    // Lyon was number 2 and stays number 2 under its new name.
    EXPECT_EQ(Lire("Liste Lieux", "2"), nom);
    EXPECT_EQ(Lire(nom, "latitude"), "+45:46");
    EXPECT_EQ(Lire(nom, "fuseau"), "Europe/Paris");
    EXPECT_EQ(Lire(nom, "altitude"), "287.5");
    // The old section must be gone, or the file would keep coordinates no entry of the list leads
    // to.
    EXPECT_EQ(Lire("Lyon", "latitude"), "<absent>");
    EXPECT_TRUE(messages_.empty());

    // The next new site starts empty, under its own caption.
    pendant_ = [](platform::Form*) {
        EXPECT_EQ(NouLieu->windowTitle(), "Nouveau Lieu d'Observation");
        EXPECT_EQ(NouLieu->Edit1->text(), "");
        EXPECT_EQ(NouLieu->EditFuseau->text(), "");
        platform::ActiverBouton(NouLieu->BitBtn2);
    };
    platform::ActiverBouton(ChangeLieu->NlieuBtn);
}

// The default site's name lives in several places: the file's key, the global LieuDefaut and the
// dialog's labels. A rename has to reach them all, otherwise the default would name a section that
// no longer exists.
TEST_F(DialoguesLieux, RenamingTheDefaultSiteRenamesItInTheDialog)
{
    Choisir("Paris");
    pendant_ = [](platform::Form*) {
        platform::Remplacer(NouLieu->Edit1, QStringLiteral("Paris Observatoire"));
        platform::ActiverBouton(NouLieu->BitBtn1);
    };
    platform::ActiverBouton(ChangeLieu->ModifierBtn);
    EXPECT_EQ(ChangeLieu->Label4->text(), "Paris Observatoire");
    EXPECT_EQ(ChangeLieu->Label1->text(), "Paris Observatoire/ +48:50, -002:20, +1");
    EXPECT_EQ(Lire("Lieu d'observation", "lieu d\xE9" "faut"), "Paris Observatoire");
    EXPECT_EQ(LieuDefaut, "Paris Observatoire");
    EXPECT_EQ(Liste(), (QStringList{"Col", "Lyon", "Paris Observatoire"}));
}

// Each refusal keeps the dialog open, says why and puts the focus on the
// field; the file is left as it was.
TEST_F(DialoguesLieux, FieldsTheSiteCannotUseAreRefused)
{
    // Each case names its field by a pointer to member, applied to NouLieu when the step runs;
    // that one pointer serves both to type the text and to check the focus. The flag chooses
    // between editing Lyon and creating a site. In the last case "paris" collides with "Paris", so
    // names compare without case, and the message quotes the spelling of the list.
    const struct { const char* cas; bool modifier; platform::Edit* TNouLieu::*champ; const char* texte; const char* message; } cas[] = {
        {"unknown zone name", false, &TNouLieu::EditFuseau, "Europe/Atlantide",
         "Fuseau horaire inconnu : « Europe/Atlantide ». Donnez un nom de la base des fuseaux (par exemple "
         "Europe/Paris), ou laissez le champ vide pour garder la zone fixe."},
        {"elevation", false, &TNouLieu::EditAltitude, "haut",
         "Altitude non valable : « haut ». Donnez un nombre de mètres entre -500 et 9000, ou laissez le champ "
         "vide pour le niveau de la mer."},
        {"elevation out of range", false, &TNouLieu::EditAltitude, "9500",
         "Altitude non valable : « 9500 ». Donnez un nombre de mètres entre -500 et 9000, ou laissez le champ "
         "vide pour le niveau de la mer."},
        {"another site's name", true, &TNouLieu::Edit1, "paris",
         "Un autre lieu de la liste s'appelle déjà « Paris » : choisissez un autre nom."},
    };
    for (const auto& c : cas) {
        messages_.clear();
        Choisir("Lyon");
        pendant_ = [&](platform::Form*) {
            // A new site needs its other fields valid, so that the field under test is the sole
            // reason for a refusal. When editing, Lyon's own values already fill them.
            if (!c.modifier) {
                platform::Remplacer(NouLieu->Edit1, QStringLiteral("Essai"));
                platform::Remplacer(NouLieu->Edit2, QStringLiteral("+45:00"));
                platform::Remplacer(NouLieu->Edit3, QStringLiteral("-005:00"));
                platform::Remplacer(NouLieu->Edit4, QStringLiteral("+1"));
            }
            platform::Remplacer(NouLieu->*c.champ, QString::fromUtf8(c.texte));
            platform::ActiverBouton(NouLieu->BitBtn1);
            // mrNone means that no button has closed the dialog: Valider was pressed and the form
            // is still open for a correction.
            EXPECT_EQ(NouLieu->ModalResult(), platform::mrNone) << c.cas;
            EXPECT_EQ(NouLieu->ActiveControl(), NouLieu->*c.champ) << c.cas;
        };
        platform::ActiverBouton(c.modifier ? ChangeLieu->ModifierBtn : ChangeLieu->NlieuBtn);
        ASSERT_EQ(messages_.size(), 1u) << c.cas;
        EXPECT_EQ(messages_[0].type, platform::TypeMessage::Erreur) << c.cas;
        EXPECT_EQ(messages_[0].texte, c.message) << c.cas;
        EXPECT_EQ(Contenu(chemin_), Sites) << c.cas;
    }
}

// The refusal comes in place of the question. Had the dialog asked, the recorder would have
// answered Oui and the site would be gone, so the OK button alone and the unchanged file are both
// checked.
TEST_F(DialoguesLieux, TheDefaultSiteCannotBeDeleted)
{
    Choisir("Paris");
    platform::ActiverBouton(ChangeLieu->SupprimerBtn);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].boutons, platform::Boutons::OK);
    EXPECT_EQ(messages_[0].texte, "Le lieu « Paris » est le lieu par défaut : il ne peut pas être supprimé. "
                                  "Choisissez d'abord un autre lieu par défaut (bouton « Lieu actuel comme lieu "
                                  "par défault »).");
    EXPECT_EQ(Contenu(chemin_), Sites);
    EXPECT_EQ(Liste(), (QStringList{"Col", "Lyon", "Paris"}));
}

// Non keeps everything; Oui removes the site from the list and the file.
TEST_F(DialoguesLieux, DeletionAsksFirst)
{
    // Non comes before Oui, because Oui removes Col and the other case needs it still there.
    const struct { platform::Bouton reponse; QStringList liste; const char* latitude; } cas[] = {
        {platform::Bouton::Non, {"Col", "Lyon", "Paris"}, "+45:00"},
        {platform::Bouton::Oui, {"Lyon", "Paris"}, "<absent>"},
    };
    for (const auto& c : cas) {
        messages_.clear();
        reponses_ = {c.reponse};
        Choisir("Col");
        platform::ActiverBouton(ChangeLieu->SupprimerBtn);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].boutons, platform::Boutons::OuiNon);
        EXPECT_EQ(messages_[0].texte, "Supprimer le lieu « Col » de la liste, avec ses coordonnées et son horizon ?");
        EXPECT_EQ(Liste(), c.liste);
        EXPECT_EQ(Lire("Col", "latitude"), c.latitude);
    }
    // Read back in the file's order, Paris then Lyon, unlike the sorted list on the screen.
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Lyon"}));
}

// A place found by a few letters fills every field; Valider registers it
// with its zone name and elevation. A search that finds nothing says so.
TEST_F(DialoguesLieux, APlaceFromTheListMakesANewSite)
{
    pendant_ = [this](platform::Form* form) {
        platform::Taper(NouLieu->Recherche->EditRecherche, QStringLiteral("xyz"));
        // isVisibleTo asks whether the label would show along with the dialog, so the result does
        // not depend on whether the dialog itself is on the screen.
        EXPECT_TRUE(NouLieu->Recherche->LabelAucun->isVisibleTo(NouLieu));
        EXPECT_EQ(NouLieu->Recherche->LabelAucun->text(), "Aucun lieu ne correspond à « xyz »");
        platform::Remplacer(NouLieu->Recherche->EditRecherche, QStringLiteral("gren"));
        EXPECT_FALSE(NouLieu->Recherche->LabelAucun->isVisibleTo(NouLieu));
        // Both places start with "gren" when case is ignored. Grenoble is the second row, hence
        // the index 1 below.
        ASSERT_EQ(NouLieu->Recherche->ListeLocalites->count(), 2);
        EXPECT_EQ(NouLieu->Recherche->ListeLocalites->item(1)->text(),
                  "Grenoble, France — Auvergne-Rhône-Alpes, 212 m");
        NouLieu->Recherche->ListeLocalites->setCurrentRow(1);
        // The first Entree takes the chosen row and fills the fields without validating: the focus
        // moves to the name and no message appears. The second one, at the end of the step,
        // validates the dialog.
        form->AppuyerTouche(platform::Touche::Entree);
        // The list's decimal degrees east become degrees and minutes, positive west: 45.1885 has
        // 0.1885 x 60 = 11.3 minutes, giving +45:11, and 5.7245 east has 43.5, giving -005:43.
        const std::pair<platform::Edit*, const char*> champs[] = {
            {NouLieu->Edit1, "Grenoble"}, {NouLieu->Edit2, "+45:11"},          {NouLieu->Edit3, "-005:43"},
            {NouLieu->Edit4, "+1"},       {NouLieu->EditFuseau, "Europe/Paris"}, {NouLieu->EditAltitude, "212"}};
        for (auto [edit, texte] : champs)
            EXPECT_EQ(edit->text(), QString::fromUtf8(texte)) << edit->objectName().toStdString();
        EXPECT_EQ(form->ActiveControl(), NouLieu->Edit1);
        EXPECT_TRUE(messages_.empty());
        form->AppuyerTouche(platform::Touche::Entree);
    };
    platform::ActiverBouton(ChangeLieu->NlieuBtn);
    // The new site is appended after the three existing ones and takes number 4.
    EXPECT_EQ(Lire("Liste Lieux", "4"), "Grenoble");
    EXPECT_EQ(Lire("Grenoble", "longitude"), "-005:43");
    EXPECT_EQ(Lire("Grenoble", "fuseau"), "Europe/Paris");
    EXPECT_EQ(Lire("Grenoble", "altitude"), "212");
    EXPECT_TRUE(messages_.empty());
}

// A site without a zone name is offered the zone of the nearest place of
// the list (great-circle distances worked out apart: Lyon to Grenoble
// 93 km, a point by Granada 1 km from it), named under the field. The
// offer is the field's text, which Valider writes as the user leaves it:
// kept, cleared, or replaced by a zone the coordinates then do not touch.
TEST_F(DialoguesLieux, ASiteWithoutZoneIsOfferedTheNearestPlacesZone)
{
    const struct {
        const char* cas;
        const char* latitude;
        const char* longitude;
        const char* fuseau;  // what the user leaves in the field, nullptr: the offer
        const char* propose;
        const char* note;
        const char* ecrit;
    } cas[] = {
        {"Lyon, kept", "+45:45", "-004:50", nullptr, "Europe/Paris",
         "Fuseau proposé d'après le lieu de la liste le plus proche : Grenoble (France), à 93 km.", "Europe/Paris"},
        {"by Granada, kept", "+37:10", "+003:36", nullptr, "Europe/Madrid",
         "Fuseau proposé d'après le lieu de la liste le plus proche : Grenade (Espagne), à 1 km.", "Europe/Madrid"},
        {"Lyon, cleared", "+45:45", "-004:50", "", "Europe/Paris", nullptr, "<absent>"},
        {"Lyon, another zone", "+45:45", "-004:50", "Europe/Zurich", "Europe/Paris", nullptr, "Europe/Zurich"},
    };
    int numero = 0;
    for (const auto& c : cas) {
        // The sites pile up in the same file, so each case uses a new name and its zone is read
        // from a section no earlier case wrote.
        const QString nom = QStringLiteral("Essai %1").arg(++numero);
        pendant_ = [&](platform::Form*) {
            platform::Remplacer(NouLieu->Edit1, nom);
            platform::Remplacer(NouLieu->Edit2, QString::fromUtf8(c.latitude));
            // A latitude alone must not bring an offer; it appears once both coordinates are
            // there.
            EXPECT_EQ(NouLieu->EditFuseau->text(), "") << c.cas << ": no longitude yet";
            platform::Remplacer(NouLieu->Edit3, QString::fromUtf8(c.longitude));
            platform::Remplacer(NouLieu->Edit4, QStringLiteral("+1"));
            EXPECT_EQ(NouLieu->EditFuseau->text(), QString::fromUtf8(c.propose)) << c.cas;
            EXPECT_TRUE(NouLieu->LabelFuseauPropose->isVisibleTo(NouLieu)) << c.cas;
            // This tests the pointer, not the text: the empty string of the "cleared" case enters
            // this branch too, as a choice the user made.
            if (c.fuseau) {
                platform::Remplacer(NouLieu->EditFuseau, QString::fromUtf8(c.fuseau));
                // The user's choice stays when the coordinates change.
                platform::Remplacer(NouLieu->Edit2, QStringLiteral("+37:10"));
                // The detour has a real effect on the nearest place: at +37:10 with Lyon's
                // longitude, Grenade is roughly 750 km away and Grenoble 890. An offer made at
                // either change would overwrite the user's text.
                platform::Remplacer(NouLieu->Edit2, QString::fromUtf8(c.latitude));
                EXPECT_EQ(NouLieu->EditFuseau->text(), QString::fromUtf8(c.fuseau)) << c.cas;
                EXPECT_FALSE(NouLieu->LabelFuseauPropose->isVisibleTo(NouLieu)) << c.cas;
            } else {
                // The note is also the field's accessible description, so that a screen reader
                // gives the origin of the zone with the field.
                EXPECT_EQ(NouLieu->LabelFuseauPropose->text(), QString::fromUtf8(c.note)) << c.cas;
                EXPECT_EQ(NouLieu->EditFuseau->accessibleDescription(), QString::fromUtf8(c.note)) << c.cas;
            }
            platform::ActiverBouton(NouLieu->BitBtn1);
        };
        platform::ActiverBouton(ChangeLieu->NlieuBtn);
        EXPECT_EQ(Lire(nom.toStdString(), "fuseau"), c.ecrit) << c.cas;
    }
    EXPECT_TRUE(messages_.empty());
}

// Editing a listed site without a zone name offers one too; the file gets
// it only once the user validates, and a site with its own keeps it.
TEST_F(DialoguesLieux, EditingASiteWithoutZoneOffersOneAndSavesItOnlyOnValidation)
{
    // Cancelling comes first. Once Valider has saved the zone, Col has one of its own and the
    // offer could no longer be observed.
    for (platform::Button* bouton : {NouLieu->BitBtn2, NouLieu->BitBtn1}) {
        Choisir("Col");
        pendant_ = [&](platform::Form*) {
            EXPECT_EQ(NouLieu->EditFuseau->text(), "Europe/Paris");
            EXPECT_EQ(NouLieu->LabelFuseauPropose->text(),
                      "Fuseau proposé d'après le lieu de la liste le plus proche : Grenoble (France), à 30 km.");
            // Read while the dialog is open. On the second pass it also proves that cancelling the
            // first one wrote nothing.
            EXPECT_EQ(Lire("Col", "fuseau"), "<absent>");
            platform::ActiverBouton(bouton);
        };
        platform::ActiverBouton(ChangeLieu->ModifierBtn);
    }
    EXPECT_EQ(Lire("Col", "fuseau"), "Europe/Paris");
    // This dialog has no field for the horizon, so saving must carry the key over untouched.
    EXPECT_EQ(Lire("Col", "horizon"), "0:10 180:5");

    // Lyon has its own zone name: the field shows the same text as an offer would, and the absence
    // of the note is what tells them apart.
    Choisir("Lyon");
    pendant_ = [](platform::Form*) {
        EXPECT_EQ(NouLieu->EditFuseau->text(), "Europe/Paris");
        EXPECT_FALSE(NouLieu->LabelFuseauPropose->isVisibleTo(NouLieu));
        platform::ActiverBouton(NouLieu->BitBtn2);
    };
    platform::ActiverBouton(ChangeLieu->ModifierBtn);
}

// Another running program changes the file while the dialogs are open:
// the site it registered joins the list at the next registration here,
// and its edit of the site being edited here is not overwritten unasked.
TEST_F(DialoguesLieux, AnotherProgramsSitesShowAndItsEditIsKept)
{
    pendant_ = [](platform::Form*) {
        ASSERT_TRUE(InscrireLieu("Nice", "+43:42", "-007:16", "+1")); // the other program
        platform::Remplacer(NouLieu->Edit1, QStringLiteral("Grenoble"));
        platform::Remplacer(NouLieu->Edit2, QStringLiteral("+45:11"));
        platform::Remplacer(NouLieu->Edit3, QStringLiteral("-005:43"));
        platform::Remplacer(NouLieu->Edit4, QStringLiteral("+1"));
        platform::ActiverBouton(NouLieu->BitBtn1);
    };
    platform::ActiverBouton(ChangeLieu->NlieuBtn);
    // Nice was written while the dialog was open, so it comes before Grenoble. A registration
    // based on the list read at opening would have lost it or reused its number.
    EXPECT_EQ(LireOptionsLieux().Lieux, (std::vector<std::string>{"Paris", "Lyon", "Col", "Nice", "Grenoble"}));
    EXPECT_EQ(Liste(), (QStringList{"Col", "Grenoble", "Lyon", "Nice", "Paris"}));

    Choisir("Lyon");
    pendant_ = [](platform::Form*) {
        // Three latitudes are in play: 45:45 when the dialog opened, 45:46 written meanwhile,
        // 45:44 typed here. The conflict can be noticed only by comparing the file with what the
        // dialog loaded.
        ASSERT_TRUE(ModifierLieu("Lyon", {"Lyon", "+45:46", "-004:50", "+1", "", ""})); // the other program
        platform::Remplacer(NouLieu->Edit2, QStringLiteral("+45:44"));
        platform::ActiverBouton(NouLieu->BitBtn1);
    };
    // Without this answer the recorder would say OK to the question; Annuler must leave the other
    // program's 45:46 in the file.
    reponses_ = {platform::Bouton::Annuler};
    platform::ActiverBouton(ChangeLieu->ModifierBtn);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].boutons, platform::Boutons::OKAnnuler);
    EXPECT_NE(messages_[0].texte.find("modifié dans un autre programme Orvalis ouvert"), std::string::npos)
        << messages_[0].texte;
    EXPECT_EQ(Lire("Lyon", "latitude"), "+45:46");
}

// A file with a bad line is refused with its number; the table and the
// site's profile stay as they were. A good file then replaces the table,
// and OK writes it; an emptied table removes the key.
TEST_F(DialoguesLieux, HorizonImportRefusesABadLineAndKeepsTheProfile)
{
    DialogueHorizon dialogue(nullptr, "Col");
    ASSERT_EQ(dialogue.Table->rowCount(), 2);
    const fs::path mauvais = dossier_ / "mauvais.txt";
    std::ofstream(mauvais) << "# horizon\n0 10\n90 abc\n180 5\n";
    EXPECT_FALSE(dialogue.Importer(QString::fromStdString(mauvais.string())));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].texte,
              "Fichier d'horizon refusé, ligne 3 : hauteur illisible « abc ». Le profil du lieu reste inchangé.");
    ASSERT_EQ(dialogue.Table->rowCount(), 2);
    EXPECT_EQ(dialogue.Table->item(1, 0)->text(), "180");
    EXPECT_EQ(dialogue.Table->item(1, 1)->text(), "5");
    // Leaving with reject must not write, so the key still holds the profile the dialog opened
    // with.
    dialogue.reject();
    EXPECT_EQ(Lire("Col", "horizon"), "0:10 180:5");

    const fs::path bon = dossier_ / "bon.txt";
    // Another accepted form: semicolons between the columns, decimal commas, CR LF, and azimuths
    // out of order. The key is written sorted and with points: 0:12.5 90:7 270:3.
    std::ofstream(bon) << "0;12,5\r\n270;3\r\n90;7\r\n";
    ASSERT_TRUE(dialogue.Importer(QString::fromStdString(bon.string())));
    dialogue.accept();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(Lire("Col", "horizon"), "0:12.5 90:7 270:3");
    dialogue.Table->setRowCount(0);
    dialogue.accept();
    EXPECT_EQ(Lire("Col", "horizon"), "<absent>");
    // The only message is still the one from the refused file; the good import and both
    // acceptances were silent.
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(DialoguesLieux, AHorizonTableWithABadRowIsRefusedAndTheDialogStays)
{
    DialogueHorizon dialogue(nullptr, "Col");
    // Set explicitly, so that Accepted could come only from an accept that went through.
    dialogue.setResult(QDialog::Rejected);
    dialogue.Table->item(1, 0)->setText(QStringLiteral("400"));
    dialogue.accept();
    EXPECT_EQ(dialogue.result(), QDialog::Rejected);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].texte, "Ligne 2 du tableau refusée : azimut hors de 0 à 360° « 400 ».");
    // Now each row is valid alone, but both have azimuth 0. The duplicate belongs to the profile
    // as a whole, so this message names no row.
    dialogue.Table->item(1, 0)->setText(QStringLiteral("0"));
    dialogue.accept();
    EXPECT_EQ(messages_.back().texte, "Profil d'horizon refusé : azimut donné deux fois.");
    EXPECT_EQ(Lire("Col", "horizon"), "0:10 180:5");
}

// An imported profile far longer than the platform's 255 characters of a
// value: the reopened dialog shows every row, OK there keeps the profile,
// and the site read again (as at the next start) takes it without a message.
TEST_F(DialoguesLieux, LongHorizonsRoundTripThroughTheDialog)
{
    // One point per degree, then one per tenth of a degree.
    for (const int points : {360, 3600}) {
        const fs::path fichier = dossier_ / "long.txt";
        {
            std::ofstream texte(fichier);
            // Heights run from -40 to 44.5 in half degrees. The last of 3600 points, i = 3599,
            // gives azimuth 359.9 and (3599 % 170) / 2 - 40 = 29 / 2 - 40 = -25.5. Such short
            // decimals survive being written as text, so the exact comparisons below are fair. The
            // block closes the stream, so the file is complete before it is imported.
            for (int i = 0; i < points; ++i) texte << i * 360.0 / points << ' ' << (i % 170) / 2.0 - 40 << '\n';
        }
        astro::THorizon importe;
        {
            DialogueHorizon dialogue(nullptr, "Col");
            ASSERT_TRUE(dialogue.Importer(QString::fromStdString(fichier.string())));
            ASSERT_EQ(dialogue.Table->rowCount(), points);
            // Kept outside the block because the dialog, and its table with it, is destroyed
            // before the comparisons.
            importe = dialogue.Profil().value();
            dialogue.accept();
            EXPECT_EQ(dialogue.result(), QDialog::Accepted) << points;
        }
        ASSERT_EQ(importe.Points.size(), std::size_t(points));
        // Reopened twice: OK in the reopened dialog writes back what it shows.
        for (int ouverture = 0; ouverture < 2; ++ouverture) {
            DialogueHorizon dialogue(nullptr, "Col");
            ASSERT_EQ(dialogue.Table->rowCount(), points) << points;
            EXPECT_EQ(dialogue.Table->item(points - 1, 0)->text().toDouble(), importe.Points.back().Azimut);
            EXPECT_EQ(dialogue.Table->item(points - 1, 1)->text().toDouble(), importe.Points.back().Hauteur);
            dialogue.accept();
            EXPECT_EQ(dialogue.result(), QDialog::Accepted) << points;
        }
        // Two ways of reading are checked: the horizon alone, then the whole site into the global
        // LieuCourant.
        EXPECT_EQ(LireHorizonLieu("Col"), importe) << points;
        LireLieu("Col");
        EXPECT_EQ(LieuCourant.Horizon, importe) << points;
    }
    // front() is evaluated only when the check fails, that is when there is at least one message.
    EXPECT_TRUE(messages_.empty()) << messages_.front().texte;
}
