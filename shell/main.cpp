/*
 * Sets up fonts, number format, translations and messages around QApplication, then runs the event
 * loop between Demarrer and Terminer, so that the windows die before app does.
 */
#include "platform/MessageQt.h"
#include "platform/Polices.h"
#include "platform/Traductions.h"
#include "shell/Programme.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    platform::ChargementPolices polices;
    QApplication app(argc, argv);
    polices.Attendre();
    // Qt adopts the user's locale; number texts always use '.' internally.
    std::setlocale(LC_NUMERIC, "C");
    platform::ChargerTraductionsQt();
    platform::InstallerMessagesQt();
    Demarrer();
    const int code = app.exec();
    Terminer();
    return code;
}
