#include "app/KolkoZAlt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWheelEvent>

TKolkoZAlt::TKolkoZAlt(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

TKolkoZAlt::~TKolkoZAlt()
{
    qApp->removeEventFilter(this);
}

bool TKolkoZAlt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &odbiorca_ && event->type() == QEvent::Wheel
        && static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::AltModifier)) {
        // A change of focus ends the menu bar's wait for the Alt release.
        QFocusEvent notice(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&odbiorca_, &notice);
    }
    return false;
}
