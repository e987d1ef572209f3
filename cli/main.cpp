// orvalis-calcul: the calculators of Orvalis over CSV files.
#include "cli/Carte.h"
#include "cli/Lot.h"
#include "cli/Nuit.h"
#include "cli/Options.h"
#include "cli/Phenomenes.h"
#include "cli/Saison.h"
#include "cli/Sortie.h"
#include "platform/Donnees.h"
#include "platform/Version.h"
#include "state/Catalogues.h"
#include "state/Demarrage.h"
#include "state/Parametres.h"

#include <clocale>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

namespace {

// Runs the command line: a first argument naming a subcommand hands the rest to its own function,
// and otherwise the options drive one CSV batch. For a batch, main loads the state, fills a
// TContexte with the site, separator, catalogue and current UT time, then Executer picks the input
// and output and Calculer computes and reports. Results go to the chosen output, messages and the
// closing count to the error output. The status is 0 when no row was refused, 1 when some were, 2
// when the command or the batch failed.
constexpr int Refus = 1;
// Also read by Executer, which leaves the output file unreplaced on this status.
constexpr int Usage = 2;

int ErreurUsage(const std::string& message)
{
    std::cerr << "orvalis-calcul : " << message << "\n(orvalis-calcul --aide affiche l'utilisation)\n";
    return Usage;
}

// The regional decimal separator, as the windows take it from the system.
char SeparateurRegional()
{
    // The empty name takes the locale from the environment; going back to "C" below keeps the C
    // library's number conversions on a decimal point for the rest of the run.
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    // Only a one-byte separator fits the char: "," is kept, while an empty or multibyte one falls
    // back to '.'.
    const char separateur = point && point[0] && !point[1] ? point[0] : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separateur;
}

std::filesystem::path CheminDuProgramme()
{
    std::error_code erreur;
    const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    // When the link cannot be read, the relative path makes DossierDuProgramme return ".".
    return erreur ? std::filesystem::path("./orvalis-calcul") : programme;
}

std::string DossierDuProgramme()
{
    return CheminDuProgramme().parent_path().string();
}

// The computer's UT date "JJ-MM-AAAA" and time "HH:MM".
void MaintenantTU(std::string& date, std::string& heure)
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm tu{};
    gmtime_r(&maintenant, &tu);
    char texte[32];
    std::strftime(texte, sizeof texte, "%d-%m-%Y", &tu);
    date = texte;
    std::strftime(texte, sizeof texte, "%H:%M", &tu);
    heure = texte;
}

// "1 ligne calculée, 0 refusée", "2 lignes calculées, 3 refusées": French
// takes the singular below 2.
int Bilan(const cli::TBilan& bilan)
{
    const auto pluriel = [](auto nombre) { return nombre < 2 ? "" : "s"; };
    std::cerr << bilan.calculees << " ligne" << pluriel(bilan.calculees) << " calculée" << pluriel(bilan.calculees)
              << ", " << bilan.refusees << " refusée" << pluriel(bilan.refusees) << "\n";
    // One refused row is enough: 2 calculated and 3 refused gives 1, as does 500 calculated and 1
    // refused.
    return bilan.refusees > 0 ? Refus : 0;
}

// Whether the output path names the file read (standard input included).
bool MemeFichier(const std::string& sortie, int entree)
{
    struct stat lu, ecrit;
    // Device and inode identify the file itself, so another spelling of the path or a link to it
    // still matches. An output that does not exist yet fails stat and counts as different.
    return fstat(entree, &lu) == 0 && stat(sortie.c_str(), &ecrit) == 0 && lu.st_dev == ecrit.st_dev
           && lu.st_ino == ecrit.st_ino;
}

// The batch into sortie; the exit status, its messages said. destination
// names the output, with why its writing failed when it did.
int Calculer(const cli::TOptions& o, const calculs::TContexte& contexte, std::istream& entree, std::ostream& sortie,
             const std::function<std::string()>& destination)
{
    cli::TBilan bilan;
    const std::string erreur = cli::CalculerLot(*o.calcul, contexte, entree, sortie, std::cerr, bilan, o.tableur);
    // The flush brings out write errors still held back by buffering. It runs only when the batch
    // returned no error, and destination is called only after a failure, when its reason is known.
    if (erreur == cli::EcritureImpossible || (erreur.empty() && !sortie.flush()))
        return ErreurUsage("écriture impossible dans " + destination());
    if (!erreur.empty())
        return ErreurUsage(erreur);
    // A read error ends the rows much as the end of the file does; without this test a truncated
    // batch would pass for a complete one.
    if (entree.bad())
        return ErreurUsage("lecture interrompue");
    return Bilan(bilan);
}

