// A process registering sites is killed (SIGKILL) at random moments; after
// each kill the settings file must be a whole file that lists, in order,
// every site whose registration had returned, with its coordinates. The next
// process goes on registering into the file the killed one left.
#include "Dossier.h"
#include "platform/FichierAtomique.h"
#include "platform/IniFile.h"
#include "state/Parametres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int CoupuresVoulues = 400;
constexpr auto DureeMax = std::chrono::seconds(45);

// Starts the registering helper with its standard output on a pipe.
struct Inscripteur {
    pid_t pid = -1;
    int sortie = -1;

    Inscripteur(const std::string& fichier, const std::string& prefixe)
    {
        int tube[2];
        if (pipe(tube) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        std::string programme = INSCRIPTEUR;
        std::string argument1 = fichier, argument2 = prefixe;
        char* arguments[] = {programme.data(), argument1.data(), argument2.data(), nullptr};
        if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(tube[1]);
        sortie = tube[0];
    }

    // Waits until it has reported its first site (or ended), so that the
    // kill falls among registrations rather than during start-up.
    void AttendrePremier()
    {
        char tampon[256];
        for (ssize_t n; lu_.find('\n') == std::string::npos && (n = read(sortie, tampon, sizeof tampon)) > 0;)
            lu_.append(tampon, n);
    }

    // Kills it and returns the names it reported, in order; `tue` tells
    // whether it was still running (an early end is a failure).
    std::vector<std::string> Tuer(bool& tue)
    {
        kill(pid, SIGKILL);
        int etat = 0;
        waitpid(pid, &etat, 0);
        tue = WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
        char tampon[4096];
        for (ssize_t n; (n = read(sortie, tampon, sizeof tampon)) > 0;) lu_.append(tampon, n);
        close(sortie);
        std::vector<std::string> noms;
        for (std::size_t debut = 0, fin; (fin = lu_.find('\n', debut)) != std::string::npos; debut = fin + 1)
            noms.push_back(lu_.substr(debut, fin - debut));
        return noms;
    }

private:
    std::string lu_;
};

// Whether `attendus` appear in `liste` in the same order (other entries,
// such as the empty one of a registration cut after its count, may lie
// between them).
bool SousSuite(const std::vector<std::string>& attendus, const std::vector<std::string>& liste)
{
    std::size_t i = 0;
    for (const std::string& nom : liste)
        if (i < attendus.size() && nom == attendus[i]) ++i;
    return i == attendus.size();
}

std::vector<std::string> Temporaires(const std::filesystem::path& dossier)
{
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (entree.path().filename().string().starts_with("orvalis.ini.tmp-"))
            noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// What the kills left: the start-up clean-up removes the temporary files
// of killed writes once a minute old, and no file of the user's.
void ExpectLeftoversRemovedAtStart(const std::filesystem::path& dossier)
{
    const std::string ini = (dossier / "orvalis.ini").string();
    std::printf("%zu temporary files left by the kills\n", Temporaires(dossier).size());
    const auto ilYADeuxMinutes = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const std::string& nom : Temporaires(dossier))
        std::filesystem::last_write_time(dossier / nom, ilYADeuxMinutes);
    const std::string avant = Contenu(ini);
    std::ofstream(dossier / "orvalis.ini.backup") << "[a user's copy]\r\n";
    std::ofstream(dossier / "orvalis.ini.tmp-notes.txt") << "a user's file\r\n";
    std::filesystem::last_write_time(dossier / "orvalis.ini.backup", ilYADeuxMinutes);
    std::filesystem::last_write_time(dossier / "orvalis.ini.tmp-notes.txt", ilYADeuxMinutes);
    std::ofstream(dossier / "orvalis.ini.tmp-Recent") << "a write in progress";

    platform::SupprimerTemporairesAbandonnes(ini);

    EXPECT_EQ(Temporaires(dossier), (std::vector<std::string>{"orvalis.ini.tmp-Recent", "orvalis.ini.tmp-notes.txt"}))
        << "only the old temporary files go";
    EXPECT_TRUE(std::filesystem::exists(dossier / "orvalis.ini.backup"));
    EXPECT_EQ(Contenu(ini), avant);
}

TEST(Coupures, KilledRegistrationsLoseNoReturnedSite)
{
    DossierTemporaire dossier;
    ASSERT_FALSE(dossier.Chemin().empty());
    NomFichierIni = (dossier.Chemin() / "orvalis.ini").string();
    std::mt19937 hasard(20240611);
    std::uniform_int_distribution<int> attenteUs(0, 10000);
    std::vector<std::string> inscrits;
    const auto debut = std::chrono::steady_clock::now();
    int coupures = 0;
    for (; coupures < CoupuresVoulues && std::chrono::steady_clock::now() - debut < DureeMax; ++coupures) {
        Inscripteur inscripteur(NomFichierIni, std::string("K").append(std::to_string(coupures)));
        ASSERT_GT(inscripteur.pid, 0);
        inscripteur.AttendrePremier();
        std::this_thread::sleep_for(std::chrono::microseconds(attenteUs(hasard)));
        bool tue = false;
        const std::vector<std::string> rapportes = inscripteur.Tuer(tue);
        ASSERT_TRUE(tue) << "the helper ended by itself after " << rapportes.size() << " sites";
        inscrits.insert(inscrits.end(), rapportes.begin(), rapportes.end());
        if (inscrits.empty()) continue;

        const std::string octets = Contenu(NomFichierIni);
        ASSERT_TRUE(octets.ends_with("\r\n")) << "cut file after kill " << coupures;
        ASSERT_TRUE(SousSuite(inscrits, LireOptionsLieux().Lieux)) << "site lost at kill " << coupures;
        const platform::IniFile fichier(NomFichierIni);
        for (const std::string& nom : rapportes) {
            EXPECT_EQ(fichier.ReadString(nom, "latitude", ""), "+48:50") << nom;
            EXPECT_EQ(fichier.ReadString(nom, "longitude", ""), "-002:20") << nom;
            EXPECT_EQ(fichier.ReadString(nom, "zone heure", ""), "+1") << nom;
        }
    }
    ExpectLeftoversRemovedAtStart(dossier.Chemin());
    EXPECT_GE(coupures, 100) << "too slow a machine for enough kills";
    EXPECT_GT(inscrits.size(), 0u);
    RecordProperty("kills", coupures);
    RecordProperty("sites", static_cast<int>(inscrits.size()));
    std::printf("%d kills, %zu registered sites, none lost\n", coupures, inscrits.size());
}

} // namespace
