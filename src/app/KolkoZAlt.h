#pragma once
// Alt with the wheel scrolls the canvas. The menu bar takes a press and
// release of Alt with nothing between as the key that opens it for the
// keyboard, which would take the focus, and with it the canvas's keys, from
// the canvas after every such scroll; a wheel turn with Alt held tells it
// that Alt was not pressed alone.

#include <QObject>

class TKolkoZAlt : public QObject {
    Q_OBJECT
public:
    explicit TKolkoZAlt(QObject* parent);
    ~TKolkoZAlt() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Receives the notice; the application's filters, the menu bar's among
    // them, see it on the way.
    QObject odbiorca_;
};
