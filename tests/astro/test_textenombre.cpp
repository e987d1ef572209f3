#include "astro/TexteNombre.h"

#include <gtest/gtest.h>

#include <cmath>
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

} // namespace
