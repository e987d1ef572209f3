/*
 * Shows and edits the observer's list of objects, held in a CSV file that other running programs
 * may write too. Requests to add, remove or import become a TChangementListe handed to Changer,
 * which locks the file, reads it again, applies the change and writes the result. Changes made
 * elsewhere arrive through the file watcher and Relire. When the list differs, both paths go
 * through Resoudre, which matches the entries to the catalogue, and then emit Changee. entrees_
 * and objetsDesEntrees_ run in parallel, so code that assigns the first must call Resoudre before
 * anything reads the second.
 */
#include "windows/ListeSoir.h"

#include "platform/Accessibilite.h"
#include "platform/FichierAtomique.h"
#include "platform/MessageDlg.h"
#include "platform/Placement.h"
#include "platform/Verrou.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <string>
#include <utility>

namespace {

namespace n = calculs::nuit;

void Signaler(const QString& texte)
{
    platform::MessageDlg(platform::TypeMessage::Erreur, texte.toStdString());
}

QString Objets(std::size_t nombre)
{
    // French keeps the singular for zero: 0 gives "0 objet", 1 "1 objet", 2 "2 objets".
    return QString::number(nombre) + (nombre > 1 ? QStringLiteral(" objets") : QStringLiteral(" objet"));
}

// The whole file, or why it cannot be read.
bool LireFichier(const QString& chemin, std::string& texte, QString& erreur)
{
    QFile fichier(chemin);
    if (QFileInfo(chemin).isDir() || !fichier.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("impossible de lire le fichier");
        return false;
    }
    // One byte past the limit tells a file too large, a device that never
    // ends too.
    const QByteArray octets = fichier.read(qint64(n::TailleMaximaleListe) + 1);
    // read() hands back a plain byte array, short or empty after a failure, so only error() tells
    // a failed read from a short file.
    if (fichier.error() != QFileDevice::NoError) {
        erreur = QStringLiteral("impossible de lire le fichier");
        return false;
    }
    // A file of exactly the limit passes; the one extra byte asked for above is what makes a
    // longer one show.
    if (std::size_t(octets.size()) > n::TailleMaximaleListe) {
        erreur = QString::fromUtf8(n::ListeTropGrande);
        return false;
    }
    texte = octets.toStdString();
    return true;
}

// The objects as entries of a change: each of them, whether the list here
// holds it or not, since another program may have changed the file since
// this window read it.
n::TChangementListe Changement(n::TChangementListe::TGenre genre, const std::vector<const astro::TObjet*>& objets)
{
    // The name and the main designation are copied into strings, so the change does not depend on
    // the catalogue's text while it is applied.
    n::TChangementListe changement{genre, {}};
    for (const astro::TObjet* objet : objets)
        changement.entrees.push_back({std::string(objet->Nom), std::string(astro::DesignationPrincipale(*objet))});
    return changement;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& bulle)
{
    // The parent owns the button and deletes it; the object name lets it be found from outside by
    // name.
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setToolTip(bulle);
    return bouton;
}

} // namespace

