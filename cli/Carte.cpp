/*
 * Runs the command that computes a sky chart, or a finder chart around one object, and writes it
 * as CSV rows or as a drawing. CommandeCarte drives it: the options are read and checked together,
 * the instant and the place are settled, the instruments are looked up, then the chart is computed
 * and sent to one of the two outputs. Each step reports failure as a French message, empty on
 * success, and the first failure ends the command. Output comes last, so a refusal before it
 * leaves an existing file as it was. The drawing itself is done by a module whose entry is looked
 * up at run time.
 */
#include "cli/Carte.h"

#include "astro/Calendrier.h"
#include "calculations/Carte.h"
#include "calculations/Ciel.h"
#include "calculations/DossierNuit.h"
#include "cli/Nuit.h"
#include "platform/Ansi.h"
#include "platform/FichierAtomique.h"
#include "platform/Module.h"
#include "state/ChampCarte.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>

namespace cli {

namespace {

// The exit code of each failure in this command, not only of wrong options; AideCarte documents
// it.
constexpr int Usage = 2;

// Returns the exit code so that a caller can report and leave in one statement. It writes to the
// error stream, which keeps messages out of CSV rows sent to standard output.
int ErreurUsage(const std::string& message)
{
    std::cerr << "orvalis-calcul : " << message << "\n(orvalis-calcul carte --aide affiche l'utilisation)\n";
    return Usage;
}

// A decimal number with a point, the whole text read.
std::optional<double> LireNombre(const std::string& texte)
{
    // Needed: on an empty text strtod reads nothing and stops at the end, which the test below
    // would accept as 0.
    if (texte.empty())
        return std::nullopt;
    char* fin = nullptr;
    const double x = std::strtod(texte.c_str(), &fin);
    // Refuses trailing characters such as "6.5x", and also "inf" and "nan", which strtod reads.
    // The decimal mark strtod expects is that of the C library's current locale.
    if (fin != texte.c_str() + texte.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// "HH:MM", 00:00 to 23:59.
bool LireHeure(const std::string& texte, int& heure, int& minute)
{
    // The length and the digits are checked first, so the std::stoi calls below cannot throw.
    if (texte.size() != 5 || texte[2] != ':')
        return false;
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (texte[i] < '0' || texte[i] > '9')
            return false;
    heure = std::stoi(texte.substr(0, 2));
    minute = std::stoi(texte.substr(3, 2));
    // The outputs are already written when the range is refused; "25:00" leaves 25 in heure, so a
    // caller must not use them after false.
    return heure < 24 && minute < 60;
}

// The drawing's format an output file's extension names ("svg", "png",
// "pdf", in any case), empty for any other file.
std::string FormatDeDessin(const std::string& chemin)
{
    for (const char* format : {"svg", "png", "pdf"}) {
        const std::string e = std::string(".") + format;
        // Strictly longer: a name made of the extension alone, such as ".svg", does not count as a
        // drawing.
        if (chemin.size() > e.size()) {
            std::string fin = chemin.substr(chemin.size() - e.size());
            // The cast matters: std::tolower is undefined for a negative char, which the bytes of
            // an accented name can be.
            for (char& c : fin)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (fin == e)
                return format;
        }
    }
    return {};
}

// The refusals of options that read but do not go together.
std::string Incoherences(const TOptionsCarte& o)
{
    // This test and the next make --objet and --champ come together; CommandeCarte relies on it
    // when it reads *o.champ without a test of its own.
    if (o.champ && !o.objet)
        return "--champ demande --objet (la carte de recherche)";
    if (o.objet && !o.champ)
        return "--objet demande --champ (le champ en degrés, de 0,5 à 60)";
    const TChoixInstruments& i = o.instruments;
    // The instruments only add their fields to a finder chart, so without --objet they would have
    // no effect and are refused.
    if ((!i.camera.empty() || !i.oculaire.empty() || !i.telescope.empty() || !i.barlow.empty()) && !o.objet)
        return "--camera, --oculaire, --telescope et --barlow demandent --objet (la carte de recherche)";
    // From here exactly one output is left: either CSV, or a file whose extension names a drawing.
    // CommandeCarte can then decide on o.csv alone, and EcrireDessin always gets a format that is
    // not empty.
    const bool dessin = !FormatDeDessin(o.sortie).empty();
    if (dessin && o.csv)
        return "--format csv écrit des lignes, pas un dessin : " + o.sortie;
    if (!dessin && !o.csv)
        return "le format manque : --format csv, ou -o F.svg, F.png ou F.pdf pour le dessin";
    return {};
}

// The UT instant of --date and --heure, the computer's clock for what is
// left out.
bool Instant(const TOptionsCarte& o, double& jj, std::string& erreur)
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm tu{};
    gmtime_r(&maintenant, &tu);
    // The defaults are set first and each option overwrites its own part. With --date alone, the
    // chart is for the current UT time on that date. tm counts years from 1900 and months from 0.
    int annee = tu.tm_year + 1900, mois = tu.tm_mon + 1, jour = tu.tm_mday, heure = tu.tm_hour, minute = tu.tm_min;
    if (o.date && !LireDateNuit(*o.date, annee, mois, jour)) {
        erreur = "Date incorrecte (--date, JJ-MM-AAAA) : " + *o.date;
        return false;
    }
    if (o.heure && !LireHeure(*o.heure, heure, minute)) {
        erreur = "Heure incorrecte (--heure, HH:MM) : " + *o.heure;
        return false;
    }
    astro::Reel jour0;
    double siecles = 0;
    // The time is passed as a fraction of a day: 18:30 is 1110 / 1440 = 0.770833. The clock's
    // seconds are dropped, so the instant is a whole minute. siecles is only there to receive the
    // second result.
    astro::JourJulien(std::int16_t(annee), std::int16_t(mois), std::int16_t(jour), astro::Reel((heure * 60 + minute) / 1440.0),
                      jour0, siecles);
    jj = double(jour0);
    return true;
}

// The chart drawn by the chart module into o.sortie, in the format its
// extension names, with the instruments' fields; empty, or the French
// reason of a failure (the file then untouched).
std::string EcrireDessin(const TOptionsCarte& o, const calculs::carte::TCarte& carte, const TChampInstruments& champ,
                         const std::string& titre)
{
    namespace dossier = calculs::dossier;
    // The cast is not checked by the compiler: FichierCarte must match the signature of the
    // function the module exports under this name.
    const auto fichier = reinterpret_cast<dossier::FichierCarte>(
        platform::SymboleDuModule(dossier::ModuleCarte, dossier::EntreeFichierCarte));
    if (!fichier)
        return std::string("la carte ne peut être dessinée : le module ") + dossier::ModuleCarte + " est introuvable";
    dossier::TOptionsFichier options;
    options.format = FormatDeDessin(o.sortie);
    options.oculaire = champ.oculaire;
    options.cameraLargeur = champ.cameraLargeur;
    options.cameraHauteur = champ.cameraHauteur;
    options.titre = titre;
    std::string octets;
    // octets has two uses: the bytes of the drawing on success, the reason for the failure
    // otherwise.
    if (!fichier(carte, options, octets))
        return octets;
    // Reached only with a complete drawing in memory, so a failed drawing never touches the file.
    if (const int erreur = platform::EcrireFichier(o.sortie, octets))
        return platform::MessageEcriture(o.sortie, erreur);
    return {};
}

} // namespace

TLectureCarte LireOptionsCarte(const std::vector<std::string>& arguments)
{
    TLectureCarte l;
    TOptionsCarte& o = l.options;
    // Stops at the first error, which is therefore the one reported. An option given twice keeps
    // its last value.
    for (std::size_t i = 0; i < arguments.size() && l.erreur.empty(); ++i) {
        const std::string& a = arguments[i];
        // Reading goes on after a request for help, so an unknown option further on is still an
        // error.
        if (a == "--aide" || a == "-h" || a == "--help") {
            o.aide = true;
            continue;
        }
        // An option added here also needs its own branch below: the last else takes whatever is
        // left as --champ.
        static const char* const AvecValeur[] = {"--lieu", "--date", "--heure", "--magnitude", "--objet", "--champ",
                                                 "--camera", "--oculaire", "--telescope", "--barlow",
                                                 "--format", "-o"};
        if (std::find(std::begin(AvecValeur), std::end(AvecValeur), a) == std::end(AvecValeur)) {
            // A lone "-" is counted as a surplus argument, not as an option.
            l.erreur = a.size() > 1 && a[0] == '-' ? "option inconnue : " + a : "trop d'arguments : " + a;
            break;
        }
        if (i + 1 >= arguments.size()) {
            l.erreur = "l'option " + a + " attend une valeur";
            break;
        }
        // Taken as it is, even with a leading dash, which is what lets "--magnitude -1" work.
        const std::string& v = arguments[++i];
        if (a == "--lieu")
            o.lieu = v;
        else if (a == "--date")
            o.date = v;
        else if (a == "--heure")
            o.heure = v;
        else if (a == "--objet")
            o.objet = v;
        else if (a == "--camera")
            o.instruments.camera = v;
        else if (a == "--oculaire")
            o.instruments.oculaire = v;
        else if (a == "--telescope")
            o.instruments.telescope = v;
        else if (a == "--barlow")
            o.instruments.barlow = v;
        else if (a == "-o")
            o.sortie = v;
        else if (a == "--format") {
            o.csv = v == "csv";
            if (!o.csv)
                l.erreur = "format inconnu (--format csv) : " + v;
        } else if (a == "--magnitude") {
            o.magnitude = LireNombre(v);
            // Both limits are accepted. The optional is tested first because LireNombre gives
            // nothing for a text that is not a number.
            if (!o.magnitude || *o.magnitude < -2 || *o.magnitude > 9)
                l.erreur = "Magnitude incorrecte : de -2 à 9 (--magnitude) : " + v;
        } else {
            o.champ = LireNombre(v);
            if (!o.champ || *o.champ < 0.5 || *o.champ > 60)
                l.erreur = "Champ incorrect : de 0.5 à 60 degrés (--champ) : " + v;
        }
    }
    // Left out when help is asked for, so "--aide" alone is not refused for its missing format.
    if (l.erreur.empty() && !o.aide)
        l.erreur = Incoherences(o);
    return l;
}

std::string AideCarte()
{
    // The limits and defaults quoted in this text are written by hand: the ranges must follow
    // LireOptionsCarte, and the magnitudes 6.5 and 9 the value_or calls in CommandeCarte.
    std::string texte =
        "Utilisation : orvalis-calcul carte [--lieu LIEU] [--date JJ-MM-AAAA] [--heure HH:MM]\n"
        "              [--magnitude M] (--format csv [-o SORTIE] | -o F.svg|F.png|F.pdf)\n"
        "              orvalis-calcul carte --objet NOM --champ DEGRES [--lieu LIEU] [--date JJ-MM-AAAA]\n"
        "              [--heure HH:MM] [--telescope NOM] [--barlow NOM] [--camera NOM] [--oculaire NOM]\n"
        "              [--magnitude M] (--format csv [-o SORTIE] | -o F.svg|F.png|F.pdf)\n"
        "\n"
        "Écrit en CSV (séparateur « ; ») ce que dessine la carte du ciel, ou son dessin en SVG, PNG ou\n"
        "PDF (selon l'extension de -o) : sans --objet, tout le ciel du lieu à l'instant (projection\n"
        "stéréographique centrée sur le zénith, l'horizon de rayon 1, le nord en haut, l'est à\n"
        "gauche) ; avec --objet, la carte de recherche autour de l'objet\n"
        "(projection gnomonique, coordonnées standard en degrés, le nord vers +y, l'est vers +x).\n"
        "Une ligne par objet dessiné, le plus brillant d'abord : les étoiles jusqu'à la magnitude,\n"
        "les objets du ciel profond du catalogue, le Soleil, la Lune (topocentrique) et les planètes,\n"
        "chacun à sa place apparente de la date ; tout le ciel ne montre que ce qui est au-dessus de\n"
        "l'horizon mathématique.\n"
        "\n"
        "  --lieu NOM|LAT/LON/ZONE  le lieu, comme pour les autres calculs\n"
        "  --date JJ-MM-AAAA   la date en temps universel (sans --date : aujourd'hui)\n"
        "  --heure HH:MM       l'heure en temps universel (sans --heure : maintenant)\n"
        "  --magnitude M       la magnitude la plus faible des étoiles, de -2 à 9 (6.5 pour tout le\n"
        "                      ciel, 9 pour une carte de recherche)\n"
        "  --objet NOM         l'objet au centre de la carte de recherche\n"
        "  --champ DEGRES      le côté du champ de la carte de recherche, de 0.5 à 60\n"
        "  --telescope NOM     le télescope d'instruments.ini dont la focale donne les champs (sans\n"
        "                      --telescope : le premier du fichier)\n"
        "  --barlow NOM        la Barlow ou le réducteur d'instruments.ini qui multiplie la focale\n"
        "  --camera NOM        la caméra d'instruments.ini dont le dessin montre le champ (rectangle)\n"
        "  --oculaire NOM      l'oculaire d'instruments.ini dont le dessin montre le champ réel\n"
        "                      (cercle)\n"
        "  --format csv        les lignes de la carte en CSV\n"
        "  -o SORTIE           écrit les lignes dans SORTIE, remplacé d'un coup ; F.svg, F.png\n"
        "                      (1000 × 1000 pixels) ou F.pdf (une page A4) : le dessin de la carte\n"
        "  --aide, -h, --help  affiche ce texte\n"
        "\n"
        "Les nombres s'écrivent avec un point : x et y à 6 décimales, les autres à 5. Tout le ciel :\n"
        "azimut depuis le nord par l'est, hauteur sans réfraction (degrés). Carte de recherche :\n"
        "ad et dec, la place apparente de la date (degrés).\n"
        "\n"
        "Code de sortie : 0, 2 erreur d'utilisation, objet ou instrument inconnu, données du ciel\n"
        "illisibles, module de dessin introuvable ou écriture impossible (avec -o, SORTIE n'est pas\n"
        "touché).\n"
        "\n"
        "    colonnes : objet designation type magnitude x y azimut hauteur\n"
        "    colonnes (carte de recherche) : objet designation type magnitude x y ad dec\n";
    return texte;
}

int CommandeCarte(const std::vector<std::string>& arguments, const std::string& dossier)
{
    const TLectureCarte lecture = LireOptionsCarte(arguments);
    if (!lecture.erreur.empty())
        return ErreurUsage(lecture.erreur);
    const TOptionsCarte& o = lecture.options;
    // Answered before the clock, the place and the catalogue are needed, so help works without the
    // data files. It goes to standard output, being the result asked for.
    if (o.aide) {
        std::cout << AideCarte();
        return 0;
    }
    double jj = 0;
    if (std::string erreur; !Instant(o, jj, erreur))
        return ErreurUsage(erreur);
    astro::TLieu lieu;
    // Set by DemarrerCommande and dereferenced only after its error has come back empty.
    const astro::TCatalogue* lu = nullptr;
    if (const std::string erreur = DemarrerCommande(dossier, false, o.lieu, lieu, lu); !erreur.empty())
        return ErreurUsage(erreur);
    const astro::TCatalogue& catalogue = *lu;
    // The instruments give the drawing its circle and rectangle; the rows
    // do not depend on them, yet a wrong name is refused either way.
    TChampInstruments champ;
    if (const std::string erreur = ChampDesInstruments(LireInstruments(), o.instruments, champ); !erreur.empty())
        return ErreurUsage(erreur);
    namespace carte = calculs::carte;
    carte::TCarte resultat;
    if (o.objet) {
        carte::TDemandeRecherche demande;
        demande.centre = catalogue.Trouver(*o.objet);
        // A null centre means that the catalogue has no object of this name; this must be settled
        // before the chart is computed.
        if (!demande.centre)
            return ErreurUsage("objet inconnu du catalogue : " + *o.objet);
        demande.champ = *o.champ;
        demande.lieu = lieu;
        demande.jjUtc = jj;
        // The default depends on the chart: 9, the faintest limit --magnitude accepts, for a
        // finder chart, and 6.5 for the whole sky below.
        demande.magnitudeMaximale = o.magnitude.value_or(9);
        resultat = carte::CarteDeRecherche(demande, catalogue);
    } else {
        carte::TDemandeCiel demande;
        demande.lieu = lieu;
        demande.jjUtc = jj;
        demande.magnitudeMaximale = o.magnitude.value_or(6.5);
        resultat = carte::CarteDuCiel(demande, catalogue);
    }
    // Asked after the computation and before any output, so a chart made from unreadable sky data
    // is not written.
    if (const std::string erreur = carte::ErreurDuCiel(); !erreur.empty())
        return ErreurUsage(erreur);
    // The place's name is held in the ANSI code page, while the title and the messages are UTF-8.
    const std::string nomDuLieu = platform::AnsiEnUtf8(lieu.Nom);
    const char* const genre = o.objet ? "Carte de recherche" : "Carte du ciel";
    if (!o.csv) {
        // For --objet M31 the title is "Carte de recherche — M31, " then the place; for the whole
        // sky the object and its comma are left out.
        const std::string titre = std::string(genre) + " — " + (o.objet ? *o.objet + ", " : "") + nomDuLieu;
        if (const std::string erreur = EcrireDessin(o, resultat, champ, titre); !erreur.empty())
            return ErreurUsage(erreur);
        std::cerr << genre << ", " << nomDuLieu << " : " << o.sortie << "\n";
        return 0;
    }
    const std::vector<std::string> noms = carte::Colonnes(resultat.projection);
    std::vector<const char*> colonnes;
    // These pointers belong to the strings in noms, which must neither change nor go out of scope
    // before EcrireTableau returns.
    for (const std::string& n : noms)
        colonnes.push_back(n.c_str());
    // Makes the texts of row i on demand. It captures by reference, so resultat has to outlive the
    // writing.
    const auto textes = [&](std::size_t i) { return carte::Textes(resultat, resultat.objets[i]); };
    if (const std::string erreur = EcrireTableau(o.sortie, colonnes, resultat.objets.size(), textes, '.', false);
        !erreur.empty())
        return ErreurUsage(erreur);
    // The summary goes to the error stream, leaving standard output to the rows when no -o is
    // given. Only a count of exactly 1 takes the singular; 0 is written "0 objets".
    std::cerr << genre << ", " << nomDuLieu << " : "
              << resultat.objets.size() << (resultat.objets.size() == 1 ? " objet\n" : " objets\n");
    return 0;
}

} // namespace cli
