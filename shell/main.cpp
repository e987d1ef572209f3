#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow principale;
    principale.setObjectName("Principale");
    principale.setWindowTitle(QStringLiteral("Orvalis pour Windows  - ver 2.0"));
    principale.setCentralWidget(new QMdiArea(&principale));
    principale.showMaximized();
    return app.exec();
}
