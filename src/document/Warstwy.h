#pragma once
// Adding layers to a drawing. Document order is stacking order (the last
// Layer on top); the layer "Layer0", named "Tabelka", stays on top of every
// drawing made by this program. The layers panel and the new drawing use
// these same functions.

#include <QDomElement>
#include <QLatin1StringView>
#include <QString>

namespace Warstwy {

inline constexpr QLatin1StringView IdTabelki{ "Layer0" };

// Adds a layer just above the layer currentId (never above "Layer0"; at
// position 1 without a current layer) and makes it current (ALayer). An
// empty name becomes "Warstwa %d" with the number of the root's children
// less one. Returns the new element.
QDomElement DodajWarstwe(const QDomElement& root, const QString& name, const QString& currentId);

// A drawing without layers gets "Tabelka" ("Layer0") on top and
// "Warstwa 1" below it, which becomes current. False when the drawing
// already has a layer; nothing changes then.
bool DodajStandardoweWarstwy(const QDomElement& root);

} // namespace Warstwy
