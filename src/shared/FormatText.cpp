/*
 * Turns a format and a typed value list into text. Format builds a one-shot Formatter, whose run
 * copies plain characters and hands each "%" to conversion. conversion parses flags, width,
 * precision and length into a Dyrektywa. convert then takes the next value and either pads text
 * itself or rebuilds a clean printf directive for QString::asprintf. TFormatArg yields each value
 * in whatever kind the directive asks for.
 */
#include "shared/FormatText.h"

#include <QLocale>

#include <cmath>

// Reals print with 15 significant digits, so 0.1 gives "0.1" rather than a long binary tail.
QString TFormatArg::asText() const
{
    switch (kind_) {
    case Kind::Null:
        return QString();
    case Kind::Text:
    case Kind::Char:
        return text_;
    case Kind::Signed:
        return QString::number(signed_);
    case Kind::Unsigned:
        return QString::number(unsigned_);
    case Kind::Real:
        return QString::number(real_, 'g', 15);
    }
    return QString();
}

qlonglong TFormatArg::asSigned() const
{
    switch (kind_) {
    case Kind::Signed:
        return signed_;
    case Kind::Unsigned:
        return qlonglong(unsigned_);
    case Kind::Real:
        // Out of range or not a number would be undefined in a plain cast.
        if (std::isfinite(real_) && std::abs(real_) < 9.2e18)
            return qlonglong(real_);
        // NaN, infinities and magnitudes from 9.2e18 up, near the qlonglong limit, all give 0.
        return 0;
    case Kind::Char:
        // A character gives its UTF-16 code, so 'A' under %d prints 65.
        return text_.isEmpty() ? 0 : text_.at(0).unicode();
    case Kind::Text:
        // Read in the C locale after trimming; unparsable text such as "12abc" gives 0.
        return QLocale::c().toLongLong(text_.trimmed());
    case Kind::Null:
        break;
    }
    return 0;
}

qulonglong TFormatArg::asUnsigned() const
{
    // Other kinds go through asSigned and wrap modulo 2^64, so -1 under %x prints
    // ffffffffffffffff.
    return kind_ == Kind::Unsigned ? unsigned_ : qulonglong(asSigned());
}

double TFormatArg::asReal() const
{
    switch (kind_) {
    case Kind::Real:
        return real_;
    case Kind::Signed:
        return double(signed_);
    case Kind::Unsigned:
        return double(unsigned_);
    case Kind::Text:
        // In the C locale "3,5" gives 0 while "3.5" gives 3.5; a character, unlike under asSigned,
        // counts as 0.
        return QLocale::c().toDouble(text_.trimmed());
    case Kind::Char:
    case Kind::Null:
        break;
    }
    return 0.0;
}

QChar TFormatArg::asChar() const
{
    if (kind_ == Kind::Text || kind_ == Kind::Char)
        return text_.isEmpty() ? QChar() : text_.at(0);
    if (kind_ == Kind::Null)
        return QChar();
    // Numbers are cut to 16 bits, so 65 and 65601 (0x10041) both give 'A'.
    return QChar(char16_t(asUnsigned()));
}

namespace {

// Widths and precisions beyond this are certainly mistakes; capping them
// keeps a stray "%999999999d" from allocating gigabytes.
constexpr int MaxFieldSize = 1000;

// One "%..." conversion directive of the format.
struct Dyrektywa {
    QString flags;
    // -1 means no width was written, and the field keeps its natural size.
    int width = -1;
    int precision = -1;
    QChar conversion;
};

class Formatter {
public:
    // The format and the list's backing array are only referenced, so a Formatter must not outlive
    // the call that made it.
    Formatter(const QString& format, std::initializer_list<TFormatArg> values)
        : format_(format)
        , next_(values.begin())
        , end_(values.end())
    {
    }

    QString run()
    {
        QString out;
        out.reserve(format_.size());
        while (pos_ < format_.size()) {
            const QChar c = format_.at(pos_++);
            if (c != u'%')
                out += c;
            else
                out += conversion();
        }
        return out;
    }

private:
    // Values go out in order; after the last one comes null, so surplus directives format as
    // nothing instead of reading past the list.
    const TFormatArg* take() { return next_ != end_ ? next_++ : nullptr; }

    bool atAnyOf(QStringView chars) const { return pos_ < format_.size() && chars.contains(format_.at(pos_)); }

