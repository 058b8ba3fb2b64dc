#pragma once
// Accepts every message box that a window shows from its own timers while
// this object lives (polled, as such a box runs its own event loop) and
// keeps the text of the last one.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace taktikon::test {

class OdpowiedzNaKomunikat {
public:
    OdpowiedzNaKomunikat()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                tekst = box->text();
                box->accept();
            }
        });
        timer_.start(5);
    }

    QString tekst;

private:
    QTimer timer_;
};

} // namespace taktikon::test
