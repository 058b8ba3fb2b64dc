#pragma once
// Pictures of the layers panel, drawn in code so they stay sharp at any
// size: the visibility and lock states of a row and the toolbar's add,
// delete, up and down.

#include <QIcon>
#include <QString>

namespace RysunkiWarstw {

// Names: "ImageVisibleOn", "ImageVisibleOff", "ImageBlockedOn",
// "ImageBlockedOff", "aDodaj", "aUsun", "aWGore", "aWDol". A null icon for
// any other name.
QIcon Ikona(const QString& name);

} // namespace RysunkiWarstw
