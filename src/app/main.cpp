#include "app/Aplikacja.h"
#include "app/Form_1QX.h"
#include "app/Moduly.h"
#include "app/WierszPolecen.h"

#include <QMessageBox>

#include <exception>

int main(int argc, char** argv)
{
    // The whole command line is read before any window or platform exists:
    // a wrong one, help, version and export need no display.
    WierszPolecen::TPolecenie polecenie;
    const QString blad = WierszPolecen::Czytaj(WierszPolecen::Argumenty(argc, argv), polecenie);
    if (const auto kod = WierszPolecen::BezOkna(argc, argv, polecenie, blad))
        return *kod;
    TAplikacja app(argc, argv);
    ZaladujTlumaczeniaQt(app);
    try {
        TModuly modules(polecenie.Pliki);
        Form_1QX()->show();
        return QApplication::exec();
    } catch (const std::exception&) {
        QMessageBox::critical(nullptr, QStringLiteral("Taktikon"), OpisBiezacegoWyjatku());
        return 1;
    }
}
