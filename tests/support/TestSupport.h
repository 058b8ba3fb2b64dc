#pragma once
// What every test may use: readable values in failure messages, the data
// folder of the test process, drawings from text, the reports raised while
// a check runs, and a switched locale.

#include "document/DrzewoXml.h"
#include "support/Drukarki.h"

#include <QByteArray>
#include <QDomDocument>
#include <QLocale>
#include <QString>
#include <QStringList>

class QObject;
class QTimer;

namespace taktikon::test {

// What a finished program gave back: its exit status (-1 when it crashed or
// did not finish), standard error and standard output.
struct TWynikProgramu {
    int Kod = -1;
    QString Bledy;
    QString Wyjscie;
};

// Runs the program as a user without a display would: no DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM; zmienne ("NAME=value") are set on top,
// folder is its working folder when given.
TWynikProgramu uruchomBezEkranu(const QString& program, const QStringList& argumenty,
                                const QStringList& zmienne = {}, const QString& folder = {});

// The data folder this test process was given (TAKTIKON_DATA_DIR).
QString dataDir();
// The program's settings file in that folder.
QString plikUstawien();
// Removes it, so a main window made next starts from the defaults.
void bezUstawien();

// The "Id" of each node, in list order.
QStringList idy(const TListaWezlow& wezly);
// The "Id" of each element child of the node, in order.
QStringList idyDzieci(const QDomNode& wezel);

// A drawing from its XML text, read as the program reads files; text that
// is not well-formed fails the calling test.
QDomDocument rysunek(const QByteArray& xml);
QDomDocument rysunek(const QString& xml);
QDomDocument rysunek(const char* xml);

// Codes and messages of the reports shown to the user while it lives
// (instead of a message box).
class Raporty {
public:
    Raporty();
    ~Raporty();
    Raporty(const Raporty&) = delete;
    Raporty& operator=(const Raporty&) = delete;

    QStringList kody;
    QStringList wiadomosci;
};

// Runs a running timer's time-out now, as the event loop would when its
// time is up (a single-shot timer stops first). Tests fire timers this way
// instead of waiting for them. False, firing nothing, when it is not running.
bool OdpalTimer(QTimer& timer);
// The same for the owner's descendant timer of that object name (false also
// when there is none).
bool OdpalTimer(const QObject& wlasciciel, const QString& nazwa);

// Switches the default locale for the lifetime of the object, so code that
// must not depend on the user's regional format can be checked under a
// decimal comma.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous_;
    QByteArray previousLcNumeric_;
};

} // namespace taktikon::test
