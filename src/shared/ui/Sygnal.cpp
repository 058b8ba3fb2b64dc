/*
 * Sounds the platform beep through QApplication, unless a window has set the shared mute flag with
 * Wycisz.
 */
#include "shared/ui/Sygnal.h"

#include <QApplication>

void TSygnal::Beep()
{
    if (!wyciszony_)
        QApplication::beep();
}
