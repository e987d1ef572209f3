#include "astro/Lieu.h"

#include "platform/MessageDlg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace astro;

namespace {

struct Message {
    platform::TypeMessage type;
    std::string texte;
    platform::Boutons boutons;
};

// Records the message boxes shown while it lives.
class Enregistreur {
public:
    Enregistreur()
        : precedent_(platform::DefinirAfficheurMessage(
              [this](platform::TypeMessage type, const std::string& texte, platform::Boutons boutons) {
                  messages.push_back({type, texte, boutons});
                  return platform::Bouton::OK;
              }))
    {
    }
    ~Enregistreur() { platform::DefinirAfficheurMessage(precedent_); }
    std::vector<Message> messages;

private:
    platform::AfficheurMessage precedent_;
};

// An output angle that the call must not overwrite unless it accepts it.
constexpr Etendu Ancien = 7.0L;

// The angle, in radians, of a text whose sign, degrees and minutes are
// s, D and M: degrees then radians, each stored as a real.
Etendu Radians(int s, int D, int M)
{
    const Reel degres = s * (D + M / 60.0L);
    return Reel(degres * Pi / 180);
}

struct CasLieu {
    std::string lat;
    std::string lon;
    bool verifier;
    bool accepte;
    std::optional<Etendu> latitude;  // nullopt: keeps its old value
    std::optional<Etendu> longitude;
};

const CasLieu TableLieux[] = {
    {"+48:50", "+002:20", true, true, Radians(1, 48, 50), Radians(1, 2, 20)},
    {"-33:52", "-000:30", false, true, Radians(-1, 33, 52), Radians(-1, 0, 30)},
    // Range limits, checked whatever Verifier says.
    {"+90:00", "+180:00", true, true, Radians(1, 90, 0), Radians(1, 180, 0)},
    {"-90:00", "-180:00", false, true, Radians(-1, 90, 0), Radians(-1, 180, 0)},
    {"+90:01", "+000:00", false, false, std::nullopt, std::nullopt},
    {"-90:01", "+000:00", true, false, std::nullopt, std::nullopt},
    {"+91:00", "+000:00", false, false, std::nullopt, std::nullopt},
    {"+00:00", "+180:01", false, false, Radians(1, 0, 0), std::nullopt},
    {"+00:00", "-181:00", true, false, Radians(1, 0, 0), std::nullopt},
    // The sign is required whatever Verifier says.
    {"48:50", "+002:20", true, false, std::nullopt, std::nullopt},
    {"48:50", "+002:20", false, false, std::nullopt, std::nullopt},
    {"", "+002:20", true, false, std::nullopt, std::nullopt},
    {"", "+002:20", false, false, std::nullopt, std::nullopt},
    {" +48:50", "+002:20", false, false, std::nullopt, std::nullopt},
    {"+48:50", "002:20", false, false, Radians(1, 48, 50), std::nullopt},
    {"+48:50", "", true, false, Radians(1, 48, 50), std::nullopt},
    // Verifier refuses fields that are not integers and minutes above 59 ...
    {"+48:60", "+002:20", true, false, std::nullopt, std::nullopt},
    {"+4x:10", "+002:20", true, false, std::nullopt, std::nullopt},
    {"+48", "+002:20", true, false, std::nullopt, std::nullopt},
    {"+48:50", "+002:60", true, false, Radians(1, 48, 50), std::nullopt},
    {"+48:50", "+00x:20", true, false, Radians(1, 48, 50), std::nullopt},
    {"+48:50", "+002", true, false, Radians(1, 48, 50), std::nullopt},
    {"+48:59", "+179:59", true, true, Radians(1, 48, 59), Radians(1, 179, 59)},
    // ... which, without Verifier, read as 0 or run past 59.
    {"+48:75", "+002:20", false, true, Radians(1, 49, 15), Radians(1, 2, 20)},
    {"+4x:10", "+002:20", false, true, Radians(1, 0, 10), Radians(1, 2, 20)},
    {"+48", "+002", false, true, Radians(1, 48, 0), Radians(1, 2, 0)},
    {"+48:50", "+00x:90", false, true, Radians(1, 48, 50), Radians(1, 1, 30)},
    // Blanks before a field's digits, any separator, characters beyond the
    // last position read.
    {"+ 4:05", "- 12: 7", true, true, Radians(1, 4, 5), Radians(-1, 12, 7)},
    {"+48h50", "+002h20", true, true, Radians(1, 48, 50), Radians(1, 2, 20)},
    {"+48:50 N", "+002:20 O", true, true, Radians(1, 48, 50), Radians(1, 2, 20)},
};

TEST(Lieu, LireCoordLieuTable)
{
    for (const auto& c : TableLieux) {
        Enregistreur enregistreur;
        Reel latitude = Ancien;
        Reel longitude = Ancien;
        const ChampLieu refus = LireCoordLieu(c.lat, c.lon, c.verifier, latitude, longitude);
        const std::string cas = '"' + c.lat + "\" \"" + c.lon + (c.verifier ? "\" verifier" : "\"");
        // The refused coordinate is the first one left unwritten.
        const ChampLieu attendu = c.accepte ? ChampLieu::Aucun
                                  : c.latitude ? ChampLieu::Longitude
                                               : ChampLieu::Latitude;
        EXPECT_EQ(refus, attendu) << cas;
        EXPECT_EQ(static_cast<Etendu>(latitude), c.latitude.value_or(Ancien)) << cas;
        EXPECT_EQ(static_cast<Etendu>(longitude), c.longitude.value_or(Ancien)) << cas;
        // The numeric core shows no box: the dialog that asked does.
        EXPECT_TRUE(enregistreur.messages.empty()) << cas;
    }
}

TEST(Lieu, ValeursEnRadians)
{
    Enregistreur enregistreur;
    Reel latitude, longitude;
    ASSERT_EQ(LireCoordLieu("+48:50", "+002:20", false, latitude, longitude), ChampLieu::Aucun);
    EXPECT_NEAR(latitude, 0.852302, 5e-7);
    EXPECT_NEAR(longitude, 0.0407243, 5e-8);
    ASSERT_EQ(LireCoordLieu("-33:52", "-000:30", false, latitude, longitude), ChampLieu::Aucun);
    EXPECT_NEAR(latitude * 180 / Pi, -33.866667, 5e-7);
    EXPECT_NEAR(longitude * 180 / Pi, -0.5, 1e-11);
    // Both are stored as reals.
    EXPECT_EQ(static_cast<Etendu>(latitude), ArrondiReel(latitude));
}

// A zone is a whole number of hours from -12 to +12; the zone is left as it
// was when the text is refused.
TEST(Lieu, LireZone)
{
    const struct {
        const char* texte;
        std::optional<std::int16_t> zone;
    } cas[] = {
        {"+1", 1}, {"-12", -12}, {"12", 12}, {" 3", 3}, {"0", 0}, {"+2.0", 2},
        {"13", std::nullopt}, {"-13", std::nullopt}, {"5.5", std::nullopt}, {"zz", std::nullopt},
        {"", std::nullopt}, {"1h", std::nullopt}, {"+", std::nullopt},
    };
    for (const auto& c : cas) {
        std::int16_t zone = 99;
        EXPECT_EQ(LireZone(c.texte, zone), c.zone.has_value()) << c.texte;
        EXPECT_EQ(zone, c.zone.value_or(99)) << c.texte;
    }
}

} // namespace
