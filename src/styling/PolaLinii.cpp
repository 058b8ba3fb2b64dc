#include "styling/PolaLinii.h"

void TListaStylow::hidePopup()
{
    QComboBox::hidePopup();
    emit Zamknieto();
}

void TPoleZamkniecia::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
