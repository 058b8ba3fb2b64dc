#pragma once
// Point and rectangle conversions of the shared data module, and the lists of
// separately allocated points the editor snaps to.

#include "shared/Typy.h"

#include <QDomNode>
#include <QList>

#include <memory>
#include <vector>

// Each point has its own allocation, so a reference to one entry stays valid
// while the list grows.
using TListaPunktow = std::vector<std::unique_ptr<TGPPointF>>;

class TDMPunkty {
public:
    // Appends p rounded to 4 decimals.
    static void AddRoundedPoint(TListaPunktow& list, TGPPointF p);
    static void ClearPointList(TListaPunktow& list);
    // The node at index i, or a null node when i is out of range.
    static QDomNode ListNodeAt(const QList<QDomNode>& list, qsizetype i);

    // Float to integer values round to nearest, halves to even.
    static TGPRect RoundRect(float x, float y, float width, float height);
    static TGPPoint RoundPointF(TGPPointF p);
    static TGPRectF RectFromInts(const TGPRect& r);
    static TGPPointF PointFromInts(TGPPoint p);
    static TGPPointF ToScreen(TGPPointF p, float zoom, int offsetX, int offsetY);
    // The rectangle spanned by two corners given in any order.
    static TGPRect RectFromCorners(int x1, int y1, int x2, int y2);
};
