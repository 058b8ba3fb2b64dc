/*
 * Converts colours, reals, points, point lists, integer pairs and pen and font property lists to
 * and from text. The readers share splitView, which slices QStringView without copying, and
 * parseDouble, which reads ASCII through std::from_chars with "," taken as ".", so parsing ignores
 * the user's locale. Parts that cannot be read fall back to defaults. The writers use fixed and
 * FloatToStrFixed for locale-free fixed notation, and JoinProperties for key=value lists, which
 * the readers then search with PropertyValue.
 */
#include "shared/Kodeki.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A two-character slice of a colour text; a slice that is empty or holds
// anything but hexadecimal digits reads as 0.
int hexSlice(const QString& text, qsizetype from)
{
    // A short text such as "FF8" gives 0xFF, then 8 from the one-character slice "8", then 0 from
    // the empty slice past the end.
    const QString slice = text.mid(from, 2);
    int value = 0;
    for (QChar c : slice) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

// Points are read for every shape on every repaint, so the readers below
// work on views of the text and copy nothing they need not.

QList<QStringView> splitView(QStringView text, QChar separator)
{
    if (text.isEmpty())
        return {};
    QList<QStringView> items = text.split(separator);
    // Only one trailing empty item is dropped: "a;b;" gives a and b, "a;;" gives a and an empty
    // item, and ";" gives one empty item.
    if (items.size() > 1 && items.last().isEmpty())
        items.removeLast();
    return items;
}

int decimalOrZero(QStringView text)
{
    bool ok = false;
    // Surrounding spaces are allowed: " 12 " gives 12, while "1.5" or empty text gives 0.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The number as plain ASCII with every "," read as "."; a leading "+" is
// allowed, nothing else around the number is.
bool parseDouble(QStringView text, double& value)
{
    // Any non-ASCII character fails the parse, so from_chars sees plain bytes; up to 64 characters
    // fit without a heap allocation.
    QVarLengthArray<char, 64> ascii;
    for (QChar c : text) {
        if (c.unicode() > 127)
            return false;
        ascii.append(c == u',' ? '.' : char(c.unicode()));
    }
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    // from_chars does not accept a "+", so one leading "+" is stepped over.
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // stop == end rejects trailing text: "1.5x" fails, and so does "1,5,0", which becomes "1.5.0".
    // Text such as "inf" or "nan" passes here and is rejected by floatOrDefault.
    return error == std::errc() && stop == end && begin != end;
}

float floatOrDefault(QStringView text, float defaultValue)
{
    double value = 0.0;
    // Infinity, NaN and reals beyond float range would poison the geometry.
    if (!parseDouble(text.trimmed(), value) || !std::isfinite(value)
        || std::abs(value) > std::numeric_limits<float>::max())
        return defaultValue;
    return float(value);
}

TGPPointF pointFromView(QStringView text)
{
    const QList<QStringView> items = splitView(text, u';');
    TGPPointF point;
    // Items past the second are ignored; an unreadable coordinate reads as 0.
    if (items.size() >= 1)
        point.X = floatOrDefault(items.at(0), 0.0f);
    if (items.size() >= 2)
        point.Y = floatOrDefault(items.at(1), 0.0f);
    return point;
}

// Fixed notation with "." and no sign on a value that shows as zero.
QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    QString text = QString::number(value, 'f', decimals);
    // -0.00001 at 2 decimals prints "-0.00", which has no nonzero digit, so the sign is dropped to
    // give "0.00".
    if (text.startsWith(u'-') && !std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        text.remove(0, 1);
    return text;
}

int clampedDecimals(int decimals)
{
    // -3 gives 0 and 40 gives 18.
    return qBound(0, decimals, 18);
}

} // namespace

Colour TDMKodeki::StrToColor(const QString& text)
{
    if (text.isEmpty())
        return MakeColor(0x00, 0xFF, 0xFF, 0xFF);
    // "FF000080" is red at alpha 0x80 and "FF0000" is opaque red; a 7-character text reads its one
    // alpha digit, so "FF00008" gives alpha 8.
    const int alpha = text.size() >= 7 ? hexSlice(text, 6) : 0xFF;
    return MakeColor(quint8(alpha), quint8(hexSlice(text, 0)), quint8(hexSlice(text, 2)), quint8(hexSlice(text, 4)));
}

QString TDMKodeki::ColorToStr(Colour colour, bool withAlpha)
{
    // Each byte becomes two uppercase hex digits (10 gives "0A"), in the order R, G, B, then A,
    // which is the order StrToColor reads.
    const auto hex = [](quint8 byte) { return QStringLiteral("%1").arg(byte, 2, 16, QChar(u'0')).toUpper(); };
    QString text = hex(ColorR(colour)) + hex(ColorG(colour)) + hex(ColorB(colour));
    if (withAlpha)
        text += hex(ColorA(colour));
    return text;
}

float TDMKodeki::StrToFloatDot(const QString& text, float defaultValue)
{
    return floatOrDefault(text, defaultValue);
}

QString TDMKodeki::FloatToStrFixed(double value, int decimals)
{
    // A double holds 15 significant decimal digits reliably; places beyond
    // them are filled with zeros instead of binary noise, so a value reads
    // back as written.
    constexpr int MaxSignificantDigits = 15;
    const int places = clampedDecimals(decimals);
    if (!std::isfinite(value) || value == 0.0)
        return fixed(value, places);
    // Digits before the point: 123.4 gives floor(2.09) + 1 = 3, and 0.05 gives floor(−1.30) + 1 =
    // −1.
    const int integerDigits = int(std::floor(std::log10(std::abs(value)))) + 1;
    // 123.4 allows 12 exact places and 0.05 allows 16, both capped at the requested places; values
    // with 15 or more integer digits get 0.
    const int exactPlaces = qBound(0, MaxSignificantDigits - integerDigits, places);
    QString text = fixed(value, exactPlaces);
    // 1e15 at 2 places has 16 integer digits, so exactPlaces is 0, giving "1000000000000000" and
    // then ".00".
    if (exactPlaces < places)
        text += (exactPlaces == 0 ? QStringLiteral(".") : QString()) + QString(places - exactPlaces, u'0');
    return text;
}

TGPPointF TDMKodeki::StrToPointF(const QString& text)
{
    return pointFromView(text);
}

QString TDMKodeki::PointFToStr(float x, float y)
{
    return PointFToStrPrec(x, y, QStringLiteral(";"), 4);
}

QString TDMKodeki::PointFToStrPrec(float x, float y, const QString& separator, int decimals)
{
    const int places = clampedDecimals(decimals);
    return fixed(x, places) + separator + fixed(y, places);
}

TIntPair TDMKodeki::StrToIntPair(const QString& text)
{
    const QList<QStringView> items = splitView(text, u';');
    TIntPair pair;
    if (items.size() >= 1)
        pair.First = decimalOrZero(items.at(0));
    if (items.size() >= 2)
        pair.Second = decimalOrZero(items.at(1));
    return pair;
}

int TDMKodeki::MmToPixels(int mm, int dpi)
{
    // Truncates toward zero and clamps to the int range: 10 mm at 96 dpi is 960 / 25.4 = 37.8,
    // which gives 37.
    const double px = std::trunc(mm * double(dpi) / MmPerInch);
    return int(qBound<double>(std::numeric_limits<int>::min(), px, std::numeric_limits<int>::max()));
}

int TDMKodeki::PixelsToMm(int px, int dpi)
{
    // A dpi of 0 gives 0 rather than being divided by.
    if (dpi == 0)
        return 0;
    const double mm = std::trunc(px * MmPerInch / dpi);
    return int(qBound<double>(std::numeric_limits<int>::min(), mm, std::numeric_limits<int>::max()));
}

QStringList TDMKodeki::SplitList(const QString& text, QChar separator)
{
    QStringList items;
    for (QStringView item : splitView(text, separator))
        items << item.toString();
    return items;
}

TVGPointF TDMKodeki::StrToPointList(const QString& text)
{
    const QList<QStringView> items = splitView(text, u',');
    TVGPointF points;
    points.reserve(size_t(items.size()));
    for (QStringView item : items)
        points.push_back(pointFromView(item));
    return points;
}

QString TDMKodeki::PointListToStr(const TVGPointF& points)
{
    QStringList items;
    items.reserve(qsizetype(points.size()));
    for (const TGPPointF& p : points)
        items << PointFToStr(p.X, p.Y);
    return items.join(u',');
}

QString TDMKodeki::PropertyValue(const QString& list, const QString& key)
{
    for (QStringView item : splitView(list, u';')) {
        const qsizetype equals = item.indexOf(u'=');
        // The key is everything before the first "=", compared untrimmed, so " Color" does not
        // match "Color"; the value keeps any further "=" but can never hold ";".
        if (equals >= 0 && item.left(equals).compare(key, Qt::CaseInsensitive) == 0)
            return item.mid(equals + 1).toString();
    }
    return QString();
}

QString TDMKodeki::JoinProperties(const std::vector<TPropertyItem>& items)
{
    QStringList kept;
    // A dropped empty value reads back as the empty text PropertyValue returns for a missing key.
    for (const auto& [key, value] : items)
        if (!value.isEmpty())
            kept << key + u'=' + value;
    return kept.join(u';');
}

TPenDesc TDMKodeki::StrToPen(const QString& list)
{
    TPenDesc pen;
    // A missing Color is empty text, which StrToColor turns into transparent white, the same as
    // TPenDesc's default.
    pen.Color = StrToColor(PropertyValue(list, QStringLiteral("Color")));
    pen.Width = StrToFloatDot(PropertyValue(list, QStringLiteral("Width")), 0.0f);
    pen.DashStyle = decimalOrZero(PropertyValue(list, QStringLiteral("DashStyle")));
    return pen;
}

QString TDMKodeki::PenToStr(const TPenDesc& pen)
{
    return JoinProperties({
        { QStringLiteral("Color"), ColorToStr(pen.Color, true) },
        { QStringLiteral("Width"), FloatToStrFixed(pen.Width, 2) },
        { QStringLiteral("DashStyle"), pen.DashStyle != 0 ? QString::number(pen.DashStyle) : QString() },
    });
}

TFontDesc TDMKodeki::StrToFont(const QString& list)
{
    TFontDesc font;
    font.Name = PropertyValue(list, QStringLiteral("Name"));
    // A missing or unreadable Size gives 10, the same as TFontDesc's default.
    font.Size = StrToFloatDot(PropertyValue(list, QStringLiteral("Size")), 10.0f);
    font.Style = decimalOrZero(PropertyValue(list, QStringLiteral("Style")));
    return font;
}

QString TDMKodeki::FontToStr(const TFontDesc& font)
{
    return JoinProperties({
        { QStringLiteral("Name"), font.Name },
        { QStringLiteral("Size"), FloatToStrFixed(font.Size, 1) },
        { QStringLiteral("Style"), QString::number(font.Style) },
    });
}
