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

// Lengths of alternating covered and clear runs along row y, from the first
// covered pixel, dropping the last (cut) run.
inline std::vector<int> odcinkiWiersza(const TGPImage& image, int y)
{
    std::vector<int> runs;
    const int width = image.Width();
    int x = 0;
    while (x < width && przezroczysty(piksel(image, x, y)))
        ++x;
    while (x < width) {
        const bool covered = !przezroczysty(piksel(image, x, y));
        int length = 0;
        while (x < width && !przezroczysty(piksel(image, x, y)) == covered) {
            ++x;
            ++length;
        }
        runs.push_back(length);
    }
    if (!runs.empty())
        runs.pop_back();
    return runs;
}

} // namespace taktikon::test
