#pragma once
// The background map as the editor holds it: the decoded picture of the
// drawing's "Map" element with its visibility and opacity. One picture
// pixel covers 5 x 5 drawing units from the drawing's origin.

#include "editor/Widok.h"
#include "shared/Typy.h"

#include <QDomNode>
#include <QImage>

class QPainter;

class TMapaTla {
public:
    // Reads the picture, "Visible" and "Opacity" of map (null: no map).
    void Wczytaj(const QDomNode& mapa);
    void Zwolnij();

    bool MaObraz() const { return !obraz_.isNull(); }
    bool Widoczna() const { return widoczna_; }
    int Krycie() const { return krycie_; }
    void Ustaw(bool widoczna, int krycie);

    // Drawing units covered: (0, 0, round(w / 0.2), round(h / 0.2)).
    TGPRectF Prostokat() const;
    // Counts in fitting only when shown.
    bool Rysowana() const { return MaObraz() && widoczna_ && krycie_ > 0; }
    // The picture under a white veil of alpha 255 - opacity, with the view.
    void Rysuj(QPainter& painter, const TWidok& widok) const;

private:
    QImage obraz_;
    bool widoczna_ = false;
    int krycie_ = 255;
};
