// Getting about the drawing and out of the program: keypad keys that reach
// their actions on every platform, Alt with the wheel that leaves the menu
// bar alone, the zoom shown in the status bar, and "Zakończ", which closes
// the window through the same save question.
#include "app/Form_1QX.h"

#include "app/KlawiszeNumeryczne.h"
#include "app/KolkoZAlt.h"
#include "app/PasekStanu.h"
#include "editor/FrmEdytor.h"

#include <QAction>

void TForm_1QX::PolaczNawigacje()
{
    new TKlawiszeNumeryczne(this);
    new TKolkoZAlt(this);
    connect(edytor_, &TFrmEdytor::WidokZmieniony, this,
            [this] { pasekStanu_->UstawPowiekszenie(edytor_->Widok().Skala()); });
    pasekStanu_->UstawPowiekszenie(edytor_->Widok().Skala());
    connect(Akcja(QStringLiteral("aZakoncz")), &QAction::triggered, this, &QWidget::close);
}
