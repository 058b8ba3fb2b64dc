#include "editor/Nakladka.h"

void TNakladka::Ustaw(TWarstwaNakladki warstwa, TRysowanie rysowanie)
{
    warstwy_[size_t(warstwa)] = std::move(rysowanie);
}

void TNakladka::Rysuj(TGPGraphics& g) const
{
    for (const TRysowanie& rysowanie : warstwy_) {
        if (!rysowanie)
            continue;
        g.ResetTransform();
        rysowanie(g);
    }
}
