#pragma once
// The editing marks over the drawing, painted in a fixed order: grid, guide
// lines, snap marker, handles (nodes, or selection frames and grips), rubber
// band, measurement. The current tool state may draw any slot itself;
// the slots it leaves get the editor's own marks, drawn from the session.

#include "shared/GPGraphics.h"

#include <QSize>

class TKontekstEdytora;
class TSesjaEdycji;
class TStanNarzedzia;

enum class TWarstwaNakladki {
    Siatka,
    Prowadnice,
    ZnacznikPrzyciagania,
    Uchwyty,
    Ramka,
    Pomiar,
    Liczba,
};

namespace Nakladka {

// Every slot in order, on a surface in canvas pixels of the given size.
void Rysuj(TGPGraphics& g, TStanNarzedzia& stan, TKontekstEdytora& kontekst, QSize rozmiar);
// The editor's own marks of one slot (the grips are laid out as drawn).
void RysujWlasna(TWarstwaNakladki warstwa, TGPGraphics& g, TSesjaEdycji& sesja, QSize rozmiar);

} // namespace Nakladka
