// The yardstick: the smallest Qt Widgets program with one empty maximised
// window.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setGeometry(fenetre.screen()->availableGeometry());
    fenetre.showMaximized();
    return app.exec();
}
