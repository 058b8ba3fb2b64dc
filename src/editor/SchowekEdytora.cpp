#include "editor/SchowekEdytora.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/KontekstEdytora.h"
#include "editor/PrzesuniecieElementow.h"
#include "editor/Usuwanie.h"
#include "render/FunGDI.h"

#include <QApplication>

bool TSchowekEdytora::Kopiuj(TKontekstEdytora& k)
{
    const TSesjaEdycji& s = k.Sesja();
    if (!s.Podlaczona() || s.Zaznaczenie.Pusta())
        return false;
    TFunXML::CopyNodesToClipboard(s.Zaznaczenie.Lista());
    return true;
}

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
        QApplication::beep();
        return false;
    }
    if (!k.WarstwaDostepna())
        return false;
    TZmiana zmiana(s.Zmiany);
    TListaWezlow wklejone;
    if (!TFunXML::PasteNodesFromClipboard(*s.Dokument, s.Kontener, wklejone) || wklejone.isEmpty())
        return false;
    s.Zaznaczenie.Wyczysc();
    for (const QDomNode& w : wklejone)
        s.Zaznaczenie.Dodaj(w);
    s.AktualnyElement = s.Zaznaczenie.Pierwszy();
    TFunXML::RenumberXIndex(s.Korzen);
    const TGPPointF p = s.Widok.EkranNaRysunek(TUlozenieUpuszczenia::WciagnijDoRamki(mysz, ramka, losuj));
    const TGPRect b = TFunGDI::NodeBounds(wklejone);
    const float dx = p.X - float(b.X) - float(b.Width / 2);
    const float dy = p.Y - float(b.Y) - float(b.Height / 2);
    for (const QDomNode& w : wklejone)
        TPrzesuniecieElementow::PrzesunElement(w, dx, dy);
    s.UzgodnijListeObszarow();
    k.ZmianaZaznaczenia(false);
    zmiana.Zatwierdz();
    return true;
}
