#include "app/Aplikacja.h"
#include "app/Form_1QX.h"
#include "app/Moduly.h"
#include "output/EksportWierszaPolecen.h"

#include <QMessageBox>

#include <exception>

int main(int argc, char** argv)
{
    // Export and help run without any window.
    if (EksportWierszaPolecen::Dotyczy(argc, argv))
        return EksportWierszaPolecen::Uruchom(argc, argv);
    TAplikacja app(argc, argv);
    ZaladujTlumaczeniaQt(app);
    try {
        TModuly modules(QApplication::arguments().mid(1));
        Form_1QX()->show();
        return QApplication::exec();
    } catch (const std::exception&) {
        QMessageBox::critical(nullptr, QStringLiteral("Taktikon"), OpisBiezacegoWyjatku());
        return 1;
    }
}
