/*
 * Runs the phenomenes command from its arguments to its exit status. LireOptionsPhenomenes turns
 * the arguments into options or a first error message; CommandePhenomenes then loads the settings
 * and the site, has Intervalle turn the legal dates into a half-open span of UTC Julian Days, and
 * passes the filled demand to the calculation. The site must be known before the span is worked
 * out, since midnight depends on its zone. The events go to the output as a table or a calendar,
 * while errors and the closing count go to standard error.
 */
#include "cli/Phenomenes.h"

#include "astro/HeureLegale.h"
#include "astro/Nuit.h"
#include "cli/Nuit.h"
#include "cli/Sortie.h"
#include "platform/Ansi.h"
#include "platform/Horloge.h"
#include "state/Catalogues.h"
#include "state/Parametres.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace cli {

namespace {

namespace ph = calculs::phenomenes;

constexpr int Usage = 2;
// The span without --a: a month from --de (or from today).
constexpr int JoursParDefaut = 30;
// The refusal message in Intervalle and the help text both spell out 200, so they must change with
// this value.
constexpr double AnneesAuPlus = 200;

int ErreurUsage(const std::string& message)
{
    std::cerr << "orvalis-calcul : " << message << "\n(orvalis-calcul phenomenes --aide affiche l'utilisation)\n";
    return Usage;
}

// A number with a point or a comma, whole; false otherwise.
bool LireNombre(std::string texte, double& x)
{
    // The comma becomes a point in the function's own copy, so the caller still has the text as
    // typed for its error message.
    std::ranges::replace(texte, ',', '.');
    if (texte.empty())
        return false;
    std::size_t lu = 0;
    try {
        x = std::stod(texte, &lu);
    } catch (...) {
        return false;
    }
    // stod reports how much it read: "4x" stops after one character of two and is refused. It also
    // accepts "inf" and "nan", which isfinite turns away.
    return lu == texte.size() && std::isfinite(x);
}

// Cuts the text at its commas and adds each kind to types, so a second --type adds to the first
// instead of replacing it. Names are looked up as typed, spaces included.
std::string LireTypes(const std::string& texte, std::vector<astro::TGenrePhenomene>& types)
{
    std::size_t debut = 0;
    // The bound is <= so that an empty piece is looked up too, as in an empty text or after a last
    // comma. For "a,b" (size 3) virgule is 1, then 3 by the min; debut goes 0, 2, 4 and the loop
    // ends.
    while (debut <= texte.size()) {
        const std::size_t virgule = std::min(texte.find(',', debut), texte.size());
        const std::string nom = texte.substr(debut, virgule - debut);
        const auto genre = ph::TypeNomme(nom);
        if (!genre)
            return "Type inconnu (--type) : " + nom;
        types.push_back(*genre);
        debut = virgule + 1;
    }
    return {};
}

// The UTC Julian Day of 00:00 legal time on a date at the site: noon's
// instant less half a day, set right by the offset's change between the
// two (the night a summer time starts or ends).
double MinuitLegal(int annee, int mois, int jour, const astro::TLieu& lieu, int heureEte)
{
    const astro::THeureLegale heure(lieu.Zone + heureEte, lieu.Fuseau);
    const double midi = astro::DebutDeNuit(annee, mois, jour, heure);
    const int decalageMidi = astro::TempsCivil(lieu, heureEte, midi).decalage;
    const int decalageMinuit = astro::TempsCivil(lieu, heureEte, midi - 0.5).decalage;
    // Take a day when the offset goes from +60 to +120 minutes at 02:00. Legal noon is 10:00 UTC,
    // and half a day less gives 22:00, only 23:00 in legal time. The correction (120 - 60) / 1440
    // adds the missing hour: 23:00 UTC, legal midnight. When summer time ends the sign turns and
    // an hour comes off.
    return midi - 0.5 + (decalageMidi - decalageMinuit) / 1440.0;
}

// Today's legal date at the site.
void Aujourdhui(const astro::TLieu& lieu, int heureEte, int& annee, int& mois, int& jour)
{
    const platform::Instant tu = platform::MaintenantTU();
    // Noon UTC less half a day is 0 h of the UTC date, to which the time of day is added as a
    // fraction: 18:00 adds 0.75. The site's date may differ from the UTC one: 23:30 UTC is already
    // 00:30 the next day at +60 minutes.
    const double jj = astro::DebutDeNuit(tu.annee, tu.mois, tu.jour, astro::THeureLegale(0)) - 0.5
                      + (tu.heure + tu.minute / 60.0 + tu.seconde / 3600.0) / 24;
    const astro::TTempsCivil c = astro::TempsCivil(lieu, heureEte, jj);
    annee = c.annee;
    mois = c.mois;
    jour = c.jour;
}

// [debut, fin) of the demand from --de and --a, or the message of why not.
std::string Intervalle(const TOptionsPhenomenes& o, const astro::TLieu& lieu, int heureEte, ph::TDemande& d)
{
    int annee = 0, mois = 0, jour = 0;
    // LireOptionsPhenomenes has already refused dates that do not read, so the result of
    // LireDateNuit is not tested here or for --a.
    if (o.de)
        LireDateNuit(*o.de, annee, mois, jour);
    else
        Aujourdhui(lieu, heureEte, annee, mois, jour);
    d.debut = MinuitLegal(annee, mois, jour, lieu, heureEte);
    if (o.a) {
        LireDateNuit(*o.a, annee, mois, jour);
        // The end is the midnight after --a, so that the last day counts whole. The day number may
        // pass the month's end (31 + 1) and goes to DebutDeNuit as it is.
        d.fin = MinuitLegal(annee, mois, jour + 1, lieu, heureEte);
    } else {
        d.fin = MinuitLegal(annee, mois, jour + JoursParDefaut, lieu, heureEte);
    }
    // Equal bounds mean an --a one day before --de: from the 10th to the 9th, both fall at
    // midnight on the 10th. The same date twice gives a span of one day and passes.
    if (d.fin <= d.debut)
        return "la date de fin (--a) précède celle du début (--de)";
    if (d.fin - d.debut > AnneesAuPlus * 365.25)
        return "période trop longue : 200 ans au plus (--de, --a)";
    return {};
}

} // namespace

