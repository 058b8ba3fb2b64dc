/*
 * Keeps a shape's points in a vector that is parsed from a DOM attribute and written back to it
 * through TDM's point-list text codecs. Index-based edits check the index through holds, so an
 * index out of range is ignored rather than failing. The whole-list transforms rewrite every point
 * in place. The usual round trip is to construct from a node, edit, then call WriteTo with the
 * same node and attribute.
 */
#include "shared/Punkty.h"

#include "document/FunXML.h"
#include "geometry/FunMATH.h"
#include "shared/TDM.h"

#include <QDomElement>

// A missing attribute reads as the empty default text, which StrToPointList turns into the list.
TPunkty::TPunkty(const QDomNode& node, const QString& attributeName)
    : points_(TDM::StrToPointList(TFunXML::ReadText(node, attributeName, QString())))
{
}

int TPunkty::Count() const
{
    return int(points_.size());
}

bool TPunkty::holds(int i) const
{
    return i >= 0 && i < Count();
}

TGPPointF TPunkty::Get(int i) const
{
    return holds(i) ? points_[size_t(i)] : TGPPointF {};
}

void TPunkty::Set(int i, TGPPointF p)
{
    if (holds(i))
        points_[size_t(i)] = p;
}

void TPunkty::Add(TGPPointF p)
{
    points_.push_back(p);
}

void TPunkty::Insert(int i, TGPPointF p)
{
    // i equal to Count() appends: with 3 points, Insert(3, p) makes p the point at index 3.
    if (i >= 0 && i <= Count())
        points_.insert(points_.begin() + i, p);
}

void TPunkty::Delete(int i)
{
    if (holds(i))
        points_.erase(points_.begin() + i);
}

void TPunkty::Translate(float dx, float dy)
{
    for (TGPPointF& p : points_)
        p = TFunMATH::AddPoints(p, { dx, dy });
}

void TPunkty::TranslatePoint(int i, float dx, float dy)
{
    if (holds(i))
        points_[size_t(i)] = TFunMATH::AddPoints(points_[size_t(i)], { dx, dy });
}

void TPunkty::Scale(float sx, float sy, float cx, float cy)
{
    // Example: sx 2, cx 10 and X 15 give 10 + 2·5 = 20. A point at the centre stays where it is.
    for (TGPPointF& p : points_)
        p = { cx + sx * (p.X - cx), cy + sy * (p.Y - cy) };
}

void TPunkty::Rotate(TGPPointF centre, float angle)
{
    for (TGPPointF& p : points_)
        p = TFunMATH::RotatePoint(p, centre, angle);
}

QString TPunkty::ToText() const
{
    return TDM::PointListToStr(points_);
}

TVGPointF TPunkty::ToArray() const
{
    // Returned by value, so changes to the vector never reach this list.
    return points_;
}

void TPunkty::WriteTo(const QDomNode& node, const QString& attributeName) const
{
    // Writes the whole list as text, replacing any earlier value of the attribute.
    QDomElement element = node.toElement();
    element.setAttribute(attributeName, ToText());
}
