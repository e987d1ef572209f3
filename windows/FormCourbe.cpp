#include "windows/FormCourbe.h"

#include "calculations/Coordonnees.h"
#include "calculations/Courbe.h"
#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/Module.h"
#include "state/Parametres.h"
#include "calculations/DossierNuit.h"
#include "windows/DescriptionCourbe.h"
#include "windows/FormCarteCiel.h"
#include "windows/Impression.h"
#include "windows/Graphique.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QPointer>

#include <cstdio>
#include <optional>

namespace courbe {
std::function<void(int)> ActiverFenetre;
}

namespace {

namespace c = calculs::courbe;

// The inputs the curve draws: the objects of the last "Calcul" accepted
// (or of "Ce soir"), the site then, the summer hour in force, and the
// minimum altitude last accepted here.
struct TEntreesCourbe {
    std::vector<courbe::TObjetCourbe> objets{{calculs::coordonnees::Modele, {}, astro::TCorps::Aucun}};
    astro::TLieu lieu;
    int heureEte = 0;
    std::string minimum = c::MinimumModele;
    bool lues = false;  // false until the local coordinates window gives them

    bool operator==(const TEntreesCourbe& e) const
    {
        return objets == e.objets && lieu.Latitude == e.lieu.Latitude
               && lieu.Longitude == e.lieu.Longitude && lieu.Zone == e.lieu.Zone && lieu.Fuseau == e.lieu.Fuseau
               && lieu.Horizon == e.lieu.Horizon && heureEte == e.heureEte
               && minimum == e.minimum;
    }
};

TEntreesCourbe Entrees;
TEntreesCourbe Tracees;
// The curve last drawn, its texts in UTF-8, and its title, for printing.
c::TCourbe Imprimee;
QString TitreImprime, NomImprime;
QPointer<TFormCourbe> Ouverte;

Graphique* NouveauGraphique(QWidget* parent)
{
    auto creer = reinterpret_cast<CreerGraphique>(platform::SymboleDuModule(ModuleGraphique, EntreeGraphique));
    return creer ? creer(parent) : nullptr;
}

// "Lever 20:07   Passage 00:50   Coucher 05:33", then the remark, then
// when the star passes behind the local horizon and comes out.
QString TexteEvenements(const c::TCourbe& courbe)
{
    QStringList textes;
    for (const c::TMarque& m : courbe.marques) {
        const char* libelle = m.evenement == c::Evenement::Lever     ? "Lever "
                              : m.evenement == c::Evenement::Passage ? "Passage "
                                                                     : "Coucher ";
        textes << QString::fromLatin1(libelle) + QString::fromLatin1(m.texte);
    }
    if (!courbe.remarque.empty())
        textes << platform::DepuisAnsi(courbe.remarque);
    if (const QString horizon = EvenementsDeLHorizon(courbe); !horizon.isEmpty())
        textes << horizon;
    return textes.join(QStringLiteral("   "));
}

} // namespace

