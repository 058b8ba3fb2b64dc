#pragma once
// Text forms of the values a drawing, the settings and the dialogs keep as
// text: colours, reals, points, point lists, integer pairs and the key=value
// lists of pens and fonts. Reading is lenient and never fails or throws: a
// part that cannot be read takes its default. Reals always use "." whatever
// the user's regional format, so documents travel between machines.

#include "shared/FormatText.h"
#include "shared/Typy.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// A pen as its property list describes it: "Color=...;Width=...;DashStyle=...".
// DashStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 custom.
struct TPenDesc {
    Colour Color = 0x00FFFFFF;
    float Width = 0.0f;
    int DashStyle = 0;

    friend bool operator==(const TPenDesc&, const TPenDesc&) = default;
};

// A font as its property list describes it: "Name=...;Size=...;Style=...".
// Size is the em size; Style bits: 1 bold, 2 italic, 4 underline, 8 strikeout.
struct TFontDesc {
    QString Name;
    float Size = 10.0f;
    int Style = 0;

    friend bool operator==(const TFontDesc&, const TFontDesc&) = default;
};

// One key=value item of a property list.
using TPropertyItem = std::pair<QString, QString>;

class TDMKodeki {
public:
    static constexpr double Pi = 3.141592653589793;
    static constexpr double MmPerInch = 25.4;

    // Colours: "RRGGBBAA" (alpha last) or "RRGGBB" (opaque); empty text is
    // transparent white.
    static Colour StrToColor(const QString& text);
    static QString ColorToStr(Colour colour, bool withAlpha = true);
    static constexpr Colour MakeColor(quint8 a, quint8 r, quint8 g, quint8 b)
    {
        return (Colour(a) << 24) | (Colour(r) << 16) | (Colour(g) << 8) | Colour(b);
    }
    static constexpr quint8 ColorA(Colour c) { return quint8(c >> 24); }
    static constexpr quint8 ColorR(Colour c) { return quint8(c >> 16); }
    static constexpr quint8 ColorG(Colour c) { return quint8(c >> 8); }
    static constexpr quint8 ColorB(Colour c) { return quint8(c); }

    // Reals: "," is read as "."; unreadable text gives defaultValue.
    static float StrToFloatDot(const QString& text, float defaultValue);
    static QString FloatToStrFixed(double value, int decimals);

    // Points: "x;y" with 4 decimals; missing or unreadable parts read as 0.
    static TGPPointF StrToPointF(const QString& text);
    static QString PointFToStr(float x, float y);
    static QString PointFToStrPrec(float x, float y, const QString& separator, int decimals);

    // "a;b"; a missing or unreadable item reads as 0.
    static TIntPair StrToIntPair(const QString& text);

    // printf-style formatting; see FormatText.h for the conversions.
    template <typename... Args>
    static QString FormatText(const QString& format, const Args&... values)
    {
        return TFormatText::Format(format, { TFormatArg(values)... });
    }

    static constexpr float DegToRad(float degrees) { return float(degrees * Pi / 180.0); }
    static constexpr float RadToDeg(float radians) { return float(radians * 180.0 / Pi); }
    static int MmToPixels(int mm, int dpi);
    static int PixelsToMm(int px, int dpi);

    // The one splitting rule of every list: empty text gives no items, two
    // adjacent separators an empty item, a trailing separator no extra item.
    static QStringList SplitList(const QString& text, QChar separator);

    // Point lists: "x;y" items joined by "," with no spaces.
    static TVGPointF StrToPointList(const QString& text);
    static QString PointListToStr(const TVGPointF& points);

    // Property lists: key=value items joined by ";". Keys are looked up
    // case-insensitively, the first match wins, a missing key is empty text.
    // Writing keeps the given order and drops items whose value is empty.
    static QString PropertyValue(const QString& list, const QString& key);
    static QString JoinProperties(const std::vector<TPropertyItem>& items);

    static TPenDesc StrToPen(const QString& list);
    static QString PenToStr(const TPenDesc& pen);
    static TFontDesc StrToFont(const QString& list);
    static QString FontToStr(const TFontDesc& font);
};