TListeSoir::TListeSoir(QWidget* parent, std::function<std::vector<const astro::TObjet*>()> objetsChoisis)
    : QWidget(parent), objetsChoisis_(std::move(objetsChoisis))
{
    // The widgets are all made before the first Lire() at the end, since that call already writes
    // to both labels and shows or hides OublierInconnusBtn.
    setObjectName(QStringLiteral("ListeSoir"));
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);

    AjouterBtn = Bouton(this, "AjouterListeBtn", QStringLiteral("Ajouter à ma liste"),
                        QStringLiteral("Ajoute les lignes choisies du tableau à ma liste (Inser dans le tableau)"));
    RetirerBtn = Bouton(this, "RetirerListeBtn", QStringLiteral("Retirer de ma liste"),
                        QStringLiteral("Retire les lignes choisies du tableau de ma liste (Suppr dans le tableau)"));
    SeulementBox = new QCheckBox(QStringLiteral("Seulement ma liste"), this);
    SeulementBox->setObjectName(QStringLiteral("SeulementListeBox"));
    ImporterBtn = Bouton(this, "ImporterListeBtn", QStringLiteral("Importer une liste…"),
                         QStringLiteral("Lit un fichier CSV de noms d'objets, un tableau exporté aussi"));
    grille->addWidget(AjouterBtn, 0, 0);
    grille->addWidget(RetirerBtn, 0, 1);
    grille->addWidget(SeulementBox, 0, 2);
    grille->addWidget(ImporterBtn, 0, 4);
    // The empty column 3 takes the spare width, which pushes the import button to the right edge.
    grille->setColumnStretch(3, 1);

    EtatLabel = new QLabel(this);
    EtatLabel->setObjectName(QStringLiteral("EtatListeLabel"));
    EtatLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    EtatLabel->setAccessibleName(QStringLiteral("Ma liste"));
    // Set after the text interaction flags, because QLabel changes its focus policy when keyboard
    // selection is turned on; in the other order the Tab key would not reach the label.
    EtatLabel->setFocusPolicy(Qt::StrongFocus);
    EtatLabel->setWordWrap(true);
    grille->addWidget(EtatLabel, 1, 0, 1, 5);

    // The unknown names may be many: one line, the whole of it in the tooltip.
    InconnusLabel = new QLabel(this);
    InconnusLabel->setObjectName(QStringLiteral("InconnusLabel"));
    InconnusLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    InconnusLabel->setAccessibleName(QStringLiteral("Inconnus du catalogue"));
    InconnusLabel->setFocusPolicy(Qt::StrongFocus);
    // With an ignored width hint, a long line of names is cut at the label's edge instead of
    // widening the window.
    InconnusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    OublierInconnusBtn = Bouton(this, "OublierInconnusBtn", QStringLiteral("Retirer les inconnus"),
                                QStringLiteral("Retire de ma liste les noms que le catalogue ne connaît pas"));
    for (QWidget* passager : {static_cast<QWidget*>(InconnusLabel), static_cast<QWidget*>(OublierInconnusBtn)}) {
        // Both keep their place in the grid while hidden, so the layout does not jump when unknown
        // names come or go.
        QSizePolicy garde = passager->sizePolicy();
        garde.setRetainSizeWhenHidden(true);
        passager->setSizePolicy(garde);
    }
    grille->addWidget(InconnusLabel, 2, 0, 1, 4);
    grille->addWidget(OublierInconnusBtn, 2, 4);

    AjouterAction = new QAction(QStringLiteral("Ajouter à ma liste"), this);
    AjouterAction->setObjectName(QStringLiteral("AjouterListeAction"));
    AjouterAction->setShortcut(QKeySequence(Qt::Key_Insert));
    RetirerAction = new QAction(QStringLiteral("Retirer de ma liste"), this);
    RetirerAction->setObjectName(QStringLiteral("RetirerListeAction"));
    RetirerAction->setShortcut(QKeySequence(QKeySequence::Delete));
    // These shortcuts fire only while a widget that the action was added to has the focus. Being
    // children of this widget is not enough: the table must add the actions itself.
    for (QAction* action : {AjouterAction, RetirerAction})
        action->setShortcutContext(Qt::WidgetShortcut);

    // Nothing chosen: said where the list's count is read.
    const auto choisis = [this] {
        // The choice is asked for at each click, so it is the table's current one. When it is
        // empty the remark is shown, and Ajouter or Retirer then returns without touching the
        // file.
        const std::vector<const astro::TObjet*> objets = objetsChoisis_();
        if (objets.empty())
            MontrerEtat(QStringLiteral("Aucune ligne choisie dans le tableau"));
        return objets;
    };
    const auto ajouter = [this, choisis] { Ajouter(choisis()); };
    const auto retirer = [this, choisis] { Retirer(choisis()); };
    connect(AjouterBtn, &QPushButton::clicked, this, ajouter);
    connect(AjouterAction, &QAction::triggered, this, ajouter);
    connect(RetirerBtn, &QPushButton::clicked, this, retirer);
    connect(RetirerAction, &QAction::triggered, this, retirer);
    connect(OublierInconnusBtn, &QPushButton::clicked, this, [this] { RetirerInconnus(); });
    connect(ImporterBtn, &QPushButton::clicked, this, [this] { ImporterBtnClick(); });

    // What writes of the list killed before their end left beside it.
    platform::SupprimerTemporairesAbandonnes(QFile::encodeName(Fichier()).toStdString());
    // Another running program may change the list: shown here as it comes.
    surveillance_ = new QFileSystemWatcher(this);
    connect(surveillance_, &QFileSystemWatcher::fileChanged, this, &TListeSoir::Relire);
    connect(surveillance_, &QFileSystemWatcher::directoryChanged, this, &TListeSoir::Relire);
    // Watching starts before the first read: a change that falls between the two still raises a
    // signal and is read by Relire. In the other order it could go unseen.
    Surveiller();
    Lire();
}

