/*
 * An application-wide event filter takes a keypad key press that reaches any widget of one window
 * and passes it to an enabled action of that window bound to the key. It tries the binding with
 * the keypad flag first and then without it, and it consumes the press. Only actions added to the
 * window itself, as listed by actions(), are searched.
 */
#include "app/KlawiszeNumeryczne.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// When several actions share the key, the first enabled one in the window's list wins.
QAction* Znajdz(const QWidget& window, QKeyCombination keys)
{
    const QKeySequence sequence(keys);
    for (QAction* action : window.actions())
        if (action->isEnabled() && action->shortcuts().contains(sequence))
            return action;
    return nullptr;
}

} // namespace

TKlawiszeNumeryczne::TKlawiszeNumeryczne(QWidget* window)
    : QObject(window)
    , okno_(window)
{
    qApp->installEventFilter(this);
}

TKlawiszeNumeryczne::~TKlawiszeNumeryczne()
{
    qApp->removeEventFilter(this);
}

QAction* TKlawiszeNumeryczne::AkcjaKlawisza(const QWidget& window, const QKeyEvent& event)
{
    // Keys that are not keypad keys are left to normal handling.
    if (!event.modifiers().testFlag(Qt::KeypadModifier))
        return nullptr;
    const QKeyCombination keys = event.keyCombination();
    if (QAction* action = Znajdz(window, keys))
        return action;
    return Znajdz(window, QKeyCombination(keys.keyboardModifiers() & ~Qt::KeypadModifier, keys.key()));
}

bool TKlawiszeNumeryczne::eventFilter(QObject* watched, QEvent* event)
{
    // A key press arrives only when no shortcut took the key.
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != okno_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* action = AkcjaKlawisza(*okno_, *key);
    if (!action)
        return false;
    key->accept();
    action->trigger();
    return true;
}
