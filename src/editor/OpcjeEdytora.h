#pragma once
// The host's switches for the editor: scaling outlines with their objects
// and the three kinds of snapping.

#include <QString>

struct TOpcjeEdytora {
    bool SkalujKontur = false;
    bool SnapDoPunktow = false;
    bool SnapDoSiatki = false;
    bool SnapDoLPomoc = false;

    // False for any other name, which changes nothing.
    bool Ustaw(const QString& nazwa, bool wartosc)
    {
        bool* pole = nazwa == "SkalujKontur"    ? &SkalujKontur
                     : nazwa == "SnapDoPunktow" ? &SnapDoPunktow
                     : nazwa == "SnapDoSiatki"  ? &SnapDoSiatki
                     : nazwa == "SnapDoLPomoc"  ? &SnapDoLPomoc
                                                : nullptr;
        if (pole)
            *pole = wartosc;
        return pole != nullptr;
    }
};