QString TListeSoir::Fichier()
{
    // Worked out at each call from the settings file's path: with settings in /home/x/reglages.ini
    // the list is /home/x/liste.csv.
    return QFileInfo(QFile::decodeName(NomFichierIni.c_str())).dir().filePath(QStringLiteral("liste.csv"));
}

TListeSoir::TDisque TListeSoir::LireDisque()
{
    // The result holds either entries or a reason in abimee, not both. A missing file gives
    // neither, which means an empty list that may be written without a question. Callers must test
    // abimee before they take empty entries for an empty list.
    TDisque disque;
    const QString chemin = Fichier();
    if (!QFileInfo::exists(chemin))
        return disque;
    std::string texte;
    QString erreur;
    if (LireFichier(chemin, texte, erreur)) {
        n::TListeLue lue = n::LireListe(texte);
        if (lue.erreur.empty())
            disque.entrees = std::move(lue.entrees);
        else
            erreur = QString::fromStdString(lue.erreur);
    }
    if (!erreur.isEmpty())
        disque.abimee = chemin + QStringLiteral(" : ") + erreur;
    return disque;
}

void TListeSoir::Lire()
{
    // The constructor's first read. It emits no Changee, and a damaged file leaves the list empty
    // with abimee_ set, where Relire would keep the entries already shown.
    TDisque disque = LireDisque();
    abimee_ = disque.abimee;
    entrees_ = std::move(disque.entrees);
    Resoudre();
}

void TListeSoir::Surveiller()
{
    // Called again at each Relire, because the watcher drops a file that was removed or replaced
    // by a rename. Paths already followed are skipped, and a list file not made yet is taken up
    // once the folder's signal brings us back here.
    const QString chemin = Fichier();
    // The folder for a file replaced by a rename or made; the file for one
    // written in place (an editor).
    for (const QString& suivi : {QFileInfo(chemin).absolutePath(), chemin})
        if (QFileInfo::exists(suivi) && !surveillance_->files().contains(suivi)
            && !surveillance_->directories().contains(suivi))
            surveillance_->addPath(suivi);
}

void TListeSoir::Relire()
{
    // Runs for this window's own writes as well. The file then equals entrees_, so nothing is
    // emitted and the signal ends here.
    Surveiller();
    TDisque disque = LireDisque();
    if (!disque.abimee.isEmpty()) {
        // The list shown stays: a write asks before replacing the file.
        if (disque.abimee != abimee_) {
            abimee_ = disque.abimee;
            MontrerEtat();
        }
        return;
    }
    // Noted before the clearing: a file that is readable again with the same entries needs only
    // its error message taken down, not a Changee.
    const bool etaitAbimee = !abimee_.isEmpty();
    abimee_.clear();
    if (disque.entrees != entrees_) {
        entrees_ = std::move(disque.entrees);
        // Resoudre comes before the signal, so that a slot calling Criteres, Contient or Entrees
        // sees the new list with its objects.
        Resoudre();
        emit Changee();
    } else if (etaitAbimee) {
        MontrerEtat();
    }
}

void TListeSoir::Resoudre()
{
    // One pointer per entry, at the same index, nullptr for a name the catalogue does not know.
    // The set drops that nullptr and merges entries that name the same object, so it may be
    // smaller than the list.
    objetsDesEntrees_ = n::ObjetsDesEntrees(CatalogueDesObjets(), entrees_);
    objets_ = {objetsDesEntrees_.begin(), objetsDesEntrees_.end()};
    objets_.erase(nullptr);

    QStringList inconnus;
    for (const std::string& nom : Inconnus())
        inconnus << QString::fromStdString(nom);
    const QString texte = QStringLiteral("Inconnus du catalogue : ") + inconnus.join(QStringLiteral(", "));
    InconnusLabel->setText(texte);
    InconnusLabel->setToolTip(texte);
    InconnusLabel->setVisible(!inconnus.empty());
    platform::SignalerTexteChange(InconnusLabel);
    OublierInconnusBtn->setVisible(!inconnus.empty());
    // The count from the table belonged to the former list. It stays out of the label until
    // MontrerCompte brings a new one.
    dansLeTableau_ = -1;
    MontrerEtat();
}

std::vector<std::string> TListeSoir::Inconnus() const
{
    std::vector<std::string> inconnus;
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        if (!objetsDesEntrees_[i])
            inconnus.push_back(entrees_[i].nom);
    return inconnus;
}

void TListeSoir::Criteres(n::TCriteres& criteres) const
{
    // The objects are given whether the switch is on or not, and in no set order, since they come
    // from a hash set.
    criteres.seulementListe = SeulementBox->isChecked();
    criteres.liste.assign(objets_.begin(), objets_.end());
}

