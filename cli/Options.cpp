/*
 * Turns the arguments of the CSV calculations into options, finds the site they name, and builds
 * the general help. LireOptions only parses: it touches no settings and returns its error as a
 * text. ChoisirLieu accepts written coordinates, a site of the settings file or a place from the
 * list of localities, and works through the shared LieuCourant, so the settings must be loaded
 * before it is called. The help combines a fixed text with entries generated from the calculators'
 * table, wrapped by Couper.
 */
#include "cli/Options.h"

#include "astro/Lieu.h"
#include "cli/Lot.h"
#include "platform/Ansi.h"
#include "state/Parametres.h"

#include <algorithm>
#include <iostream>

namespace cli {

namespace {

// A lone "-" is not an option: it stands for standard input and has to reach the positional
// arguments.
bool EstOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

// The value that follows an option, or the error.
bool Valeur(const std::vector<std::string>& arguments, std::size_t& i, std::string& valeur, std::string& erreur)
{
    // On failure i still points at the option, which the message names.
    if (i + 1 >= arguments.size()) {
        erreur = "l'option " + arguments[i] + " attend une valeur";
        return false;
    }
    // Moves i onto the value, so that the caller's loop goes on after it. A value that begins with
    // a dash is accepted as it is.
    valeur = arguments[++i];
    return true;
}

// Why a site's texts are refused, else empty: its coordinates read as the
// settings file's are, its zone as the site dialog takes it.
std::string RefusDuLieu(astro::TLieu& lieu)
{
    // Fills Latitude and Longitude from their texts and tells which of them did not read; Aucun
    // means both are good.
    switch (astro::LireCoordLieu(lieu.LatTexte, lieu.LonTexte, false, lieu.Latitude, lieu.Longitude)) {
    case astro::ChampLieu::Latitude: return "latitude incorrecte";
    case astro::ChampLieu::Longitude: return "longitude incorrecte";
    case astro::ChampLieu::Aucun: break;
    }
    // Reached with good coordinates only, so a site with several mistakes reports one at a time.
    if (!astro::LireZone(lieu.ZoneTexte, lieu.Zone))
        return "zone incorrecte (un nombre entier d'heures de -12 à +12)";
    return {};
}

// Cuts the text at its first two slashes. A third slash stays in the zone's text and is left for
// LireZone to judge.
std::string LieuEnLigne(const std::string& texte, astro::TLieu& lieu)
{
    const auto barre1 = texte.find('/');
    // Without a first slash the second is not searched for, so the single test below covers both
    // missing separators.
    const auto barre2 = barre1 == std::string::npos ? barre1 : texte.find('/', barre1 + 1);
    if (barre2 == std::string::npos)
        return "lieu « " + texte + " » : attendu latitude/longitude/zone, par exemple +48:50/-002:20/+1";
    // Starts from a fresh site, so nothing remains of what the caller's object held before.
    lieu = astro::TLieu();
    lieu.Nom = platform::Utf8EnAnsi(texte);
    // With +48:50/-002:20/+1 the slashes are at 6 and 14: the latitude is the first 6 characters,
    // the longitude the 14 - 6 - 1 = 7 from position 7, and the zone starts at 15.
    lieu.LatTexte = platform::Utf8EnAnsi(texte.substr(0, barre1));
    lieu.LonTexte = platform::Utf8EnAnsi(texte.substr(barre1 + 1, barre2 - barre1 - 1));
    lieu.ZoneTexte = platform::Utf8EnAnsi(texte.substr(barre2 + 1));
    // Also stores the numeric coordinates and zone in lieu, so this call is needed even for texts
    // known to be right.
    const std::string refus = RefusDuLieu(lieu);
    return refus.empty() ? refus : "lieu « " + texte + " » : " + refus;
}

// A text cut into lines of at most Largeur characters at blanks, each word
// after a blank, or at the start of a new line after `retrait`; the first
// line follows the `dejaEcrits` characters already written.
std::string Couper(const std::string& texte, std::size_t dejaEcrits, const std::string& retrait)
{
    // Counted in characters on screen, indent included.
    constexpr std::size_t Largeur = 92;
    std::string lignes;
    std::size_t colonne = dejaEcrits;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find(' ', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        const std::string mot = texte.substr(debut, fin - debut);
        // UTF-8 continuation bytes take no column.
        const auto largeur = std::size_t(std::count_if(mot.begin(), mot.end(), [](char c) { return (c & 0xC0) != 0x80; }));
        // The 1 is the blank before the word. At column 88 a word of 3 gives 92 and stays, a word
        // of 4 gives 93 and moves to a new line. The first test keeps a word where it is when the
        // line holds no more than the indent, since a new line would give it no more room.
        if (colonne > retrait.size() && colonne + 1 + largeur > Largeur) {
            lignes += "\n" + retrait;
            colonne = retrait.size();
        } else {
            // The first word gets its blank too, which separates it from the text already written.
            lignes += ' ';
            ++colonne;
        }
        lignes += mot;
        colonne += largeur;
        // Skips the blank. After the last word debut is past the end, which stops the loop.
        debut = fin + 1;
    }
    return lignes;
}

// Joins the names with single blanks and adds fin as it is, so a caller's fin brings its own
// leading blank or closing parenthesis. An empty list gives fin alone.
std::string Colonnes(const std::vector<std::string>& noms, const char* fin)
{
    std::string texte;
    for (const std::string& nom : noms)
        texte += (texte.empty() ? "" : " ") + nom;
    return texte + fin;
}

} // namespace

// Options may stand before, between or after the positional arguments, which are collected first
// and interpreted once the loop is over. The first error stops the reading.
TLecture LireOptions(const std::vector<std::string>& arguments)
{
    TLecture l;
    TOptions& o = l.options;
    std::vector<std::string> positionnels;
    for (std::size_t i = 0; i < arguments.size() && l.erreur.empty(); ++i) {
        const std::string& a = arguments[i];
        std::string valeur;
        if (a == "--aide" || a == "-h" || a == "--help")
            o.aide = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "-o") {
            if (Valeur(arguments, i, valeur, l.erreur))
                o.sortie = valeur;
        } else if (a == "--lieu") {
            if (Valeur(arguments, i, valeur, l.erreur))
                o.lieu = valeur;
        } else if (a == "--heure-ete")
            o.heureEte = true;
        else if (a == "--tableur")
            o.tableur = true;
        else if (EstOption(a))
            l.erreur = "option inconnue : " + a;
        else
            positionnels.push_back(a);
    }
    // Help and version need no calculation, so they are settled before the positional arguments
    // are examined. An error found in the loop still comes first.
    if (!l.erreur.empty() || o.aide || o.version)
        return l;
    // A call without a calculation, even with other options, is treated as a request for help and
    // not as an error.
    if (positionnels.empty()) {
        o.aide = true;
        return l;
    }
    // One calculation and one file at most; the message names the third argument, the first one
    // too many.
    if (positionnels.size() > 2) {
        l.erreur = "trop d'arguments : " + positionnels[2];
        return l;
    }
    o.calcul = calculs::CalculateurNomme(positionnels[0]);
    if (!o.calcul)
        l.erreur = "calcul inconnu : " + positionnels[0];
    // "-" leaves o.fichier unset, the same as giving no file: standard input is read.
    if (positionnels.size() == 2 && positionnels[1] != "-")
        o.fichier = positionnels[1];
    return l;
}

