/*
 * Runs node editing on the session's EdycjaWezlow state; each handler returns true when it
 * consumed the event. Hover marks the hot grip, and a press selects or toggles. A drag past the
 * threshold moves hot and selected nodes from a saved copy of the points, and the release commits
 * areas, bounds and the change mark. A double click toggles a node, inserts one on the contour,
 * starts arc height mode, enters an object or leaves a group.
 */
#include "editor/RozszerzenieWezlow.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Grupy.h"
#include "editor/Kanal.h"
#include "editor/KontekstEdytora.h"
#include "editor/SkalowanieDo.h"
#include "editor/StanLuku.h"
#include "editor/Transformacje.h"
#include "editor/WstawianieWezla.h"
#include "render/FunGDI.h"
#include "shared/Kodeki.h"

#include <cmath>

namespace {

bool MaPunkty(const QDomNode& e)
{
    const QString n = e.nodeName();
    return n == Schemat::Lines || n == Schemat::Curve || n == Schemat::Arc;
}

} // namespace

bool TRozszerzenieWezlow::EdytujWezly(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    // Only Lines, Curve and Arc have nodes; other elements leave the event unconsumed.
    if (!MaPunkty(s.AktualnyElement))
        return false;
    s.EdycjaWezlow.EdytujWezly(s.AktualnyElement, s.Widok);
    k.Przerysuj();
    s.Powiadom(Kanal::KomponentyOnOff);
    return true;
}

void TRozszerzenieWezlow::EdytujObiekt(TKontekstEdytora& k)
{
    // A Group is entered and a Text opens the text window; anything else goes to node editing,
    // which does nothing for shapes without points.
    const QString rodzaj = k.Sesja().AktualnyElement.nodeName();
    if (rodzaj == Schemat::Group)
        TGrupy::WejdzDoGrupy(k);
    else if (rodzaj == Schemat::Text)
        k.PokazOknoTekstowe();
    else
        EdytujWezly(k);
}

bool TRozszerzenieWezlow::EdycjaWezlow() const { return s_.EdycjaWezlow.Aktywna(); }

QDomNode TRozszerzenieWezlow::EdytowanyElement() const { return s_.EdycjaWezlow.EdytowanyElement; }

bool TRozszerzenieWezlow::UchwytWezlaGoracy() const { return s_.EdycjaWezlow.IndeksWezla >= 0; }

bool TRozszerzenieWezlow::Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TEdycjaWezlow& w = s_.EdycjaWezlow;
    // Only a press over a hot grip is taken; any other press goes to the tool.
    if (!w.Aktywna() || w.IndeksWezla < 0)
        return false;
    TGrip& uchwyt = w.Wezly[size_t(w.IndeksWezla)];
    // Shift toggles the grip. A plain press on an unselected grip deselects all others, leaving it
    // hot alone; on a selected grip it keeps the selection, so the selected nodes drag together.
    if (z.Shift())
        uchwyt.Selected = uchwyt.Selected ? 0 : 1;
    else if (!uchwyt.Selected)
        w.OdznaczWszystkie();
    k.Przerysuj();
    s_.Powiadom(Kanal::KomponentyOnOff);
    return true;
}

bool TRozszerzenieWezlow::ZakonczTryb(const TZdarzenieMyszy&, TKontekstEdytora& k)
{
    // Only once a move has set a height: the press of the double click
    // that started the mode does not end it.
    if (s_.EdycjaWezlow.KrokRysowania != 2)
        return false;
    s_.ZakonczTrybWysokosciLuku();
    k.Przerysuj();
    return true;
}

bool TRozszerzenieWezlow::Najechanie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TEdycjaWezlow& w = s_.EdycjaWezlow;
    if (!w.Aktywna())
        return false;
    // In arc height mode, the mouse sets the height instead of tracking the hot grip.
    if (w.TrybWysokosciLuku()) {
        WysokoscLuku(z, k);
        return true;
    }
    const int i = w.WezelPod(z.Ekran);
    // Repaint and hint only when UstawGoracy reports a change.
    if (w.UstawGoracy(i)) {
        k.Przerysuj();
        s_.Powiadom(Kanal::KomponentyOnOff);
        PodpowiedzWezla();
    }
    return true;
}

void TRozszerzenieWezlow::PodpowiedzWezla()
{
    s_.Powiadom(Kanal::StatusBarSMS, s_.EdycjaWezlow.IndeksWezla >= 0
                                         ? QStringLiteral("<b>Shift + Click</b> – Zaznaczanie/Odznaczanie węzła")
                                         : QString());
}

