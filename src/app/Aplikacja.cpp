/*
 * Sets up the application object and turns an exception escaping event delivery into a report
 * instead of ending the program. notify wraps each delivery in DostarczBezpiecznie, whose catch
 * calls ZglosBiezacyWyjatek. That report joins the handled exception's readable class name with a
 * Polish message. A static flag makes sure only one warning box is open at a time.
 * ZaladujTlumaczeniaQt gives Qt's Polish translator to the application as its owner.
 */
#include "app/Aplikacja.h"

#include "app/IkonaProgramu.h"
#include "app/Wersja.h"
#include "shared/TDM.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <typeinfo>

TAplikacja::TAplikacja(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Taktikon"));
    setOrganizationName(QStringLiteral("Kelmar"));
    // Lets the desktop match the windows to the installed menu entry.
    setDesktopFileName(QStringLiteral("pl.kelmar.Taktikon"));
    setApplicationVersion(WersjaProgramu());
    setWindowIcon(IkonaProgramu());
}

bool TAplikacja::notify(QObject* receiver, QEvent* event)
{
    return DostarczBezpiecznie([&] { return QApplication::notify(receiver, event); });
}

bool ZaladujTlumaczeniaQt(QCoreApplication& app)
{
    // Parented to the application, which then owns it; on a failed load it is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

QString NazwaKlasyBiezacegoWyjatku()
{
    // Null when no exception is being handled, which yields the empty text.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return QString();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    // Falls back to the raw type name when demangling fails.
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type->name());
}

QString OpisBiezacegoWyjatku()
{
    // The library's own text ("std::bad_alloc") tells the user nothing; the
    // class name stays in the report's code for whoever reads the log.
    try {
        // Rethrows the handled exception only to sort it by type; outside a catch block this calls
        // std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Za mało pamięci, aby dokończyć tę czynność; przerwano ją. Zapisz rysunek.");
    } catch (...) {
    }
    return QStringLiteral("Nieoczekiwany błąd programu; czynność przerwano.");
}

void ZglosBiezacyWyjatek()
{
    static bool reporting = false;
    const QString message = OpisBiezacegoWyjatku();
    // A call made while an outer report's box is still open only logs.
    const bool showBox = !reporting;
    reporting = true;
    TDM::ReportError(QStringLiteral("U1.AE1OE.") + NazwaKlasyBiezacegoWyjatku(), message, showBox);
    // Only the call that opened the box clears the flag, so a nested call cannot reset it early.
    if (showBox)
        reporting = false;
}
