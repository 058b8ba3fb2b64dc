#pragma once
// Shared parts of the fuzz targets: Qt on the offscreen platform, set up
// once, and the check that stops a run on a broken promise.

#include <QByteArray>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace taktikon::fuzz {

// The application object every target needs (fonts, clipboard, painting).
inline void UruchomQt()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Messages of bad input are expected by the thousand.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    new QGuiApplication(argc, argv);
}

// A broken promise of the code under test: a crash the fuzzer keeps.
inline void Wymagaj(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "Złamane założenie: %s\n", what);
        std::abort();
    }
}

inline QByteArray Bajty(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace taktikon::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
