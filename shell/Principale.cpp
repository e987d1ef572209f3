#include "shell/Principale.h"

#include "platform/FichierAtomique.h"
#include "platform/Form.h"
#include "platform/MessageDlg.h"
#include "platform/Systeme.h"
#include "shell/APropos.h"
#include "shell/FenetreAide.h"
#include "shell/FormSomm.h"
#include "shell/Programme.h"
#include "state/Demarrage.h"
#include "state/TableFenetres.h"
#include "sites/ChangeLieu.h"
#include "state/Parametres.h"
#include "windows/CommandeCalcul.h"
#include "windows/DialogueInstruments.h"
#include "windows/Copie.h"
#include "windows/FenetreCalcul.h"
#include "windows/FormCourbe.h"
#include "windows/PriseInstrument.h"
#include "windows/Registre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <map>

namespace {

// The calculator window the copy command works on: the current child, even
// while the program is not the active application.
FenetreCalcul* CalculateurCourant(const QMdiArea* zone)
{
    const QMdiSubWindow* sous = zone->currentSubWindow();
    auto* fenetre = sous ? qobject_cast<FenetreCalcul*>(sous->widget()) : nullptr;
    return fenetre && fenetre->Copiable() ? fenetre : nullptr;
}

} // namespace

TPrincipale::TPrincipale() : zone_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("Principale"));
    setWindowTitle(QStringLiteral("Orvalis pour Windows  - ver 2.0"));
    setCentralWidget(zone_);
    // Windows that keep their minimum size after Cascade or Mosaïque may run
    // beyond the frame's edges: the frame then scrolls to them.
    zone_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zone_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(zone_, &QMdiArea::subWindowActivated, this, &TPrincipale::NoterActivation);
    CreerMenu();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) { MontrerFocus(nouveau); });
    FormCreate();
    courbe::ActiverFenetre = [this](int n) { MontrerFenetre(n); };
}

// The frame's children go before the frame itself: their activation signals
// must not reach a main window being destroyed.
TPrincipale::~TPrincipale()
{
    disconnect(zone_, nullptr, this, nullptr);
}

void TPrincipale::FormCreate()
{
    const std::string fichier = platform::FichierReglagesDuProgramme();
    platform::SupprimerTemporairesAbandonnes(fichier);
    DemarrerEtat(fichier);
}

void TPrincipale::CreerMenu()
{
    QMenuBar* barre = menuBar();
    // The title the keyboard is on (Alt, then the arrows) in the selection's
    // colours: the style alone marks it only while its menu is open.
    barre->setStyleSheet(QStringLiteral("QMenuBar::item:selected { background: palette(highlight); "
                                        "color: palette(highlighted-text); }"));
    auto commande = [this](QMenu* menu, const char* nom, const QString& titre, void (TPrincipale::*action)()) {
        QAction* a = menu ? menu->addAction(titre) : menuBar()->addAction(titre);
        a->setObjectName(QString::fromUtf8(nom));
        if (action)
            connect(a, &QAction::triggered, this, action);
        return a;
    };
    auto sousMenu = [barre](const char* nom, const QString& titre) {
        QMenu* m = barre->addMenu(titre);
        m->setObjectName(QString::fromUtf8(nom));
        m->menuAction()->setObjectName(QString::fromUtf8(nom));
        return m;
    };
    // The calculators in the table's order; a submenu stands where its
    // first command comes.
    std::map<const SousMenu*, QMenu*> sousMenus;
    for (const DescriptionFenetre& fenetre : Fenetres()) {
        if (!fenetre.titreMenu)
            continue;
        QMenu* menu = nullptr;
        if (fenetre.sousMenu) {
            QMenu*& place = sousMenus[fenetre.sousMenu];
            if (!place)
                place = sousMenu(fenetre.sousMenu->nom, QString::fromUtf8(fenetre.sousMenu->titre));
            menu = place;
        }
        QAction* a = commande(menu, fenetre.action, QString::fromUtf8(fenetre.titreMenu), nullptr);
        connect(a, &QAction::triggered, this, [this, n = fenetre.numero] { OuvrirFenetre(n); });
    }
    commande(nullptr, "blanc", QStringLiteral("------------"), nullptr);
    QMenu* edition = sousMenu("edition", QStringLiteral("Édition"));
    edition->addAction(CreerCommandeCalculer(zone_));
    copier_ = CreerCommandeCopier(this);
    copier_->setEnabled(false);
    connect(copier_, &QAction::triggered, this, &TPrincipale::copierResultatsClick);
    edition->addAction(copier_);
    edition->addSeparator();
    commande(edition, "instruments", QStringLiteral("Instruments…"), &TPrincipale::InstrumentsClick);
    prendre_ = commande(edition, "prendreInstrument", QStringLiteral("Prendre l'instrument…"),
                        &TPrincipale::PrendreInstrumentClick);
    prendre_->setEnabled(false);
    connect(edition, &QMenu::aboutToShow, this, [this] { ActiverCommandesEdition(); });
    fenetre_ = sousMenu("fenetre", QStringLiteral("Fenêtre"));
    connect(fenetre_, &QMenu::aboutToShow, this, &TPrincipale::ReconstruireMenuFenetre);
    ReconstruireMenuFenetre();
    commande(nullptr, "Aide", QStringLiteral("Sommaire"), &TPrincipale::AideClick);
    // "Sommaire" is a command of the bar itself: the other help goes in a
    // menu of its own after it, a page per window or control that the
    // summary's calculators do not cover, then the About box.
    QMenu* aide = sousMenu("menuAide", QStringLiteral("Aide"));
    for (const PageAide* page : PagesAide()) {
        QAction* a = commande(aide, page->action, QString::fromUtf8(page->titre), nullptr);
        connect(a, &QAction::triggered, this, [this, page] { PageAideClick(*page); });
    }
    aide->addSeparator();
    commande(aide, "aPropos", QStringLiteral("À propos d'Orvalis"), &TPrincipale::AProposClick);
}

