#include "windows/FormCarteRecherche.h"

#include "calculations/Carte.h"
#include "platform/Ansi.h"
#include "state/Catalogues.h"
#include "state/Parametres.h"
#include "windows/ChoixObjet.h"
#include "windows/FormCarteCiel.h"
#include "windows/FormCourbe.h"
#include "windows/Impression.h"
#include "windows/VueCarte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QMenu>
#include <QPointer>

#include <optional>

namespace {

QPointer<TFormCarteRecherche> Ouverte;
struct TDemande {
    const astro::TObjet* objet;
    double jj;
};
std::optional<TDemande> Demandee;

// A field's number in degrees within [minimum, maximum], a point or a
// comma; nullopt when refused.
std::optional<double> Degres(const QLineEdit* edit, double minimum, double maximum)
{
    bool ok = false;
    const double valeur = QString(edit->text().trimmed()).replace(',', '.').toDouble(&ok);
    if (!ok || valeur < minimum || valeur > maximum)
        return std::nullopt;
    return valeur;
}

} // namespace

TFormCarteRecherche::TFormCarteRecherche(const DescriptionFenetre& fenetre)
    : FenetreCalcul(fenetre, QStringLiteral("Carte de recherche"))
{
    ObjetBox = new ChoixObjet(this, "ObjetBox");
    std::string date, heure;
    HorlogeEnTU(date, heure);
    const auto champ = [this](const char* nom, const QString& texte) {
        auto* edit = new platform::Edit(this, nom, texte);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
        return edit;
    };
    ChampEdit = champ("ChampEdit", QStringLiteral("5"));
    DateEdit = champ("DateEdit", QString::fromStdString(date));
    HeureEdit = champ("HeureEdit", QString::fromStdString(heure));
    OculaireEdit = champ("OculaireEdit", QStringLiteral("0"));
    CapteurLargeurEdit = champ("CapteurLargeurEdit", QStringLiteral("0"));
    CapteurHauteurEdit = champ("CapteurHauteurEdit", QStringLiteral("0"));
    RotationEdit = champ("RotationEdit", QStringLiteral("0"));
    const auto caseACocher = [this](const char* nom, const QString& texte) {
        auto* box = new QCheckBox(texte, this);
        box->setObjectName(QString::fromLatin1(nom));
        connect(box, &QCheckBox::toggled, this, [this] { Dessiner(); });
        return box;
    };
    InverseeBox = caseACocher("InverseeBox", QStringLiteral("Vue inversée"));
    TelradBox = caseACocher("TelradBox", QStringLiteral("Cercles de 0,5°, 2° et 4°"));
    NuitBox = caseACocher("NuitBox", QStringLiteral("Rouge de nuit"));
    CalculBtn = new platform::Button(this, "CalculBtn", QStringLiteral("Dessiner"));
    BoutonDefaut = CalculBtn;
    MessageLabel = new platform::Label(this, "MessageLabel", QString());
    SurvolLabel = new platform::Label(this, "SurvolLabel", QString());
    // Texts that come and go under the fields and the chart, in room kept
    // for them: nothing moves.
    for (platform::Label* label : {MessageLabel, SurvolLabel}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        label->Passager();
        label->setMinimumHeight(label->fontMetrics().height());
    }
    Vue = new TVueCarte(this, QStringLiteral("Carte de recherche"));

    auto* grille = new QGridLayout(this);
    const auto ligne = [&](int rangee, int colonne, const char* nom, const QString& libelle, QWidget* controle) {
        grille->addWidget(CreerLibelle(nom, libelle, controle), rangee, colonne);
        grille->addWidget(controle, rangee, colonne + 1);
    };
    ligne(0, 0, "ObjetLibelle", QStringLiteral("Objet :"), ObjetBox);
    ligne(0, 2, "ChampLibelle", QStringLiteral("Champ (°) :"), ChampEdit);
    ligne(1, 0, "DateLibelle", QStringLiteral("Date TU (JJ-MM-AAAA) :"), DateEdit);
    ligne(1, 2, "HeureLibelle", QStringLiteral("Heure TU :"), HeureEdit);
    ligne(2, 0, "OculaireLibelle", QStringLiteral("Champ de l'oculaire (°) :"), OculaireEdit);
    ligne(2, 2, "RotationLibelle", QStringLiteral("Rotation du capteur (°) :"), RotationEdit);
    ligne(3, 0, "LargeurLibelle", QStringLiteral("Capteur, largeur (°) :"), CapteurLargeurEdit);
    ligne(3, 2, "HauteurLibelle", QStringLiteral("Capteur, hauteur (°) :"), CapteurHauteurEdit);
    grille->addWidget(InverseeBox, 4, 0);
    grille->addWidget(TelradBox, 4, 1);
    grille->addWidget(NuitBox, 4, 2);
    grille->addWidget(CalculBtn, 4, 3);
    grille->addWidget(MessageLabel, 5, 0, 1, 4);
    grille->addWidget(Vue, 6, 0, 1, 4);
    grille->addWidget(SurvolLabel, 7, 0, 1, 4);
    grille->setRowStretch(6, 1);

    ObjetBox->OnChoix = [this](const astro::TObjet&) { Dessiner(); };
    CalculBtn->OnClick = [this] { Dessiner(); };
    DeclarerBoutonCalcul(CalculBtn, Vue);
    const auto objetDe = [this](int index) { return Vue->Carte().objets[std::size_t(index)].objet; };
    Vue->OnOuvrir = [this, objetDe](int index) { cartes::OuvrirCourbe(objetDe(index), jj_); };
    Vue->OnMenu = [this, objetDe](QMenu& menu, int index) { cartes::RemplirMenu(menu, this, objetDe(index), jj_); };
    Vue->OnSurvol = [this](int index) {
        SurvolLabel->setText(index < 0 ? QString()
                                       : carte::LigneAlternative(Vue->Carte(), Vue->Carte().objets[std::size_t(index)]));
    };
    impression::AjouterImprimer(this, QStringLiteral("Carte de recherche"), [this] {
        const calculs::carte::TCarte carte = Vue->Carte();
        carte::TOptionsDessin options = Vue->Options();
        options.palette = carte::TPalette::Papier;
        options.titre = ObjetBox->NomObjet() + QStringLiteral(", ") + DateEdit->text() + QStringLiteral(" ")
                        + HeureEdit->text() + QStringLiteral(" TU");
        const carte::DessinerCarte dessiner = impression::Dessin();
        return impression::UnePage(QStringLiteral("Carte de recherche"), 1,
                                   [carte, options, dessiner](QPainter& p, const QRectF& r) {
                                       if (dessiner)
                                           dessiner(p, carte, options, r);
                                   });
    });
    // Until an object is chosen: an empty field of the width typed.
    calculs::carte::TCarte vide;
    vide.projection = calculs::carte::TProjection::Gnomonique;
    vide.champ = Degres(ChampEdit, 0.5, 60).value_or(5);
    Vue->Montrer(std::move(vide));
    Ouverte = this;
    if (Demandee) {
        QString d, h;
        cartes::TextesTU(Demandee->jj, d, h);
        DateEdit->setText(d);
        HeureEdit->setText(h);
        ObjetBox->Choisir(*Demandee->objet);
        Demandee.reset();
    }
}

