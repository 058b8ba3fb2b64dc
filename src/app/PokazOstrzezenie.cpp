/*
 * Registers with TDM a presenter that beeps and then shows a modal warning box over the main
 * window for each reported error.
 */
#include "app/PokazOstrzezenie.h"

#include "app/Form_1QX.h"
#include "shared/TDM.h"
#include "shared/ui/Sygnal.h"

#include <QMessageBox>

void ZainstalujPokazOstrzezenie()
{
    TDM::UstawPokazOstrzezenie([](const QString& code, const QString& message) {
        TSygnal::Beep();
        QMessageBox box(QMessageBox::Warning, code, message, QMessageBox::Ok, Form_1QX());
        box.exec();
    });
}