// Like the platform's window menu: the two arrangement commands, then one
// item per open child window, by caption.
void TPrincipale::ReconstruireMenuFenetre()
{
    fenetre_->clear();
    QAction* cascade = fenetre_->addAction(QStringLiteral("Cascade"));
    cascade->setObjectName(QStringLiteral("cascade1"));
    connect(cascade, &QAction::triggered, this, &TPrincipale::cascade1Click);
    QAction* mosaique = fenetre_->addAction(QStringLiteral("Mosaïque"));
    mosaique->setObjectName(QStringLiteral("mosaique"));
    connect(mosaique, &QAction::triggered, this, &TPrincipale::mosaiqueClick);
    const QList<QMdiSubWindow*> enfants = zone_->subWindowList();
    if (!enfants.isEmpty())
        fenetre_->addSeparator();
    for (QMdiSubWindow* sous : enfants) {
        QAction* a = fenetre_->addAction(sous->windowTitle());
        a->setCheckable(true);
        a->setChecked(sous == zone_->activeSubWindow());
        QPointer<QMdiSubWindow> cible = sous;
        connect(a, &QAction::triggered, this, [this, cible] {
            if (cible)
                ActiverEnfant(qobject_cast<platform::Form*>(cible->widget()));
        });
    }
}

QMdiSubWindow* TPrincipale::AjouterEnfant(platform::Form* enfant, bool libererALaFermeture)
{
    QMdiSubWindow* sous = zone_->addSubWindow(enfant);
    sous->setWindowTitle(enfant->windowTitle());
    connect(enfant, &QWidget::windowTitleChanged, sous, &QWidget::setWindowTitle);
    if (libererALaFermeture)
        sous->setAttribute(Qt::WA_DeleteOnClose);
    return sous;
}

void TPrincipale::ActiverEnfant(platform::Form* enfant)
{
    if (!enfant)
        return;
    auto* sous = qobject_cast<QMdiSubWindow*>(enfant->Cadre());
    if (!sous)
        return;
    zone_->setActiveSubWindow(sous);
    MontrerEntier(sous);
    NoterActivation(sous);
}

namespace {

// How far to scroll along one axis so that [debut, fin) lies inside
// [0, visible), its start first when it is longer.
int Defilement(int debut, int fin, int visible)
{
    int pas = 0;
    if (fin > visible)
        pas = fin - visible;
    if (debut - pas < 0)
        pas = debut;
    return pas;
}

// The start of a length placed at debut inside [0, visible) as far as it
// fits, its start first when it is longer.
int DansLaZone(int debut, int longueur, int visible)
{
    return std::max(0, std::min(debut, visible - longueur));
}

} // namespace

// A child that fits is moved rather than the frame scrolled to it: the
// scroll bar its overhang would bring up narrows the window area after the
// scroll and hides its edge, the close box first.
void TPrincipale::RamenerDansLaZone(QMdiSubWindow* sous)
{
    const QSize visible = zone_->viewport()->size();
    const QRect cadre = sous->geometry();
    sous->move(DansLaZone(cadre.left(), cadre.width(), visible.width()),
               DansLaZone(cadre.top(), cadre.height(), visible.height()));
}

void TPrincipale::MontrerEntier(QMdiSubWindow* sous)
{
    const QSize visible = zone_->viewport()->size();
    const QRect cadre = sous->geometry();
    QScrollBar* horizontale = zone_->horizontalScrollBar();
    QScrollBar* verticale = zone_->verticalScrollBar();
    horizontale->setValue(horizontale->value() + Defilement(cadre.left(), cadre.right() + 1, visible.width()));
    verticale->setValue(verticale->value() + Defilement(cadre.top(), cadre.bottom() + 1, visible.height()));
}

