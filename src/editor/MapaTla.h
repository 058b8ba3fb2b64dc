#pragma once
// The background map as the editor keeps it: the decoded picture of the
// drawing's "Map" element with its visibility and opacity, read and drawn
// by the renderer's own map code, so the canvas shows exactly what print
// and export show. One picture pixel covers 5 x 5 drawing units from the
// drawing's origin.

#include "editor/Widok.h"
#include "shared/GPImage.h"
#include "shared/Typy.h"

#include <QDomNode>

class TGPGraphics;

class TMapaTla {
public:
    // Reads the picture, "Visible" and "Opacity" of mapa (null: no map),
    // with the schema's defaults for what it leaves out.
    void Wczytaj(const QDomNode& mapa);
    void Zwolnij();

    bool MaObraz() const { return obraz_.IsValid(); }
    bool Widoczna() const { return widoczna_; }
    int Krycie() const { return krycie_; }
    void Ustaw(bool widoczna, int krycie);

    // Drawing units covered: (0, 0, round(w / 0.2), round(h / 0.2)).
    TGPRectF Prostokat() const;
    // Shown (and counted in fitting) only when visible with opacity above 0.
    bool Rysowana() const { return MaObraz() && widoczna_ && krycie_ > 0; }
    // On a canvas-sized surface: clipped to the canvas, with the view.
    void Rysuj(TGPGraphics& g, const TWidok& widok) const;

private:
    TGPImage obraz_;
    bool widoczna_ = false;
    int krycie_ = 0;
};