bool TFormCarteRecherche::Dessiner()
{
    QString refus;
    double jj = 0;
    const auto refuser = [this](const QString& message) {
        MessageLabel->setText(message);
        return false;
    };
    if (!cartes::JourJulienTU(DateEdit->text(), HeureEdit->text(), jj, refus))
        return refuser(refus);
    const std::optional<double> champ = Degres(ChampEdit, 0.5, 60);
    if (!champ)
        return refuser(QStringLiteral("Champ incorrect : de 0,5 à 60°"));
    const std::optional<double> oculaire = Degres(OculaireEdit, 0, 60), largeur = Degres(CapteurLargeurEdit, 0, 60),
                                hauteur = Degres(CapteurHauteurEdit, 0, 60), rotation = Degres(RotationEdit, -360, 360);
    if (!oculaire || !largeur || !hauteur || !rotation)
        return refuser(QStringLiteral("Oculaire, capteur et rotation en degrés (0 : sans)"));
    if (!ObjetBox->Objet())
        return refuser(QStringLiteral("Choisissez un objet"));
    refuser(QString());
    jj_ = jj;
    carte::TOptionsDessin& options = Vue->Options();
    calculs::carte::TDemandeRecherche demande;
    demande.centre = ObjetBox->Objet();
    demande.champ = *champ;
    demande.lieu = LieuCourant;
    demande.jjUtc = jj;
    Vue->Montrer(calculs::carte::CarteDeRecherche(demande, CatalogueDesObjets()));
    options.inversee = InverseeBox->isChecked();
    options.telrad = TelradBox->isChecked();
    options.palette = NuitBox->isChecked() ? carte::TPalette::Nuit : carte::TPalette::Papier;
    options.oculaire = *oculaire;
    options.cameraLargeur = *largeur;
    options.cameraHauteur = *hauteur;
    options.rotationCamera = *rotation;
    Vue->Redessiner();
    return true;
}

void OuvrirCarteDeRecherche(const astro::TObjet& objet, double jj)
{
    if (Ouverte) {
        QString d, h;
        cartes::TextesTU(jj, d, h);
        Ouverte->DateEdit->setText(d);
        Ouverte->HeureEdit->setText(h);
        Ouverte->ObjetBox->Choisir(objet);
    } else
        Demandee = TDemande{&objet, jj};
    courbe::ActiverFenetre(NumeroDe<TFormCarteRecherche>());
}