void TPrincipale::MontrerFocus(QWidget* controle)
{
    if (!controle || !zone_->viewport()->isAncestorOf(controle))
        return;
    const QSize visible = zone_->viewport()->size();
    const QRect place(controle->mapTo(zone_->viewport(), QPoint(0, 0)), controle->size());
    QScrollBar* horizontale = zone_->horizontalScrollBar();
    QScrollBar* verticale = zone_->verticalScrollBar();
    horizontale->setValue(horizontale->value() + Defilement(place.left(), place.right() + 1, visible.width()));
    verticale->setValue(verticale->value() + Defilement(place.top(), place.bottom() + 1, visible.height()));
}

// The activation handler runs when another child comes to the front; a
// frame that only loses and regains the focus (a dialog shown and closed)
// activates nothing.
void TPrincipale::NoterActivation(QMdiSubWindow* sous)
{
    ActiverCommandesEdition();
    if (!sous)
        return;
    auto* enfant = qobject_cast<platform::Form*>(sous->widget());
    if (!enfant || enfant == actif_)
        return;
    actif_ = enfant;
    enfant->FormActivate();
}

void TPrincipale::OuvrirFenetre(int n)
{
    const DescriptionFenetre* d = DescriptionDe(n);
    if (!d)
        return;
    if (FenOuverte[n]) {
        platform::MessageDlg(platform::TypeMessage::Avertissement,
                             std::string(d->premiereLigne) + "\r\n" + d->secondeLigne);
        return;
    }
    platform::Form* enfant = d->Creer();
    QMdiSubWindow* sous = AjouterEnfant(enfant, true);
    if (!FenPremiere[n])
        sous->move(FenLeft[n], FenTop[n]);
    sous->show();
    RamenerDansLaZone(sous);
    FenOuverte[n] = true;
    ActiverEnfant(enfant);
}

void TPrincipale::MontrerFenetre(int n)
{
    const DescriptionFenetre* d = DescriptionDe(n);
    if (!d || !FenOuverte[n]) {
        OuvrirFenetre(n);
        return;
    }
    for (QMdiSubWindow* sous : zone_->subWindowList())
        if (sous->widget() && sous->widget()->objectName() == QLatin1String(d->Classe()))
            ActiverEnfant(qobject_cast<platform::Form*>(sous->widget()));
}

void TPrincipale::cascade1Click()
{
    zone_->cascadeSubWindows();
}

void TPrincipale::mosaiqueClick()
{
    zone_->tileSubWindows();
}

void TPrincipale::AideClick()
{
    ActiverEnfant(FormSomm);
}

void TPrincipale::AProposClick()
{
    TAPropos dialogue;
    dialogue.ShowModal();
}

void TPrincipale::ActiverCommandesEdition()
{
    const FenetreCalcul* calculateur = CalculateurCourant(zone_);
    copier_->setEnabled(calculateur);
    prendre_->setEnabled(calculateur && calculateur->PrendInstrument());
}

void TPrincipale::PrendreInstrumentClick()
{
    FenetreCalcul* calculateur = CalculateurCourant(zone_);
    if (!calculateur || !calculateur->PrendInstrument())
        return;
    TPriseInstrument dialogue;
    if (dialogue.ShowModal() != platform::mrOk)
        return;
    if (const auto telescope = dialogue.Telescope())
        calculateur->PrendreInstrument(MesuresInstrument(*telescope, dialogue.Multiplicateur()));
}

void TPrincipale::InstrumentsClick()
{
    TDialogueInstruments dialogue;
    dialogue.ShowModal();
}

void TPrincipale::PageAideClick(const PageAide& page)
{
    TFenetreAide dialogue(page);
    dialogue.ShowModal();
}

void TPrincipale::copierResultatsClick()
{
    if (const FenetreCalcul* calculateur = CalculateurCourant(zone_))
        calculateur->CopierResultats();
}

bool TPrincipale::FormCloseQuery()
{
    const bool sauver = ChangeLieu->OSCheckBox->isChecked();
    const std::string question = std::string("Message :\r\n")
        + "Les Options du Module \"Coordonnées Locales\"\r\n"
        + "(Lieu d'observation, Heure E/H)\r\n"
        + (sauver ? " seront sauvegardées" : " ne seront pas sauvegardées");
    if (platform::MessageDlg(platform::TypeMessage::Information, question, platform::Boutons::OKAnnuler)
        != platform::Bouton::OK)
        return false;
    return EcrireOptionsSortie(sauver, ChangeLieu->HEteCheckBox->isChecked());
}

void TPrincipale::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}