void TListeSoir::MontrerCompte(int dansLeTableau)
{
    dansLeTableau_ = dansLeTableau;
    MontrerEtat();
}

void TListeSoir::MontrerEtat(const QString& remarque)
{
    // Built up in parts, for example "Ma liste : 3 objets, dont 2 dans le tableau. Aucune ligne
    // choisie dans le tableau". The remark is not stored, so the next call without one removes it.
    QString texte = QStringLiteral("Ma liste : ") + Objets(entrees_.size());
    if (!entrees_.empty() && dansLeTableau_ >= 0)
        texte += QStringLiteral(", dont %1 dans le tableau").arg(dansLeTableau_);
    if (!remarque.isEmpty())
        texte += QStringLiteral(". ") + remarque;
    // A damaged file's report takes the place of the whole text, the count and the remark
    // included.
    if (!abimee_.isEmpty())
        texte = QStringLiteral("Ma liste n'a pas pu être lue (%1). Le fichier ne sera remplacé qu'avec votre accord.")
                    .arg(abimee_);
    EtatLabel->setText(texte);
    EtatLabel->setStyleSheet(abimee_.isEmpty() ? QString() : QStringLiteral("color: #b00000"));
    platform::SignalerTexteChange(EtatLabel);
}

bool TListeSoir::Ajouter(const std::vector<const astro::TObjet*>& objets)
{
    // An empty choice counts as done. It must stop here, since Changer would still ask about
    // replacing a damaged file, for a change that does nothing.
    return objets.empty() || Changer(Changement(n::TChangementListe::TGenre::Ajouter, objets));
}

bool TListeSoir::Retirer(const std::vector<const astro::TObjet*>& objets)
{
    return objets.empty() || Changer(Changement(n::TChangementListe::TGenre::Retirer, objets));
}

bool TListeSoir::RetirerInconnus()
{
    // The entries go into the change as the list holds them, since an unknown name has no
    // catalogue object for Changement to start from. As in Ajouter, nothing to remove means
    // success without opening the file.
    n::TChangementListe changement{n::TChangementListe::TGenre::Retirer, {}};
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        if (!objetsDesEntrees_[i])
            changement.entrees.push_back(entrees_[i]);
    return changement.entrees.empty() || Changer(changement);
}

bool TListeSoir::Importer(const QString& chemin, TImport mode)
{
    std::string texte;
    QString erreur;
    // The imported file is read and parsed whole before Changer is called, so a bad one is
    // reported and the list and its file stay untouched.
    if (!LireFichier(chemin, texte, erreur)) {
        Signaler(chemin + QStringLiteral(" : ") + erreur);
        return false;
    }
    n::TListeLue lue = n::LireListe(texte);
    if (!lue.erreur.empty()) {
        Signaler(chemin + QStringLiteral(" : ") + QString::fromStdString(lue.erreur));
        return false;
    }
    return Changer({mode == TImport::Ajouter ? n::TChangementListe::TGenre::Ajouter
                                             : n::TChangementListe::TGenre::Remplacer,
                    std::move(lue.entrees)});
}

// The question that must come before the change is written over the file
// as it is now, empty when none: a file that cannot be read, or a list
// replaced whole that another program has changed since it was read here.
QString TListeSoir::Question(const TDisque& disque, const n::TChangementListe& changement,
                             const TAccord& accord) const
{
    // An agreement covers only the reason it was given for. If the file now fails in another way,
    // the texts differ and the question is asked again.
    if (!disque.abimee.isEmpty())
        return disque.abimee == accord.abimee
                   ? QString()
                   : QStringLiteral("Le fichier de ma liste n'a pas pu être lu :\n%1\n\nLe remplacer par la liste "
                                    "modifiée ?")
                         .arg(disque.abimee);
    // Adding and removing merge into what the file holds, so only a full replacement can lose
    // another program's entries. Say this window read 3 entries and the file now has 4: the user
    // is asked. Once agreed, those same 4 pass, but if a fifth was added during the question, it
    // is asked again.
    if (changement.genre != n::TChangementListe::TGenre::Remplacer || disque.entrees == entrees_
        || (accord.remplacee && disque.entrees == *accord.remplacee))
        return {};
    return QStringLiteral("Ma liste a été changée dans un autre programme Orvalis ouvert depuis que cette fenêtre "
                          "l'a lue (elle compte maintenant %1).\n\nLa remplacer quand même par la liste importée ?")
        .arg(Objets(disque.entrees.size()));
}

