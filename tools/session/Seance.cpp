#include "tools/session/Seance.h"

#include "calculations/Ciel.h"
#include "platform/Form.h"
#include "astro/HeureLegale.h"
#include "platform/Horloge.h"
#include "platform/MessageDlg.h"
#include "platform/Module.h"
#include "platform/Systeme.h"
#include "shell/Principale.h"
#include "shell/Programme.h"
#include "state/Catalogues.h"
#include "state/Parametres.h"
#include "windows/Registre.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path DossierNeuf(const fs::path& dossier)
{
    if (!dossier.empty()) {
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        return dossier;
    }
    std::string modele = (fs::temp_directory_path() / "orvalis-seance-XXXXXX").string();
    if (!mkdtemp(modele.data()))
        throw fs::filesystem_error("mkdtemp", std::make_error_code(std::errc(errno)));
    return modele;
}

} // namespace

Seance::Seance(const fs::path& fichierIni, const fs::path& dossier, char separateur) : dossier_(DossierNeuf(dossier))
{
    fs::copy_file(fichierIni, dossier_ / "orvalis.ini");
    std::ofstream(dossier_ / "orvalis");
    platform::DefinirCheminProgramme((dossier_ / "orvalis").string());
    platform::DefinirDossierModules(ORVALIS_DOSSIER_MODULES);
    ImposerFichierCatalogue(ORVALIS_CATALOGUE);
    // A Saturday evening: the same dates, times and sky in every image.
    platform::FigerHorloge(platform::Instant{2026, 3, 21, 21, 30, 0});
    platform::DefinirSeparateurDecimal(separateur);
    platform::DefinirAfficheurMessage([this](platform::TypeMessage, const std::string& texte, platform::Boutons) {
        messages_.push_back(texte);
        return platform::Bouton::OK;
    });
    Demarrer();
    // The sky charts' files from the build, as the catalogue: the program's
    // folder here is a temporary one.
    calculs::carte::DefinirFichiersDuCiel([](const std::string& nom) { return std::string(ORVALIS_DOSSIER_CIEL) + "/" + nom; });
    // The frozen clock is the computer's in the default site's zone.
    platform::DefinirZoneOrdinateur(astro::ZoneOrdinateur(LieuCourant, HeureEte));
    Traiter();
}

// Ends as the program does: the main window closes (its question is
// answered "OK" and the options written in the temporary folder), then the
// long-lived windows are destroyed. Destroying a main window still shown
// would make its frame report activations to a half-destroyed window.
Seance::~Seance()
{
    Principale->close();
    Traiter();
    Terminer();
    std::error_code ignore;
    fs::remove_all(dossier_, ignore);
}

QMdiSubWindow* Seance::Ouvrir(int n)
{
    Principale->OuvrirFenetre(n);
    Traiter();
    return CadreDe(n);
}

void Seance::Fermer(QMdiSubWindow* cadre)
{
    cadre->close();
    Traiter();
}

std::vector<int> NumerosFenetres()
{
    std::vector<int> numeros;
    for (const DescriptionFenetre& d : Fenetres())
        if (d.titreMenu)
            numeros.push_back(d.numero);
    return numeros;
}

QAction* CommandeMenu(int n)
{
    const DescriptionFenetre* d = DescriptionDe(n);
    return d && d->action ? Principale->findChild<QAction*>(QString::fromUtf8(d->action)) : nullptr;
}

QMdiSubWindow* CadreDe(int n)
{
    const DescriptionFenetre* d = DescriptionDe(n);
    if (!d)
        return nullptr;
    for (QMdiSubWindow* cadre : Principale->Zone()->subWindowList())
        if (cadre->widget() && cadre->widget()->objectName() == QLatin1String(d->Classe()))
            return cadre;
    return nullptr;
}

void Traiter()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