TLecturePhenomenes LireOptionsPhenomenes(const std::vector<std::string>& arguments)
{
    TLecturePhenomenes l;
    TOptionsPhenomenes& o = l.options;
    // The loop ends at the first error. It goes on after --aide, so a bad argument further along
    // still wins over the help.
    for (std::size_t i = 0; i < arguments.size() && l.erreur.empty(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--aide" || a == "-h" || a == "--help") {
            o.aide = true;
            continue;
        }
        if (a == "--heure-ete" || a == "--visibles") {
            (a == "--visibles" ? o.visibles : o.heureEte) = true;
            continue;
        }
        // With these names in one list, a single test below refuses a missing value for all of
        // them. A name added here needs its own branch too, or the last else would take its value
        // for the output path.
        static const char* const AvecValeur[] = {"--lieu",      "--de",        "--a",      "--type",
                                                 "--separation", "--magnitude", "--format", "-o"};
        if (std::ranges::find(AvecValeur, a) == std::end(AvecValeur)) {
            l.erreur = a.size() > 1 && a[0] == '-' ? "option inconnue : " + a : "trop d'arguments : " + a;
            break;
        }
        if (i + 1 >= arguments.size()) {
            l.erreur = "l'option " + a + " attend une valeur";
            break;
        }
        // Stepping i keeps the loop from reading the value as an option. The value may itself
        // begin with a dash, as in --magnitude -1.
        const std::string& v = arguments[++i];
        int annee = 0, mois = 0, jour = 0;
        double x = 0;
        if (a == "--lieu")
            o.lieu = v;
        else if (a == "--de" || a == "--a") {
            (a == "--de" ? o.de : o.a) = v;
            if (!LireDateNuit(v, annee, mois, jour))
                l.erreur = "Date incorrecte (" + a + ") : " + v;
        } else if (a == "--type")
            l.erreur = LireTypes(v, o.types);
        else if (a == "--separation") {
            if (LireNombre(v, x) && x > 0 && x <= 20)
                o.separation = x;
            else
                l.erreur = "Séparation incorrecte : plus de 0 et jusqu'à 20° (--separation " + v + ")";
        } else if (a == "--magnitude") {
            if (LireNombre(v, x) && x >= -2 && x <= 8)
                o.magnitude = x;
            else
                l.erreur = "Magnitude incorrecte : de -2 à 8 (--magnitude " + v + ")";
        } else if (a == "--format") {
            if (v == "csv" || v == "ics")
                o.ics = v == "ics";
            else
                l.erreur = "Format inconnu (--format) : " + v + " ; csv ou ics";
        } else
            o.sortie = v;
    }
    return l;
}

