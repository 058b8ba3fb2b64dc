#pragma once
// Keypad keys for the window's actions. On X11 the toolkit never matches a
// shortcut that carries the keypad flag, so "Num +" and its kind would do
// nothing; this filter hands a keypad key press that no shortcut took to the
// enabled action of the window bound to that key.

#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

class TKlawiszeNumeryczne : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of window and of the widgets in it.
    explicit TKlawiszeNumeryczne(QWidget* window);
    ~TKlawiszeNumeryczne() override;

    // The enabled action of window bound to the key, or null. A keypad key
    // bound only without the keypad flag ("Ctrl+" with the keypad plus)
    // finds that binding too.
    static QAction* AkcjaKlawisza(const QWidget& window, const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* okno_;
};
