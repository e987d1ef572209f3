#include "astro/Localites.h"

#include "astro/HeureLegale.h"
#include "astro/PreferenceLieux.h"
#include "platform/Ansi.h"
#include "platform/Horloge.h"
#include "platform/Langue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace astro {

namespace {

// The text with the usual abbreviations of "Saint" and "Sainte" written
// out, so that "St-Étienne" meets "Saint-Étienne" and "saint albans" meets
// "St Albans", whichever form the source or the user chose. A word is a run
// of letters and digits (any byte from 0x80 counting as a letter); with
// `sansDernier` the last word stays as typed, for a query being typed: "st"
// may be the beginning of "Stockholm".
std::string SansAbreviations(std::string_view texte, bool sansDernier)
{
    const auto lettre = [](unsigned char c) { return std::isalnum(c) || c >= 0x80; };
    std::string sortie;
    sortie.reserve(texte.size() + 8);
    std::size_t i = 0;
    while (i < texte.size()) {
        if (!lettre(static_cast<unsigned char>(texte[i]))) {
            sortie += texte[i++];
            continue;
        }
        std::size_t fin = i;
        while (fin < texte.size() && lettre(static_cast<unsigned char>(texte[fin]))) ++fin;
        const std::string_view mot = texte.substr(i, fin - i);
        const bool dernier = texte.find_first_not_of(" \t", fin) == std::string_view::npos;
        const auto est = [&](std::string_view abreviation) {
            return mot.size() == abreviation.size()
                   && std::equal(mot.begin(), mot.end(), abreviation.begin(),
                                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
        };
        if (sansDernier && dernier)
            sortie += mot;
        else if (est("st"))
            sortie += "saint";
        else if (est("ste"))
            sortie += "sainte";
        else
            sortie += mot;
        i = fin;
    }
    return sortie;
}

constexpr std::string_view EnTete =
    "nom\tregion\tpays\tlatitude\tlongitude\taltitude\tfuseau\tpopulation\tcode_pays\tcapitale\tautres_noms";
constexpr std::size_t NombreColonnes = 11;

// A number filling the whole field, finite, within [minimum, maximum].
bool LireNombre(std::string_view champ, double minimum, double maximum, double& valeur)
{
    const auto [fin, erreur] = std::from_chars(champ.data(), champ.data() + champ.size(), valeur);
    return !champ.empty() && erreur == std::errc() && fin == champ.data() + champ.size() && std::isfinite(valeur)
           && valeur >= minimum && valeur <= maximum;
}

// An IANA zone name as the tz database spells them ("America/Argentina/
// Buenos_Aires", "Etc/GMT+5"); the database itself is not asked here.
bool NomDeFuseau(std::string_view nom)
{
    return std::all_of(nom.begin(), nom.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_'
               || c == '-' || c == '+';
    });
}

// An ISO 3166 country code: two capital letters.
bool CodeDePays(std::string_view code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// An angle as a site text: the sign, `largeur` digits of degrees, ':' and
// two digits of minutes, rounded to the nearest minute (59.6' carries into
// the next degree). A value that rounds to zero is written "+".
std::string TexteAngle(double degres, int largeur)
{
    const long minutes = std::lround(std::fabs(degres) * 60);
    char texte[48];
    std::snprintf(texte, sizeof texte, "%c%0*ld:%02ld", degres < 0 && minutes > 0 ? '-' : '+', largeur,
                  minutes / 60, minutes % 60);
    return texte;
}

// The UT Julian Day now, by the program's clock (which a scenario freezes).
double JourJulienMaintenant()
{
    const platform::Instant t = platform::MaintenantTU();
    const std::chrono::year_month_day date{std::chrono::year(t.annee), std::chrono::month(static_cast<unsigned>(t.mois)),
                                           std::chrono::day(static_cast<unsigned>(t.jour))};
    const double jours = std::chrono::sys_days(date).time_since_epoch().count();
    return 2440587.5 + jours + (t.heure * 3600.0 + t.minute * 60.0 + t.seconde) / 86400;
}

} // namespace

TLocalites::TLocalites(std::string chemin) : TLocalites(std::move(chemin), platform::TerritoireDeLaLangue()) {}

TLocalites::TLocalites(std::string chemin, std::string territoire)
    : chemin_(std::move(chemin)), territoire_(std::move(territoire))
{
}

const std::string& TLocalites::Erreur() const
{
    Charger();
    return erreur_;
}

const std::vector<TRefus>& TLocalites::Refus() const
{
    Charger();
    return refus_;
}

std::string TLocalites::TexteRefus(const TRefus& refus) const
{
    return "Liste des lieux, ligne " + std::to_string(refus.Ligne) + " : " + refus.Motif;
}

const std::vector<TLocalite>& TLocalites::Localites() const
{
    Charger();
    return localites_;
}

void TLocalites::Charger() const
{
    std::call_once(charge_, [this] {
        std::string texte;
        if (!LireFichierEntier(chemin_, texte)) {
            erreur_ = "Liste des lieux introuvable : " + chemin_;
            return;
        }
        localites_.reserve(static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '\n')));
        ParcourirTsv(texte, EnTete, refus_, [this](std::string_view ligne, std::size_t numero) { LireLigne(ligne, numero); });

        std::size_t autres = 0;
        for (const TLocalite& l : localites_)
            autres += l.AutresNoms.size();
        noms_.Reserver(localites_.size(), localites_.size() + autres);
        std::vector<std::uint16_t> mots;
        for (const TLocalite& l : localites_) {
            noms_.AjouterEntree(RangDeLocalite(l, territoire_));
            const std::string region = CleDeRecherche(l.Region), pays = CleDeRecherche(l.Pays);
            mots.clear();
            const std::string nom = CleDeRecherche(SansAbreviations(l.Nom, false), &mots);
            noms_.AjouterNom(nom, mots, region, pays);
            for (const std::string& autre : l.AutresNoms) {
                mots.clear();
                const std::string cle = CleDeRecherche(SansAbreviations(autre, false), &mots);
                noms_.AjouterNom(cle, mots, region, pays);
            }
        }
    });
}

