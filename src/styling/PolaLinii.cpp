#include "styling/PolaLinii.h"

#include <QAbstractItemView>

void TListaStylow::hidePopup()
{
    // Qt also calls this whenever the list itself is hidden, as when its
    // window closes or is destroyed; only a list that was open has closed.
    const bool otwarta = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (otwarta)
        emit Zamknieto();
}

void TPoleZamkniecia::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
