#pragma once
// Snapping: the candidate points the mouse is pulled to (points of other
// objects, grid crossings, guide crossings, and two points of the operation
// under way), the snap test with its radius and axis locks, the point the
// marker shows, and the guide lines: which one lies under the mouse, and
// removing them all.

#include "editor/OpcjeEdytora.h"
#include "editor/Widok.h"
#include "editor/Zaznaczenie.h"
#include "shared/DMPunkty.h"
#include "shared/GPGraphics.h"
#include "shared/Siatka.h"

#include <QDomElement>
#include <QDomNode>
#include <QPoint>
#include <Qt>

#include <optional>

// The two candidates the operation under way adds after all others.
struct TDodatkowePunkty {
    // The first point of a line or curve under creation, so the figure can
    // be closed by snapping onto its start.
    std::optional<TGPPointF> PierwszyPunktTworzonego = std::nullopt;
    // The starting position of the moved reference point, so moved objects
    // can be put back exactly.
    std::optional<TGPPointF> PunktOdniesienia = std::nullopt;
};

struct TPrzyciagniecie {
    TGPPointF Punkt;          // snapped, or the given point; 4 decimals
    bool ZnacznikZmieniony;   // the marker moved, appeared or vanished
};

class TPrzyciaganie {
public:
    static constexpr Colour KolorZnacznika = 0xFF0000FFu;

    // The view, the options and the selection belong to the owner and must
    // outlive this; progPrzeciagania is the system drag threshold in pixels.
    TPrzyciaganie(const TWidok& widok, const TOpcjeEdytora& opcje, const TZaznaczenie& zaznaczenie,
                  int progPrzeciagania);

    // Grid steps and multiplier; without them (null) the shared data
    // module's are read at each rebuild, and without that module the grid
    // gives no candidates.
    void UstawSiatke(const TDMSiatka* siatka) { siatka_ = siatka; }

    // Rebuilds the candidates, in this order: points of the visible objects
    // that are not selected (a Lines element also the middle of each side),
    // the grid crossings over the view, every guide crossing (twice, once
    // from each guide), then the two extra points. korzen: the document
    // element. The marker is cleared.
    void BudujPunktyPrzyciagania(const QDomNode& korzen, const TDodatkowePunkty& dodatkowe = {});
    // The same after a change of the view alone (zoom, pan, resize): the
    // objects' points of the last rebuild are reused when the document
    // element, the selection and the options are still those, since only
    // the grid depends on the view. The owner rebuilds in full after every
    // change of the drawing, so the reused points are never stale.
    void PrzebudujDlaWidoku(const QDomNode& korzen, const TDodatkowePunkty& dodatkowe = {});
    // Empties the candidates without rebuilding (pan start, detach).
    void Wyczysc();
    const TListaPunktow& PunktyPrzyciagania() const { return punkty_; }

    // Snap radius in drawing units: twice the drag threshold on screen.
    float Promien() const;
    // The nearest candidate closer than the radius (the first of equally
    // near ones) replaces p; with Alt held none does. A lock keeps that
    // coordinate of p and writes it into the chosen candidate, which keeps
    // it until the next rebuild. The result is rounded to 4 decimals.
    TPrzyciagniecie Przyciagnij(TGPPointF p, bool blokadaX, bool blokadaY, Qt::KeyboardModifiers modyfikatory);
    // The screen point in drawing units, snapped without locks.
    TPrzyciagniecie PrzyciagnijMysz(QPoint punktEkranu, Qt::KeyboardModifiers modyfikatory);
    // Clears the marker; true when it was shown (the caller repaints).
    bool UkryjZnacznik();
    // The candidate the last snap used, or null: where the marker is drawn.
    const TGPPointF* PunktPrzyciagniety() const;
    // The marker over a surface without a world transform, when there is one.
    void RysujZnacznik(TGPGraphics& g) const;

    // The guide whose line passes within half the drag threshold of the
    // screen point; of several the last in the document. Null when none.
    QDomElement ZnajdzProwadnice(const QDomNode& korzen, QPoint punktEkranu) const;

    // The "Guides" element of the document element, or null.
    static QDomElement WezelProwadnic(const QDomNode& korzen);
    // The same, created first (before the layers, numbers renewed) when the
    // document has none: where a new guide goes.
    static QDomElement WezelProwadnicDlaNowej(const QDomNode& korzen);
    // Removes every guide; true when there was one to remove (only then has
    // the drawing changed). The candidates keep their crossings until the
    // next rebuild.
    static bool UsunLiniePomocnicze(const QDomNode& korzen);

private:
    void DodajSiatke();
    void DodajPozostale(const QDomNode& korzen, const TDodatkowePunkty& dodatkowe);

    // What the objects' points of the last full rebuild were collected from.
    struct TPunktyObiektow {
        QDomNode Korzen;
        TListaWezlow Zaznaczenie;
        bool Wlaczone = false;
        TVGPointF Punkty;
    };

    const TWidok& widok_;
    const TOpcjeEdytora& opcje_;
    const TZaznaczenie& zaznaczenie_;
    int progPrzeciagania_;
    const TDMSiatka* siatka_ = nullptr;
    TListaPunktow punkty_;
    int przyciagniety_ = -1;
    std::optional<TPunktyObiektow> obiekty_;
};
