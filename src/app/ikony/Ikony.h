#pragma once
// Icons of the actions, drawn in code so they stay sharp at any size and
// screen scale.

#include <QIcon>
#include <QString>

// The icon drawn for the action (or control) of that name; a null icon
// when none is.
QIcon IkonaAkcji(const QString& actionName);
