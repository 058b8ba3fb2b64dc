/*
 * Keeps the selection as a list of node handles with no null or repeated entries, since only Dodaj
 * appends. Sortuj restores stacking order by each node's XIndex.
 */
#include "editor/Zaznaczenie.h"

#include "document/XmlAtrybuty.h"
#include "document/Schemat.h"

#include <algorithm>
#include <utility>
#include <vector>

void TZaznaczenie::Dodaj(const QDomNode& wezel)
{
    if (!wezel.isNull() && !wezly_.contains(wezel))
        wezly_.append(wezel);
}

void TZaznaczenie::UstawJedyny(const QDomNode& wezel)
{
    wezly_.clear();
    // Going through Dodaj means a null node leaves the selection empty.
    Dodaj(wezel);
}

void TZaznaczenie::Sortuj()
{
    // Each number is read once, not at every comparison.
    std::vector<std::pair<int, QDomNode>> poNumerze;
    poNumerze.reserve(size_t(wezly_.size()));
    for (const QDomNode& wezel : wezly_)
        poNumerze.emplace_back(TFunXMLAtrybuty::ReadInt(wezel, Schemat::XIndex, Schemat::Domyslne::XIndex), wezel);
    std::stable_sort(poNumerze.begin(), poNumerze.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Copies back in place; poNumerze holds exactly one entry per node of wezly_.
    for (qsizetype i = 0; i < wezly_.size(); ++i)
        wezly_[i] = poNumerze[size_t(i)].second;
}
