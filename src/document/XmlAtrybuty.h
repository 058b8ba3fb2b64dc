#pragma once
// Typed reading and writing of a node's attributes. Every value is text in
// the document; reading never fails: a null node, a node that is not an
// element or a missing attribute gives the caller's default.

#include "shared/Kodeki.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QString>

class TFunXMLAtrybuty {
public:
    // The attribute's text; defaultValue only when it is absent.
    static QString ReadText(const QDomNode& node, const QString& name, const QString& defaultValue);
    // True only for the text "1".
    static bool ReadBool(const QDomNode& node, const QString& name, bool defaultValue);
    // Unreadable text gives defaultValue.
    static int ReadInt(const QDomNode& node, const QString& name, int defaultValue);
    // "," is read as "."; absent gives defaultValue, present but unreadable 0.
    static float ReadFloat(const QDomNode& node, const QString& name, float defaultValue);
    static Colour ReadColor(const QDomNode& node, const QString& name, const QString& defaultText);
    static TGPPointF ReadPoint(const QDomNode& node, const QString& name);
    static TPenDesc ReadPen(const QDomNode& node, const QString& name);
    static TFontDesc ReadFont(const QDomNode& node, const QString& name);
    static bool HasAttributeNamed(const QDomNode& node, const QString& name);

    // Writers replace any value; on a node that is not an element they do
    // nothing.
    static void WritePoint(const QDomNode& node, const QString& name, const TGPPointF& point);
    static void WritePen(const QDomNode& node, const QString& name, const TPenDesc& pen);
    static void WriteFont(const QDomNode& node, const QString& name, const TFontDesc& font);
};
