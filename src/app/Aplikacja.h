#pragma once
// The application object: Polish texts for Qt's own dialogs, and one place
// that catches every exception escaping an event handler, reports it and
// lets the program go on.

#include <QApplication>

class TAplikacja : public QApplication {
    Q_OBJECT
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// To be called inside a catch block: the exception being handled said in
// Polish for the user (running out of memory, or an unexpected fault).
QString OpisBiezacegoWyjatku();

// To be called inside a catch block: reports the exception being handled
// with the code "U1.AE1OE." + its class name and OpisBiezacegoWyjatku, with the
// warning box. While that box is open, further exceptions are only logged,
// so an exception that repeats on every repaint cannot stack boxes.
void ZglosBiezacyWyjatek();

// Runs deliver (an event's delivery); an exception escaping it is reported
// with ZglosBiezacyWyjatek and the result is false.
template <class Dostawa>
bool DostarczBezpiecznie(Dostawa&& deliver)
{
    try {
        return deliver();
    } catch (...) {
        ZglosBiezacyWyjatek();
    }
    return false;
}

// Loads Qt's Polish translations (standard buttons read "Tak", "Nie",
// "Anuluj"). Returns false when they are not installed.
bool ZaladujTlumaczeniaQt(QCoreApplication& app);


// The readable class name of the exception being handled.
QString NazwaKlasyBiezacegoWyjatku();
