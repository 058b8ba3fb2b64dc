#pragma once
// The stacking order of the selection: one place up or down, to the top or
// the bottom of its parent, or into the current layer. Each returns whether
// the drawing changed; the host records the change then.

class TKontekstEdytora;

class TKolejnosc {
public:
    // One place up (+1) or down (-1) among the siblings. An element stays
    // when it is already last (first) or its neighbour that way is
    // selected too, so of a run of adjacent selected elements only the
    // outermost one moves.
    static bool PrzesunKolejnosc(TKontekstEdytora& k, int kierunek);
    // To the top (end) or the bottom (start) of each element's parent,
    // keeping the selected elements' relative order.
    static bool PrzesunNaKoniec(TKontekstEdytora& k, bool naGore);
    // To the top of the current layer, in stacking order. Refused with the
    // layer message when that layer is hidden or blocked; false without a
    // selection.
    static bool PrzeniesNaWarstwe(TKontekstEdytora& k);
};
