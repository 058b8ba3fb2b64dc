#pragma once
// The main of every benchmark program: Qt on the offscreen platform, an
// application object of the kind the benchmark needs, then the benchmarks.
// Whatever must go before the application object is released in sprzataj.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <functional>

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
