/*
 * Typed attribute access built on ReadText. Each reader fetches the attribute as text and converts
 * it with TDMKodeki, while each writer formats the value with TDMKodeki and sets it.
 */
#include "document/XmlAtrybuty.h"

#include <QDomElement>

QString TFunXMLAtrybuty::ReadText(const QDomNode& node, const QString& name, const QString& defaultValue)
{
    // For a node that is not an element, toElement gives a null element, which leads to the
    // default.
    const QDomElement element = node.toElement();
    if (element.isNull())
        return defaultValue;
    return element.attribute(name, defaultValue);
}

bool TFunXMLAtrybuty::ReadBool(const QDomNode& node, const QString& name, bool defaultValue)
{
    // The default is turned into "1" or "0", so a missing attribute yields defaultValue. Any other
    // stored text, such as "true" or "2", reads false.
    return ReadText(node, name, defaultValue ? QStringLiteral("1") : QStringLiteral("0")) == QLatin1StringView("1");
}

int TFunXMLAtrybuty::ReadInt(const QDomNode& node, const QString& name, int defaultValue)
{
    bool ok = false;
    // An empty default makes a missing attribute fail toInt, so missing and unreadable both give
    // defaultValue. For example, "12abc" gives defaultValue.
    const int value = ReadText(node, name, QString()).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

float TFunXMLAtrybuty::ReadFloat(const QDomNode& node, const QString& name, float defaultValue)
{
    // Presence is checked first because ReadText with an empty default cannot tell a missing
    // attribute from an empty one.
    if (!HasAttributeNamed(node, name))
        return defaultValue;
    return TDMKodeki::StrToFloatDot(ReadText(node, name, QString()), 0.0f);
}

Colour TFunXMLAtrybuty::ReadColor(const QDomNode& node, const QString& name, const QString& defaultText)
{
    return TDMKodeki::StrToColor(ReadText(node, name, defaultText));
}

TGPPointF TFunXMLAtrybuty::ReadPoint(const QDomNode& node, const QString& name)
{
    return TDMKodeki::StrToPointF(ReadText(node, name, QString()));
}

TPenDesc TFunXMLAtrybuty::ReadPen(const QDomNode& node, const QString& name)
{
    return TDMKodeki::StrToPen(ReadText(node, name, QString()));
}

TFontDesc TFunXMLAtrybuty::ReadFont(const QDomNode& node, const QString& name)
{
    return TDMKodeki::StrToFont(ReadText(node, name, QString()));
}

bool TFunXMLAtrybuty::HasAttributeNamed(const QDomNode& node, const QString& name)
{
    const QDomElement element = node.toElement();
    return !element.isNull() && element.hasAttribute(name);
}

void TFunXMLAtrybuty::WritePoint(const QDomNode& node, const QString& name, const TGPPointF& point)
{
    // The point is written from its X and Y separately.
    node.toElement().setAttribute(name, TDMKodeki::PointFToStr(point.X, point.Y));
}

void TFunXMLAtrybuty::WritePen(const QDomNode& node, const QString& name, const TPenDesc& pen)
{
    node.toElement().setAttribute(name, TDMKodeki::PenToStr(pen));
}

void TFunXMLAtrybuty::WriteFont(const QDomNode& node, const QString& name, const TFontDesc& font)
{
    node.toElement().setAttribute(name, TDMKodeki::FontToStr(font));
}
