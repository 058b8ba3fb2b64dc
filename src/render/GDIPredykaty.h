#pragma once
// What kind of node the renderer is looking at and which of its styling
// parts would show at all.

#include <QDomNode>
#include <QString>

class TFunGDIPredykaty {
public:
    // "Text", "Curve", "Lines", "Arc"; with withGroups also "Group".
    static bool IsShape(const QDomNode& node, bool withGroups);
    // A "Pen" wider than 0 in a colour that is not fully transparent.
    static bool HasVisiblePen(const QDomNode& node);
    // A "Fill" colour that is not fully transparent.
    static bool HasVisibleFill(const QDomNode& node);
    // A "HatchStyle" of 0 or more in a "HatchColor" that is not fully
    // transparent.
    static bool HasVisibleHatch(const QDomNode& node);
    // A "Text" attribute that is not empty.
    static bool HasText(const QDomNode& node);
    static bool HasAttribute(const QDomNode& node, const QString& name);
};
