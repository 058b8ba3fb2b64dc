#pragma once
// The selection tool at rest: the state the editor starts in and returns
// to. Picking, selecting, grips and the drags they start build on it.

#include "editor/StanNarzedzia.h"

class TStanWyboru : public TStanNarzedzia {
public:
    Qt::CursorShape Kursor() const override { return Qt::ArrowCursor; }
};
