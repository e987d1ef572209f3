// The floor for a window like the program's: the yardstick plus a one-item
// menu bar and a multiple-document area with one child window that shows one
// line of text. Whatever a program draws beyond an empty window starts here.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    auto* zone = new QMdiArea;
    fenetre.setCentralWidget(zone);
    zone->addSubWindow(new QLabel(QStringLiteral("Précession : position apparente à une date donnée")))->show();
    fenetre.setGeometry(fenetre.screen()->availableGeometry());
    fenetre.showMaximized();
    return app.exec();
}
