/*
 * Loads the sky charts' data files on first use and keeps them for the life of the process. An
 * accessor gets a path from CheminDe, reads the whole file with Lire, decodes it through LireBande
 * or Rangs, and caches the outcome in a function-local static. A file that fails leaves an empty
 * table and a message that ErreurDuCiel returns; it is not read again. One mutex guards the path
 * function and the error list, so DefinirFichiersDuCiel has to come before the first read of a
 * table to affect it.
 */
#include "calculations/Ciel.h"

#include "platform/Donnees.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <numbers>
#include <sstream>
#include <unordered_map>

namespace calculs::carte {

namespace {

constexpr double Degre = std::numbers::pi / 180;
constexpr double DeuxPi = 2 * std::numbers::pi;
// A star record (tools/ciel/generer.py): right ascension, declination
// (int32, microdegrees), motions (int32, hundredths of mas/yr), V (int16,
// hundredths), HIP (int32); little-endian.
constexpr std::size_t TailleEnregistrement = 22;

std::mutex& Verrou()
{
    static std::mutex verrou;
    return verrou;
}

// To be used with Verrou() held. In the default, the error_code overload makes an unreadable link
// give an empty path instead of an exception.
std::function<std::string(const std::string&)>& Fichiers()
{
    static std::function<std::string(const std::string&)> fichiers = [](const std::string& nom) {
        std::error_code erreur;
        const std::string programme = std::filesystem::read_symlink("/proc/self/exe", erreur).string();
        return platform::FichierDonnees(programme, "ciel/" + nom);
    };
    return fichiers;
}

std::vector<std::string>& Erreurs()
{
    static std::vector<std::string> erreurs;
    return erreurs;
}

void NoterErreur(const std::string& chemin)
{
    const std::lock_guard<std::mutex> garde(Verrou());
    Erreurs().push_back("Fichier du ciel illisible : " + chemin);
}

std::string CheminDe(const std::string& nom)
{
    // The lock is held while the path function runs, so that function must not call ErreurDuCiel
    // or DefinirFichiersDuCiel: the mutex is not recursive.
    const std::lock_guard<std::mutex> garde(Verrou());
    return Fichiers()(nom);
}

bool Lire(const std::string& chemin, std::string& texte)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return false;
    // An empty file still counts as read, with an empty text: LireBande then refuses it by its
    // size, and Rangs returns no rows.
    std::ostringstream tout;
    tout << f.rdbuf();
    texte = std::move(tout).str();
    return true;
}

std::int32_t Entier(const unsigned char* p, int octets)
{
    std::uint32_t v = 0;
    // Goes from the most significant byte down, the last one in little-endian order. Two bytes are
    // narrowed to int16 first so that the sign survives: FF FF gives -1, not 65535.
    for (int i = octets - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    if (octets == 2)
        return std::int16_t(std::uint16_t(v));
    return std::int32_t(v);
}

// The band's file read into stars; empty (and noted) when it is missing or
// not of the expected size.
std::vector<TEtoileCiel> LireBande(std::size_t k)
{
    // The names written out: a printf of the limit would follow a
    // decimal-comma locale, which the windows' program sets.
    static constexpr const char* Noms[] = {"etoiles-6.5.bin", "etoiles-8.0.bin", "etoiles-9.0.bin"};
    static_assert(std::size(Noms) == LimitesDesBandes.size());
    const std::string chemin = CheminDe(Noms[k]);
    std::string texte;
    std::vector<TEtoileCiel> etoiles;
    // The header is the four characters "ORVE" and a 4-byte count. The length is tested before the
    // count is read, which keeps that read inside the text.
    if (!Lire(chemin, texte) || texte.size() < 8 || texte.compare(0, 4, "ORVE") != 0) {
        NoterErreur(chemin);
        return etoiles;
    }
    const auto* o = reinterpret_cast<const unsigned char*>(texte.data());
    const auto nombre = std::uint32_t(Entier(o + 4, 4));
    // The exact size is what keeps the loop below within the text, and it bounds the reserve by
    // the real file: two stars need 8 + 2 × 22 = 52 bytes.
    if (texte.size() != 8 + std::size_t(nombre) * TailleEnregistrement) {
        NoterErreur(chemin);
        return etoiles;
    }
    etoiles.reserve(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
        const unsigned char* p = o + 8 + i * TailleEnregistrement;
        // Fields lie at offsets 0, 4, 8, 12, 16 and 18 of the record. Angles go from microdegrees
        // to radians: 180000000 becomes 180°, then pi.
        etoiles.push_back({{Entier(p, 4) * 1e-6 * Degre, Entier(p + 4, 4) * 1e-6 * Degre, Entier(p + 8, 4) * 0.01,
                            Entier(p + 12, 4) * 0.01},
                           float(Entier(p + 16, 2) * 0.01),
                           Entier(p + 18, 4)});
    }
    return etoiles;
}

int ZoneDe(double dec)
{
    // Zones are one degree high: -90° falls in zone 0, the equator in 90. The clamp puts +90°,
    // which would give 180, in zone 179, and lets Cone pass declinations beyond a pole.
    const int z = int(std::floor((dec / Degre + 90) * TBandeEtoiles::ZonesDeclinaison / 180));
    return std::clamp(z, 0, TBandeEtoiles::ZonesDeclinaison - 1);
}

// The tab-separated rows of a data file after its header line.
std::vector<std::vector<std::string>> Rangs(const std::string& nom)
{
    const std::string chemin = CheminDe(nom);
    std::string texte;
    std::vector<std::vector<std::string>> rangs;
    if (!Lire(chemin, texte)) {
        NoterErreur(chemin);
        return rangs;
    }
    std::istringstream lignes(texte);
    std::string ligne;
    std::getline(lignes, ligne);
    while (std::getline(lignes, ligne)) {
        std::vector<std::string> champs;
        std::size_t debut = 0;
        // Empty columns are kept, so column numbers stay fixed: two tabs in a row give an empty
        // field between them. The last field has no tab after it and is added after the loop.
        for (std::size_t tab; (tab = ligne.find('\t', debut)) != std::string::npos; debut = tab + 1)
            champs.push_back(ligne.substr(debut, tab - debut));
        champs.push_back(ligne.substr(debut));
        rangs.push_back(std::move(champs));
    }
    return rangs;
}

// A number with a point, whatever the locale (the windows' program runs in
// the user's, which may write a comma).
double Nombre(const std::string& texte)
{
    // from_chars leaves x untouched when it fails, so a text that does not start with a number
    // gives NaN. It accepts no leading plus sign.
    double x = NAN;
    std::from_chars(texte.data(), texte.data() + texte.size(), x);
    return x;
}

} // namespace

TBandeEtoiles::TBandeEtoiles(std::vector<TEtoileCiel> etoiles) : etoiles_(std::move(etoiles))
{
    // Cone's binary search depends on this order within a zone, and the index below on the zones
    // being contiguous.
    std::sort(etoiles_.begin(), etoiles_.end(), [](const TEtoileCiel& a, const TEtoileCiel& b) {
        const int za = ZoneDe(a.etoile.Declinaison), zb = ZoneDe(b.etoile.Declinaison);
        return za != zb ? za < zb : a.etoile.AscDroite < b.etoile.AscDroite;
    });
    // debuts_[z] is the index of the first star in zone z or later, so an empty zone starts where
    // the next one does. Stars in zones 0, 2 and 2 give starts 0, 1, 1, 3. The extra last entry
    // closes the final zone.
    std::size_t i = 0;
    for (int z = 0; z <= ZonesDeclinaison; ++z) {
        while (i < etoiles_.size() && ZoneDe(etoiles_[i].etoile.Declinaison) < z)
            ++i;
        debuts_[std::size_t(z)] = std::uint32_t(i);
    }
    debuts_[ZonesDeclinaison] = std::uint32_t(etoiles_.size());
}

void TBandeEtoiles::Cone(double ad, double dec, double rayon, const std::function<void(const TEtoileCiel&)>& f) const
{
    const int z0 = ZoneDe(dec - rayon), z1 = ZoneDe(dec + rayon);
    // The cap's whole extent in right ascension, or every right ascension
    // when it reaches a pole.
    const bool pole = std::abs(dec) + rayon >= std::numbers::pi / 2 - 1e-9;
    // Half-width in right ascension, which grows towards the poles: at declination 60°, a radius
    // of 10° gives asin(0.174 / 0.5), about 20.3°. The pole case is set apart because there the
    // cosine nears zero and the formula no longer bounds the cap.
    const double largeur = pole ? DeuxPi : std::asin(std::min(1.0, std::sin(rayon) / std::cos(dec))) + 1e-9;
    const auto parcourir = [&](std::size_t debut, std::size_t fin, double de, double a) {
        const auto premier = etoiles_.begin() + std::ptrdiff_t(debut), dernier = etoiles_.begin() + std::ptrdiff_t(fin);
        auto i = std::lower_bound(premier, dernier, de,
                                  [](const TEtoileCiel& e, double v) { return e.etoile.AscDroite < v; });
        for (; i != dernier && i->etoile.AscDroite <= a; ++i)
            f(*i);
    };
    for (int z = z0; z <= z1; ++z) {
        const std::size_t debut = debuts_[std::size_t(z)], fin = debuts_[std::size_t(z) + 1];
        // A full circle is walked once; splitting it around ad would visit stars twice.
        if (largeur >= std::numbers::pi) {
            parcourir(debut, fin, 0, DeuxPi);
            continue;
        }
        // A range crossing 0 h is cut into disjoint pieces: ad 5° with a half-width of 10° walks
        // 355° to 360°, then 0° to 15°. Only one turn is folded back, so ad is expected in [0, 2
        // pi).
        double de = ad - largeur, a = ad + largeur;
        if (de < 0) {
            parcourir(debut, fin, de + DeuxPi, DeuxPi);
            de = 0;
        }
        if (a >= DeuxPi) {
            parcourir(debut, fin, 0, a - DeuxPi);
            a = DeuxPi;
        }
        parcourir(debut, fin, de, a);
    }
}

const TBandeEtoiles& BandeEtoiles(std::size_t k)
{
    static std::array<std::once_flag, LimitesDesBandes.size()> lues;
    static std::array<std::unique_ptr<TBandeEtoiles>, LimitesDesBandes.size()> bandes;
    // One flag per band: threads asking for the same band wait for a single read, while different
    // bands load independently. k is not checked and must be below the number of bands.
    std::call_once(lues[k], [k] { bandes[k] = std::make_unique<TBandeEtoiles>(LireBande(k)); });
    return *bandes[k];
}

const std::vector<TLigneConstellation>& LignesDesConstellations()
{
    static const std::vector<TLigneConstellation> lignes = [] {
        std::vector<TLigneConstellation> l;
        for (const auto& c : Rangs("lignes.tsv")) {
            // Column 0 is the abbreviation; the two stars take columns 2 to 5 and 7 to 10, each as
            // two angles in degrees and two motions kept as they are. Rows of another width are
            // skipped without a message.
            if (c.size() != 11)
                continue;
            const auto etoile = [&](std::size_t i) {
                return astro::TEtoile{Nombre(c[i]) * Degre, Nombre(c[i + 1]) * Degre, Nombre(c[i + 2]),
                                      Nombre(c[i + 3])};
            };
            l.push_back({c[0], etoile(2), etoile(7)});
        }
        return l;
    }();
    return lignes;
}

const std::vector<TNomConstellation>& NomsDesConstellations()
{
    static const std::vector<TNomConstellation> noms = [] {
        std::vector<TNomConstellation> n;
        for (const auto& c : Rangs("constellations.tsv"))
            if (c.size() == 4)
                n.push_back({c[0], c[1], Nombre(c[2]) * Degre, Nombre(c[3]) * Degre});
        return n;
    }();
    return noms;
}

double AngleDePosition(const astro::TObjet& objet)
{
    static const std::unordered_map<std::string, double> angles = [] {
        std::unordered_map<std::string, double> a;
        for (const auto& c : Rangs("angles.tsv"))
            if (c.size() == 2)
                a.try_emplace(c[0], Nombre(c[1]));
        return a;
    }();
    double angle = NAN;
    astro::ChaqueElement(objet.Designations, [&](std::string_view d) {
        // NaN means "not found yet": the walk goes on through the remaining designations, but the
        // first angle found is kept.
        if (std::isnan(angle))
            if (const auto i = angles.find(std::string(d)); i != angles.end())
                angle = i->second;
    });
    return angle;
}

std::string ErreurDuCiel()
{
    const std::lock_guard<std::mutex> garde(Verrou());
    std::string texte;
    for (const std::string& e : Erreurs())
        texte += (texte.empty() ? "" : "\n") + e;
    return texte;
}

void DefinirFichiersDuCiel(std::function<std::string(const std::string& nom)> fichier)
{
    const std::lock_guard<std::mutex> garde(Verrou());
    Fichiers() = std::move(fichier);
}

} // namespace calculs::carte
