// The application object the windows need, made once per test process,
// and the catalogue they read.
#pragma once

#include "windows/ChoixObjet.h"

#include <QApplication>

inline void Application()
{
    static int argc = 1;
    static char nom[] = "faults_tests";
    static char* argv[] = {nom, nullptr};
    static QApplication application(argc, argv);
    static const bool catalogue = (ImposerFichierCatalogue(ORVALIS_CATALOGUE), true);
    (void)catalogue;
}
