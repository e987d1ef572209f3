// The one application of the platform tests that need widgets.
#pragma once

#include <QApplication>

// Never destroyed: a static application would outlive the statics of Qt
// that its destructor uses.
inline QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "platform_tests";
    static char* argv[] = {nom, nullptr};
    static auto* application = new QApplication(argc, argv);
    return *application;
}
