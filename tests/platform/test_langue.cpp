// The territory of the user's locale, which ranks the places of that country
// first: from the locale's name, and which variable gives it.
#include "platform/Langue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Checks how a territory is drawn from a locale name, then which environment variable supplies
// that name. The second test changes the process's environment, so it goes through Variables,
// which saves and restores it.
TEST(Langue, TheTerritoryOfALocaleName)
{
    // The territory is two letters, given back in capitals ("en_gb" gives "GB"); the digits of
    // "es_419" and the three letters of "fr_FRA" give none.
    const struct {
        const char* Locale;
        const char* Territoire;
    } cas[] = {
        {"fr_FR.UTF-8", "FR"}, {"fr_FR", "FR"}, {"fr_CA.UTF-8", "CA"}, {"fr_BE@euro", "BE"},
        {"de_CH.utf8@x", "CH"}, {"en_gb", "GB"}, {"C", ""}, {"POSIX", ""}, {"C.UTF-8", ""},
        {"fr", ""}, {"", ""}, {"es_419.UTF-8", ""}, {"fr_FRA", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(platform::TerritoireDeLocale(c.Locale), c.Territoire) << c.Locale;
}

// Sets the locale variables for one test and puts them back after.
class Variables {
public:
    Variables()
    {
        // A variable that was not set stays an empty optional, which tells the destructor to unset
        // it rather than set it to "".
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(Noms[i])) anciennes_[i] = v;
    }
    ~Variables()
    {
        for (int i = 0; i < 3; ++i)
            anciennes_[i] ? setenv(Noms[i], anciennes_[i]->c_str(), 1) : unsetenv(Noms[i]);
    }
    // A null pointer unsets the variable, while "" sets it to an empty value; the cases need both.
    void Definir(const char* all, const char* messages, const char* lang)
    {
        const char* valeurs[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i)
            valeurs[i] ? setenv(Noms[i], valeurs[i], 1) : unsetenv(Noms[i]);
    }

private:
    static constexpr const char* Noms[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> anciennes_[3];
};

TEST(Langue, LcAllThenLcMessagesThenLang)
{
    Variables variables;
    // "C" in LC_ALL settles the matter with no territory, though LC_MESSAGES names CA; empty
    // values are passed over like unset ones.
    const struct {
        const char *All, *Messages, *Lang, *Territoire;
    } cas[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", "FR"},
        {nullptr, "fr_CA.UTF-8", "fr_FR.UTF-8", "CA"},
        {"C", "fr_CA.UTF-8", "fr_FR.UTF-8", ""},
        {"", "", "fr_BE.UTF-8", "BE"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cas) {
        variables.Definir(c.All, c.Messages, c.Lang);
        EXPECT_EQ(platform::TerritoireDeLaLangue(), c.Territoire)
            << (c.All ? c.All : "-") << " " << (c.Messages ? c.Messages : "-") << " " << (c.Lang ? c.Lang : "-");
    }
}

} // namespace
