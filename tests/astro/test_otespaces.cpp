#include "astro/Lecture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasOteEspaces {
    std::string texte;
    std::string attendu;
};

const CasOteEspaces TableOteEspaces[] = {
    {"", ""},
    {"   ", ""},
    {"1 000", "1000"},
    {"  9 460 730", "9460730"},
    {"149.6 ", "149.6"},
    {"- 1 . 5 e 3", "-1.5e3"},
    {"1,5", "1,5"},        // only blanks go; a comma stays and is refused later
    {"\t1", "\t1"},        // a tab is not a blank
};

TEST(OteEspaces, Table)
{
    for (const auto& c : TableOteEspaces)
        EXPECT_EQ(astro::OteEspaces(c.texte), c.attendu) << '"' << c.texte << '"';
}

} // namespace
