#pragma once
// The main of every benchmark program: Qt on the offscreen platform, an
// application object of the kind the benchmark needs, then the benchmarks.
// Whatever must go before the application object is released in sprzataj.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

// The fixture the benchmarks of one program share, made on first use. A
// fixture holding widgets must go before the application object: pass
// ZwolnijWspolne<T> to UruchomBenchmarki as its clean-up.
template <typename T>
std::unique_ptr<T>& WspolneStanowisko()
{
    static std::unique_ptr<T> stanowisko;
    return stanowisko;
}

template <typename T>
T& Wspolne()
{
    std::unique_ptr<T>& s = WspolneStanowisko<T>();
    if (!s)
        s = std::make_unique<T>();
    return *s;
}

template <typename T>
void ZwolnijWspolne()
{
    WspolneStanowisko<T>().reset();
}

template <typename Aplikacja>
int UruchomBenchmarki(int argc, char** argv, const std::function<void()>& sprzataj = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (sprzataj)
        sprzataj();
    return 0;
}
