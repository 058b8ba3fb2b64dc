#include "support/TestSupport.h"

#include <clocale>

namespace taktikon::test {

QString dataDir()
{
    return qEnvironmentVariable("TAKTIKON_DATA_DIR");
}

ScopedLocale::ScopedLocale(const QLocale& locale)
    : previous_(QLocale())
    , previousLcNumeric_(std::setlocale(LC_NUMERIC, nullptr))
{
    QLocale::setDefault(locale);
    // Also the C library's, so printf-style formatting is put to the test.
    const QByteArray cName = locale.name().toLatin1() + ".UTF-8";
    std::setlocale(LC_NUMERIC, cName.constData());
}

ScopedLocale::~ScopedLocale()
{
    QLocale::setDefault(previous_);
    std::setlocale(LC_NUMERIC, previousLcNumeric_.constData());
}

} // namespace taktikon::test