void TLocalites::LireLigne(std::string_view ligne, std::size_t numero) const
{
    std::string_view champs[NombreColonnes];
    if (const char* motif = CouperTsv(ligne, champs)) {
        refus_.push_back({numero, motif});
        return;
    }
    const auto refuser = [&](const char* motif, const char* colonne) {
        refus_.push_back({numero, std::string(motif) + " (" + colonne + ")"});
    };
    if (champs[0].empty())
        return refuser("texte manquant", "nom");
    TLocalite l;
    if (!LireNombre(champs[3], -90, 90, l.Latitude))
        return refuser("nombre incorrect", "latitude");
    if (!LireNombre(champs[4], -180, 180, l.Longitude))
        return refuser("nombre incorrect", "longitude");
    // Strictly between -500 and 9000 m, as the settings file takes a site's.
    if (!champs[5].empty()
        && !LireNombre(champs[5], std::nextafter(-500.0, 0.0), std::nextafter(9000.0, 0.0), l.Altitude))
        return refuser("nombre incorrect", "altitude");
    if (!NomDeFuseau(champs[6]))
        return refuser("texte incorrect", "fuseau");
    if (!champs[7].empty()) {
        const auto [fin, erreur] = std::from_chars(champs[7].data(), champs[7].data() + champs[7].size(), l.Population);
        if (erreur != std::errc() || fin != champs[7].data() + champs[7].size() || l.Population < 0)
            return refuser("nombre incorrect", "population");
    }
    if (!champs[8].empty() && !CodeDePays(champs[8]))
        return refuser("texte incorrect", "code_pays");
    if (champs[9] != "" && champs[9] != "1")
        return refuser("texte incorrect", "capitale");
    l.Nom = champs[0];
    l.Region = champs[1];
    l.Pays = champs[2];
    l.Fuseau = champs[6];
    l.CodePays = champs[8];
    l.Capitale = champs[9] == "1";
    for (std::string_view autres = champs[10]; !autres.empty();) {
        const std::size_t barre = std::min(autres.find('|'), autres.size());
        if (barre > 0)
            l.AutresNoms.emplace_back(autres.substr(0, barre));
        autres.remove_prefix(std::min(barre + 1, autres.size()));
    }
    localites_.push_back(std::move(l));
}