// Region and country go in parentheses, with a comma only when both are known: "Paris (Texas,
// Pays)" with both, "Paris (Texas)" with the region alone, and the bare name with neither.
std::string NomComplet(const astro::TLocalite& localite)
{
    std::string complement = localite.Region;
    if (!localite.Pays.empty())
        complement += (complement.empty() ? "" : ", ") + localite.Pays;
    return complement.empty() ? localite.Nom : localite.Nom + " (" + complement + ")";
}

// Tries the sources in a fixed order: the current site when no name is given, coordinates if the
// text has a slash, the settings file, then the list of localities. choisi is meaningful only when
// the returned message is empty.
std::string ChoisirLieu(const std::optional<std::string>& lieu, const astro::TLocalites& localites,
                        astro::TLieu& choisi)
{
    if (!lieu) {
        choisi = LieuCourant;
        return {};
    }
    // A slash decides for coordinates, so a name that contains one is not looked up.
    if (lieu->find('/') != std::string::npos)
        return LieuEnLigne(*lieu, choisi);
    // Loads the named site into the shared LieuCourant. Both coordinate texts empty afterwards is
    // taken to mean that the settings file has no such site; one alone is enough to keep it and
    // have it checked below.
    LireLieu(platform::Utf8EnAnsi(*lieu));
    if (LieuCourant.LatTexte.empty() && LieuCourant.LonTexte.empty()) {
        // One match is asked for, hence trouves[0] below. The name is passed in UTF-8 here,
        // whereas LireLieu gets it in the ANSI encoding.
        const auto trouves = localites.ChercherNomEntier(*lieu, 1);
        for (const astro::TRefus& refus : localites.Refus())
            std::cerr << localites.TexteRefus(refus) << "\n";
        // Prepared before the result is tested so that it can carry the reason when the list of
        // places itself did not load.
        std::string inconnu = "lieu inconnu dans " + platform::AnsiEnUtf8(NomFichierIni) + " : " + *lieu;
        if (!localites.Erreur().empty())
            inconnu += " (" + localites.Erreur() + ")";
        if (trouves.empty())
            return inconnu;
        // Several places can share a name, so the one taken is shown with its region and country.
        std::cerr << "Lieu pris dans la liste des lieux : " << NomComplet(*trouves[0]) << "\n";
        choisi = astro::LieuDeLocalite(*trouves[0]);
        return {};
    }
    // Checked on the copy, because RefusDuLieu writes the numbers it reads into the site it is
    // given.
    choisi = LieuCourant;
    const std::string refus = RefusDuLieu(choisi);
    return refus.empty() ? refus : "lieu « " + *lieu + " » de " + platform::AnsiEnUtf8(NomFichierIni) + " : " + refus;
}

