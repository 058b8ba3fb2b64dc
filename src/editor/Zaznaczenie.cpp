#include "editor/Zaznaczenie.h"

#include "document/XmlAtrybuty.h"
#include "document/Schemat.h"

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
        return TFunXMLAtrybuty::ReadInt(a, Schemat::XIndex, Schemat::Domyslne::XIndex) < TFunXMLAtrybuty::ReadInt(b, Schemat::XIndex, Schemat::Domyslne::XIndex);
    });
}
