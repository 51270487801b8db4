#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvalis"));
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Orvalis"));
    frame.show();
    return app.exec();
}