std::string Aide()
{
    std::string texte =
        "Utilisation : orvalis-calcul CALCUL [FICHIER] [-o SORTIE] [--lieu LIEU] [--heure-ete]\n"
        "                             [--tableur]\n"
        "              orvalis-calcul nuit [OPTIONS] : ce qu'on peut observer une nuit\n"
        "              (orvalis-calcul nuit --aide)\n"
        "              orvalis-calcul saison [OPTIONS] : les meilleurs mois de tout le catalogue\n"
        "              (orvalis-calcul saison --aide)\n"
        "              orvalis-calcul phenomenes [OPTIONS] : le calendrier des phénomènes du ciel\n"
        "              (orvalis-calcul phenomenes --aide)\n"
        "              orvalis-calcul carte [OPTIONS] --format csv|-o F.svg|F.png|F.pdf : la carte\n"
        "              du ciel ou la carte de recherche d'un objet (orvalis-calcul carte --aide)\n"
        "\n"
        "Lit un fichier CSV (séparateur « ; ») depuis FICHIER, ou l'entrée standard sans FICHIER ou\n"
        "avec « - » ; la première ligne nomme les colonnes. Le fichier est en UTF-8, avec ou sans\n"
        "BOM ; un fichier qui n'est pas en UTF-8 est lu comme Windows-1252, et la sortie d'erreur le\n"
        "dit. Écrit chaque ligne lue suivie des colonnes de résultat et de la colonne « erreur », sur\n"
        "la sortie standard ou dans SORTIE (remplacé d'un coup, jamais à moitié écrit).\n"
        "\n"
        "Les colonnes sont reconnues par leur nom, dans n'importe quel ordre, sans égard aux\n"
        "majuscules, aux accents ni aux blancs qui l'entourent ; un nom donné deux fois, ou un\n"
        "en-tête sans aucune colonne d'entrée du calcul, est refusé. Une colonne d'entrée absente\n"
        "prend la valeur initiale de la fenêtre (la sortie d'erreur la nomme). Les autres colonnes\n"
        "sont recopiées telles quelles, sauf celles qui portent le nom d'un résultat ou « erreur »\n"
        "(la sortie d'un calcul précédent) : le nouveau résultat les remplace. Un résultat qui porte\n"
        "le nom d'une entrée du calcul est écrit NOM_resultat.\n"
        "\n"
        "Dans les colonnes d'entrée, sauf objet et mode, une virgule décimale est lue comme un\n"
        "point (45,0 pour 45.0) ; une déclinaison (dec_d, dec1, dec2) ou une latitude sans signe est\n"
        "positive (07 pour +07). Une date se lit JJ-MM-AAAA ou JJ/MM/AAAA (ce qu'écrit un tableur),\n"
        "une année à deux chiffres est refusée ; une heure HH:MM ou HH:MM:SS, les secondes comptées.\n"
        "\n"
        "  --lieu NOM          un lieu du fichier de réglages du programme, sinon de la liste des\n"
        "                      lieux (« Lyon », « Paris Texas », « Saint-Denis La Réunion » : le\n"
        "                      plus peuplé de ce nom, avec son fuseau horaire ; la sortie d'erreur\n"
        "                      le nomme)\n"
        "  --lieu LAT/LON/ZONE par exemple +48:50/-002:20/+1 (zone : heures entières de -12 à +12) ;\n"
        "                      sans --lieu : le lieu par défaut (les colonnes latitude, longitude\n"
        "                      et zone le remplacent par ligne)\n"
        "  --heure-ete         l'heure d'été du programme, comme la case de la fenêtre du lieu (sans\n"
        "                      elle, celle du fichier de réglages) : l'heure légale d'un lieu sans\n"
        "                      fuseau horaire est TU + zone + 1 ; un lieu qui nomme son fuseau\n"
        "                      (fuseau=Europe/Paris) suit ses règles. Les colonnes date et heure\n"
        "                      restent en TU ; seules les heures légales écrites en dépendent\n"
        "  -o SORTIE           écrit le résultat dans SORTIE, qui garde ses droits d'accès ; SORTIE\n"
        "                      ne peut être le fichier lu. Un lien reste un lien (le fichier qu'il\n"
        "                      désigne est remplacé) ; un tube nommé ou un périphérique reçoit le\n"
        "                      résultat directement\n"
        "  --tableur           les résultats comme un tableur les lit : séparateur décimal régional,\n"
        "                      sans unité, angles en degrés décimaux, un événement et une heure par\n"
        "                      colonne (evenement_1, heure_evenement_1...), taille en grand_axe et\n"
        "                      petit_axe\n"
        "  --aide, -h, --help  affiche ce texte\n"
        "  --version           affiche la version\n"
        "\n"
        "Code de sortie : 0 toutes les lignes calculées, 1 au moins une ligne refusée,\n"
        "2 erreur d'utilisation, fichier refusé, lecture ou écriture impossible : le calcul\n"
        "s'arrête ; avec -o, SORTIE n'est pas touché.\n"
        "\n"
        "Calculs :\n";
    // Built from the calculators' table, so a calculation added there gets its entry in the help
    // without a change here.
    for (const calculs::TCalculateur& c : calculs::Calculateurs()) {
        // The leading line break takes no column, hence size() - 1: for a name of 5 letters, 2 + 5
        // + 2 = 9 columns are already written when Couper begins.
        const std::string tete = "\n  " + std::string(c.nom) + " :";
        texte += tete + Couper(c.titre, tete.size() - 1, "    ") + "\n    entr\xC3\xA9" "es :";
        // Optional columns are shown in parentheses after the inputs: the site's for a calculation
        // that uses one, then those that describe an object.
        std::string autres = c.lieu ? " (latitude longitude zone)" : "";
        if (!c.colonnesObjets.empty())
            autres += " (" + Colonnes({c.colonnesObjets.begin(), c.colonnesObjets.end()}, ")");
        // 14 is the length in bytes of the label before the list, its four blanks included and the
        // accented letter counted as two; 16 plays the same part for the results below.
        texte += Couper(Colonnes({c.entrees.begin(), c.entrees.end()}, autres.c_str()), 14, "      ");
        // NomDeSortie gives the names as the output writes them, which can differ from the table's
        // when a result shares its name with an input. The error column closes the list, as it
        // does in the output.
        std::vector<std::string> resultats;
        for (const calculs::TColonneResultat& r : c.resultats)
            resultats.push_back(NomDeSortie(c, r));
        texte += "\n    r\xC3\xA9sultats :" + Couper(Colonnes(resultats, " erreur"), 16, "      ") + "\n";
    }
    return texte;
}

} // namespace cli
