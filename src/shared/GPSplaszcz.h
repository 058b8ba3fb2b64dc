#pragma once
// Flattening of curves: every cubic piece replaced by line pieces that stay
// within a given distance of it.

#include <QPainterPath>

QPainterPath SplaszczKrzywe(const QPainterPath& path, float flatness);
