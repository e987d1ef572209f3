// Setting the stage: the settings file, the clock, the decimal separator,
// then the program's start-up.
#include "astro/HeureLegale.h"
#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/Horloge.h"
#include "platform/Systeme.h"
#include "shell/Programme.h"
#include "state/Parametres.h"
#include "tests/runner/Appel.h"
#include "tests/runner/Fichiers.h"
#include "tests/runner/Grammaire.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

void SansReglages(const Appel& appel)
{
    std::error_code erreur;
    fs::remove(appel.scene.FichierIni(), erreur);
}

void Reglages(const Appel& appel)
{
    if (!EcrireFichier(appel.scene.FichierIni(), platform::Utf8EnAnsi(appel.commande.contenu)))
        appel.Echouer(QStringLiteral("the settings file written"), QStringLiteral("a write error"));
}

void ReglagesEnLecture(const Appel& appel)
{
    appel.scene.lectureSeule = true;
}

void Horloge(const Appel& appel)
{
    platform::Instant instant;
    std::sscanf(appel.Texte(0).toLatin1().constData(), "%d-%d-%d", &instant.annee, &instant.mois, &instant.jour);
    std::sscanf(appel.Texte(1).toLatin1().constData(), "%d:%d:%d", &instant.heure, &instant.minute,
                &instant.seconde);
    platform::FigerHorloge(instant);
}

void ZoneOrdinateur(const Appel& appel)
{
    const std::string zone = appel.Texte(0).toStdString();
    if (!astro::FuseauConnu(zone))
        appel.Echouer(QStringLiteral("a time zone of the system's database"), appel.Texte(0));
    appel.scene.zoneOrdinateur = zone;
}

void Decimale(const Appel& appel)
{
    platform::DefinirSeparateurDecimal(appel.Texte(0).front().toLatin1());
}

// Tests run as root, which file modes do not stop: the settings class is
// also told that the disk refuses writes.
bool EcritureRefusee(int, std::string_view)
{
    errno = EACCES;
    return false;
}

void InterdireEcriture(const std::string& dossier, const std::string& fichier)
{
    std::error_code erreur;
    fs::permissions(fichier, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, erreur);
    fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec, erreur);
    platform::DefinirEcritureDisque(EcritureRefusee);
}

void Demarrage(const Appel& appel)
{
    Scene& scene = appel.scene;
    scene.iniAuDemarrage = LireFichier(scene.FichierIni());
    if (scene.lectureSeule)
        InterdireEcriture(scene.Dossier(), scene.FichierIni());
    scene.demarre = true;
    Demarrer();
    // The frozen clock runs in the computer's zone: the default site's
    // civil time unless the scenario names another. No window reads the
    // clock before the start-up ends.
    platform::DefinirZoneOrdinateur(scene.zoneOrdinateur.value_or(astro::ZoneOrdinateur(LieuCourant, HeureEte)));
}

} // namespace

std::vector<Forme> FormesDecor()
{
    return {
        {"settings none", "", "settings none", SansReglages, Etape::Decor},
        {"settings", "", "settings", Reglages, Etape::Decor},
        {"settings-readonly", "", "settings-readonly", ReglagesEnLecture, Etape::Decor},
        {"clock", "DH", "clock YYYY-MM-DD HH:MM[:SS]", Horloge, Etape::Decor},
        {"computer-zone", "w", "computer-zone ZONE", ZoneOrdinateur, Etape::Decor},
        {"decimal", "c", "decimal . or ,", Decimale, Etape::Decor},
        {"start", "", "start", Demarrage, Etape::Demarrage},
    };
}