TFormCourbe::TFormCourbe(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Hauteur au cours de la nuit"))
{
    MinimumEdit = new platform::Edit(this, "MinimumEdit", QString::fromLatin1(Entrees.minimum));
    MinimumEdit->setMaxLength(3);
    // Room for three digits, not the edits' usual width.
    MinimumEdit->setMaximumWidth(MinimumEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    Label1 = CreerLibelle("Label1", QStringLiteral("Hauteur minimale :"), MinimumEdit);
    Label2 = new platform::Label(this, "Label2", QStringLiteral("°"));
    TracerBtn = new platform::Button(this, "TracerBtn", QStringLiteral("Tracer"));
    TracerBtn->OnClick = [this] { TracerBtnClick(); };
    BoutonDefaut = TracerBtn;
    EnregistrerBtn = new platform::Button(this, "EnregistrerBtn", QStringLiteral("Enregistrer l'image…"));
    EnregistrerBtn->OnClick = [this] { EnregistrerBtnClick(); };
    Courbe = NouveauGraphique(this);
    if (Courbe) {
        Courbe->setObjectName(QStringLiteral("Courbe"));
        Courbe->setMinimumSize(640, 380);
    } else {
        // An incomplete installation: the times and the sentence still show.
        Erreur(std::string("La courbe ne peut être dessinée : le module ") + ModuleGraphique + " est introuvable");
    }
    EvenementsLabel = new platform::Label(this, "EvenementsLabel", QString());
    PlanLabel = new platform::Label(this, "PlanLabel", QString());
    QFont gras = PlanLabel->font();
    gras.setBold(true);
    PlanLabel->setFont(gras);
    Disposer();
    AjouterCommandes();
    // Only the minimum can be refused here; the curve has no copy of results.
    DeclarerChamps({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, MinimumEdit}, {});
    Ouverte = this;
    if (!Entrees.lues)
        Entrees.lieu = LieuCourant;
    Entrees.heureEte = HeureEte;
    Tracer();
}

void TFormCourbe::AjouterCommandes()
{
    impression::AjouterImprimer(this, QStringLiteral("Hauteur au cours de la nuit"), [] {
        const auto dessiner = reinterpret_cast<carte::DessinerCourbe>(
            platform::SymboleDuModule(calculs::dossier::ModuleCarte, carte::EntreeDessinerCourbe));
        return impression::UnePage(TitreImprime, 0.6, [dessiner](QPainter& peintre, const QRectF& cadre) {
            if (dessiner)
                dessiner(peintre, Imprimee, NomImprime, cadre);
        });
    });
    // The sky at the middle of the curve's night, its objects ringed.
    auto* carte = new QAction(QStringLiteral("Carte du ciel de la nuit"), this);
    connect(carte, &QAction::triggered, this, [] {
        const QDate soir = QDate::fromString(QString::fromLatin1(Tracees.objets.front().coordonnees[c::Date]),
                                             QStringLiteral("dd-MM-yyyy"));
        const calculs::nuit::TDemande nuit =
            calculs::nuit::DemandeDuLieu(soir.year(), soir.month(), soir.day(), Tracees.lieu, Tracees.heureEte);
        std::vector<const astro::TObjet*> marques;
        for (const courbe::TObjetCourbe& objet : Tracees.objets)
            if (objet.objet)
                marques.push_back(objet.objet);
        OuvrirCarteDuCiel(astro::DebutDeNuit(nuit.annee, nuit.mois, nuit.jour, nuit.heure) + 0.5, std::move(marques));
    });
    if (Courbe) {
        Courbe->addAction(carte);
        Courbe->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void TFormCourbe::Disposer()
{
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0);
    grille->addWidget(MinimumEdit, 0, 1);
    grille->addWidget(Label2, 0, 2);
    grille->addWidget(TracerBtn, 0, 3);
    grille->setColumnStretch(4, 1);
    grille->addWidget(EnregistrerBtn, 0, 5);
    if (Courbe)
        grille->addWidget(Courbe, 1, 0, 1, 6);
    grille->setRowStretch(1, 1);
    grille->addWidget(EvenementsLabel, 2, 0, 1, 6);
    grille->addWidget(PlanLabel, 3, 0, 1, 6);
}

bool TFormCourbe::Tracer()
{
    const courbe::TObjetCourbe& premier = Entrees.objets.front();
    calculs::TTextes e = premier.coordonnees;
    e.push_back(Entrees.minimum);
    const c::TResultatCourbe r = c::Calculer(e, Entrees.lieu, Entrees.heureEte, premier.corps, premier.objet);
    if (r.refus) {
        calculs::TResultat refus;
        refus.refus = r.refus;
        // Only the minimum can be refused: the other inputs were accepted
        // by the local coordinates window with this site.
        Montrer(refus);
        return false;
    }
    Tracees = Entrees;
    std::vector<TAutreObjet> autres;
    QStringList noms{premier.nom};
    for (std::size_t k = 1; k < Entrees.objets.size(); ++k) {
        const courbe::TObjetCourbe& objet = Entrees.objets[k];
        std::optional<c::TSerie> serie =
            c::Serie(objet.coordonnees, objet.corps, Entrees.lieu, Entrees.heureEte, objet.objet);
        // Objects of another date (another night's length) are left out.
        if (serie && serie->hauteurs.size() == r.courbe.points.size()) {
            autres.push_back({objet.nom, std::move(*serie)});
            noms << objet.nom;
        }
    }
    noms.removeAll(QString());
    QString titre = platform::DepuisAnsi(r.courbe.titre + " \x96 " + Entrees.lieu.Nom);
    if (!noms.isEmpty())
        titre = noms.join(QStringLiteral(", ")) + QStringLiteral(" – ") + titre;
    if (Courbe)
        Courbe->Tracer(r.courbe, titre, platform::DepuisAnsi(r.courbe.axe), premier.nom, autres);
    Imprimee = r.courbe;
    Imprimee.axe = platform::DepuisAnsi(r.courbe.axe).toStdString();
    TitreImprime = titre;
    NomImprime = premier.nom.isEmpty() ? QStringLiteral("Astre") : premier.nom;
    EvenementsLabel->setText(TexteEvenements(r.courbe));
    PlanLabel->setText(platform::DepuisAnsi(r.courbe.plan));
    if (Courbe) {
        // The drawing in words: its title, then the sky, the star's times
        // and the sentence, as the labels under it give them, then the
        // other objects, the Moon and the local horizon.
        QStringList textes{DescriptionDuCiel(r.courbe), EvenementsLabel->text(), PlanLabel->text()};
        for (const TAutreObjet& autre : autres)
            textes << DescriptionDeLObjet(autre.nom, autre.serie);
        textes << DescriptionDeLaLune(r.courbe) << DescriptionDeLHorizon(r.courbe, premier.nom);
        textes.removeAll(QString());
        Courbe->Decrire(titre, textes.join(QLatin1Char(' ')));
    }
    return true;
}

void TFormCourbe::HeureEteChangee()
{
    Entrees.heureEte = HeureEte;
    Tracer();
}

void TFormCourbe::TracerBtnClick()
{
    const std::string ancien = Entrees.minimum;
    Entrees.minimum = TexteDe(MinimumEdit);
    // A refused minimum leaves the curve and the minimum it was drawn with.
    if (!Tracer())
        Entrees.minimum = ancien;
}

void TFormCourbe::EnregistrerBtnClick()
{
    if (!Courbe)
        return;
    QString filtre;
    const QString fichier = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer l'image"), QStringLiteral("courbe.png"),
        QStringLiteral("Image PNG (*.png);;Image SVG (*.svg)"), &filtre);
    if (!fichier.isEmpty())
        Enregistrer(fichier);
}

bool TFormCourbe::Enregistrer(const QString& fichier)
{
    const bool svg = fichier.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const QByteArray image = Courbe ? Courbe->Image(svg) : QByteArray();
    if (image.isEmpty()) {
        Erreur("Ne peut écrire dans " + fichier.toStdString() + " : image impossible à produire");
        return false;
    }
    if (const int erreur = platform::EcrireFichier(QFile::encodeName(fichier).toStdString(), image.toStdString())) {
        Erreur(platform::MessageEcriture(fichier.toStdString(), erreur));
        return false;
    }
    return true;
}

namespace courbe {

namespace {

// What a window gave the curve: its objects, with the site and summer hour
// then.
struct TDonnees {
    std::vector<TObjetCourbe> objets;
    astro::TLieu lieu;
    int heureEte = 0;
};

// The local coordinates window's last inputs, which its "Courbe" draws.
std::optional<TDonnees> DesCoordonnees;
// Whether the curve draws what "Ce soir" gave it.
bool DuSoir = false;

void Prendre(const TDonnees& d, bool duSoir)
{
    Entrees.objets = d.objets;
    Entrees.lieu = d.lieu;
    Entrees.heureEte = d.heureEte;
    Entrees.lues = true;
    DuSoir = duSoir;
    if (Ouverte && !(Entrees == Tracees))
        Ouverte->Tracer();
}

} // namespace

void Montrer()
{
    if (DesCoordonnees)
        Prendre(*DesCoordonnees, false);
    ActiverFenetre(NumeroDe<TFormCourbe>());
}

void Suivre(const calculs::TTextes& coordonnees, const QString& objet, astro::TCorps corps)
{
    DesCoordonnees = TDonnees{{{coordonnees, objet, corps}}, LieuCourant, HeureEte};
    if (!(DuSoir && Ouverte))
        Prendre(*DesCoordonnees, false);
}

TObjetCourbe ObjetDuCatalogue(const astro::TObjet& objet, int annee, int mois, int jour)
{
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", jour, mois, annee);
    return {{date, "00:00", "00", "00.0", "+00", "00"}, QString::fromUtf8(objet.Nom.data(), qsizetype(objet.Nom.size())),
            objet.Corps, &objet};
}

void MontrerObjets(std::vector<TObjetCourbe> objets)
{
    Prendre({std::move(objets), LieuCourant, HeureEte}, true);
    ActiverFenetre(NumeroDe<TFormCourbe>());
}

} // namespace courbe
