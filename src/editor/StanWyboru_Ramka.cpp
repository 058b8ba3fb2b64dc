// The selection tool's rubber band and the marks it draws over the canvas.
#include "editor/StanWyboru.h"

#include "render/FunGDI.h"
#include "shared/GPRegion.h"

// The band starts only past twice the drag threshold. After that, each step stores the normalized
// rectangle. Example: press at (50,40) and pointer at (20,10) give a rectangle at (20,10), 31 by
// 31.
void TStanWyboru::KrokRamki(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (tryb_ == TTryb::Spoczynek) {
        if (!Odsuniety(z, 2.0 * k.ProgPrzeciagania()))
            return;
        tryb_ = TTryb::Ramka;
        Podpowiedz(EdycjaWezlow(k) ? PodpowiedzRamkiWezlow : PodpowiedzRamki, k);
    }
    ramka_ = QRect(z.Wcisniecie, z.Ekran).normalized();
    k.Przerysuj();
}

// Checks the distance again from the release point. In node editing the extension picks the nodes,
// with Shift adding. Otherwise, without Ctrl the selection is replaced. The hits are added and
// sorted, and the first becomes current.
void TStanWyboru::ZakonczRamke(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    const QRect ramka = QRect(z.Wcisniecie, z.Ekran).normalized();
    if (Odsuniety(z, 2.0 * k.ProgPrzeciagania())) {
        if (EdycjaWezlow(k)) {
            s.RozszerzenieWyboru->RamkaWezlow(ramka, z.Shift(), k);
        } else {
            if (!z.Ctrl())
                s.Zaznaczenie.Wyczysc();
            // Dragged to the right: only what lies wholly inside.
            const bool calkiem = z.Wcisniecie.x() < z.Ekran.x();
            TListaWezlow trafione;
            TFunGDI::CollectInRect(s.ZakresZaznaczania(), trafione, TGPRegion(s.Widok.EkranNaRysunek(ramka)), calkiem);
            for (const QDomNode& wezel : trafione)
                s.Zaznaczenie.Dodaj(wezel);
            s.Zaznaczenie.Sortuj();
            s.AktualnyElement = s.Zaznaczenie.Pierwszy();
        }
    } else if (EdycjaWezlow(k) && s.AktualnyElement.isNull()) {
        // A release too short for a band, during node editing with nothing current, ends node
        // editing.
        s.RozszerzenieWyboru->ZakonczEdycjeWezlow(k);
    }
    KoniecPrzeciagania(k);
    k.ZmianaZaznaczenia(false);
}

// The band layer draws the stored rectangle. The grips layer lets the extension draw first, then
// shows the rotation segment or the grips around the target rectangle. False leaves the layer to
// default drawing.
bool TStanWyboru::RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics& g, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (warstwa == TWarstwaNakladki::Ramka) {
        if (ramka_.isEmpty())
            return false;
        TFunGDI::DrawRubberBand(g, { ramka_.x(), ramka_.y(), ramka_.width(), ramka_.height() }, EdycjaWezlow(k));
        return true;
    }
    if (warstwa != TWarstwaNakladki::Uchwyty)
        return false;
    if (s.RozszerzenieWyboru && s.RozszerzenieWyboru->RysujUchwyty(g, k))
        return true;
    if (tryb_ == TTryb::Transformacja && uchwytPrzeciagany_ == GripRotation) {
        const TGrip& obrot = s.Uchwyty[GripRotation];
        TFunGDI::DrawTurnedSegment(g, { srodekObrotu_.x(), srodekObrotu_.y() }, { obrot.X, obrot.Y },
                                   float(std::max(katObrotu_, 0)));
        return true;
    }
    if (tryb_ == TTryb::Przesuwanie || tryb_ == TTryb::Transformacja) {
        const QRect r = Transformacje::Znormalizowany(ekranDocelowy_);
        TFunGDI::DrawSelectionGrips(g, { r.x(), r.y(), r.width(), r.height() }, s.Uchwyty);
        return true;
    }
    return false;
}
