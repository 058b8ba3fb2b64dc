/*
 * Copying puts the selection on the clipboard and keeps the copied objects' hit areas in the
 * session, next to the clipboard text they went out as. Pasting imports the clipboard text into
 * the container and selects the copies. When that same text comes back, it reuses the kept areas;
 * otherwise it builds new ones. It then uses the areas to measure the block and centre it on the
 * mouse. Cutting is a copy followed by deletion, refused while nodes are edited.
 */
#include "editor/SchowekEdytora.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/KontekstEdytora.h"
#include "editor/PrzesuniecieElementow.h"
#include "editor/Usuwanie.h"
#include "render/FunGDI.h"
#include "shared/ui/Sygnal.h"

bool TSchowekEdytora::Kopiuj(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || s.Zaznaczenie.Pusta())
        return false;
    // The kept areas are dropped before copying, so a failed copy leaves no record that a later
    // paste could match.
    s.SchowekObszarow = {};
    QByteArray tekst;
    if (TFunXML::CopyNodesToClipboard(s.Zaznaczenie.Lista()) && TFunXML::ClipboardText(tekst))
        if (std::optional<TObszary::TGotoweObszary> obszary = s.Obszary.KopieObszarow(s.Zaznaczenie.Lista()))
            s.SchowekObszarow = { tekst, std::move(*obszary) };
    // True whenever a selection existed, even if the clipboard write or the area copy failed; then
    // only the kept areas are missing.
    return true;
}

namespace {

// The pasted copies' areas: those of the objects copied as this very text
// when there are such, else made now.
TObszary::TGotoweObszary ObszaryWklejonych(const TSesjaEdycji& s, const QByteArray& tekst,
                                           const TListaWezlow& wklejone)
{
    // An empty kept text never matches, so a paste after a failed copy always builds fresh areas.
    if (!s.SchowekObszarow.Tekst.isEmpty() && tekst == s.SchowekObszarow.Tekst) {
        TObszary::TGotoweObszary obszary = s.SchowekObszarow.Obszary;
        // When the kept areas cannot be assigned to the pasted nodes, the copy is discarded and
        // new areas are built below.
        if (TObszary::PrzypiszKopiom(obszary, wklejone))
            return obszary;
    }
    return TObszary::ZbudujDla(wklejone);
}

} // namespace

bool TSchowekEdytora::Wytnij(TKontekstEdytora& k)
{
    // Cutting a shape whose nodes are edited would delete nodes instead.
    if (k.Sesja().EdycjaWezlow.Aktywna() || !Kopiuj(k))
        return false;
    return TUsuwanie::Usun(k);
}

bool TSchowekEdytora::Wklej(TKontekstEdytora& k, QPoint mysz, QSize ramka, const TUlozenieUpuszczenia::TLosuj& losuj)
{
    TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona())
        return false;
    if (!TFunXML::ClipboardHasDrawing()) {
        TSygnal::Beep();
        return false;
    }
    if (!k.WarstwaDostepna())
        return false;
    TZmiana zmiana(s.Zmiany);
    TListaWezlow wklejone;
    QByteArray tekst;
    // A failed import, or one that yields no nodes, returns before the selection is touched, and
    // the change is never committed.
    if (!TFunXML::ClipboardText(tekst) || !TFunXML::ImportFragment(tekst, *s.Dokument, s.Kontener, wklejone)
        || wklejone.isEmpty())
        return false;
    s.Zaznaczenie.Wyczysc();
    for (const QDomNode& w : wklejone)
        s.Zaznaczenie.Dodaj(w);
    s.AktualnyElement = s.Zaznaczenie.Pierwszy();
    TFunXML::RenumberXIndex(s.Korzen);
    const TGPPointF p = s.Widok.EkranNaRysunek(TUlozenieUpuszczenia::WciagnijDoRamki(mysz, ramka, losuj));
    // The areas are had once: they measure the block and move with it.
    TObszary::TGotoweObszary obszary = ObszaryWklejonych(s, tekst, wklejone);
    const TGPRect b = TObszary::Granice(obszary);
    // The block's bounds centre moves onto the mouse; with p = (300, 200) and bounds X 100, Y 50,
    // W 40, H 20, dx = 300 − 100 − 20 = 180 and dy = 200 − 50 − 10 = 140. Width/2 is integer
    // division, so W 41 also gives 20.
    const float dx = p.X - float(b.X) - float(b.Width / 2);
    const float dy = p.Y - float(b.Y) - float(b.Height / 2);
    for (const QDomNode& w : wklejone)
        TPrzesuniecieElementow::PrzesunElement(w, dx, dy);
    // The areas are shifted by the same offset as the nodes rather than regenerated.
    TObszary::Przesun(obszary, dx, dy);
    s.UzgodnijListeObszarow(std::move(obszary));
    k.ZmianaZaznaczenia(false);
    // Committed only after every node has moved and the areas are in the list, so the whole paste
    // is one change.
    zmiana.Zatwierdz();
    return true;
}