int Executer(const cli::TOptions& o, const calculs::TContexte& contexte)
{
    std::ifstream fichier;
    int descripteur = STDIN_FILENO;
    if (!o.fichier.empty()) {
        std::error_code erreur;
        // Tested first because on Linux opening a directory for reading can succeed, the failure
        // coming only at the first read.
        if (std::filesystem::is_directory(o.fichier, erreur))
            return ErreurUsage(o.fichier + " est un dossier");
        fichier.open(o.fichier, std::ios::binary);
        if (!fichier)
            return ErreurUsage("impossible de lire " + o.fichier);
        // The stream gives no access to its descriptor, so a second one is opened just for the
        // comparison and closed before any return.
        descripteur = open(o.fichier.c_str(), O_RDONLY);
    }
    // Compared before the output is opened, so that a refusal leaves the input untouched.
    const bool meme = !o.sortie.empty() && MemeFichier(o.sortie, descripteur);
    if (descripteur != STDIN_FILENO && descripteur >= 0)
        close(descripteur);
    if (meme)
        return ErreurUsage("la sortie " + o.sortie + " est le fichier lu");
    std::istream& entree = o.fichier.empty() ? std::cin : fichier;
    if (o.sortie.empty())
        return Calculer(o, contexte, entree, std::cout, [] { return std::string("la sortie standard"); });
    cli::SortieAtomique sortie(o.sortie);
    if (!sortie.Ouverte())
        return ErreurUsage("écriture impossible dans " + sortie.Echec());
    const int statut = Calculer(o, contexte, entree, sortie.Flux(), [&sortie] { return sortie.Echec(); });
    // Refused rows (status 1) still put the new file in place; only status 2 skips the
    // replacement. A failed replacement turns the status into 2, even after the count was printed.
    if (statut != Usage && !sortie.Remplacer())
        return ErreurUsage("écriture impossible dans " + sortie.Echec());
    return statut;
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // What the windows say of a site's unusable values in a box, here on
    // the error output, before the site's computing goes without them.
    DefinirAvertisseurLieu([](const std::string& message) { std::cerr << message << "\n"; });
    // Subcommands are recognised in first position only and receive the arguments after their
    // name; they return before the state loading below.
    if (argc > 1 && std::string(argv[1]) == "nuit")
        return cli::CommandeNuit(std::vector<std::string>(argv + 2, argv + argc), DossierDuProgramme(),
                                 SeparateurRegional());
    if (argc > 1 && std::string(argv[1]) == "saison")
        return cli::CommandeSaison(std::vector<std::string>(argv + 2, argv + argc), DossierDuProgramme(),
                                   SeparateurRegional());
    if (argc > 1 && std::string(argv[1]) == "carte")
        return cli::CommandeCarte(std::vector<std::string>(argv + 2, argv + argc), DossierDuProgramme());
    if (argc > 1 && std::string(argv[1]) == "phenomenes")
        return cli::CommandePhenomenes(std::vector<std::string>(argv + 2, argv + argc), DossierDuProgramme());
    const cli::TLecture lecture = cli::LireOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!lecture.erreur.empty())
        return ErreurUsage(lecture.erreur);
    const cli::TOptions& o = lecture.options;
    if (o.aide) {
        std::cout << cli::Aide();
        return 0;
    }
    if (o.version) {
        std::cout << "orvalis-calcul " << platform::Version << "\n";
        return 0;
    }
    DefinirProgrammeDesDonnees([] { return CheminDuProgramme().string(); });
    DemarrerEtat(FichierParametresCommande(DossierDuProgramme()));
    // Set after DemarrerEtat so that the option has the last word; without it the value from
    // start-up stands.
    if (o.heureEte)
        HeureEte = 1;
    calculs::TContexte contexte;
    // Read only when --lieu names no site of the settings file.
    if (const std::string erreur = cli::ChoisirLieu(o.lieu, ListeDesLocalites(), contexte.lieu); !erreur.empty())
        return ErreurUsage(erreur);
    contexte.separateur = SeparateurRegional();
    // Read at the first name a row gives, not before.
    contexte.catalogue = &CatalogueDesObjets();
    // Taken once, so every row of the batch shares the same current date and time, however long it
    // runs.
    MaintenantTU(contexte.dateTU, contexte.heureTU);
    return Executer(o, contexte);
}
