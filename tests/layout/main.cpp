// The windows need an application object, and one run of the program for
// all the tests (it is started once, like the real program).
#include "tests/layout/Programme.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>

namespace {
Seance* seance = nullptr;
}

Seance& Programme()
{
    return *seance;
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    Seance run(ORVALIS_INI_DEFAUT);
    seance = &run;
    return RUN_ALL_TESTS();
}
