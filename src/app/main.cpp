#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Taktikon");
    QMainWindow window;
    window.setWindowTitle("Taktikon");
    window.show();
    return QApplication::exec();
}
