#pragma once
// Node editing of one shape: a handle per point of its "Points", the
// handle under the mouse, the user's node selection, a node drag under way
// and the arc-height mode. This is the state the session keeps; the mouse
// handling that changes it lives with the selection tool.

#include "editor/Widok.h"
#include "render/Grip.h"
#include "shared/Punkty.h"

#include <QDomNode>
#include <QString>

#include <optional>

class TEdycjaWezlow {
public:
    // Active while an element's nodes are edited.
    bool Aktywna() const { return !EdytowanyElement.isNull(); }
    // Starts on element (a "Lines", "Curve" or "Arc"): one handle per point.
    void EdytujWezly(const QDomNode& element, const TWidok& widok);
    // Handles afresh from the element's points: none hot, none selected.
    void ZbudujWezly(const TWidok& widok);
    // After a view change: each handle to its point's new screen position,
    // flags kept.
    void PrzeliczWezly(const TWidok& widok);
    // Ends node editing; true when it was on with at least one handle.
    bool ZakonczEdycjeWezlow();

    // Some handle is hot or selected (something the delete action takes).
    bool MaWskazane() const;
    bool MaZaznaczone() const;
    // Clears every selected flag; true when one was set.
    bool OdznaczWszystkie();
    // The handle whose hit rectangle holds the point, the first in point
    // order; -1 for none.
    int WezelPod(QPoint punkt) const;
    // Hot on handle i only (-1: none); false when it was so already.
    bool UstawGoracy(int i);

    // The arc-height mode of the edited arc: its chord from the first two
    // points, the height as it was (to tell whether leaving changed it).
    void WlaczTrybWysokosci();
    // Leaves the mode; true when the arc's height differs from the one it
    // had on entering (the caller announces the change).
    bool WylaczTrybWysokosci();

    QDomNode EdytowanyElement;
    TVGrip Wezly;
    int IndeksWezla = -1;
    bool PrzeciaganieWezla = false;
    std::optional<TPunkty> PunktyPierwotne;
    TGPPointF PunktOdniesienia;
    // The arc-height mode is on.
    bool TrybWysokosciLuku() const { return KrokRysowania > 0; }
    // The arc-height mode: the chord, and 1 until the first move sets a
    // height, 2 after it (a left press then leaves the mode); 0 outside.
    TGPPointF PunktStartu;
    TGPPointF PunktKonca;
    int KrokRysowania = 0;
    QString WysokoscPierwotna;
};
