/*
 * Loads and saves a window's placement under a section named after its meta-object class name.
 * Load builds a rectangle from the stored values, or from the window's own where keys are absent.
 * It passes that rectangle through WidocznyEkran::Polozenie so the window stays reachable on the
 * current screens, then applies position, size and, if asked, the maximised state. Save writes
 * geometry only while the window is in its normal state. Windows whose class reports the same
 * class name share one section.
 */
#include "shared/ui/PolozenieOkna.h"

#include "shared/IniFile.h"
#include "shared/ui/WidocznyEkran.h"

#include <QWidget>

namespace {

const QString odLewej = QStringLiteral("OdLewej");
const QString odGory = QStringLiteral("OdGory");
const QString szer = QStringLiteral("Szer");
const QString wys = QStringLiteral("Wys");
const QString stan = QStringLiteral("Stan");
// The value stored for a maximised window. Any other value read back means the normal state.
constexpr int stanZmaksymalizowane = 2;

QString SekcjaOkna(const QWidget& window)
{
    return QString::fromLatin1(window.metaObject()->className());
}

bool StanNormalny(const QWidget& window)
{
    return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

} // namespace

void TDMPolozenieOkna::LoadWindowPlacement(const TIniFile& ini, QWidget& window, bool withPosition, bool withState)
{
    const QString section = SekcjaOkna(window);
    // Starts from the current geometry, so without withPosition the screen check still tests the
    // window's real position.
    QRect placement(window.pos(), window.size());
    if (withPosition)
        placement.moveTo(ini.ReadInteger(section, odLewej, window.x()), ini.ReadInteger(section, odGory, window.y()));
    placement.setSize(QSize(ini.ReadInteger(section, szer, window.width()), ini.ReadInteger(section, wys, window.height())));
    // The window lands on a screen whatever the file says.
    placement = WidocznyEkran::Polozenie(placement, WidocznyEkran::Ekrany());
    // Without withPosition the screen-corrected position is not applied; only the size is taken
    // from it.
    if (withPosition)
        window.move(placement.topLeft());
    window.resize(placement.size());
    if (withState) {
        // & binds tighter than ?:, so this reads as (state & WindowMaximized) ? 2 : 0.
        const int current = window.windowState() & Qt::WindowMaximized ? stanZmaksymalizowane : 0;
        const bool maximised = ini.ReadInteger(section, stan, current) == stanZmaksymalizowane;
        // Any value other than 2 sets WindowNoState, which also takes the window out of minimised
        // or full-screen.
        window.setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    }
}

void TDMPolozenieOkna::SaveWindowPlacement(TIniFile& ini, const QWidget& window, bool withPosition, bool withState)
{
    const QString section = SekcjaOkna(window);
    // While the window is maximised, minimised or full-screen, its geometry is not the normal one,
    // so the stored keys keep their earlier values.
    if (StanNormalny(window)) {
        if (withPosition) {
            ini.WriteInteger(section, odLewej, window.x());
            ini.WriteInteger(section, odGory, window.y());
        }
        ini.WriteInteger(section, szer, window.width());
        ini.WriteInteger(section, wys, window.height());
    }
    if (withState)
        ini.WriteInteger(section, stan, window.windowState() & Qt::WindowMaximized ? stanZmaksymalizowane : 0);
}