    int number()
    {
        if (atAnyOf(u"*")) {
            ++pos_;
            const TFormatArg* arg = take();
            // A "*" consumes the next value, clamped to ±MaxFieldSize; with no value left it
            // counts as 0.
            return arg ? int(qBound(qlonglong(-MaxFieldSize), arg->asSigned(), qlonglong(MaxFieldSize))) : 0;
        }
        int value = 0;
        while (pos_ < format_.size() && format_.at(pos_).isDigit()) {
            // Capping at every digit keeps value * 10 far from int overflow: "99999" stops at
            // 1000.
            value = qMin(value * 10 + format_.at(pos_).digitValue(), MaxFieldSize);
            ++pos_;
        }
        return value;
    }

    QString conversion()
    {
        // pos_ already stands past the "%", so start marks the "%" itself, for copying the
        // directive verbatim.
        const qsizetype start = pos_ - 1;
        Dyrektywa dyrektywa;
        while (atAnyOf(u"-+ #0"))
            dyrektywa.flags += format_.at(pos_++);
        if (pos_ < format_.size() && (format_.at(pos_).isDigit() || format_.at(pos_) == u'*')) {
            dyrektywa.width = number();
            if (dyrektywa.width < 0) { // a negative "*" width means left-justified
                dyrektywa.flags += u'-';
                dyrektywa.width = -dyrektywa.width;
            }
        }
        if (atAnyOf(u".")) {
            ++pos_;
            // A bare "." reads as precision 0, and a negative "*" precision is raised to 0.
            dyrektywa.precision = qMax(number(), 0);
        }
        while (atAnyOf(u"hlLqjzt"))
            ++pos_;
        // A directive cut off by the end of the format is copied as written: "50%" stays "50%".
        if (pos_ >= format_.size())
            return format_.mid(start);
        dyrektywa.conversion = format_.at(pos_++);
        return convert(dyrektywa, format_.mid(start, pos_ - start));
    }

    QString convert(const Dyrektywa& dyrektywa, const QString& asWritten)
    {
        const char16_t c = dyrektywa.conversion.unicode();
        // "%%" consumes no value, whatever flags or width stand in it.
        if (c == u'%')
            return QStringLiteral("%");
        if (!QStringView(u"diouxXeEfFgGcs").contains(dyrektywa.conversion))
            return asWritten;
        const TFormatArg* arg = take();
        if (!arg)
            return QString();
        switch (c) {
        case u's':
            // Precision cuts the text to that many UTF-16 units before padding: "%5.2s" of "abc"
            // gives "   ab".
            return pad(dyrektywa, dyrektywa.precision >= 0 ? arg->asText().left(dyrektywa.precision) : arg->asText());
        case u'c':
            return arg->kind() == TFormatArg::Kind::Null ? pad(dyrektywa, QString()) : pad(dyrektywa, QString(arg->asChar()));
        case u'd':
        case u'i':
            return QString::asprintf(printfDyrektywa(dyrektywa, "ll").constData(), arg->asSigned());
        case u'o':
        case u'u':
        case u'x':
        case u'X':
            return QString::asprintf(printfDyrektywa(dyrektywa, "ll").constData(), arg->asUnsigned());
        default:
            return QString::asprintf(printfDyrektywa(dyrektywa, "").constData(), arg->asReal());
        }
    }

    // Only the parsed flags, width and precision reach printf, with the
    // length that matches the value handed over.
    static QByteArray printfDyrektywa(const Dyrektywa& dyrektywa, const char* length)
    {
        QByteArray result = "%" + dyrektywa.flags.toLatin1();
        if (dyrektywa.width >= 0)
            result += QByteArray::number(dyrektywa.width);
        if (dyrektywa.precision >= 0)
            result += "." + QByteArray::number(dyrektywa.precision);
        // Example: "%-08.3lx" comes out as "%-08.3llx", the written "l" replaced by the length
        // that matches the value.
        return result + length + char(dyrektywa.conversion.unicode());
    }

    static QString pad(const Dyrektywa& dyrektywa, const QString& text)
    {
        // An unset width (-1) never exceeds the length, so the text comes back unchanged; only
        // spaces pad here: width 5 turns "ab" into "   ab", or "ab   " with "-".
        if (dyrektywa.width <= text.size())
            return text;
        const QString fill(dyrektywa.width - text.size(), u' ');
        return dyrektywa.flags.contains(u'-') ? text + fill : fill + text;
    }

    const QString& format_;
    qsizetype pos_ = 0;
    const TFormatArg* next_;
    const TFormatArg* end_;
};

} // namespace

QString TFormatText::Format(const QString& format, std::initializer_list<TFormatArg> values)
{
    return Formatter(format, values).run();
}
