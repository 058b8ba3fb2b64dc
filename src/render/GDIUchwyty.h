#pragma once
// The five grip pictures of the editor's handles, 9 x 9 pixels with the
// handle's centre on pixel (4, 4). Drawn once, on first use.

#include "shared/GPImage.h"

class TFunGDIUchwyty {
public:
    static const TGPImage& imgRectBlue();
    static const TGPImage& imgRectYellow();
    static const TGPImage& imgRectRed();
    static const TGPImage& imgCircleGreen();
    static const TGPImage& imgCircleRed();
};
