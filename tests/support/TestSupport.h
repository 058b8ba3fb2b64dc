#pragma once

#include <QLocale>
#include <QString>

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace taktikon::test {

// The data folder this test process was given (TAKTIKON_DATA_DIR).
QString dataDir();

// Switches the default locale for the lifetime of the object, so code that
// must not depend on the user's regional format can be checked under a
// decimal comma.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous_;
    QByteArray previousLcNumeric_;
};

} // namespace taktikon::test
