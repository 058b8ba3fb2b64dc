#include "editor/PrzesuwanieWidoku.h"

#include <cmath>

void TPrzesuwanieWidoku::Wcisniecie(QPoint poz)
{
    wcisniecie_ = poz;
    aktywne_ = false;
}

std::optional<QPoint> TPrzesuwanieWidoku::Ruch(QPoint poz, int prog)
{
    if (!aktywne_) {
        const QPoint d = poz - wcisniecie_;
        if (std::hypot(double(d.x()), double(d.y())) <= prog)
            return std::nullopt;
        aktywne_ = true;
        poprzednia_ = wcisniecie_;
    }
    const QPoint delta = poz - poprzednia_;
    poprzednia_ = poz;
    return delta;
}

bool TPrzesuwanieWidoku::Zwolnienie()
{
    const bool bylo = aktywne_;
    aktywne_ = false;
    return bylo;
}
