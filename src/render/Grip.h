#pragma once
// Handles the editor draws over the canvas: the nine selection handles and
// the node handles of the object being edited. Positions are screen pixels.

#include "shared/Typy.h"

#include <array>
#include <vector>

struct TGrip {
    quint8 Hot = 0;      // the mouse is over it
    quint8 Selected = 0; // node handles only
    int X = 0;
    int Y = 0;
    TGPRect Rect;        // hit rectangle, 13 x 13 around the centre

    // Moves the handle to (x, y) with its hit rectangle around it.
    void Place(int x, int y);
    // Forgets the position and the hit rectangle; the state flags stay.
    void Clear();
    bool Contains(int x, int y) const;
};

using TVGrip = std::vector<TGrip>;

// The selection handles, indexed by TSelectionGrip.
enum TSelectionGrip {
    GripRotation = 0,
    GripTopLeft = 1,
    GripTop = 2,
    GripTopRight = 3,
    GripRight = 4,
    GripBottomRight = 5,
    GripBottom = 6,
    GripBottomLeft = 7,
    GripLeft = 8,
    GripCount = 9,
};

using TSelectionGrips = std::array<TGrip, GripCount>;
