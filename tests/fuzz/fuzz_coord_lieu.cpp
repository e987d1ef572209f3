// Site coordinates. The rule is restated here from the text's shape: a sign
// "+" or "-" first; the degree field is the next 2 (latitude) or 3
// (longitude) characters, then one separator, then up to 2 minute
// characters. A field is an integer when it is blanks, a sign and digits.
// With checking, both fields must be integers and the minutes at most 59;
// always, the signed value s * (D + M / 60), stored as a real, lies within
// the limit. The refused coordinate is given, latitude first, and no box is
// shown; an angle is written only when its text is accepted, latitude before
// longitude.
#include "Exiger.h"
#include "Messages.h"
#include "astro/Lieu.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

const std::regex FormeLatitude("([+-])([\\s\\S]{0,2})(?:[\\s\\S]([\\s\\S]{0,2}))?[\\s\\S]*");
const std::regex FormeLongitude("([+-])([\\s\\S]{0,3})(?:[\\s\\S]([\\s\\S]{0,2}))?[\\s\\S]*");
const std::regex FormeEntier("[ ]*[+-]?[0-9]+");

struct Champ {
    bool entier;
    long valeur; // 0 when not an integer
};

Champ LireChamp(const std::string& texte)
{
    if (!std::regex_match(texte, FormeEntier)) return {false, 0};
    return {true, std::strtol(texte.c_str(), nullptr, 10)};
}

// The angle in radians the rule gives the text, nothing when it refuses it.
std::optional<astro::Etendu> AngleAttendu(const std::string& texte, const std::regex& forme,
                                          astro::Etendu limite, bool verifier)
{
    std::smatch parties;
    if (!std::regex_match(texte, parties, forme)) return std::nullopt;
    const astro::Etendu signe = parties.str(1) == "-" ? -1 : 1;
    const Champ degres = LireChamp(parties.str(2));
    const Champ minutes = LireChamp(parties.str(3));
    if (verifier && (!degres.entier || !minutes.entier || minutes.valeur > 59)) return std::nullopt;
    const astro::Reel angle = signe * (degres.valeur + minutes.valeur / 60.0L);
    if (angle > limite || angle < -limite) return std::nullopt;
    return astro::Reel(angle * astro::Pi / 180);
}

constexpr astro::Etendu AvantLatitude = 7;  // beyond any latitude in radians
constexpr astro::Etendu AvantLongitude = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    FuzzedDataProvider donnees(octets, taille);
    const bool verifier = donnees.ConsumeBool();
    const std::string latTexte = donnees.ConsumeRandomLengthString(16);
    const std::string lonTexte = donnees.ConsumeRemainingBytesAsString();

    const auto latitude = AngleAttendu(latTexte, FormeLatitude, 90, verifier);
    const auto longitude = latitude ? AngleAttendu(lonTexte, FormeLongitude, 180, verifier) : std::nullopt;
    const astro::ChampLieu refus = !latitude    ? astro::ChampLieu::Latitude
                                   : !longitude ? astro::ChampLieu::Longitude
                                                : astro::ChampLieu::Aucun;

    MessagesVus messages;
    astro::Reel lat = AvantLatitude;
    astro::Reel lon = AvantLongitude;
    EXIGER(astro::LireCoordLieu(latTexte, lonTexte, verifier, lat, lon) == refus);
    EXIGER(messages.textes.empty());
    EXIGER(lat == latitude.value_or(AvantLatitude));
    EXIGER(lon == longitude.value_or(AvantLongitude));
    return 0;
}
