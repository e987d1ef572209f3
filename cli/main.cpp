// orvalis-calcul: the calculators of Orvalis over CSV files.
#include "cli/Lot.h"
#include "cli/Options.h"
#include "cli/Sortie.h"
#include "state/Demarrage.h"
#include "state/Parametres.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr int Refus = 1;
constexpr int Usage = 2;

int ErreurUsage(const std::string& message)
{
    std::cerr << "orvalis-calcul : " << message << "\n(orvalis-calcul --aide affiche l'utilisation)\n";
    return Usage;
}

// The regional decimal separator, as the windows take it from the system.
char SeparateurRegional()
{
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const char separateur = point && point[0] && !point[1] ? point[0] : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separateur;
}

std::string DossierDuProgramme()
{
    std::error_code erreur;
    const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    return erreur ? std::string(".") : programme.parent_path().string();
}

int Bilan(const cli::TBilan& bilan)
{
    std::cerr << bilan.calculees << " lignes calculées, " << bilan.refusees << " refusées\n";
    return bilan.refusees > 0 ? Refus : 0;
}

int Executer(const cli::TOptions& o, const calculs::TContexte& contexte)
{
    std::ifstream fichier;
    if (!o.fichier.empty()) {
        std::error_code erreur;
        if (std::filesystem::is_directory(o.fichier, erreur))
            return ErreurUsage(o.fichier + " est un dossier");
        fichier.open(o.fichier, std::ios::binary);
        if (!fichier)
            return ErreurUsage("impossible de lire " + o.fichier);
    }
    std::istream& entree = o.fichier.empty() ? std::cin : fichier;
    cli::TBilan bilan;
    if (o.sortie.empty()) {
        if (!cli::CalculerLot(*o.calcul, contexte, entree, std::cout, bilan))
            return ErreurUsage("pas de ligne d'en-tête");
        std::cout.flush();
        return entree.bad() ? ErreurUsage("lecture interrompue") : Bilan(bilan);
    }
    cli::SortieAtomique sortie(o.sortie);
    if (!sortie.Ouverte())
        return ErreurUsage("impossible d'écrire " + o.sortie);
    if (!cli::CalculerLot(*o.calcul, contexte, entree, sortie.Flux(), bilan))
        return ErreurUsage("pas de ligne d'en-tête");
    if (entree.bad())
        return ErreurUsage("lecture interrompue");
    if (!sortie.Remplacer())
        return ErreurUsage("impossible d'écrire " + o.sortie);
    return Bilan(bilan);
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const cli::TLecture lecture = cli::LireOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!lecture.erreur.empty())
        return ErreurUsage(lecture.erreur);
    const cli::TOptions& o = lecture.options;
    if (o.aide) {
        std::cout << cli::Aide();
        return 0;
    }
    DemarrerEtat(FichierParametresCommande(DossierDuProgramme()));
    if (o.heureEte)
        HeureEte = 1;
    calculs::TContexte contexte;
    if (const std::string erreur = cli::ChoisirLieu(o.lieu, contexte.lieu); !erreur.empty())
        return ErreurUsage(erreur);
    contexte.separateur = SeparateurRegional();
    return Executer(o, contexte);
}
