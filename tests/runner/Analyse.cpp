/*
 * Turns a scenario file into a list of scenarios, or into one error message with its place. The
 * file is read whole, checked as UTF-8 and split into lines, which Lecteur parses into commands.
 * Commands before the first `scenario` line form a prelude, which AnalyserFichier copies to the
 * head of each scenario before checking the order of the commands. The first error ends the work,
 * and no scenario is then returned.
 */
#include "tests/runner/Analyse.h"

#include "tests/runner/Grammaire.h"
#include "tests/runner/Mots.h"

#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

struct ErreurLigne {
    int ligne;
    std::string message;
};

bool EstUtf8(const std::string& octets)
{
    QStringDecoder decodeur(QStringDecoder::Utf8);
    // The decoder converts only when its result becomes a QString, so this variable is needed
    // although it is not read: hasError means nothing before the conversion.
    const QString texte = decodeur.decode(QByteArrayView(octets.data(), qsizetype(octets.size())));
    return !decodeur.hasError();
}

std::vector<std::string> Lignes(std::string octets)
{
    // A byte order mark would otherwise stick to the first word of the file.
    if (octets.starts_with("\xEF\xBB\xBF"))
        octets.erase(0, 3);
    std::vector<std::string> lignes;
    std::istringstream flux(octets);
    for (std::string ligne; std::getline(flux, ligne);) {
        // getline removes only the "\n", so files with "\r\n" leave a "\r" to take off. Empty
        // lines are kept, since a line's index gives its number in error messages.
        if (ligne.ends_with('\r'))
            ligne.pop_back();
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

// Reads the file's lines into the prelude and the scenarios.
class Lecteur {
public:
    Lecteur(std::string fichier, std::vector<std::string> lignes)
        : fichier_(std::move(fichier)), lignes_(std::move(lignes)) {}

    std::optional<ErreurLigne> Lire();
    std::vector<Scenario>& Scenarios() { return scenarios_; }
    const std::vector<Commande>& Prelude() const { return prelude_; }

private:
    std::optional<ErreurLigne> LireLigne(std::size_t& i);
    std::optional<ErreurLigne> LireBloc(std::size_t& i, Commande& commande);
    // The commands go to the prelude until the first `scenario` line, then to the latest scenario.
    std::vector<Commande>& Courant() { return scenarios_.empty() ? prelude_ : scenarios_.back().commandes; }

    std::string fichier_;
    std::vector<std::string> lignes_;
    std::vector<Commande> prelude_;
    std::vector<Scenario> scenarios_;
};

std::optional<ErreurLigne> Lecteur::Lire()
{
    // LireLigne takes i by reference and may move it forward, so that the lines of a settings
    // block are not parsed as commands.
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (auto erreur = LireLigne(i))
            return erreur;
    // An empty file, or one with only prelude commands, ends here.
    if (scenarios_.empty())
        return ErreurLigne{1, "no `scenario` line in the file"};
    return std::nullopt;
}

// Parses line i; a settings block moves i to its `end` line.
std::optional<ErreurLigne> Lecteur::LireLigne(std::size_t& i)
{
    const int numero = int(i) + 1;
    const std::string& texte = lignes_[i];
    if (LigneIgnoree(texte))
        return std::nullopt;
    Decoupage decoupage = Decouper(texte);
    if (!decoupage.erreur.empty())
        return ErreurLigne{numero, decoupage.erreur};
    std::vector<Mot>& mots = decoupage.mots;
    // A quoted "scenario" is not the keyword. Reading mots[0] relies on Decouper giving at least
    // one word for a line that is not ignored.
    if (!mots[0].cite && mots[0].texte == "scenario") {
        if (mots.size() != 2)
            return ErreurLigne{numero, "expected `scenario \"NAME\"`"};
        scenarios_.push_back(Scenario{mots[1].texte, fichier_, numero, {}});
        return std::nullopt;
    }
    const std::optional<Reconnaissance> reconnue = Reconnaitre(mots);
    if (!reconnue)
        return ErreurLigne{numero, "unknown command `" + mots[0].texte + "`"};
    Commande commande{fichier_, numero, std::string(SansBlancs(texte)), std::move(mots), {},
                      reconnue->forme, reconnue->debutArguments};
    // Taken from commande.mots because mots has just been moved from. The words that name the
    // command are skipped: with debutArguments at 2, five words leave three arguments.
    const std::span<const Mot> arguments(commande.mots.begin() + std::ptrdiff_t(commande.debutArguments),
                                         commande.mots.end());
    if (auto erreur = ErreurArguments(*commande.forme, arguments))
        return ErreurLigne{numero, *erreur};
    // The block is read before the command is stored, because its contents go into this local
    // object, which is moved away just after.
    if (commande.forme->cle == "settings")
        if (auto erreur = LireBloc(i, commande))
            return erreur;
    Courant().push_back(std::move(commande));
    return std::nullopt;
}

// The lines after `settings` up to `end`, verbatim.
std::optional<ErreurLigne> Lecteur::LireBloc(std::size_t& i, Commande& commande)
{
    // Kept because i runs to the end of the file when `end` is missing, and the error must point
    // to the line that opened the block.
    const std::size_t debut = i;
    for (++i; i < lignes_.size(); ++i) {
        if (SansBlancs(lignes_[i]) == "end")
            return std::nullopt;
        // Line ends were removed on reading, so each line gets "\r\n" again, whichever kind the
        // file uses.
        commande.contenu += lignes_[i] + "\r\n";
    }
    return ErreurLigne{int(debut) + 1, "`settings` block without its `end` line"};
}

// Stage commands come before `start`, and `start` comes once.
std::optional<ErreurLigne> ErreurOrdre(const Scenario& scenario)
{
    bool demarre = false;
    for (const Commande& commande : scenario.commandes) {
        const Etape etape = commande.forme->etape;
        if (demarre && etape != Etape::Libre)
            return ErreurLigne{commande.ligne, "`" + commande.forme->cle + "` after `start`"};
        // Set after the check, so the first `start` passes. A second one is refused, since its
        // stage is not Libre either.
        demarre = demarre || etape == Etape::Demarrage;
    }
    return std::nullopt;
}

} // namespace

Analyse AnalyserFichier(const std::string& chemin)
{
    Analyse analyse;
    std::ifstream flux(chemin, std::ios::binary);
    // When the file could not be opened, both iterators are end iterators and the string is empty;
    // the test below then reports the failure.
    const std::string octets(flux ? std::istreambuf_iterator<char>(flux) : std::istreambuf_iterator<char>(), {});
    if (!flux || flux.bad()) {
        analyse.erreur = chemin + ": cannot read the file: " + std::strerror(errno);
        return analyse;
    }
    if (!EstUtf8(octets)) {
        analyse.erreur = chemin + ":1: the file is not UTF-8 text";
        return analyse;
    }
    Lecteur lecteur(chemin, Lignes(octets));
    std::optional<ErreurLigne> erreur = lecteur.Lire();
    for (Scenario& scenario : lecteur.Scenarios()) {
        // A parse error ends the loop before any scenario is touched, and an order error ends it
        // at the next turn, so the first error is the one reported.
        if (erreur)
            break;
        // Inserted before the order check, so a `start` in the prelude counts as the `start` of
        // each scenario, and a stage command after it is refused.
        scenario.commandes.insert(scenario.commandes.begin(), lecteur.Prelude().begin(),
                                  lecteur.Prelude().end());
        erreur = ErreurOrdre(scenario);
    }
    if (erreur)
        analyse.erreur = Lieu(chemin, erreur->ligne) + ": " + erreur->message;
    else
        analyse.scenarios = std::move(lecteur.Scenarios());
    return analyse;
}
