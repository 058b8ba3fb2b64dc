#include "editor/Zaznaczenie.h"

#include "document/XmlAtrybuty.h"

#include <algorithm>

void TZaznaczenie::Dodaj(const QDomNode& wezel)
{
    if (!wezel.isNull() && !wezly_.contains(wezel))
        wezly_.append(wezel);
}

void TZaznaczenie::UstawJedyny(const QDomNode& wezel)
{
    wezly_.clear();
    Dodaj(wezel);
}

void TZaznaczenie::Sortuj()
{
    std::stable_sort(wezly_.begin(), wezly_.end(), [](const QDomNode& a, const QDomNode& b) {
        return TFunXMLAtrybuty::ReadInt(a, "XIndex", 0) < TFunXMLAtrybuty::ReadInt(b, "XIndex", 0);
    });
}
