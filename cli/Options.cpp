#include "cli/Options.h"

#include "astro/Lecture.h"
#include "platform/Ansi.h"
#include "state/Parametres.h"

#include <algorithm>

namespace cli {

namespace {

bool EstOption(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

// The value that follows an option, or the error.
bool Valeur(const std::vector<std::string>& arguments, std::size_t& i, std::string& valeur, std::string& erreur)
{
    if (i + 1 >= arguments.size()) {
        erreur = "l'option " + arguments[i] + " attend une valeur";
        return false;
    }
    valeur = arguments[++i];
    return true;
}

std::string LieuEnLigne(const std::string& texte, astro::TLieu& lieu)
{
    const auto barre1 = texte.find('/');
    const auto barre2 = barre1 == std::string::npos ? barre1 : texte.find('/', barre1 + 1);
    if (barre2 == std::string::npos)
        return "lieu « " + texte + " » : attendu latitude/longitude/zone, par exemple +48:50/-002:20/+1";
    lieu = astro::TLieu();
    lieu.Nom = platform::Utf8EnAnsi(texte);
    lieu.LatTexte = platform::Utf8EnAnsi(texte.substr(0, barre1));
    lieu.LonTexte = platform::Utf8EnAnsi(texte.substr(barre1 + 1, barre2 - barre1 - 1));
    lieu.ZoneTexte = platform::Utf8EnAnsi(texte.substr(barre2 + 1));
    lieu.Zone = astro::ValeurEntiere(lieu.ZoneTexte);
    if (!astro::LireCoordLieu(lieu.LatTexte, lieu.LonTexte, false, lieu.Latitude, lieu.Longitude))
        return "lieu « " + texte + " » : latitude ou longitude incorrecte";
    return {};
}

// A text cut into lines of at most Largeur characters at blanks, each word
// after a blank, or at the start of a new line after `retrait`; the first
// line follows the `dejaEcrits` characters already written.
std::string Couper(const std::string& texte, std::size_t dejaEcrits, const std::string& retrait)
{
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
        if (colonne > retrait.size() && colonne + 1 + largeur > Largeur) {
            lignes += "\n" + retrait;
            colonne = retrait.size();
        } else {
            lignes += ' ';
            ++colonne;
        }
        lignes += mot;
        colonne += largeur;
        debut = fin + 1;
    }
    return lignes;
}

std::string Colonnes(const std::vector<const char*>& noms, const char* fin)
{
    std::string texte;
    for (const char* nom : noms)
        texte += std::string(texte.empty() ? "" : " ") + nom;
    return texte + fin;
}

} // namespace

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
        else if (a == "-o") {
            if (Valeur(arguments, i, valeur, l.erreur))
                o.sortie = valeur;
        } else if (a == "--lieu") {
            if (Valeur(arguments, i, valeur, l.erreur))
                o.lieu = valeur;
        } else if (a == "--heure-ete")
            o.heureEte = true;
        else if (EstOption(a))
            l.erreur = "option inconnue : " + a;
        else
            positionnels.push_back(a);
    }
    if (!l.erreur.empty() || o.aide)
        return l;
    if (positionnels.empty()) {
        o.aide = true;
        return l;
    }
    if (positionnels.size() > 2) {
        l.erreur = "trop d'arguments : " + positionnels[2];
        return l;
    }
    o.calcul = calculs::CalculateurNomme(positionnels[0]);
    if (!o.calcul)
        l.erreur = "calcul inconnu : " + positionnels[0];
    if (positionnels.size() == 2)
        o.fichier = positionnels[1];
    return l;
}

std::string ChoisirLieu(const std::optional<std::string>& lieu, astro::TLieu& choisi)
{
    if (!lieu) {
        choisi = LieuCourant;
        return {};
    }
    if (lieu->find('/') != std::string::npos)
        return LieuEnLigne(*lieu, choisi);
    LireLieu(platform::Utf8EnAnsi(*lieu));
    if (LieuCourant.LatTexte.empty() && LieuCourant.LonTexte.empty())
        return "lieu inconnu dans " + platform::AnsiEnUtf8(NomFichierIni) + " : " + *lieu;
    choisi = LieuCourant;
    return {};
}

std::string Aide()
{
    std::string texte =
        "Utilisation : orvalis-calcul CALCUL [FICHIER] [-o SORTIE] [--lieu LIEU] [--heure-ete]\n"
        "\n"
        "Lit un fichier CSV (séparateur « ; », UTF-8 avec ou sans BOM) depuis FICHIER ou l'entrée\n"
        "standard ; la première ligne nomme les colonnes. Écrit chaque ligne lue suivie des colonnes\n"
        "de résultat et de la colonne « erreur », sur la sortie standard ou dans SORTIE (remplacé\n"
        "d'un coup, jamais à moitié écrit). Les colonnes d'entrée sont reconnues par leur nom, dans\n"
        "n'importe quel ordre ; les autres colonnes sont recopiées telles quelles ; une colonne\n"
        "d'entrée absente prend la valeur initiale de la fenêtre.\n"
        "\n"
        "  --lieu NOM          un lieu du fichier de paramètres du programme\n"
        "  --lieu LAT/LON/ZONE par exemple +48:50/-002:20/+1 ; sans --lieu : le lieu par défaut\n"
        "                      (les colonnes latitude, longitude et zone le remplacent par ligne)\n"
        "  --heure-ete         l'heure d'été, comme l'option de la fenêtre du lieu ; les heures\n"
        "                      des fichiers sont en TU : aucun calcul n'en dépend\n"
        "  -o SORTIE           écrit le résultat dans SORTIE\n"
        "  --aide              affiche ce texte\n"
        "\n"
        "Code de sortie : 0 toutes les lignes calculées, 1 au moins une ligne refusée,\n"
        "2 erreur d'utilisation (rien n'est écrit).\n"
        "\n"
        "Calculs :\n";
    for (const calculs::TCalculateur& c : calculs::Calculateurs()) {
        const std::string tete = "\n  " + std::string(c.nom) + " :";
        texte += tete + Couper(c.titre, tete.size() - 1, "    ") + "\n    entr\xC3\xA9" "es :";
        texte += Couper(Colonnes(c.entrees, c.lieu ? " (latitude longitude zone)" : ""), 14, "      ");
        std::vector<const char*> resultats;
        for (const calculs::TColonneResultat& r : c.resultats)
            resultats.push_back(r.nom);
        texte += "\n    r\xC3\xA9sultats :" + Couper(Colonnes(resultats, " erreur"), 16, "      ") + "\n";
    }
    return texte;
}

} // namespace cli
