#pragma once
// The drawing grid's settings, kept by the shared data module for the whole
// program and stored in the settings file's section "Siatka".

#include "shared/Typy.h"

class TIniFile;

class TDMSiatka {
public:
    // Before loading: no steps, no major lines, opaque black.
    double GridStepX = 0.0;
    double GridStepY = 0.0;
    int GridMajorEvery = 0;
    Colour GridMinorColour = 0xFF000000;
    Colour GridMajorColour = 0xFF000000;

    // Absent keys give 10 x 10, a major line every 5, and blue with alpha
    // 0x22 and 0x44. The steps are in the user's regional number format.
    void LoadGridSettings(const TIniFile& ini);
    void SaveGridSettings(TIniFile& ini) const;
};
