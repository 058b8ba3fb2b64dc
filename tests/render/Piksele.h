#pragma once
// Pixel probes of rendered overlays and previews.

#include "shared/GPImage.h"

#include <QColor>
#include <QImage>

#include <vector>

namespace taktikon::test {

// A transparent image of the given size.
inline TGPImage pustyObraz(int width, int height)
{
    TGPImage image(width, height);
    image.qt().fill(Qt::transparent);
    return image;
}

// Straight (not premultiplied) ARGB, as colours are written.
inline QRgb piksel(const TGPImage& image, int x, int y)
{
    return qUnpremultiply(image.qt().pixel(x, y));
}

inline bool przezroczysty(QRgb p)
{
    return qAlpha(p) == 0;
}

// Lengths of alternating runs of pixels that do and do not pass test along
// row y from x0 to x1, from the first pixel that passes; the last (cut) run
// is dropped.
template <typename Test>
std::vector<int> odcinki(const TGPImage& image, int y, int x0, int x1, Test test)
{
    const auto passes = [&](int x) { return bool(test(piksel(image, x, y))); };
    int x = x0;
    while (x < x1 && !passes(x))
        ++x;
    std::vector<int> runs;
    while (x < x1) {
        const bool state = passes(x);
        int length = 0;
        for (; x < x1 && passes(x) == state; ++x)
            ++length;
        runs.push_back(length);
    }
    if (!runs.empty())
        runs.pop_back();
    return runs;
}

// Covered and clear runs along the whole row.
inline std::vector<int> odcinkiWiersza(const TGPImage& image, int y)
{
    return odcinki(image, y, 0, image.Width(), [](QRgb p) { return !przezroczysty(p); });
}

} // namespace taktikon::test
