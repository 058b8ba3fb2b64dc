// The question before Ctrl+S writes over a file that another program (or
// another copy of this one) changed since the drawing was opened or saved.
#include "app/Form_1QX.h"

#include "shared/TDM.h"

#include <QMessageBox>
#include <QPushButton>

TForm_1QX::TNadpisanie TForm_1QX::ZapytajONadpisanie()
{
    if (!znacznik_.ZmienionyNaDysku())
        return TNadpisanie::Nadpisz;
    QMessageBox box(QMessageBox::Warning, tytulAplikacji,
                    TDM::FormatText("Plik %s został zmieniony na dysku przez inny program od chwili otwarcia.\r\n"
                                    "Zapisanie rysunku zastąpi tamte zmiany.",
                                    plik_),
                    QMessageBox::NoButton, this);
    QPushButton* overwrite = box.addButton(QStringLiteral("Nadpisz"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("Zapisz jako..."), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == overwrite)
        return TNadpisanie::Nadpisz;
    if (box.clickedButton() == saveAs)
        return TNadpisanie::ZapiszJako;
    return TNadpisanie::Anuluj;
}