bool TListeSoir::Changer(const n::TChangementListe& changement)
{
    // The file is locked from its read to its replacement, never across a
    // question: the other programs wait for no answer.
    const std::filesystem::path chemin = QFile::encodeName(Fichier()).toStdString();
    // Starts with no agreement and gathers the answers over the turns of the loop. Each turn locks
    // and reads afresh, because the file may have changed while the user was thinking.
    TAccord accord;
    for (;;) {
        // An optional, so that the lock can be let go before a dialog opens or a signal is emitted
        // rather than at the end of the block.
        std::optional<platform::Verrou> verrou(std::in_place, chemin);
        TDisque disque = LireDisque();
        const QString question = Question(disque, changement, accord);
        if (question.isEmpty()) {
            // A file that cannot be read gives way to the list as this window knows it.
            const std::vector<n::TEntreeListe>& base = disque.abimee.isEmpty() ? disque.entrees : entrees_;
            std::vector<n::TEntreeListe> entrees = n::Appliquer(CatalogueDesObjets(), base, changement);
            QString erreur;
            // A change that alters nothing leaves the file alone, unless the file is damaged and
            // the user has agreed to replace it. On failure the lock is released before the
            // message box, and entrees_ has not been touched.
            if ((entrees != base || !disque.abimee.isEmpty()) && !Ecrire(entrees, erreur)) {
                verrou.reset();
                Signaler(erreur);
                return false;
            }
            verrou.reset();
            // Compared with the list shown here, not with base. If another program has already
            // added the same object, nothing is written, yet this window still has to take over
            // the new entries.
            if (entrees != entrees_ || !abimee_.isEmpty()) {
                abimee_.clear();
                entrees_ = std::move(entrees);
                Resoudre();
                emit Changee();
            }
            return true;
        }
        verrou.reset();
        if (platform::MessageDlg(platform::TypeMessage::Avertissement, question.toStdString(),
                                 platform::Boutons::OKAnnuler)
            != platform::Bouton::OK) {
            Relire(); // what the file holds now, or why it cannot be read
            return false;
        }
        // Kept for the next turn, where Question compares it with the new read. After a readable
        // file abimee is empty here and the entries are kept instead.
        accord.abimee = disque.abimee;
        if (disque.abimee.isEmpty())
            accord.remplacee = std::move(disque.entrees);
    }
}

bool TListeSoir::Ecrire(const std::vector<n::TEntreeListe>& entrees, QString& erreur)
{
    const QString chemin = Fichier();
    // A code of 0 means written; any other is turned into a message in erreur. entrees_ is left to
    // the caller, which updates it only after success.
    const int code = platform::EcrireFichier(QFile::encodeName(chemin).toStdString(), n::EcrireListe(entrees));
    if (code)
        erreur = QString::fromStdString(platform::MessageEcriture(chemin.toStdString(), code))
                 + QStringLiteral(". Ma liste reste comme avant.");
    return code == 0;
}

void TListeSoir::ImporterBtnClick()
{
    const QString chemin = QFileDialog::getOpenFileName(this, QStringLiteral("Importer une liste"), QString(),
                                                        QStringLiteral("Liste CSV (*.csv *.txt);;Tous les fichiers (*)"));
    if (chemin.isEmpty())
        return;
    // An empty list has nothing to lose, so the import replaces it without asking how.
    TImport mode = TImport::Remplacer;
    if (!entrees_.empty()) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Importer une liste"),
                             QStringLiteral("Ajouter les noms de %1 à ma liste, ou remplacer ma liste par eux ?")
                                 .arg(QFileInfo(chemin).fileName()),
                             QMessageBox::NoButton, this);
        QPushButton* ajouter = question.addButton(QStringLiteral("Ajouter à ma liste"), QMessageBox::AcceptRole);
        QPushButton* remplacer = question.addButton(QStringLiteral("Remplacer ma liste"), QMessageBox::DestructiveRole);
        question.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        question.setDefaultButton(ajouter);
        // Sized before it is centred, since the position depends on the final size.
        question.adjustSize();
        if (const QWidget* origine = platform::FenetreOrigine())
            platform::CentrerSur(&question, origine);
        question.exec();
        // The buttons are told apart by pointer. Whatever is neither of these two, Annuler or
        // closing the box included, gives up the import.
        if (question.clickedButton() == ajouter)
            mode = TImport::Ajouter;
        else if (question.clickedButton() != remplacer)
            return;
    }
    // The result is not needed: Importer and Changer have already told the user of a failure.
    Importer(chemin, mode);
}
