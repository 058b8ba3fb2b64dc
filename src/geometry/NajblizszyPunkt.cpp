/*
 * Finds the document point nearest a target by a depth-first walk. Nearest starts from the given
 * start point and its distance, and visit descends through every child node. offer replaces the
 * best point only with a strictly closer candidate.
 */
#include "geometry/NajblizszyPunkt.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "geometry/Wektory.h"
#include "shared/Punkty.h"

#include <QDomElement>

namespace {

class Nearest {
public:
    Nearest(TGPPointF target, TGPPointF start)
        : target_(target)
        , best_(start)
        , bestDistance_(TFunMATHWektory::Distance(target, start))
    {
    }

    void visit(const QDomNode& node)
    {
        const QDomElement element = node.toElement();
        // Non-element nodes offer no points, but their children are still walked.
        if (!element.isNull())
            offerPointsOf(element);
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            visit(child);
    }

    TGPPointF best() const { return best_; }

private:
    void offerPointsOf(const QDomElement& element)
    {
        // A Text element contributes only its Pos, and nothing when that attribute is absent.
        if (element.tagName() == Schemat::Text) {
            if (TFunXML::HasAttributeNamed(element, Schemat::Pos))
                offer(TFunXML::ReadPoint(element, Schemat::Pos));
            return;
        }
        const TPunkty points(element, Schemat::Points);
        for (int i = 0; i < points.Count(); ++i)
            offer(points.Get(i));
    }

    void offer(TGPPointF candidate)
    {
        const float distance = TFunMATHWektory::Distance(target_, candidate);
        // Strict less-than: a start lying on the target (distance 0) is never replaced.
        if (distance < bestDistance_) {
            best_ = candidate;
            bestDistance_ = distance;
        }
    }

    TGPPointF target_;
    TGPPointF best_;
    float bestDistance_;
};

} // namespace

TGPPointF TFunMATHNajblizszyPunkt::NearestPoint(TGPPointF a, TGPPointF start, const QList<QDomNode>& nodes)
{
    Nearest search(a, start);
    for (const QDomNode& node : nodes)
        search.visit(node);
    return search.best();
}