bool TRozszerzenieWezlow::Przeciaganie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TEdycjaWezlow& w = s_.EdycjaWezlow;
    if (!w.Aktywna() || (!w.PrzeciaganieWezla && w.IndeksWezla < 0))
        return false;
    if (!w.PrzeciaganieWezla) {
        const QPoint d = z.Ekran - z.Wcisniecie;
        // Within the threshold the event is consumed but nothing moves.
        if (std::hypot(double(d.x()), double(d.y())) <= k.ProgPrzeciagania())
            return true;
        w.PrzeciaganieWezla = true;
        // Every later move recomputes from these saved points and the grabbed node's position, so
        // rounding and snapping never accumulate.
        w.PunktyPierwotne = TPunkty(w.EdytowanyElement, Schemat::Points);
        w.PunktOdniesienia = w.PunktyPierwotne->Get(w.IndeksWezla);
        s_.BudujPunktyPrzyciagania();
    }
    const Transformacje::TPrzesuniecieRuchu r =
        Transformacje::PrzesuniecieRuchu(z.Wcisniecie, z.Ekran, s_.Widok.Skala(), z.Ctrl());
    // The grabbed node plus the mouse offset is snapped, and the snapped offset is applied to
    // every moved node. For example, a node at (10, 10) moved by (3.2, 0) snaps to (13, 10), so
    // every node moves by 3.
    const TGPPointF cel = s_.Przyciaganie
                              .Przyciagnij({ w.PunktOdniesienia.X + r.Dx, w.PunktOdniesienia.Y + r.Dy }, r.BlokadaX,
                                           r.BlokadaY, z.Modyfikatory)
                              .Punkt;
    const float dx = cel.X - w.PunktOdniesienia.X;
    const float dy = cel.Y - w.PunktOdniesienia.Y;
    TPunkty punkty = *w.PunktyPierwotne;
    // Bounded by both counts, in case grips and points differ.
    for (int i = 0; i < int(w.Wezly.size()) && i < punkty.Count(); ++i)
        if (w.Wezly[size_t(i)].Hot || w.Wezly[size_t(i)].Selected)
            punkty.TranslatePoint(i, dx, dy);
    // The document follows the drag live.
    punkty.WriteTo(w.EdytowanyElement, Schemat::Points);
    w.PrzeliczWezly(s_.Widok);
    s_.Powiadom(Kanal::StatusBarSMS,
                QStringLiteral("<b>Przesunięcie węzła</b>: %1 × %2,  <b>Ctrl</b> – poziomo/pionowo,  <b>Alt</b> – bez "
                               "przyciągania")
                    .arg(double(dx), 0, 'f', 2)
                    .arg(double(dy), 0, 'f', 2));
    k.ZmianaZaznaczenia(true);
    return true;
}

bool TRozszerzenieWezlow::Zwolnienie(const TZdarzenieMyszy&, TKontekstEdytora& k)
{
    TEdycjaWezlow& w = s_.EdycjaWezlow;
    if (!w.PrzeciaganieWezla)
        return false;
    // Cleared before the commits so the next press starts a fresh drag.
    w.PrzeciaganieWezla = false;
    w.PunktyPierwotne.reset();
    s_.Obszary.GenerujAktualne();
    s_.ObliczGranice();
    // The document is marked changed once per drag, not on every move.
    s_.Zmiany.Zmieniono();
    s_.BudujListeObszarow();
    // The drag's hint gives way to the hover's of the node still under the mouse.
    PodpowiedzWezla();
    k.Przerysuj();
    return true;
}

bool TRozszerzenieWezlow::Dwuklik(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    const bool jeden = s_.Zaznaczenie.Liczba() == 1;
    const bool trafiony = !s_.Obszary.ZnajdzObiekt(z.Ekran).isNull();
    // An active node edit is tried first, then entering or editing the object, then leaving the
    // group by clicking on empty space.
    if (jeden && s_.EdycjaWezlow.Aktywna()) {
        DwuklikWezlow(z);
    } else if (jeden && (trafiony || s_.AktualnyElement.nodeName() == Schemat::Group)) {
        // A selected group is entered wherever the double click lands.
        EdytujObiekt(k);
    } else if (!trafiony && TGrupy::WyjdzZGrupy(k, false, true, true)) {
        k.ZmianaZaznaczenia(false);
    } else {
        return false;
    }
    k.Przerysuj();
    return true;
}

