#pragma once
// How the style windows reach the objects they restyle: each listed node
// with everything below it, so a group is read and written through its
// members; and the integer average of colours read from them.

#include "document/DrzewoXml.h"
#include "shared/Typy.h"

#include <QString>

#include <functional>

namespace WezlyStylu {

// The names a style change travels under besides the schema's attributes:
// the property a colour frame edits and the line properties of the
// properties window (also the editor's default-value names).
inline const QString PenColor = QStringLiteral("PenColor");
inline const QString PenWidth = QStringLiteral("PenWidth");
inline const QString PenDashStyle = QStringLiteral("PenDashStyle");
inline const QString LineClosed = QStringLiteral("LineClosed");

// Every element of the list and every element below each, depth first.
void KazdyWezel(const TListaWezlow& wezly, const std::function<void(const QDomNode&)>& akcja);
// The same, only shapes ("Text", "Curve", "Lines", "Arc"; not groups).
void KazdyKsztalt(const TListaWezlow& wezly, const std::function<void(const QDomNode&)>& akcja);

// Sums of the components; the average divides each by the count (0 when
// nothing was added).
class TSredniaKolorow {
public:
    void Dodaj(Colour kolor);
    int Liczba() const { return liczba_; }
    Colour Srednia() const;

private:
    qint64 a_ = 0, r_ = 0, g_ = 0, b_ = 0;
    int liczba_ = 0;
};

} // namespace WezlyStylu
