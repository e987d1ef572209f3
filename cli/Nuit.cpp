/*
 * Runs the command that lists what can be observed in one night, from its arguments to a CSV table
 * and an optional PDF folder. CommandeNuit drives the steps: LireOptionsNuit parses the arguments,
 * DemarrerCommande sets up settings, site and catalogue, TNuit yields the rows and EcrireTableau
 * writes them. Steps such as these hand back a failure as a French text, empty on success, which
 * ErreurUsage prints before giving status 2. The table goes to standard output or a file, while
 * the summary and notices go to the error output. DemarrerCommande has to run before code that
 * reads HeureEte or the catalogue, because it prepares that shared state.
 */
#include "cli/Nuit.h"

#include "calculations/CriteresNuit.h"
#include "calculations/DossierNuit.h"
#include "calculations/Csv.h"
#include "calculations/ListeObservateur.h"
#include "calculations/PhenomenesDuSoir.h"
#include "calculations/Saison.h"
#include "calculations/Tableur.h"
#include "cli/Options.h"
#include "cli/Sortie.h"
#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/Module.h"
#include "platform/Horloge.h"
#include "state/Catalogues.h"
#include "state/Demarrage.h"
#include "state/Instruments.h"
#include "state/Parametres.h"

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

namespace cli {

namespace {

using namespace calculs::nuit;

// Exit status for wrong arguments and for refused reads or writes; status 1 is kept for a list
// with unknown names.
constexpr int Usage = 2;

// Returns the status as well as printing, so that a caller can stop with a single return
// statement.
int ErreurUsage(const std::string& message)
{
    std::cerr << "orvalis-calcul : " << message << "\n(orvalis-calcul nuit --aide affiche l'utilisation)\n";
    return Usage;
}

// The yes-or-no criterion an option sets, nullptr for another option.
const TCase* CaseDeLOption(const std::string& option)
{
    // The projection turns the option into a string_view, so the search compares characters and
    // not pointers.
    const auto oui = std::ranges::find(Cases(), option, [](const TCase& c) { return std::string_view(c.option); });
    // The result points into the table behind Cases(); the caller does not own it.
    return oui == Cases().end() ? nullptr : &*oui;
}

// The list file whole, into texte; the message of why it cannot be, else
// empty. Read up to a byte past the window's limit, so that a device that
// never ends (/dev/zero) is refused as a file too large.
std::string LireFichierListe(const std::string& chemin, std::string& texte)
{
    // The error_code overload keeps is_directory from throwing. A path that cannot be examined
    // gives false here and is left to the open below.
    std::error_code e;
    if (std::filesystem::is_directory(chemin, e))
        return chemin + " est un dossier";
    // Binary mode keeps the bytes as they are, since the encoding and line ends are dealt with
    // later by LireListe.
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return "impossible de lire " + chemin;
    // A block of 65536 bytes on the heap, reused by each read.
    std::vector<char> morceau(1 << 16);
    texte.clear();
    // The size is tested between blocks, so texte can pass the limit by up to one block before the
    // loop ends. A text of exactly the limit goes round once more, which tells a file that ends
    // there from a longer one.
    while (texte.size() <= TailleMaximaleListe && fichier) {
        fichier.read(morceau.data(), std::streamsize(morceau.size()));
        // The last read usually comes up short and sets the fail state, yet its bytes count:
        // gcount says how many arrived, 0 at the very end.
        texte.append(morceau.data(), std::size_t(fichier.gcount()));
    }
    // Tests bad() and not fail(), because reaching the end of the file also sets the fail bit.
    if (fichier.bad())
        return "impossible de lire " + chemin;
    // Strictly greater: a file of exactly the limit is accepted.
    if (texte.size() > TailleMaximaleListe)
        return chemin + " : " + ListeTropGrande;
    return {};
}

// Compares device and inode instead of the paths, so that a link or another spelling of the same
// path is recognised. False when either path cannot be examined, as for an output that does not
// exist yet.
bool MemeFichier(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The table into sortie, in the spreadsheet's cells with tableur; false
// when a write failed.
bool Ecrire(std::ostream& sortie, std::span<const char* const> colonnes, std::size_t nombre,
            const std::function<std::vector<std::string>(std::size_t)>& textes, char separateur, bool tableur)
{
    // Entete and Ligne are given the names as strings, so they are copied once here instead of
    // once per row.
    const std::vector<std::string> noms(colonnes.begin(), colonnes.end());
    // The header goes out even when there are no rows, so an empty result is still a table with
    // named columns.
    calculs::EcrireCsv(sortie, tableur ? calculs::tableur::Entete(noms) : noms);
    std::vector<std::string> cellules;
    for (std::size_t i = 0; i < nombre; ++i) {
        // The row is converted into cellules, which is reused from row to row; without tableur the
        // cells go out as textes gives them.
        if (tableur)
            calculs::tableur::Ligne(noms, textes(i), separateur, cellules);
        calculs::EcrireCsv(sortie, tableur ? cellules : textes(i));
        // Stops at the first failed row instead of computing the remaining ones for a stream that
        // no longer accepts them.
        if (!sortie)
            return false;
    }
    // Buffered bytes may fail only when pushed out, so the result is taken after the flush.
    return bool(sortie.flush());
}

} // namespace

// The order matters: the program's folder, then its settings, then the option that overrides them,
// then the site and the catalogue. On success catalogue is set to an object the caller does not
// own; when the site is refused it is left untouched.
std::string DemarrerCommande(const std::string& dossier, bool heureEte, const std::optional<std::string>& nomDuLieu,
                             astro::TLieu& lieu, const astro::TCatalogue*& catalogue)
{
    // Captures the folder by value, so the function can still be called after this one has
    // returned.
    DefinirProgrammeDesDonnees([dossier] { return dossier + "/orvalis-calcul"; });
    DemarrerEtat(FichierParametresCommande(dossier));
    // Set after the settings are loaded, so that the option wins. Without the option the loaded
    // value stays: nothing here sets it back to 0.
    if (heureEte)
        HeureEte = 1;
    // The site comes before the catalogue, so a wrong --lieu is reported first.
    if (std::string erreur = ChoisirLieu(nomDuLieu, ListeDesLocalites(), lieu); !erreur.empty())
        return erreur;
    // The address is handed over before the error test, so after an empty return the pointer is
    // not null.
    catalogue = &CatalogueDesObjets();
    if (!catalogue->Erreur().empty())
        return catalogue->Erreur();
    // Refused lines are only reported; the command goes on with the rest of the catalogue.
    for (const astro::TRefus& refus : catalogue->Refus())
        std::cerr << catalogue->TexteRefus(refus) << "\n";
    return {};
}

// Both destinations share Ecrire; they differ in what happens around it. A file gets its content
// through SortieAtomique and is replaced as the last step.
std::string EcrireTableau(const std::string& chemin, std::span<const char* const> colonnes, std::size_t nombre,
                          const std::function<std::vector<std::string>(std::size_t)>& textes, char separateur,
                          bool tableur)
{
    if (chemin.empty()) {
        if (!Ecrire(std::cout, colonnes, nombre, textes, separateur, tableur))
            return "écriture impossible dans la sortie standard";
        return {};
    }
    // The && chain sets the order: open, write the whole table, then replace. A failed step skips
    // the following ones, so Remplacer is not reached after a partial write. Echec supplies the
    // end of the message for the three cases.
    SortieAtomique sortie(chemin);
    if (!sortie.Ouverte() || !Ecrire(sortie.Flux(), colonnes, nombre, textes, separateur, tableur)
        || !sortie.Remplacer())
        return "écriture impossible dans " + sortie.Echec();
    return {};
}

// Uses the error output, which keeps these lines out of a table sent to standard output.
void EcrireBilan(const std::vector<std::string>& inconnus, std::size_t nombre)
{
    for (const std::string& nom : inconnus)
        std::cerr << "Objet inconnu du catalogue (liste) : " << nom << "\n";
    // Zero has its own sentence; otherwise 1 gives "1 objet" and 2 gives "2 objets".
    if (nombre == 0)
        std::cerr << AucunObjet << "\n";
    else
        std::cerr << nombre << (nombre == 1 ? " objet\n" : " objets\n");
}

// Looks the option up in the Criteres() table, so the parser needs no branch of its own for a
// criterion listed there. The pointer refers to an entry of that table.
const TCritere* CritereDeLOption(const std::string& option)
{
    const auto critere =
        std::ranges::find(Criteres(), option, [](const TCritere& c) { return std::string_view(c.option); });
    return critere == Criteres().end() ? nullptr : &*critere;
}

// Chains three steps: LireFichierListe for the bytes, LireListe for the entries, Resoudre for the
// catalogue's objects. Names without an object are not an error here; they come back in
// resolue.inconnus for the caller to report.
std::string ListeDeLaCommande(const astro::TCatalogue& catalogue, const std::string& chemin, const std::string& sortie,
                              TListeResolue& resolue)
{
    std::string texte;
    if (const std::string erreur = LireFichierListe(chemin, texte); !erreur.empty())
        return erreur;
    // A spreadsheet's export, as the batch reads it.
    const TListeLue lue = LireListe(texte, TEncodageListe::Utf8OuWindows1252);
    // The path is put in front because the parser's message does not come with it.
    if (!lue.erreur.empty())
        return chemin + " : " + lue.erreur;
    // Zero means the whole text read as UTF-8; another value is the line where Windows-1252
    // begins. This is a notice and the list is still used.
    if (lue.ligneWindows1252)
        std::cerr << chemin << " : le fichier n'est pas en UTF-8 (ligne " << lue.ligneWindows1252
                  << ") : lu comme Windows-1252 à partir de cette ligne\n";
    // resolue is filled before the output is compared, so a caller must look at the returned
    // message before using it.
    resolue = Resoudre(catalogue, lue.entrees);
    // Refuses an output that would overwrite the list just read. An empty sortie means standard
    // output, which has no path to compare.
    if (!sortie.empty() && MemeFichier(sortie, chemin))
        return "la sortie " + sortie + " est le fichier de la liste";
    return {};
}

// Checks the shape first, then the ranges, then the length of the month. The three numbers are
// written once the shape is right, so they may hold a refused date when the result is false.
bool LireDateNuit(const std::string& texte, int& annee, int& mois, int& jour)
{
    // Exactly ten characters with dashes at 2 and 5: "1-2-2024" is refused for its length,
    // "01/02/2024" for its separators.
    if (texte.size() != 10 || texte[2] != '-' || texte[5] != '-')
        return false;
    // With the eight other positions known to be digits, the stoi calls below cannot throw and
    // cannot meet a sign or a blank.
    for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (texte[i] < '0' || texte[i] > '9')
            return false;
    jour = std::stoi(texte.substr(0, 2));
    mois = std::stoi(texte.substr(3, 2));
    annee = std::stoi(texte.substr(6, 4));
    // The month has to be in 1 to 12 before it serves as an index into Jours. The upper bound of
    // the day waits for the last line, which knows the month.
    if (annee < 1000 || annee > 3000 || mois < 1 || mois > 12 || jour < 1)
        return false;
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    constexpr int Jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The bool adds one day to February: 29-02-2024 compares 29 with 28 + 1 and passes, 29-02-2023
    // compares 29 with 28 and fails.
    return jour <= Jours[mois - 1] + (mois == 2 && bissextile);
}

// One pass over the arguments, then the checks that involve several options. The first error ends
// the pass and is the one reported. The command takes no positional argument, so a word that is
// neither an option nor an option's value is refused, and so is a lone "-".
TLectureNuit LireOptionsNuit(const std::vector<std::string>& arguments)
{
    TLectureNuit l;
    TOptionsNuit& o = l.options;
    TCriteres& c = o.criteres;
    for (std::size_t i = 0; i < arguments.size() && l.erreur.empty(); ++i) {
        const std::string& a = arguments[i];
        // Advances i past the value, so the loop does not see it as an option. The next argument
        // is taken as it is, even with a leading dash: "--texte --aide" searches for "--aide". The
        // reference a was bound before i moves and still names the option in the message.
        const auto valeur = [&]() -> std::optional<std::string> {
            if (i + 1 < arguments.size())
                return arguments[++i];
            l.erreur = "l'option " + a + " attend une valeur";
            return std::nullopt;
        };
        if (a == "--aide" || a == "-h" || a == "--help")
            o.aide = true;
        else if (a == "--heure-ete")
            o.heureEte = true;
        else if (const TCase* oui = CaseDeLOption(a))
            c.*oui->oui = true;
        else if (a == "--tableur")
            o.tableur = true;
        else if (const TCritere* critere = CritereDeLOption(a)) {
            // A missing value has already set its own message in valeur(), so MessageDeRefus is
            // needed only for a value that was there and did not read.
            if (const auto v = valeur(); v && !LireCritere(*critere, *v, c))
                l.erreur = MessageDeRefus(*critere, *v);
        } else if (a == "--lieu" || a == "--date" || a == "--liste" || a == "-o" || a == "--texte" || a == "--dossier" ||
                   a == "--telescope" || a == "--camera" || a == "--oculaire" || a == "--barlow") {
            // One fetch serves the ten options of the condition above. Without a value the break
            // leaves the loop with the error set, which also skips the checks after it.
            const auto v = valeur();
            if (!v)
                break;
            // This chain has to name the options of the condition above, except --texte, which
            // takes the final else. An option added to the condition alone would end up in the
            // text criterion.
            if (a == "--lieu")
                o.lieu = *v;
            else if (a == "--date")
                o.date = *v;
            else if (a == "--liste")
                o.liste = *v;
            else if (a == "-o")
                o.sortie = *v;
            else if (a == "--dossier")
                o.dossier = *v;
            else if (a == "--telescope")
                o.instruments.telescope = *v;
            else if (a == "--camera")
                o.instruments.camera = *v;
            else if (a == "--oculaire")
                o.instruments.oculaire = *v;
            else if (a == "--barlow")
                o.instruments.barlow = *v;
            else
                c.texte = *v;
        } else if (a.size() > 1 && a[0] == '-')
            l.erreur = "option inconnue : " + a;
        else
            l.erreur = "trop d'arguments : " + a;
    }
    // Checked after the loop, so the order of the options does not matter. These rules hold with
    // --aide too: "--aide --telescope X" is an error, since CommandeNuit looks at the error before
    // the help.
    const TChoixInstruments& i = o.instruments;
    if (l.erreur.empty() && c.tientDansLeChamp && i.camera.empty())
        l.erreur = "--tient-dans-le-champ demande --camera";
    else if (l.erreur.empty() && !i.oculaire.empty() && o.dossier.empty())
        l.erreur = "--oculaire demande --dossier";
    else if (l.erreur.empty() && i.camera.empty() && o.dossier.empty() && (!i.telescope.empty() || !i.barlow.empty()))
        l.erreur = "--telescope et --barlow demandent --camera ou --dossier";
    // The numbers are dropped here; the point is to refuse a bad date before the settings and
    // catalogue are loaded. CommandeNuit reads the same text again.
    if (l.erreur.empty() && o.date) {
        int annee, mois, jour;
        if (!LireDateNuit(*o.date, annee, mois, jour))
            l.erreur = "Date incorrecte (--date) : " + *o.date;
    }
    return l;
}

// The fixed text is followed by the types and columns taken from the tables the command itself
// uses, so those lists follow the code. The prose above them, defaults included, has to be kept in
// step by hand.
std::string AideNuit()
{
    std::string texte =
        "Utilisation : orvalis-calcul nuit [--lieu LIEU] [--date JJ-MM-AAAA] [--hauteur 30] [--duree 30]\n"
        "              [--magnitude M] [--sans-magnitude] [--type T,T...] [--lune DEGRES] [--sans-lune]\n"
        "              [--constellation C] [--texte TEXTE] [--taille-min M] [--taille-max M]\n"
        "              [--meilleur-mois] [--liste FICHIER] [--heure-ete] [--tableur] [-o SORTIE]\n"
        "              [--dossier DOSSIER.pdf] [--telescope NOM] [--barlow NOM] [--camera NOM]\n"
        "              [--oculaire NOM] [--tient-dans-le-champ]\n"
        "\n"
        "Écrit en CSV (séparateur « ; ») les objets du catalogue qui passent au-dessus de la hauteur\n"
        "minimale pendant la nuit noire (Soleil à plus de 18° sous l'horizon), une ligne par objet :\n"
        "le plus long moment d'abord, puis le plus brillant. La nuit est celle qui commence le soir\n"
        "de la date ; sans --date, la nuit passée tant que le Soleil ne s'est pas levé au lieu (sans\n"
        "lever, nuit polaire ou soleil de minuit, jusqu'à midi), sinon celle de ce soir. Un objet ne compte\n"
        "qu'au-dessus de l'horizon du lieu (clé « horizon » de sa section du fichier de réglages). Les\n"
        "heures sont l'heure légale du lieu (zone et heure d'été), HH:MM. Le résumé de la nuit (Soleil,\n"
        "crépuscules, Lune croissante ou décroissante et son âge) va sur la sortie d'erreur ; la nuit d'un changement d'heure, il le dit et\n"
        "ses heures portent leur décalage (TU+2).\n"
        "\n"
        "  --lieu NOM|LAT/LON/ZONE  le lieu, comme pour les autres calculs : du fichier de réglages,\n"
        "                      sinon de la liste des lieux (« --lieu Lyon »)\n"
        "  --date JJ-MM-AAAA   le soir de la nuit\n"
        "  --hauteur DEGRES    hauteur minimale, sans réfraction (30 ; de 0 à 90)\n"
        "  --duree MINUTES     durée minimale au-dessus (30 ; 0 : toute durée)\n"
        "  --magnitude M       magnitude la plus faible ; un objet sans magnitude connue ne passe pas\n"
        "  --sans-magnitude    avec --magnitude, inclut les objets sans magnitude connue\n"
        "  --type T,T...       types listés (sans --type : tous)\n"
        "  --lune DEGRES       distance minimale à la Lune quand elle est levée\n"
        "  --sans-lune         ne compte que la nuit noire sans Lune\n"
        "  --constellation C   abréviation de l'UAI (Ori, UMa...)\n"
        "  --texte TEXTE       recherche dans les noms, comme la recherche du catalogue\n"
        "  --taille-min M, --taille-max M  grand axe en minutes d'arc ; un objet sans taille ne passe pas\n"
        "  --meilleur-mois     seulement les objets au mieux ce mois-ci : le mois de la nuit est\n"
        "                      parmi leurs meilleurs mois de l'année (ceux de la fenêtre de\n"
        "                      l'année, pour le lieu, l'année et la hauteur minimale)\n"
        "  --liste FICHIER     seulement les objets de la liste (CSV, colonne « objet »)\n"
        "  --heure-ete         l'heure d'été\n"
        "  --tableur           le tableau comme un tableur le lit (taille en grand_axe et petit_axe)\n"
        "  -o SORTIE           écrit le tableau dans SORTIE, remplacé d'un coup\n"
        "  --dossier F.pdf     écrit aussi le dossier de nuit en PDF : le résumé de la nuit puis, pour\n"
        "                      chaque objet de la liste (--liste, sinon « Ma liste » de Ce soir), sa\n"
        "                      plage au-dessus de la hauteur minimale, sa courbe et sa carte de recherche\n"
        "                      (5°, ou le champ de l'instrument choisi)\n"
        "  --telescope NOM     le télescope ou l'objectif d'instruments.ini (Édition › Instruments…) ;\n"
        "                      sans --telescope, le premier du fichier\n"
        "  --barlow NOM        la Barlow ou le réducteur d'instruments.ini\n"
        "  --camera NOM        la caméra d'instruments.ini : la colonne taille_champ s'ajoute à la\n"
        "                      fin (le grand axe sur le petit côté du champ du capteur, en %) et,\n"
        "                      avec --dossier, chaque carte de recherche est à son champ, avec son\n"
        "                      rectangle\n"
        "  --oculaire NOM      avec --dossier, l'oculaire d'instruments.ini : sans --camera, chaque\n"
        "                      carte à son champ réel, avec son cercle\n"
        "  --tient-dans-le-champ  seulement les objets dont le grand axe tient dans le petit côté du\n"
        "                      champ du capteur (demande --camera) ; un objet sans taille ne passe pas\n"
        "  --aide, -h, --help  affiche ce texte\n"
        "\n"
        "Code de sortie : 0, 1 si la liste nomme des objets inconnus du catalogue, 2 erreur\n"
        "d'utilisation ou écriture impossible (avec -o, SORTIE n'est pas touché).\n"
        "\n";
    // The help also lists the column that a table has only with --camera, hence a copy of
    // Colonnes() with one name added.
    std::vector<const char*> colonnes(Colonnes().begin(), Colonnes().end());
    colonnes.push_back(ColonneTailleChamp);
    return texte + TypesEtColonnes(colonnes, true);
}

// The leading blanks line both lists up under the options of the help. Names are written in the
// order of their tables.
std::string TypesEtColonnes(std::span<const char* const> colonnes, bool systemeSolaire)
{
    std::string texte = "    types :";
    for (const TNomDeGenre& g : NomsDesGenres())
        if (systemeSolaire || g.genre != TGenre::SystemeSolaire)
            texte.append(" ").append(g.nom);
    texte += "\n    colonnes :";
    for (const char* colonne : colonnes)
        texte.append(" ").append(colonne);
    return texte + "\n";
}

// The night's folder of the list's objects (--liste, else Ce soir's list
// beside the settings file, if any) written to o.dossier through the chart
// module, its finder charts at the instruments' field; empty, or the
// French reason of a failure.
std::string EcrireDossier(const TOptionsNuit& o, const TNuit& nuit, const TCriteres& criteres, const astro::TLieu& lieu,
                          const TChampInstruments& champ)
{
    // Starts from the resolved objects of --liste, which CommandeNuit has put in the criteria.
    // These are the objects of the list, not the rows of the table.
    std::vector<const astro::TObjet*> objets = criteres.liste;
    if (o.liste.empty()) {
        // Ce soir's list sits in the folder of the settings file. A missing or refused file leaves
        // objets as it was, and the folder is still made. Passing o.dossier as the output refuses
        // a folder that would overwrite this list.
        const std::string liste = (std::filesystem::path(NomFichierIni).parent_path() / "liste.csv").string();
        TListeResolue resolue;
        if (std::filesystem::exists(liste) && ListeDeLaCommande(nuit.Catalogue(), liste, o.dossier, resolue).empty())
            objets = std::move(resolue.objets);
    }
    // The entry point is looked up by name at run time, so the compiler cannot check the cast: the
    // module's function must have exactly the type FichierDossier.
    const auto fichier = reinterpret_cast<calculs::dossier::FichierDossier>(
        platform::SymboleDuModule(calculs::dossier::ModuleCarte, calculs::dossier::EntreeFichierDossier));
    if (!fichier)
        return std::string("le dossier ne peut être fait : le module ") + calculs::dossier::ModuleCarte
               + " est introuvable";
    // The 5 is the finder charts' field in degrees when no chosen instrument sets it.
    calculs::dossier::TDossierNuit dossier = calculs::dossier::FaireDossier(
        nuit, objets, criteres.hauteurMinimale, ChampDeLaCarte(champ, 5), lieu, HeureEte,
        platform::AnsiEnUtf8(lieu.Nom));
    // The charts' field is already settled above; these values let the module draw the eyepiece's
    // circle or the camera's rectangle.
    dossier.oculaire = champ.oculaire;
    dossier.cameraLargeur = champ.cameraLargeur;
    dossier.cameraHauteur = champ.cameraHauteur;
    // octets has two roles: the PDF's bytes when the call succeeds, the reason of the failure when
    // it returns false.
    std::string octets;
    if (!fichier(dossier, octets))
        return octets;
    // A non-zero result is an error code, which MessageEcriture turns into the text to return.
    if (const int erreur = platform::EcrireFichier(o.dossier, octets))
        return platform::MessageEcriture(o.dossier, erreur);
    return {};
}

// Checks the arguments, the site, the instruments and the list before the table is written, so
// that a mistake in them costs no output.
int CommandeNuit(const std::vector<std::string>& arguments, const std::string& dossier, char separateur)
{
    const TLectureNuit lecture = LireOptionsNuit(arguments);
    if (!lecture.erreur.empty())
        return ErreurUsage(lecture.erreur);
    const TOptionsNuit& o = lecture.options;
    // Answered before the start, so the help needs neither settings nor catalogue.
    if (o.aide) {
        std::cout << AideNuit();
        return 0;
    }
    astro::TLieu lieu;
    const astro::TCatalogue* lu = nullptr;
    if (const std::string erreur = DemarrerCommande(dossier, o.heureEte, o.lieu, lieu, lu); !erreur.empty())
        return ErreurUsage(erreur);
    // Not null here: DemarrerCommande sets the pointer before it returns an empty message.
    const astro::TCatalogue& catalogue = *lu;
    // The instruments of the field column and of the folder, read once and
    // checked before anything is written.
    TChampInstruments champ;
    // instruments.ini is read only when an instrument is named; otherwise champ keeps its initial
    // values and the charts fall back on their default field.
    const TChoixInstruments& i = o.instruments;
    if (!(i.telescope.empty() && i.camera.empty() && i.oculaire.empty() && i.barlow.empty()))
        if (const std::string erreur = ChampDesInstruments(LireInstruments(), i, champ); !erreur.empty())
            return ErreurUsage(erreur);

    // The result of LireDateNuit is not tested because LireOptionsNuit has already accepted this
    // text. Without a date, CetteNuit picks the night from the site and the summer time setting.
    int annee = 0, mois = 0, jour = 0;
    if (o.date)
        LireDateNuit(*o.date, annee, mois, jour);
    else
        calculs::nuit::CetteNuit(lieu, HeureEte, annee, mois, jour);
    const TDemande demande = DemandeDuLieu(annee, mois, jour, lieu, HeureEte);

    // A copy, since the parsed options are const and the field, the list and the best months are
    // added below. A camera field of 1.5 by 1 degrees gives champ = 1 * 60 = 60 arcminutes.
    TCriteres criteres = o.criteres;
    // The smaller side of the camera's field, arcminutes: the column and
    // the criterion "tient dans le champ".
    if (!i.camera.empty())
        criteres.champ = std::min(champ.cameraLargeur, champ.cameraHauteur) * 60;
    std::vector<std::string> inconnus;
    if (!o.liste.empty()) {
        TListeResolue resolue;
        // o.sortie is passed so that a list named as its own output is refused before the table is
        // written.
        if (const std::string erreur = ListeDeLaCommande(catalogue, o.liste, o.sortie, resolue); !erreur.empty())
            return ErreurUsage(erreur);
        // The flag is separate from the list, so a list whose names are all unknown can still
        // restrict the table instead of counting as no list.
        criteres.seulementListe = true;
        criteres.liste = std::move(resolue.objets);
        inconnus = std::move(resolue.inconnus);
    }

    const TNuit nuit(catalogue, demande);
    // Computed on request only, as it covers the year for the whole catalogue. The minimum
    // altitude is the same as the night's, so both answers rest on one criterion.
    if (criteres.auMieuxCeMois) {
        const calculs::annee::TAnneeDuSite anneeDuSite(demande.site, demande.heure, demande.annee);
        criteres.meilleursMois = std::make_shared<const std::vector<std::uint16_t>>(
            calculs::saison::MeilleursMois(catalogue, anneeDuSite, criteres.hauteurMinimale));
    }
    const std::vector<TLigne> lignes = nuit.Tableau(criteres);

    // The size over the field only with a camera: the table without one
    // stays as it was for the programs that read it.
    std::vector<const char*> colonnes(Colonnes().begin(), Colonnes().end());
    // The same test guards the extra cell in textes below. The two have to agree, or the rows and
    // the header would differ in length.
    if (!o.instruments.camera.empty())
        colonnes.push_back(ColonneTailleChamp);
    // Called by EcrireTableau for one row at a time. Its parameter i is the row and hides the
    // instruments' i outside, which is why the camera is reached through o.
    const auto textes = [&](std::size_t i) {
        std::vector<std::string> t = Textes(nuit, lignes[i], separateur);
        if (!o.instruments.camera.empty())
            t.push_back(TexteTailleSurChamp(*lignes[i].objet, criteres.champ, separateur));
        return t;
    };
    if (const std::string erreur = EcrireTableau(o.sortie, colonnes, lignes.size(), textes, separateur, o.tableur);
        !erreur.empty())
        return ErreurUsage(erreur);

    // Printed after the table has been written, so a refused write shows its error without a
    // summary.
    std::cerr << nuit.Titre() << ", " << platform::AnsiEnUtf8(lieu.Nom) << "\n";
    for (const auto& [legende, texte] : nuit.Resume(PhenomenesDeLaNuit(nuit, lieu, HeureEte, catalogue)))
        std::cerr << legende << " : " << texte << "\n";
    // Done after the table and the summary; a failure returns 2 before the count of objects is
    // printed.
    if (!o.dossier.empty())
        if (const std::string erreur = EcrireDossier(o, nuit, criteres, lieu, champ); !erreur.empty())
            return ErreurUsage(erreur);
    EcrireBilan(inconnus, lignes.size());
    // Unknown names do not stop the command: the known objects are in the table and status 1 tells
    // a script that some were missed.
    return inconnus.empty() ? 0 : 1;
}

} // namespace cli
