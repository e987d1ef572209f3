#include "windows/ListeSoir.h"

#include "platform/Accessibilite.h"
#include "platform/FichierAtomique.h"
#include "platform/MessageDlg.h"
#include "platform/Placement.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <set>
#include <string>
#include <utility>

namespace {

namespace n = calculs::nuit;

// A list file is a few kilobytes; anything past this is not one.
constexpr qint64 TailleMaximale = 16 * 1024 * 1024;

void Signaler(const QString& texte)
{
    platform::MessageDlg(platform::TypeMessage::Erreur, texte.toStdString());
}

QString Objets(std::size_t nombre)
{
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
    if (fichier.size() > TailleMaximale) {
        erreur = QStringLiteral("fichier trop grand pour une liste");
        return false;
    }
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) {
        erreur = QStringLiteral("impossible de lire le fichier");
        return false;
    }
    texte = octets.toStdString();
    return true;
}

QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, const QString& bulle)
{
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setToolTip(bulle);
    return bouton;
}

} // namespace

TListeSoir::TListeSoir(QWidget* parent, std::function<std::vector<const astro::TObjet*>()> objetsChoisis)
    : QWidget(parent), objetsChoisis_(std::move(objetsChoisis))
{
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
    grille->setColumnStretch(3, 1);

    EtatLabel = new QLabel(this);
    EtatLabel->setObjectName(QStringLiteral("EtatListeLabel"));
    EtatLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    EtatLabel->setAccessibleName(QStringLiteral("Ma liste"));
    EtatLabel->setFocusPolicy(Qt::StrongFocus);
    EtatLabel->setWordWrap(true);
    grille->addWidget(EtatLabel, 1, 0, 1, 5);

    // The unknown names may be many: one line, the whole of it in the tooltip.
    InconnusLabel = new QLabel(this);
    InconnusLabel->setObjectName(QStringLiteral("InconnusLabel"));
    InconnusLabel->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    InconnusLabel->setAccessibleName(QStringLiteral("Inconnus du catalogue"));
    InconnusLabel->setFocusPolicy(Qt::StrongFocus);
    InconnusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    OublierInconnusBtn = Bouton(this, "OublierInconnusBtn", QStringLiteral("Retirer les inconnus"),
                                QStringLiteral("Retire de ma liste les noms que le catalogue ne connaît pas"));
    for (QWidget* passager : {static_cast<QWidget*>(InconnusLabel), static_cast<QWidget*>(OublierInconnusBtn)}) {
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
    for (QAction* action : {AjouterAction, RetirerAction})
        action->setShortcutContext(Qt::WidgetShortcut);

    // Nothing chosen: said where the list's count is read.
    const auto choisis = [this] {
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
    Lire();
}

QString TListeSoir::Fichier()
{
    return QFileInfo(QFile::decodeName(NomFichierIni.c_str())).dir().filePath(QStringLiteral("liste.csv"));
}

void TListeSoir::Lire()
{
    const QString chemin = Fichier();
    if (QFileInfo::exists(chemin)) {
        std::string texte;
        QString erreur;
        if (LireFichier(chemin, texte, erreur)) {
            n::TListeLue lue = n::LireListe(texte);
            if (lue.erreur.empty())
                entrees_ = std::move(lue.entrees);
            else
                erreur = QString::fromStdString(lue.erreur);
        }
        if (!erreur.isEmpty())
            abimee_ = chemin + QStringLiteral(" : ") + erreur;
    }
    Resoudre();
}

void TListeSoir::Resoudre()
{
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
    QString texte = QStringLiteral("Ma liste : ") + Objets(entrees_.size());
    if (!entrees_.empty() && dansLeTableau_ >= 0)
        texte += QStringLiteral(", dont %1 dans le tableau").arg(dansLeTableau_);
    if (!remarque.isEmpty())
        texte += QStringLiteral(". ") + remarque;
    if (!abimee_.isEmpty())
        texte = QStringLiteral("Ma liste n'a pas pu être lue (%1). Le fichier ne sera remplacé qu'avec votre accord.")
                    .arg(abimee_);
    EtatLabel->setText(texte);
    EtatLabel->setStyleSheet(abimee_.isEmpty() ? QString() : QStringLiteral("color: #b00000"));
    platform::SignalerTexteChange(EtatLabel);
}

bool TListeSoir::Ajouter(const std::vector<const astro::TObjet*>& objets)
{
    std::vector<n::TEntreeListe> entrees = entrees_;
    std::unordered_set<const astro::TObjet*> deja = objets_;
    for (const astro::TObjet* objet : objets)
        if (deja.insert(objet).second)
            entrees.push_back({std::string(objet->Nom), std::string(astro::DesignationPrincipale(*objet))});
    return entrees.size() == entrees_.size() || Changer(std::move(entrees));
}

bool TListeSoir::Retirer(const std::vector<const astro::TObjet*>& objets)
{
    const std::unordered_set<const astro::TObjet*> retires(objets.begin(), objets.end());
    std::vector<n::TEntreeListe> entrees;
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        if (!objetsDesEntrees_[i] || !retires.contains(objetsDesEntrees_[i]))
            entrees.push_back(entrees_[i]);
    return entrees.size() == entrees_.size() || Changer(std::move(entrees));
}

bool TListeSoir::RetirerInconnus()
{
    std::vector<n::TEntreeListe> entrees;
    for (std::size_t i = 0; i < entrees_.size(); ++i)
        if (objetsDesEntrees_[i])
            entrees.push_back(entrees_[i]);
    return entrees.size() == entrees_.size() || Changer(std::move(entrees));
}

bool TListeSoir::Importer(const QString& chemin, TImport mode)
{
    std::string texte;
    QString erreur;
    if (!LireFichier(chemin, texte, erreur)) {
        Signaler(chemin + QStringLiteral(" : ") + erreur);
        return false;
    }
    n::TListeLue lue = n::LireListe(texte);
    if (!lue.erreur.empty()) {
        Signaler(chemin + QStringLiteral(" : ") + QString::fromStdString(lue.erreur));
        return false;
    }
    // An object once, an unknown name once, in the order met.
    std::vector<n::TEntreeListe> entrees;
    std::unordered_set<const astro::TObjet*> objets;
    std::set<std::pair<std::string, std::string>> inconnus;
    const auto nouvelle = [&](const n::TEntreeListe& e, const astro::TObjet* objet) {
        return objet ? objets.insert(objet).second : inconnus.insert({e.nom, e.designation}).second;
    };
    if (mode == TImport::Ajouter)
        for (std::size_t i = 0; i < entrees_.size(); ++i)
            if (nouvelle(entrees_[i], objetsDesEntrees_[i]))
                entrees.push_back(entrees_[i]);
    const std::vector<const astro::TObjet*> lus = n::ObjetsDesEntrees(CatalogueDesObjets(), lue.entrees);
    for (std::size_t i = 0; i < lue.entrees.size(); ++i)
        if (nouvelle(lue.entrees[i], lus[i]))
            entrees.push_back(std::move(lue.entrees[i]));
    return Changer(std::move(entrees));
}

bool TListeSoir::Changer(std::vector<n::TEntreeListe> entrees)
{
    if (!abimee_.isEmpty()) {
        const std::string question = "Le fichier de ma liste n'a pas pu être lu :\n" + abimee_.toStdString()
                                     + "\n\nLe remplacer par la liste modifiée ?";
        if (platform::MessageDlg(platform::TypeMessage::Avertissement, question, platform::Boutons::OKAnnuler)
            != platform::Bouton::OK)
            return false;
    }
    if (!Ecrire(entrees))
        return false;
    abimee_.clear();
    entrees_ = std::move(entrees);
    Resoudre();
    emit Changee();
    return true;
}

bool TListeSoir::Ecrire(const std::vector<n::TEntreeListe>& entrees)
{
    const QString chemin = Fichier();
    const int erreur = platform::EcrireFichier(QFile::encodeName(chemin).toStdString(), n::EcrireListe(entrees));
    if (erreur)
        Signaler(QString::fromStdString(platform::MessageEcriture(chemin.toStdString(), erreur))
                 + QStringLiteral(". Ma liste reste comme avant."));
    return erreur == 0;
}

void TListeSoir::ImporterBtnClick()
{
    const QString chemin = QFileDialog::getOpenFileName(this, QStringLiteral("Importer une liste"), QString(),
                                                        QStringLiteral("Liste CSV (*.csv *.txt);;Tous les fichiers (*)"));
    if (chemin.isEmpty())
        return;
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
        question.adjustSize();
        if (const QWidget* origine = platform::FenetreOrigine())
            platform::CentrerSur(&question, origine);
        question.exec();
        if (question.clickedButton() == ajouter)
            mode = TImport::Ajouter;
        else if (question.clickedButton() != remplacer)
            return;
    }
    Importer(chemin, mode);
}
