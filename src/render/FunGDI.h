#pragma once
// The rendering module: draws document nodes on any surface of the graphics
// layer, so the canvas, prints, exports and thumbnails look alike. Its
// operations are static, gathered from one class per concept:
// TFunGDI::DrawTree(...) works. Its only state is DrawnCount, the grip
// pictures and the text layouts (kept by the attributes they come from, so
// a text is laid out once per change).

#include "render/GDIMapa.h"
#include "render/GDINakladki.h"
#include "render/GDIObiekt.h"
#include "render/GDIObszary.h"
#include "render/GDIObrys.h"
#include "render/GDIPodglady.h"
#include "render/GDIPredykaty.h"
#include "render/GDIPrzejscia.h"
#include "render/GDITekst.h"
#include "render/GDIUchwyty.h"
#include "render/GDIZaznaczenie.h"

class TFunGDI : public TFunGDIPredykaty,
                public TFunGDIObrys,
                public TFunGDIObiekt,
                public TFunGDIPrzejscia,
                public TFunGDITekst,
                public TFunGDIMapa,
                public TFunGDIUchwyty,
                public TFunGDIZaznaczenie,
                public TFunGDINakladki,
                public TFunGDIPodglady,
                public TFunGDIObszary {};
