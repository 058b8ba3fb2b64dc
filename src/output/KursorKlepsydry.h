#pragma once
// The hourglass cursor for as long as the object lives, also when what it
// guards ends early.

#include <QApplication>

class TKursorKlepsydry {
public:
    TKursorKlepsydry() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TKursorKlepsydry() { QApplication::restoreOverrideCursor(); }
    TKursorKlepsydry(const TKursorKlepsydry&) = delete;
    TKursorKlepsydry& operator=(const TKursorKlepsydry&) = delete;
};
