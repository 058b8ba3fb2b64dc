#pragma once
// printf-style formatting without the dangers of printf: the values travel
// in a typed list, so a missing value, a value of the wrong kind or user text
// containing "%" can never read past the arguments. Numbers never depend on
// the user's regional format.
//
// Conversions: %d %i %u %o %x %X %e %E %f %F %g %G %c %s %%, with the flags
// "-+ #0", a width and a precision (either may be "*"); length modifiers are
// accepted and ignored. A null text formats as nothing; a value of another
// kind than the conversion asks for is converted; a conversion without a
// value formats as nothing; an unknown conversion is copied as it stands.

#include <QChar>
#include <QString>

#include <concepts>
#include <initializer_list>

class TFormatArg {
public:
    enum class Kind { Null, Text, Signed, Unsigned, Real, Char };

    TFormatArg(const QString& text)
        : kind_(text.isNull() ? Kind::Null : Kind::Text)
        , text_(text)
    {
    }
    TFormatArg(const char* utf8)
        : TFormatArg(utf8 ? QString::fromUtf8(utf8) : QString())
    {
    }
    TFormatArg(QChar c)
        : kind_(Kind::Char)
        , text_(c)
    {
    }
    TFormatArg(char c)
        : TFormatArg(QChar::fromLatin1(c))
    {
    }
    TFormatArg(bool value)
        : kind_(Kind::Signed)
        , signed_(value ? 1 : 0)
    {
    }
    template <std::signed_integral T>
    TFormatArg(T value)
        : kind_(Kind::Signed)
        , signed_(value)
    {
    }
    template <std::unsigned_integral T>
    TFormatArg(T value)
        : kind_(Kind::Unsigned)
        , unsigned_(value)
    {
    }
    template <std::floating_point T>
    TFormatArg(T value)
        : kind_(Kind::Real)
        , real_(double(value))
    {
    }

    Kind kind() const { return kind_; }
    QString asText() const;
    qlonglong asSigned() const;
    qulonglong asUnsigned() const;
    double asReal() const;
    QChar asChar() const;

private:
    Kind kind_;
    QString text_;
    qlonglong signed_ = 0;
    qulonglong unsigned_ = 0;
    double real_ = 0.0;
};

class TFormatText {
public:
    static QString Format(const QString& format, std::initializer_list<TFormatArg> values);
};
