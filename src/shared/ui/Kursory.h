#pragma once
// The program's own mouse cursors, by number, as the editor asks for them.
// Number 5 is the cross-hair of the drawing tools, made at first use.

#include <QCursor>

class TDMKursory {
public:
    static constexpr int KursorKrzyz = 5;

    // A cursor registered under the number; the default arrow when none is.
    static QCursor Kursor(int numer);
    static void ZarejestrujKursor(int numer, const QCursor& kursor);
    // The cross-hair: thin black lines with a white edge, a gap in the
    // middle so the point under it stays visible.
    static QCursor UtworzKrzyz();
};
