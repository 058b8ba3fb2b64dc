#pragma once
// The editor's selection: the selected objects in stacking order ("XIndex"
// ascending). The list holds handles only; the document owns the nodes.

#include "document/DrzewoXml.h"

#include <QDomNode>

class TZaznaczenie {
public:
    const TListaWezlow& Lista() const { return wezly_; }
    int Liczba() const { return int(wezly_.size()); }
    bool Pusta() const { return wezly_.isEmpty(); }
    QDomNode Pierwszy() const { return wezly_.isEmpty() ? QDomNode() : wezly_.first(); }
    QDomNode Ostatni() const { return wezly_.isEmpty() ? QDomNode() : wezly_.last(); }

    bool Zawiera(const QDomNode& wezel) const { return wezly_.contains(wezel); }
    // Appends at the end; a node already selected is not added twice.
    void Dodaj(const QDomNode& wezel);
    void Usun(const QDomNode& wezel) { wezly_.removeAll(wezel); }
    void Wyczysc() { wezly_.clear(); }
    void UstawJedyny(const QDomNode& wezel);
    // Back into stacking order after the numbers changed; stable.
    void Sortuj();

private:
    TListaWezlow wezly_;
};
