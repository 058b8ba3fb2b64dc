/*
 * Paints the editing marks slot by slot in the enum's order, offering each slot first to the
 * current tool state and falling back to the editor's own drawing from the session only when the
 * state does not take it. The grid is drawn only while grid snapping is on and the DM() object
 * exists. Guides are drawn only while guide snapping is on and the session holds a guide node. The
 * guide currently being edited is passed on for highlighting, and every guide gets a half length
 * large enough to reach across the canvas from wherever it sits.
 */
#include "editor/Nakladka.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/StanNarzedzia.h"
#include "render/FunGDI.h"
#include "shared/TDM.h"

#include <algorithm>
#include <cmath>

namespace {

// Long enough for a guide through any of them to cross the whole canvas.
float PolowaDlugosciProwadnic(const QDomNode& prowadnice, const TWidok& widok)
{
    const QSize r = widok.Rozmiar();
    // Starts from width plus height and grows to the farthest canvas corner from any guide's
    // screen position. For example, on an 800x600 canvas a guide at screen (-2000, 0) is
    // hypot(2800, 600), about 2864 pixels, from the corner (800, 600), which beats the starting
    // 1400.
    float najwiecej = float(r.width() + r.height());
    for (QDomElement e = prowadnice.firstChildElement(Schemat::Guide); !e.isNull();
         e = e.nextSiblingElement(Schemat::Guide)) {
        const QPoint s = widok.RysunekNaEkran(TFunXML::ReadPoint(e, Schemat::Pos));
        for (const QPoint rog : { QPoint(0, 0), QPoint(r.width(), 0), QPoint(0, r.height()), QPoint(r.width(), r.height()) })
            najwiecej = std::max(najwiecej, float(std::hypot(double(rog.x() - s.x()), double(rog.y() - s.y()))));
    }
    return najwiecej;
}

void RysujSiatke(TGPGraphics& g, const TSesjaEdycji& s, QSize rozmiar)
{
    const TDM* dm = DM();
    // No DM() object means no grid step or colours are available, so nothing is drawn.
    if (!s.Opcje.SnapDoSiatki || !dm)
        return;
    TFunGDI::DrawGrid(g, float(dm->GridStepX), float(dm->GridStepY), dm->GridMajorEvery, dm->GridMinorColour,
                      dm->GridMajorColour, s.Widok.Skala(), s.Widok.Przesuniecie().x(), s.Widok.Przesuniecie().y(),
                      rozmiar.width(), rozmiar.height());
}

void RysujProwadnice(TGPGraphics& g, const TSesjaEdycji& s)
{
    if (!s.Opcje.SnapDoLPomoc || s.WezelProwadnic.isNull())
        return;
    // Only a guide element is highlighted; any other current element passes a null node.
    const QDomNode wyrozniona = s.AktualnyElement.nodeName() == Schemat::Guide ? s.AktualnyElement : QDomNode();
    TFunGDI::DrawGuides(g, s.WezelProwadnic, wyrozniona, s.Widok.Skala(), s.Widok.Przesuniecie().x(),
                        s.Widok.Przesuniecie().y(), PolowaDlugosciProwadnic(s.WezelProwadnic, s.Widok));
}

} // namespace

void Nakladka::RysujWlasna(TWarstwaNakladki warstwa, TGPGraphics& g, TSesjaEdycji& sesja, QSize rozmiar)
{
    switch (warstwa) {
    case TWarstwaNakladki::Siatka:
        RysujSiatke(g, sesja, rozmiar);
        break;
    case TWarstwaNakladki::Prowadnice:
        RysujProwadnice(g, sesja);
        break;
    case TWarstwaNakladki::Uchwyty:
        TFunGDI::DrawSelection(g, sesja.RamkiZaznaczenia, sesja.Uchwyty);
        break;
    case TWarstwaNakladki::ZnacznikPrzyciagania:
        sesja.Przyciaganie.RysujZnacznik(g);
        break;
    // The rubber band and the measurement belong to the states that show
    // them.
    case TWarstwaNakladki::Ramka:
    case TWarstwaNakladki::Pomiar:
    case TWarstwaNakladki::Liczba:
        break;
    }
}

void Nakladka::Rysuj(TGPGraphics& g, TStanNarzedzia& stan, TKontekstEdytora& kontekst, QSize rozmiar)
{
    // Liczba only counts the slots, so the loop never hands it to the state or to RysujWlasna.
    for (int i = 0; i < int(TWarstwaNakladki::Liczba); ++i) {
        const auto warstwa = TWarstwaNakladki(i);
        // Reset before every slot so a transform set while drawing one slot does not shift the
        // next.
        g.ResetTransform();
        // A true result means the state drew this slot itself and the editor's marks for it are
        // skipped.
        if (!stan.RysujNakladke(warstwa, g, kontekst))
            RysujWlasna(warstwa, g, kontekst.Sesja(), rozmiar);
    }
}
