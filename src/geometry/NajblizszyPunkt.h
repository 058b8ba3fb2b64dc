#pragma once
// The nearest point of a set of document nodes to a given point.

#include "shared/Typy.h"

#include <QDomNode>
#include <QList>

class TFunMATHNajblizszyPunkt {
public:
    // Among start and the points of the nodes and all their descendants (a
    // Text's "Pos", any other element's "Points"), the point nearest to a. A
    // candidate wins only when strictly closer, so ties keep the earlier one.
    static TGPPointF NearestPoint(TGPPointF a, TGPPointF start, const QList<QDomNode>& nodes);
};
