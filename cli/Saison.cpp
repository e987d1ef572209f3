/*
 * Runs the saison command: reads its arguments, works out one year of dark hours at the site and
 * writes a line for each object kept. LireOptionsSaison borrows the night planner's table of
 * criteria for the options both commands share, then copies the values into the season's own
 * criteria. CommandeSaison starts the program's state first, because the catalogue, the site and
 * the resolving of --liste all depend on it. The year at the site is built once and serves the
 * whole catalogue. Messages go to standard error, apart from the table.
 */
#include "cli/Saison.h"

#include "cli/Nuit.h"
#include "cli/Options.h"
#include "platform/Ansi.h"
#include "platform/Horloge.h"
#include "state/Parametres.h"

#include <algorithm>
#include <iostream>

namespace cli {

namespace {

using namespace calculs;

// Status 1 is kept for a list with unknown names, so usage errors and failed writes share 2.
constexpr int Usage = 2;

int ErreurUsage(const std::string& message)
{
    std::cerr << "orvalis-calcul : " << message << "\n(orvalis-calcul saison --aide affiche l'utilisation)\n";
    return Usage;
}

// The night planner's criteria that the season takes, read by its table.
bool CritereDeLaSaison(const nuit::TCritere& critere)
{
    using nuit::TCle;
    // Another of the night planner's criteria is not taken by its branch in LireOptionsSaison and
    // ends as an unknown option. A key added here also needs its value copied at the end of that
    // function, or it would be read and then lost.
    return critere.cle == TCle::Hauteur || critere.cle == TCle::Duree || critere.cle == TCle::Magnitude
           || critere.cle == TCle::Types;
}

bool LireAnnee(const std::string& texte, int& annee)
{
    // Four digits and nothing else, so stoi cannot throw and signs or spaces are refused. "0999"
    // passes this test but gives 999, which the range below turns away.
    if (texte.size() != 4 || !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    annee = std::stoi(texte);
    return annee >= 1000 && annee <= 3000;
}

} // namespace

TLectureSaison LireOptionsSaison(const std::vector<std::string>& arguments)
{
    TLectureSaison l;
    TOptionsSaison& o = l.options;
    // LireCritere fills the night planner's type, not the season's, so the values wait here until
    // the loop is over.
    nuit::TCriteres lus;
    for (std::size_t i = 0; i < arguments.size() && l.erreur.empty(); ++i) {
        const std::string& a = arguments[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option;
        // a still refers to the option's own name. With nothing left it sets the error and returns
        // nothing, and callers must not overwrite that message.
        const auto valeur = [&]() -> std::optional<std::string> {
            if (i + 1 < arguments.size())
                return arguments[++i];
            l.erreur = "l'option " + a + " attend une valeur";
            return std::nullopt;
        };
        const nuit::TCritere* critere = CritereDeLOption(a);
        if (a == "--aide" || a == "-h" || a == "--help")
            o.aide = true;
        else if (a == "--heure-ete")
            o.heureEte = true;
        else if (a == "--lune")
            o.sansLune = true;
        else if (a == "--tableur")
            o.tableur = true;
        else if (a == "--sans-magnitude")
            o.criteres.sansMagnitude = true;
        else if (critere && CritereDeLaSaison(*critere)) {
            // A missing value fails the test on v, which keeps the message valeur has just set;
            // only a value that was read and refused gets MessageDeRefus.
            if (const auto v = valeur(); v && !LireCritere(*critere, *v, lus))
                l.erreur = MessageDeRefus(*critere, *v);
        } else if (a == "--lieu" || a == "--annee" || a == "--liste" || a == "-o") {
            const auto v = valeur();
            if (!v)
                break;
            // A year LireAnnee refuses drops to the second --annee branch, so o.annee is never set
            // from a bad text.
            int annee = 0;
            if (a == "--lieu")
                o.lieu = *v;
            else if (a == "--annee" && LireAnnee(*v, annee))
                o.annee = annee;
            else if (a == "--annee")
                l.erreur = "Ann\xC3\xA9" "e incorrecte : de 1000 \xC3\xA0 3000 (--annee) : " + *v;
            else if (a == "--liste")
                o.liste = *v;
            else
                o.sortie = *v;
        } else if (a.size() > 1 && a[0] == '-')
            l.erreur = "option inconnue : " + a;
        else
            l.erreur = "trop d'arguments : " + a;
    }
    // Copied whether or not the options were given, so the defaults in force are those of
    // nuit::TCriteres. sansMagnitude is not among them: the loop wrote it straight into
    // o.criteres.
    o.criteres.hauteurMinimale = lus.hauteurMinimale;
    o.criteres.dureeMinimale = lus.dureeMinimale;
    o.criteres.magnitudeMaximale = lus.magnitudeMaximale;
    o.criteres.genres = lus.genres;
    return l;
}

std::string AideSaison()
{
    std::string texte =
        "Utilisation : orvalis-calcul saison [--lieu LIEU] [--annee AAAA] [--hauteur 30] [--duree 30]\n"
        "              [--magnitude M] [--sans-magnitude] [--type T,T...] [--lune] [--liste FICHIER]\n"
        "              [--heure-ete] [--tableur] [-o SORTIE]\n"
        "\n"
        "Écrit en CSV (séparateur « ; ») l'année de chaque étoile et objet du ciel profond du\n"
        "catalogue depuis le lieu : les heures de nuit noire (Soleil à plus de 18° sous l'horizon)\n"
        "où il est au-dessus de la hauteur minimale et de l'horizon du lieu (clé « horizon » de sa\n"
        "section du fichier de réglages), sur l'année et mois par mois, comme la fenêtre\n"
        "« Visibilité dans l'année ». Une nuit compte dans le mois du soir où elle commence. Une\n"
        "ligne par objet qui a au moins une nuit utile : le plus d'heures dans l'année d'abord, puis\n"
        "le plus brillant. Les astres du Système solaire sont laissés de côté : ils se déplacent au\n"
        "fil de l'année, un lieu fixe du ciel ne peut pas les représenter.\n"
        "\n"
        "  --lieu NOM|LAT/LON/ZONE  le lieu, comme pour les autres calculs : du fichier de réglages,\n"
        "                      sinon de la liste des lieux (« --lieu Lyon »)\n"
        "  --annee AAAA        l'année, de 1000 à 3000 (sans --annee : l'année en cours)\n"
        "  --hauteur DEGRES    hauteur minimale, sans réfraction (30 ; de 0 à 90)\n"
        "  --duree MINUTES     durée d'une nuit utile au-dessus (30 ; 0 : toute durée)\n"
        "  --magnitude M       magnitude la plus faible ; un objet sans magnitude connue ne passe pas\n"
        "  --sans-magnitude    avec --magnitude, inclut les objets sans magnitude connue\n"
        "  --type T,T...       types listés (sans --type : tous)\n"
        "  --lune              ne compte que la nuit noire sans Lune\n"
        "  --liste FICHIER     seulement les objets de la liste (CSV, colonne « objet »)\n"
        "  --heure-ete         l'heure d'été (lieu sans fuseau horaire)\n"
        "  --tableur           le tableau comme un tableur le lit (taille en grand_axe et petit_axe)\n"
        "  -o SORTIE           écrit le tableau dans SORTIE, remplacé d'un coup\n"
        "  --aide, -h, --help  affiche ce texte\n"
        "\n"
        "Les heures sont des nombres décimaux (121.5), au dixième ; meilleurs_mois nomme les mois\n"
        "comme la fenêtre de l'année (« novembre à janvier »), ceux dont la moyenne par nuit atteint\n"
        "80 % de celle du meilleur ; meilleure_nuit est le soir de la nuit la plus longue\n"
        "(JJ-MM-AAAA) ; nuits_utiles compte les nuits d'au moins --duree minutes.\n"
        "\n"
        "Code de sortie : 0, 1 si la liste nomme des objets inconnus du catalogue, 2 erreur\n"
        "d'utilisation ou écriture impossible (avec -o, SORTIE n'est pas touché).\n"
        "\n";
    return texte + TypesEtColonnes(saison::Colonnes(), false);
}

int CommandeSaison(const std::vector<std::string>& arguments, const std::string& dossier, char separateur)
{
    const TLectureSaison lecture = LireOptionsSaison(arguments);
    if (!lecture.erreur.empty())
        return ErreurUsage(lecture.erreur);
    const TOptionsSaison& o = lecture.options;
    if (o.aide) {
        std::cout << AideSaison();
        return 0;
    }
    astro::TLieu lieu;
    const astro::TCatalogue* lu = nullptr;
    if (const std::string erreur = DemarrerCommande(dossier, o.heureEte, o.lieu, lieu, lu); !erreur.empty())
        return ErreurUsage(erreur);
    const astro::TCatalogue& catalogue = *lu;
    const int annee = o.annee ? *o.annee : platform::Maintenant().annee;

    saison::TCriteres criteres = o.criteres;
    nuit::TListeResolue resolue;
    if (!o.liste.empty()) {
        if (const std::string erreur = ListeDeLaCommande(catalogue, o.liste, o.sortie, resolue); !erreur.empty())
            return ErreurUsage(erreur);
        // Set apart from the list itself, so that a list with no name found in the catalogue can
        // still be told from no list at all.
        criteres.seulementListe = true;
        criteres.liste = resolue.objets;
    }

    // The night planner's demand is made only for its site and its legal time, which TAnneeDuSite
    // takes along with the year; no single night is planned from this 1 January.
    const nuit::TDemande demande = nuit::DemandeDuLieu(annee, 1, 1, lieu, HeureEte);
    const annee::TAnneeDuSite anneeDuSite(demande.site, demande.heure, annee, o.sansLune);
    const std::vector<saison::TLigne> lignes = saison::Tableau(catalogue, anneeDuSite, criteres);

    // The same separateur goes to the cells' texts and to EcrireTableau, so that both agree on it.
    const auto textes = [&](std::size_t i) { return saison::Textes(lignes[i], separateur); };
    if (const std::string erreur =
            EcrireTableau(o.sortie, saison::Colonnes(), lignes.size(), textes, separateur, o.tableur);
        !erreur.empty())
        return ErreurUsage(erreur);

    std::cerr << "Saison " << annee << ", " << platform::AnsiEnUtf8(lieu.Nom) << "\n";
    // These bodies are found in the catalogue, so they are not among the unknown names; without
    // this message nothing would explain their absence from the table. Without --liste the loop
    // has nothing to go through.
    for (const astro::TObjet* objet : resolue.objets)
        if (objet->Corps != astro::TCorps::Aucun)
            std::cerr << "Astre du Système solaire laissé de côté (liste) : " << objet->Nom << "\n";
    EcrireBilan(resolue.inconnus, lignes.size());
    // The table is already written at this point: 1 reports unknown names, not a failed run.
    return resolue.inconnus.empty() ? 0 : 1;
}

} // namespace cli