std::vector<const TLocalite*> TLocalites::Chercher(std::string_view requete, std::size_t maximum) const
{
    return Trouver(requete, maximum, false);
}

std::vector<const TLocalite*> TLocalites::ChercherNomEntier(std::string_view requete, std::size_t maximum) const
{
    return Trouver(requete, maximum, true);
}

std::vector<const TLocalite*> TLocalites::Trouver(std::string_view requete, std::size_t maximum, bool nomEntier) const
{
    Charger();
    // The last word as typed too: "del" may be the beginning of "Delhi"
    // rather than delta, "st" that of "Stockholm" rather than "saint".
    const TRequete cles(CleDeRecherche(SansAbreviations(requete, false)),
                        CleDeRecherche(SansAbreviations(requete, true), nullptr, false));
    std::vector<const TLocalite*> resultat;
    for (const TEntreeTrouvee& t : noms_.Chercher(cles, maximum, nomEntier))
        resultat.push_back(&localites_[t.Entree]);
    return resultat;
}

namespace {

// The haversine of the central angle between two points (degrees), which
// grows with the distance: enough to compare them.
double Haversinus(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double Radian = std::numbers::pi / 180;
    const double sLat = std::sin((lat2 - lat1) * Radian / 2), sLon = std::sin((lon2 - lon1) * Radian / 2);
    return sLat * sLat + std::cos(lat1 * Radian) * std::cos(lat2 * Radian) * sLon * sLon;
}

} // namespace

TPlusProche LocaliteLaPlusProche(const TLocalites& localites, double latitude, double longitude)
{
    TPlusProche r;
    double meilleur = 2;  // beyond any haversine, which stays within [0, 1]
    for (const TLocalite& l : localites.Localites()) {
        if (l.Fuseau.empty())
            continue;
        const double h = Haversinus(latitude, longitude, l.Latitude, l.Longitude);
        if (h < meilleur) {
            meilleur = h;
            r.Localite = &l;
        }
    }
    if (r.Localite)
        r.DistanceKm = 2 * 6371 * std::asin(std::sqrt(std::min(1.0, meilleur)));
    return r;
}

TLieu LieuDeLocalite(const TLocalite& localite)
{
    TLieu lieu;
    lieu.Nom = platform::Utf8EnAnsi(localite.Nom);
    lieu.LatTexte = TexteAngle(localite.Latitude, 2);
    lieu.LonTexte = TexteAngle(-localite.Longitude, 3);
    lieu.Altitude = localite.Altitude;

    // The fixed zone counts hours east of Greenwich; a zone name the
    // database lacks is left out, as the settings' reader does.
    double heures = localite.Longitude / 15;
    if (FuseauConnu(localite.Fuseau)) {
        lieu.Fuseau = localite.Fuseau;
        const double maintenant = JourJulienMaintenant();
        const int decalage = std::min(TempsCivil(lieu, 0, maintenant).decalage,
                                      TempsCivil(lieu, 0, maintenant + 182.6).decalage);
        heures = decalage / 60.0;
    }
    const long zone = std::clamp(std::lround(heures), -12L, 12L);
    lieu.Zone = static_cast<std::int16_t>(zone);
    lieu.ZoneTexte = std::to_string(std::labs(zone));
    lieu.ZoneTexte.insert(lieu.ZoneTexte.begin(), zone < 0 ? '-' : '+');
    LireCoordLieu(lieu.LatTexte, lieu.LonTexte, true, lieu.Latitude, lieu.Longitude);
    return lieu;
}

} // namespace astro
