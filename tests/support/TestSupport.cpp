/*
 * Helpers every test links against. They run a child program without a display, find the test's
 * data and settings files, read drawings from text, and collect the warnings shown to the user.
 * They also fire timers on demand and switch the Qt and C numeric locales together. Raporty and
 * ScopedLocale act only while they live, and their destructors undo what their constructors set.
 */
#include "support/TestSupport.h"

#include "document/Rysunek.h"
#include "shared/Dziennik.h"
#include "shared/FolderyDanych.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <clocale>

namespace taktikon::test {

TWynikProgramu uruchomBezEkranu(const QString& program, const QStringList& argumenty, const QStringList& zmienne,
                                const QString& folder)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child inherits the test's environment minus these variables, so it cannot reach a
    // display or the offscreen platform set for this process.
    for (const char* nazwa : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(nazwa));
    // The name is the text before the first '='; the value is everything after it, so "A=b=c" sets
    // A to "b=c".
    for (const QString& zmienna : zmienne)
        env.insert(zmienna.section(QLatin1Char('='), 0, 0), zmienna.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, argumenty);
    // After two minutes without finishing, the default result (code -1, empty texts) is returned.
    if (!p.waitForFinished(120000))
        return {};
    // A crash gives -1 rather than whatever exit code the process happened to leave.
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
             QString::fromUtf8(p.readAllStandardOutput()) };
}

QString dataDir()
{
    return qEnvironmentVariable("TAKTIKON_DATA_DIR");
}

QString plikUstawien()
{
    TFolderyDanych foldery;
    foldery.Dane = TFolderyDanych::FolderDanych();
    return foldery.PlikUstawien();
}

void bezUstawien() { QFile::remove(plikUstawien()); }

QStringList idy(const TListaWezlow& wezly)
{
    QStringList ids;
    for (const QDomNode& wezel : wezly)
        ids << wezel.toElement().attribute("Id");
    return ids;
}

QStringList idyDzieci(const QDomNode& wezel)
{
    QStringList ids;
    for (QDomElement e = wezel.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ids << e.attribute("Id");
    return ids;
}

QDomDocument rysunek(const QByteArray& xml)
{
    QDomDocument document;
    QString blad;
    // On failure the message shows the parser's error and the XML it was given.
    EXPECT_TRUE(Rysunek::ZTekstu(xml, document, &blad)) << blad.toStdString() << "\n" << xml.toStdString();
    return document;
}

QDomDocument rysunek(const QString& xml) { return rysunek(xml.toUtf8()); }

QDomDocument rysunek(const char* xml) { return rysunek(QByteArray(xml)); }

Raporty::Raporty()
{
    // Each warning appends its code and its message together, so kody[i] and wiadomosci[i] belong
    // to the same report.
    TDMDziennik::UstawPokazOstrzezenie([this](const QString& code, const QString& message) {
        kody << code;
        wiadomosci << message;
    });
}

// An empty function ends the redirection when the object goes away.
Raporty::~Raporty() { TDMDziennik::UstawPokazOstrzezenie({}); }

bool OdpalTimer(QTimer& timer)
{
    // A stopped timer has no timer id to send, so nothing is fired.
    if (!timer.isActive())
        return false;
    QTimerEvent zdarzenie(timer.timerId());
    // The event is delivered synchronously, so the timer's timeout handlers have run by the time
    // this returns.
    QCoreApplication::sendEvent(&timer, &zdarzenie);
    return true;
}

bool OdpalTimer(const QObject& wlasciciel, const QString& nazwa)
{
    auto* timer = wlasciciel.findChild<QTimer*>(nazwa);
    // No timer of that name gives false before anything is fired.
    return timer && OdpalTimer(*timer);
}

// The C locale name is copied into a QByteArray because a later setlocale call may overwrite the
// string it returned.
ScopedLocale::ScopedLocale(const QLocale& locale)
    : previous_(QLocale())
    , previousLcNumeric_(std::setlocale(LC_NUMERIC, nullptr))
{
    QLocale::setDefault(locale);
    // Also the C library's, so printf-style formatting is put to the test.
    const QByteArray cName = locale.name().toLatin1() + ".UTF-8";
    // For example, "pl_PL" becomes "pl_PL.UTF-8". If the C library lacks that locale, setlocale
    // fails and LC_NUMERIC is left as it was.
    std::setlocale(LC_NUMERIC, cName.constData());
}

ScopedLocale::~ScopedLocale()
{
    QLocale::setDefault(previous_);
    std::setlocale(LC_NUMERIC, previousLcNumeric_.constData());
}

} // namespace taktikon::test
