#include "platform/MessageQt.h"
#include "shell/Programme.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::InstallerMessagesQt();
    Demarrer();
    const int code = app.exec();
    Terminer();
    return code;
}
