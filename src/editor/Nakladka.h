#pragma once
// The editing marks over the drawing, painted in a fixed order: grid, guide
// lines, snap marker, handles (nodes, or selection frames and grips), rubber
// band, measurement. Each part of the editor fills its own slot.

#include "shared/GPGraphics.h"

#include <array>
#include <functional>

enum class TWarstwaNakladki {
    Siatka,
    Prowadnice,
    ZnacznikPrzyciagania,
    Uchwyty,
    Ramka,
    Pomiar,
    Liczba,
};

class TNakladka {
public:
    // Surfaces are in canvas pixels, without the view transform.
    using TRysowanie = std::function<void(TGPGraphics&)>;

    void Ustaw(TWarstwaNakladki warstwa, TRysowanie rysowanie);
    void Rysuj(TGPGraphics& g) const;

private:
    std::array<TRysowanie, size_t(TWarstwaNakladki::Liczba)> warstwy_;
};
