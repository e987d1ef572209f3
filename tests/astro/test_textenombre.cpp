#include "astro/TexteNombre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using namespace astro;

namespace {

struct CasTexteNombre {
    Etendu x;
    int P, N, W;
    std::string attendu;
};

const CasTexteNombre TableTexteNombre[] = {
    // The totals of 1000.5 days, in the widths of their fields.
    {1000.5L, 9, 4, 16, "      1 000.5000"},
    {1000.5L / 365.2422L, 9, 4, 11, "     2.7393"},
    {1000.5L / 30.43685L, 11, 4, 13, "      32.8713"},
    {1000.5L, 11, 4, 15, "     1 000.5000"},
    {24012.0L, 12, 4, 16, "     24 012.0000"},
    {1440720.0L, 10, 0, 14, "     1 440 720"},
    {86443200.0L, 12, 0, 19, "         86 443 200"},
    // Significant digits coarser than the decimals.
    {2450375.8868L, 9, 4, 0, "2 450 375.8900"},
    {2450375.8868L, 11, 4, 0, "2 450 375.8868"},
    {12.345678L, 5, 4, 0, "12.3460"},
    // No sign on a value that rounds to zero.
    {-0.00001L, 11, 4, 15, "         0.0000"},
    {-0.00004999L, 9, 4, 0, "0.0000"},
    {-0.00005L, 9, 4, 0, "-0.0001"},
    {-1.5L, 11, 4, 15, "        -1.5000"},
    {0.0L, 12, 4, 16, "          0.0000"},
    {0.0L, 10, 0, 14, "             0"},
    {-0.0L, 9, 4, 0, "0.0000"},
    // A half goes away from zero; the exact binary value decides.
    {0.125L, 9, 2, 0, "0.13"},
    {-0.125L, 9, 2, 0, "-0.13"},
    {2.5L, 9, 0, 0, "3"},
    {-2.5L, 9, 0, 0, "-3"},
    {0.145L, 9, 2, 0, "0.14"}, // held a little below 0.145
    {0.155L, 9, 2, 0, "0.16"}, // held a little above 0.155
    {1.005L, 9, 2, 0, "1.00"},
    // Carries into a new integer digit and a new group.
    {999.99996L, 9, 4, 0, "1 000.0000"},
    {99999.99999L, 9, 4, 0, "100 000.0000"},
    {-999999.5L, 12, 0, 0, "-1 000 000"},
    // Grouping by three from the right.
    {7.0L, 9, 0, 0, "7"},
    {999.0L, 9, 0, 0, "999"},
    {1000.0L, 9, 0, 0, "1 000"},
    {123456789.0L, 12, 0, 0, "123 456 789"},
    {0.5L, 9, 4, 0, "0.5000"},
    // An integer part longer than P keeps its length.
    {1234567895.0L, 9, 0, 0, "1 234 567 900"},
    {1e30L, 31, 0, 0, "1 000 000 000 000 000 000 024 696 061 952"}, // exact binary value
    // Values far below the last decimal.
    {1e-30L, 9, 4, 0, "0.0000"},
    {std::ldexp(1.0L, -16000), 9, 4, 0, "0.0000"},
    // A text longer than W is not cut.
    {123456.0L, 9, 2, 4, "123 456.00"},
    // Non-finite values never look like digits.
    {HUGE_VALL, 9, 4, 6, "   INF"},
    {-HUGE_VALL, 9, 0, 0, "-INF"},
    {NAN, 9, 0, 0, "NAN"},
};

TEST(TexteNombre, Table)
{
    for (const auto& c : TableTexteNombre)
        EXPECT_EQ(TexteNombre(c.x, c.P, c.N, c.W), c.attendu)
            << static_cast<double>(c.x) << " P=" << c.P << " N=" << c.N << " W=" << c.W;
}

struct CasTexteFixe {
    Etendu x;
    int p, d;
    char separateur;
    std::string attendu;
};

const CasTexteFixe TableTexteFixe[] = {
    // Angular separation: 7 significant digits, 5 decimals, regional separator.
    {4.505766113L, 7, 5, ',', "4,50577"},
    {270.3459963L, 7, 5, ',', "270,34600"},
    {0.000001L, 7, 5, '.', "0.00000"},
    // Sizes of an image on the negative and on the print.
    {13.96245679739829594502L, 8, 2, ',', "13,96"},
    {58.17690332249289976788L, 8, 1, '.', "58.2"},
    {0.0L, 8, 2, ',', "0,00"},
    {0.0L, 8, 1, ',', "0,0"},
    // Limiting magnitude fields.
    {44.0L, 4, 0, '.', "44"},
    {4.0L, 5, 1, '.', "4.0"},
    {6.0606L, 5, 1, '.', "6.1"},
    {0.016138L, 6, 4, '.', "0.0161"},
    {161.2349L, 5, 1, '.', "161.2"},
    {0.02L, 6, 2, '.', "0.02"},
    {1600.0L, 6, 0, '.', "1600"}, // no grouping
    // Significant digits coarser than the decimals: zeros fill in.
    {12.3456L, 4, 3, '.', "12.350"},
    {0.000123456L, 2, 6, '.', "0.000120"},
    // Half away from zero, on the exact binary value.
    {0.5L, 4, 0, '.', "1"},
    {2.5L, 4, 0, '.', "3"},
    {-0.125L, 8, 2, '.', "-0.13"},
    {1.005L, 8, 2, '.', "1.00"},
    // No sign when the rounded value is zero.
    {-0.001L, 8, 2, '.', "0.00"},
    {-0.2L, 4, 0, '.', "0"},
    {-3.75L, 5, 1, '.', "-3.8"},
    // Integer part within p digits, also after rounding.
    {9999.4L, 4, 0, '.', "9999"},
    {999.96L, 4, 1, '.', "1000.0"},
    // At the edges of 18 exact decimals and of 10^18 units.
    {0.123456789012345678L, 19, 18, '.', "0.123456789012345678"},
    {0.99999999999999999999L, 19, 18, '.', "1.000000000000000000"},
    {999999999999999999.0L, 19, 0, '.', "999999999999999999"},
    {1000000000000000000.0L, 19, 0, '.', "1000000000000000000"},
    {99999999999999999.5L, 19, 0, '.', "100000000000000000"},
    {0.5L, 1, 18, '.', "0.500000000000000000"},
    // Exponent form when the rounded integer part needs more than p digits.
    {9999.6L, 4, 0, '.', "1.000E+04"},
    {123456.0L, 4, 0, '.', "1.235E+05"},
    {-123456.0L, 4, 2, ',', "-1,235E+05"},
    {12345.0L, 1, 0, '.', "1E+04"},
    {123456789012.0L, 5, 2, '.', "1.2346E+11"},
    {1e30L, 6, 0, '.', "1.00000E+30"},
    {9.75e99L, 1, 0, '.', "1E+100"},
    // Non-finite values.
    {HUGE_VALL, 4, 0, '.', "INF"},
    {NAN, 4, 0, '.', "NAN"},
};

TEST(TexteFixe, Table)
{
    for (const auto& c : TableTexteFixe)
        EXPECT_EQ(TexteFixe(c.x, c.p, c.d, c.separateur), c.attendu)
            << static_cast<double>(c.x) << " p=" << c.p << " d=" << c.d;
}

// The exact decimal expansion that glibc's printf writes, rounded by hand
// at min(d decimals, p significant digits), a half away from zero; empty
// where the text would take the exponent form.
std::string FixeDeReference(Etendu x, int p, int d, char separateur)
{
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, "%.100Lf", std::fabs(x));
    std::string chiffres = tampon;
    const auto point = chiffres.find('.');
    chiffres.erase(point, 1);
    int entiers = static_cast<int>(point);
    const auto nonNul = chiffres.find_first_not_of('0');
    const int premier = nonNul == std::string::npos ? static_cast<int>(chiffres.size()) : static_cast<int>(nonNul);
    const auto garder = static_cast<std::size_t>(std::min(entiers + d, premier + p));
    const bool plus = chiffres[garder] >= '5';
    chiffres.resize(garder);
    chiffres.resize(std::max(garder, static_cast<std::size_t>(entiers + d)), '0');
    for (std::size_t i = garder; plus && i-- > 0;) {
        const bool retenue = chiffres[i] == '9';
        chiffres[i] = retenue ? '0' : static_cast<char>(chiffres[i] + 1);
        if (!retenue)
            break;
        if (i == 0) {
            chiffres.insert(chiffres.begin(), '1');
            ++entiers;
        }
    }
    std::string entier = chiffres.substr(0, static_cast<std::size_t>(entiers));
    entier.erase(0, std::min(entier.find_first_not_of('0'), entier.size()));
    if (static_cast<int>(entier.size()) > p)
        return {};
    const bool nul = chiffres.find_first_not_of('0') == std::string::npos;
    std::string texte = x < 0 && !nul ? "-" : "";
    texte += entier.empty() ? "0" : entier;
    if (d > 0)
        texte += separateur + chiffres.substr(static_cast<std::size_t>(entiers), static_cast<std::size_t>(d));
    return texte;
}

// Values of every size, decimals and digits at random, halves included.
TEST(TexteFixe, CommeLeDeveloppementExact)
{
    std::mt19937_64 hasard(20270104);
    std::uniform_real_distribution<double> exposant(-8, 19), mantisse(1, 10);
    std::uniform_int_distribution<int> decimales(0, 18), chiffres(1, 22), signe(0, 1);
    for (int i = 0; i < 200000; ++i) {
        Etendu x = static_cast<Etendu>(mantisse(hasard)) * std::pow(10.0L, std::floor(exposant(hasard)));
        const int d = decimales(hasard), p = chiffres(hasard);
        if (i % 4 == 0)  // a half, or next to one, at d decimals
            x = (std::floor(x * std::pow(10.0L, d)) + 0.5L) / std::pow(10.0L, d);
        if (signe(hasard))
            x = -x;
        const std::string attendu = FixeDeReference(x, p, d, ',');
        if (!attendu.empty()) {
            ASSERT_EQ(TexteFixe(x, p, d, ','), attendu) << std::hexfloat << x << " p=" << p << " d=" << d;
        }
    }
}

} // namespace