std::string AidePhenomenes()
{
    std::string texte =
        "Utilisation : orvalis-calcul phenomenes [--lieu LIEU] [--de JJ-MM-AAAA] [--a JJ-MM-AAAA]\n"
        "              [--type T,T...] [--separation DEGRES] [--magnitude M] [--visibles]\n"
        "              [--format csv|ics] [--heure-ete] [-o SORTIE]\n"
        "\n"
        "Écrit le calendrier des phénomènes du ciel pour le lieu : phases de la Lune, périgées et\n"
        "apogées, équinoxes et solstices, oppositions, conjonctions et plus grandes élongations des\n"
        "planètes, rapprochements, occultations par la Lune, éclipses de Soleil vues du lieu et de\n"
        "Lune, pics des essaims d'étoiles filantes ; chacun à son instant (TU à la seconde) et à\n"
        "l'heure légale du lieu, avec s'il est visible d'ici : ses astres au-dessus de l'horizon du\n"
        "lieu (clé « horizon » de sa section du fichier de réglages), le Soleil à plus de 6° sous\n"
        "l'horizon (pour une éclipse de Soleil : le Soleil levé) ; pour un essaim, son radiant levé\n"
        "dans la nuit noire du pic.\n"
        "\n"
        "  --lieu NOM|LAT/LON/ZONE  le lieu, comme pour les autres calculs : du fichier de réglages,\n"
        "                      sinon de la liste des lieux (« --lieu Lyon »)\n"
        "  --de JJ-MM-AAAA     le premier jour, en heure légale du lieu (sans --de : aujourd'hui)\n"
        "  --a JJ-MM-AAAA      le dernier jour, compris (sans --a : 30 jours à partir de --de) ;\n"
        "                      200 ans au plus\n"
        "  --type T,T...       les sortes d'événements listées (sans --type : toutes)\n"
        "  --separation DEGRES les rapprochements à moins de DEGRES (5 ; jusqu'à 20)\n"
        "  --magnitude M       les étoiles occultées plus brillantes que M (4 ; de -2 à 8)\n"
        "  --visibles          seulement les événements visibles d'ici\n"
        "  --format csv|ics    un tableau CSV (séparateur « ; », par défaut) ou un fichier\n"
        "                      iCalendar (RFC 5545) pour l'agenda du bureau\n"
        "  --heure-ete         l'heure d'été (lieu sans fuseau horaire)\n"
        "  -o SORTIE           écrit le résultat dans SORTIE, remplacé d'un coup\n"
        "  --aide, -h, --help  affiche ce texte\n"
        "\n"
        "Les nombres des colonnes hauteur, separation et magnitude ont un point décimal ; la\n"
        "hauteur est celle du premier astre à l'instant, sans réfraction ; la magnitude celle de\n"
        "l'éclipse pour une éclipse, sinon celle du premier astre.\n"
        "\n"
        "Code de sortie : 0, 2 erreur d'utilisation ou écriture impossible (avec -o, SORTIE n'est\n"
        "pas touché).\n"
        "\n"
        "    types :";
    // Types and columns come from the calculation's own tables, so the help follows a change made
    // there.
    for (const ph::TNomDeType& t : ph::NomsDesTypes())
        texte.append(" ").append(t.nom);
    texte += "\n    colonnes :";
    for (const char* colonne : ph::Colonnes())
        texte.append(" ").append(colonne);
    return texte + "\n";
}

int CommandePhenomenes(const std::vector<std::string>& arguments, const std::string& dossier)
{
    const TLecturePhenomenes lecture = LireOptionsPhenomenes(arguments);
    if (!lecture.erreur.empty())
        return ErreurUsage(lecture.erreur);
    const TOptionsPhenomenes& o = lecture.options;
    if (o.aide) {
        std::cout << AidePhenomenes();
        return 0;
    }
    ph::TDemande demande;
    // Dereferenced only after DemarrerCommande has returned no message.
    const astro::TCatalogue* catalogue = nullptr;
    if (const std::string erreur = DemarrerCommande(dossier, o.heureEte, o.lieu, demande.lieu, catalogue);
        !erreur.empty())
        return ErreurUsage(erreur);
    demande.heureEte = HeureEte;
    if (const std::string erreur = Intervalle(o, demande.lieu, demande.heureEte, demande); !erreur.empty())
        return ErreurUsage(erreur);
    demande.types = o.types;
    demande.separationMaximale = o.separation;
    demande.magnitudeMaximale = o.magnitude;
    demande.visiblesSeulement = o.visibles;
    demande.localites = &ListeDesLocalites();
    const std::vector<ph::TPhenomene> phenomenes = ph::Phenomenes(demande, *catalogue);

    if (o.ics) {
        const std::string texte = ph::EnICalendar(phenomenes, demande.lieu);
        if (o.sortie.empty()) {
            // Flushing here brings out a write error that could otherwise stay hidden in the
            // buffer until after the status is settled.
            if (!(std::cout << texte).flush())
                return ErreurUsage("écriture impossible dans la sortie standard");
        } else {
            SortieAtomique sortie(o.sortie);
            if (!sortie.Ouverte() || !(sortie.Flux() << texte) || !sortie.Remplacer())
                return ErreurUsage("écriture impossible dans " + sortie.Echec());
        }
    } else {
        // Called with a row's index, so phenomenes must outlive the writing. The decimal point is
        // fixed, as the help text promises.
        const auto textes = [&](std::size_t i) { return ph::Textes(phenomenes[i]); };
        if (const std::string erreur = EcrireTableau(o.sortie, ph::Colonnes(), phenomenes.size(), textes, '.', false);
            !erreur.empty())
            return ErreurUsage(erreur);
    }
    // On standard error, so that the output holds nothing but the events. French keeps the
    // singular for 0 as well as 1.
    std::cerr << "Phénomènes, " << platform::AnsiEnUtf8(demande.lieu.Nom) << " : " << phenomenes.size()
              << (phenomenes.size() < 2 ? " événement\n" : " événements\n");
    return 0;
}

} // namespace cli
