/*
 * Reads the planner's criteria from text, driven by one table. Each row carries a range, a refusal
 * message and, for a number, a pointer to the field it fills; LireCritere uses that pointer to
 * choose between the number reader and the two text readers. A field is written only once its text
 * is accepted, so a refusal leaves the earlier value standing. The last functions compute a
 * camera's field and an object's size relative to it.
 */
#include "calculations/CriteresNuit.h"

#include "astro/Lecture.h"
#include "astro/Optique.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace calculs::nuit {

namespace {

// The 88 constellations of the International Astronomical Union.
constexpr std::array<std::string_view, 88> Constellations = {
    "And", "Ant", "Aps", "Aql", "Aqr", "Ara", "Ari", "Aur", "Boo", "CMa", "CMi", "CVn", "Cae", "Cam", "Cap",
    "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Cnc", "Col", "Com", "CrA", "CrB", "Crt", "Cru", "Crv",
    "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru", "Her", "Hor", "Hya", "Hyi", "Ind", "LMi",
    "Lac", "Leo", "Lep", "Lib", "Lup", "Lyn", "Lyr", "Men", "Mic", "Mon", "Mus", "Nor", "Oct", "Oph", "Ori",
    "Pav", "Peg", "Per", "Phe", "Pic", "PsA", "Psc", "Pup", "Pyx", "Ret", "Scl", "Sco", "Sct", "Ser", "Sex",
    "Sge", "Sgr", "Tau", "Tel", "TrA", "Tri", "Tuc", "UMa", "UMi", "Vel", "Vir", "Vol", "Vul",
};

// Returns a view into the caller's text, valid only as long as that text; a text of blanks alone
// becomes empty.
std::string_view SansBlancs(std::string_view s)
{
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

bool MemeAscii(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal would otherwise read past a shorter b. The casts
    // matter because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

std::string MessageTypes()
{
    std::string message = "Type inconnu ; types : ";
    // The opening text ends in a blank, which is how the first name is recognised and gets no
    // comma before it.
    for (const TNomDeGenre& g : NomsDesGenres())
        message.append(message.back() == ' ' ? "" : ", ").append(g.nom);
    return message;
}

bool LireNombre(const TCritere& critere, std::string_view texte, double& valeur)
{
    // Empty is an answer, not an error: it gives the row's vide, NaN where the criterion then sets
    // no bound.
    if (texte.empty()) {
        valeur = critere.vide;
        return true;
    }
    std::string nombre(texte);
    std::replace(nombre.begin(), nombre.end(), ',', '.');
    astro::Etendu x = 0;
    // The range is checked on the extended value, before it is narrowed to double.
    if (!astro::LireReel(nombre, x) || x < critere.min || x > critere.max)
        return false;
    valeur = double(x);
    return true;
}

// Names must match exactly, in case and without blanks, so a blank after a comma causes a refusal.
// A repeated name only sets the same bit again, and a single trailing comma is harmless because
// getline yields no empty last piece.
bool LireTypes(std::string_view texte, TGenres& lus)
{
    TGenres genres = 0;
    std::istringstream flux{std::string(texte)};
    std::string nom;
    while (std::getline(flux, nom, ',')) {
        const auto genre = std::ranges::find_if(NomsDesGenres(), [&](const TNomDeGenre& g) { return nom == g.nom; });
        if (genre == NomsDesGenres().end())
            return false;
        genres |= Bit(genre->genre);
    }
    // Reached with an empty text, which is refused here although the other criteria accept it.
    if (genres == 0)
        return false;
    lus = genres;
    return true;
}

} // namespace

std::span<const TCritere> Criteres()
{
    // Static and built before the table, whose last row keeps a pointer into this string.
    static const std::string types = MessageTypes();
    // Rows without a number field have nullptr and unused zero ranges. Literals are split after
    // some hex escapes because a following "e" would be read as another hex digit.
    static const TCritere table[] = {
        {TCle::Hauteur, "--hauteur", "Hauteur incorrecte : de 0 \xC3\xA0 90\xC2\xB0", 0, 90, 30,
         &TCriteres::hauteurMinimale},
        {TCle::Duree, "--duree", "Dur\xC3\xA9" "e incorrecte : de 0 \xC3\xA0 1440 minutes", 0, 1440, 30,
         &TCriteres::dureeMinimale},
        {TCle::Magnitude, "--magnitude", "Magnitude incorrecte : de -30 \xC3\xA0 30, ou vide", -30, 30, NAN,
         &TCriteres::magnitudeMaximale},
        {TCle::DistanceLune, "--lune", "Distance incorrecte : de 0 \xC3\xA0 180\xC2\xB0", 0, 180, 0,
         &TCriteres::distanceLune},
        {TCle::TailleMinimale, "--taille-min", "Taille incorrecte : de 0 \xC3\xA0 10000 minutes d'arc, ou vide", 0,
         1e4, NAN, &TCriteres::tailleMinimale},
        {TCle::TailleMaximale, "--taille-max", "Taille incorrecte : de 0 \xC3\xA0 10000 minutes d'arc, ou vide", 0,
         1e4, NAN, &TCriteres::tailleMaximale},
        {TCle::Constellation, "--constellation",
         "Constellation inconnue : une abr\xC3\xA9viation de l'UAI en trois lettres (Ori, UMa\xE2\x80\xA6)", 0, 0, 0,
         nullptr},
        {TCle::Types, "--type", types.c_str(), 0, 0, 0, nullptr},
    };
    return table;
}

std::span<const TCase> Cases()
{
    static const TCase table[] = {
        {"--sans-lune", "Seulement quand la Lune est couch\xC3\xA9" "e", "SansLuneBox", &TCriteres::luneCouchee},
        {"--sans-magnitude", "Inclure les objets sans magnitude", "SansMagnitudeBox", &TCriteres::sansMagnitude},
        {"--meilleur-mois", "Au mieux ce mois-ci", "MeilleurMoisBox", &TCriteres::auMieuxCeMois},
        {"--tient-dans-le-champ", "Tient dans le champ", "TientDansLeChampBox", &TCriteres::tientDansLeChamp},
    };
    return table;
}

const TCritere& Critere(TCle cle)
{
    // The result is dereferenced without a test for the end, so every TCle value needs a row in
    // the table; a new one must be added in both places.
    return *std::ranges::find(Criteres(), cle, &TCritere::cle);
}

bool LireCritere(const TCritere& critere, std::string_view texte, TCriteres& criteres)
{
    texte = SansBlancs(texte);
    if (critere.nombre)
        return LireNombre(critere, texte, criteres.*critere.nombre);
    if (critere.cle == TCle::Types)
        return LireTypes(texte, criteres.genres);
    // An empty text is accepted and clears the constellation.
    const bool connue = texte.empty() || std::ranges::any_of(Constellations, [&](std::string_view c) {
                            return MemeAscii(c, texte);
                        });
    if (connue)
        criteres.constellation = std::string(texte);
    return connue;
}

std::string MessageDeRefus(const TCritere& critere, std::string_view texte)
{
    // For example "Hauteur incorrecte : de 0 à 90° (--hauteur 95)"; texte is shown untrimmed.
    return std::string(critere.message) + " (" + critere.option + " " + std::string(texte) + ")";
}

double PetitCoteDuChamp(double focale, double facteur, double largeur, double hauteur)
{
    // The multiplier acts on the focal length: 1000 mm with a factor of 2 counts as 2000 mm.
    const double F = focale * facteur;
    return std::min(astro::ChampCapteur(largeur, F), astro::ChampCapteur(hauteur, F)) * 60;
}

std::string TexteTailleSurChamp(const astro::TObjet& objet, double petitCote, char separateur)
{
    // NaN marks an unknown size or no camera, and gives an empty cell instead of a number.
    if (std::isnan(objet.GrandAxe) || std::isnan(petitCote))
        return {};
    // An object of 30 arcminutes in a field of 60 gives 50.0; above 100 the major axis exceeds the
    // smaller side.
    return Decimal(objet.GrandAxe / petitCote * 100, 1, separateur);
}

} // namespace calculs::nuit
