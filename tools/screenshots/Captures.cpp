// orvalis-screenshots FOLDER: saves one PNG per window into FOLDER, under the
// picture name of its row in the table of the windows. Exits with 1 when a
// window is missing or the program showed a message box, so that no picture
// of an error goes unnoticed.
#include "platform/Actions.h"
#include "platform/Form.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "state/Catalogues.h"
#include "state/Parametres.h"
#include "tools/session/Seance.h"
#include "windows/FormAnnee.h"
#include "windows/FormAzt.h"
#include "windows/FormCarteRecherche.h"
#include "windows/FormCourbe.h"
#include "windows/FormDap.h"
#include "windows/FormPho.h"
#include "windows/FormSoir.h"
#include "windows/ChoixObjet.h"
#include "windows/ModeleSoir.h"
#include "windows/Registre.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <clocale>
#include <cstdio>

namespace {

bool Enregistrer(QWidget* fenetre, const QString& dossier, const char* fichier)
{
    const QString chemin = dossier + QLatin1Char('/') + QLatin1String(fichier) + QStringLiteral(".png");
    if (fenetre->grab().save(chemin))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    return false;
}

bool CapturerFenetre(Seance& seance, const DescriptionFenetre& fenetre, const QString& dossier)
{
    QMdiSubWindow* cadre = seance.Ouvrir(fenetre.numero);
    if (!cadre) {
        std::fprintf(stderr, "window %d did not open\n", fenetre.numero);
        return false;
    }
    const bool ok = Enregistrer(cadre, dossier, fenetre.image);
    seance.Fermer(cadre);
    return ok;
}

// The dialog is shown as the exposure window shows it, modally after that
// window's first calculation; the picture is taken inside its modal wait.
bool CapturerDiametre(Seance& seance, const QString& dossier)
{
    QMdiSubWindow* pose = seance.Ouvrir(NumeroDe<TFormPho>());
    bool ok = false;
    platform::DefinirBoucleModale([&](platform::Form* dialogue) {
        Traiter();
        ok = Enregistrer(dialogue, dossier, "diametre-apparent");
        dialogue->SetModalResult(platform::mrCancel);
    });
    FormDap->ShowModal();
    if (pose)
        seance.Fermer(pose);
    return ok;
}

// The night curve of the local coordinates window's star, opened by its
// button, with a minimum altitude its star reaches.
bool CapturerCourbe(Seance& seance, const QString& dossier)
{
    QMdiSubWindow* azt = seance.Ouvrir(NumeroDe<TFormAzt>());
    if (!azt)
        return false;
    platform::CliquerSouris(static_cast<TFormAzt*>(azt->widget())->CourbeBtn);
    Traiter();
    const DescriptionFenetre& fenetre = DescriptionDe<TFormCourbe>();
    QMdiSubWindow* cadre = CadreDe(fenetre.numero);
    bool ok = false;
    if (cadre) {
        auto* courbe = static_cast<TFormCourbe*>(cadre->widget());
        courbe->MinimumEdit->setText(QStringLiteral("20"));
        platform::CliquerSouris(courbe->TracerBtn);
        Traiter();
        ok = Enregistrer(cadre, dossier, fenetre.image);
        seance.Fermer(cadre);
    }
    seance.Fermer(azt);
    return ok;
}

// The finder chart of the Pleiades, 4° wide, with an eyepiece's circle
// and a sensor's frame: the window alone opens on no object.
bool CapturerCarteDeRecherche(Seance& seance, const QString& dossier)
{
    const DescriptionFenetre& fenetre = DescriptionDe<TFormCarteRecherche>();
    QMdiSubWindow* cadre = seance.Ouvrir(fenetre.numero);
    const astro::TObjet* pleiades = CatalogueDesObjets().Trouver("M 45");
    if (!cadre || !pleiades)
        return false;
    auto* carte = static_cast<TFormCarteRecherche*>(cadre->widget());
    carte->ObjetBox->Choisir(*pleiades);
    carte->ChampEdit->setText(QStringLiteral("4"));
    carte->OculaireEdit->setText(QStringLiteral("1,3"));
    carte->CapteurLargeurEdit->setText(QStringLiteral("1,8"));
    carte->CapteurHauteurEdit->setText(QStringLiteral("1,2"));
    const bool ok = carte->Dessiner() && (Traiter(), Enregistrer(cadre, dossier, fenetre.image));
    seance.Fermer(cadre);
    return ok;
}

// The night curve of a selection of "Ce soir" (two planets and two stars)
// from a site behind trees to the east and a hill to the south.
bool CapturerCourbeDesObjets(Seance& seance, const QString& dossier)
{
    const astro::THorizon sansHorizon = LieuCourant.Horizon;
    LieuCourant.Horizon = astro::LireCleHorizon("0:8 60:14 90:12 150:6 180:16 220:9 270:2 320:4").Horizon;
    QMdiSubWindow* cadreSoir = seance.Ouvrir(NumeroDe<TFormSoir>());
    bool ok = false;
    if (cadreSoir) {
        auto* soir = static_cast<TFormSoir*>(cadreSoir->widget());
        const auto* tri = static_cast<const QSortFilterProxyModel*>(soir->Table->model());
        const QStringList noms = {QStringLiteral("Jupiter"), QStringLiteral("Saturne"), QStringLiteral("Bételgeuse"),
                                  QStringLiteral("Capella")};
        for (int r = 0; r < tri->rowCount(); ++r) {
            const std::string_view nom = soir->Modele()->Ligne(tri->mapToSource(tri->index(r, 0)).row()).objet->Nom;
            if (noms.contains(QString::fromUtf8(nom.data(), qsizetype(nom.size()))))
                soir->Table->selectionModel()->select(tri->index(r, 0),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        soir->TracerSelection();
        Traiter();
        if (QMdiSubWindow* cadre = CadreDe(NumeroDe<TFormCourbe>())) {
            ok = Enregistrer(cadre, dossier, "courbe-objets");
            seance.Fermer(cadre);
        }
        seance.Fermer(cadreSoir);
    }
    LieuCourant.Horizon = sansHorizon;
    return ok;
}

// The year of the Orion Nebula from the "Ce soir" window's night of
// 25-12-2026, opened by its button for the table's row.
bool CapturerAnnee(Seance& seance, const QString& dossier)
{
    QMdiSubWindow* cadre = seance.Ouvrir(NumeroDe<TFormSoir>());
    if (!cadre)
        return false;
    auto* soir = static_cast<TFormSoir*>(cadre->widget());
    soir->DateEdit->setText(QStringLiteral("25-12-2026"));
    soir->TexteEdit->setText(QStringLiteral("M 42"));
    soir->Table->setCurrentIndex(soir->Table->model()->index(0, 0));
    soir->AnneeBtn->click();
    Traiter();
    bool ok = false;
    if (TFormAnnee* annee = soir->findChild<TFormAnnee*>()) {
        ok = Enregistrer(annee, dossier, "visibilite-annee");
        annee->close();
    }
    seance.Fermer(cadre);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvalis-screenshots FOLDER\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    // A fixed program folder: the local coordinates window shows it.
    Seance seance(ORVALIS_INI_DEFAUT, "/tmp/orvalis-captures");
    bool ok = Enregistrer(Principale, dossier, "principale");
    for (const DescriptionFenetre& fenetre : Fenetres())
        if (fenetre.titreMenu)
            ok = CapturerFenetre(seance, fenetre, dossier) && ok;
    ok = CapturerDiametre(seance, dossier) && ok;
    ok = CapturerCourbe(seance, dossier) && ok;
    ok = CapturerCarteDeRecherche(seance, dossier) && ok;
    ok = CapturerCourbeDesObjets(seance, dossier) && ok;
    ok = CapturerAnnee(seance, dossier) && ok;
    for (const std::string& message : seance.Messages())
        std::fprintf(stderr, "message box: %s\n", message.c_str());
    return ok && seance.Messages().empty() ? 0 : 1;
}