void TRozszerzenieWezlow::DwuklikWezlow(const TZdarzenieMyszy& z)
{
    TEdycjaWezlow& w = s_.EdycjaWezlow;
    if (w.IndeksWezla >= 0) {
        TGrip& uchwyt = w.Wezly[size_t(w.IndeksWezla)];
        uchwyt.Selected = uchwyt.Selected ? 0 : 1;
        return;
    }
    const QDomNode e = w.EdytowanyElement;
    // A double click off the outline ends node editing.
    if (!s_.Obszary.TrafionyKontur(e, z.Ekran)) {
        s_.ZakonczEdycjeWezlow();
        return;
    }
    if (e.nodeName() == Schemat::Arc) {
        w.WlaczTrybWysokosci();
        // The height snaps like the arc tool's.
        s_.BudujPunktyPrzyciagania();
        return;
    }
    TPunkty punkty(e, Schemat::Points);
    const float pioro = TFunXML::ReadPen(e, Schemat::Pen).Width;
    // Tolerance in drawing units: half the pen's screen width plus the widening, divided by the
    // scale; with pen 2 at scale 4 this is (8 + widening) / 8.
    const float tolerancja = (pioro * s_.Widok.Skala() + TObszary::PoszerzenieKonturu) / 2 / s_.Widok.Skala();
    const bool zamkniety = TFunXML::ReadBool(e, Schemat::Closed, false);
    const auto wstaw = e.nodeName() == Schemat::Curve
                           ? WstawianieWezla::NaKrzywej(punkty.ToArray(), zamkniety, z.Rysunek, tolerancja)
                           : WstawianieWezla::NaOdcinkach(punkty.ToArray(), zamkniety, z.Rysunek, tolerancja);
    // No segment within tolerance: nothing is inserted and no change is opened.
    if (!wstaw)
        return;
    // The change is confirmed only after the areas and grips are rebuilt from the new points.
    TZmiana zmiana(s_.Zmiany);
    punkty.Insert(wstaw->Indeks, wstaw->Punkt);
    punkty.WriteTo(e, Schemat::Points);
    s_.BudujListeObszarow();
    // Grips are rebuilt because the insertion shifts the indices after it.
    w.ZbudujWezly(s_.Widok);
    zmiana.Zatwierdz();
}

void TRozszerzenieWezlow::RamkaWezlow(const QRect& ramka, bool shift, TKontekstEdytora& k)
{
    // Grips inside the frame are selected; grips outside are deselected unless Shift is held,
    // which adds to the selection.
    for (TGrip& w : s_.EdycjaWezlow.Wezly) {
        if (ramka.contains(w.X, w.Y))
            w.Selected = 1;
        else if (!shift)
            w.Selected = 0;
    }
    s_.Powiadom(Kanal::KomponentyOnOff);
    k.Przerysuj();
}

void TRozszerzenieWezlow::ZakonczEdycjeWezlow(TKontekstEdytora& k)
{
    // Repaint only when the session reports it ended something.
    if (s_.ZakonczEdycjeWezlow())
        k.Przerysuj();
}

void TRozszerzenieWezlow::WysokoscLuku(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TEdycjaWezlow& w = s_.EdycjaWezlow;
    const TGPPointF p = s_.Przyciaganie.Przyciagnij(z.Rysunek, false, false, z.Modyfikatory).Punkt;
    // Ctrl is passed through to the height calculation.
    const float wysokosc = TStanLuku::WysokoscLuku(w.PunktStartu, w.PunktKonca, p, z.Ctrl());
    // Live, like a node drag; the host hears of it once, when the mode ends.
    w.EdytowanyElement.toElement().setAttribute(Schemat::HeightRatio, TDMKodeki::FloatToStrFixed(wysokosc, 2));
    // The area is refreshed so hit testing follows the live height.
    s_.Obszary.OdswiezObszar(w.EdytowanyElement);
    w.KrokRysowania = 2;
    s_.Powiadom(Kanal::StatusBarSMS, TStanLuku::PodpowiedzWysokosci(wysokosc));
    k.Przerysuj();
}

bool TRozszerzenieWezlow::RysujUchwyty(TGPGraphics& g, TKontekstEdytora&)
{
    if (!s_.EdycjaWezlow.Aktywna())
        return false;
    TFunGDI::DrawNodeGrips(g, s_.EdycjaWezlow.Wezly);
    return true;
}

bool TRozszerzenieWezlow::SkalujDoUzbrojone() const { return s_.TrybSkalujDo; }

void TRozszerzenieWezlow::SkalujDo(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    // Applied at the event's press point.
    TSkalowanieDo::Zastosuj(k, z.Wcisniecie);
}

void TRozszerzenieWezlow::RozbrojSkalujDo(TKontekstEdytora& k) { TSkalowanieDo::Zakoncz(k); }
