// The selection tool's dispatch of the mouse, click selection and the hover
// over the grips.
#include "editor/StanWyboru.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"

#include <cmath>
#include <utility>

// Sent to the status bar by KrokRamki when a band drag starts while node editing is off.
const QString TStanWyboru::PodpowiedzRamki = QStringLiteral(
    "<b>Wybór obiektów</b> ramką zaznaczania. <b>W lewo</b> - fragmenty obiektów, <b>W prawo</b> - całe obiekty");
const QString TStanWyboru::PodpowiedzRamkiWezlow =
    QStringLiteral("<b>Wybór węzłów obiektu</b> ramką zaznaczania. <b>Shift</b> - dodawanie węzłów");

// A pure truth table. A missed click clears the selection, but with Ctrl it changes nothing. A hit
// on an unselected object makes it the only one, or adds it with Ctrl. A hit on a selected object
// removes it with Ctrl and otherwise changes nothing. Example: hit, selected, Ctrl gives Usun.
TStanWyboru::TSkutekKlikniecia TStanWyboru::SkutekKlikniecia(bool trafiony, bool zaznaczony, bool ctrl)
{
    if (!trafiony)
        return ctrl ? TSkutekKlikniecia::BezZmian : TSkutekKlikniecia::Wyczysc;
    if (!zaznaczony)
        return ctrl ? TSkutekKlikniecia::Dodaj : TSkutekKlikniecia::Jedyny;
    return ctrl ? TSkutekKlikniecia::Usun : TSkutekKlikniecia::BezZmian;
}

// Puts the tool at rest with no hot grip index and no rotation angle, where -1 means none.
void TStanWyboru::Wejscie(TKontekstEdytora&)
{
    tryb_ = TTryb::Spoczynek;
    indeksUchwytu_ = -1;
    katObrotu_ = -1;
}

void TStanWyboru::Wyjscie(TKontekstEdytora& k)
{
    // A drag left unfinished changes nothing in the document.
    if (tryb_ != TTryb::Spoczynek)
        KoniecPrzeciagania(k);
    // Clears the hot grip and repaints, so no grip stays lit for the next tool.
    UstawGoracy(-1, k);
}

// True only when the session has a selection extension and that extension is editing nodes.
bool TStanWyboru::EdycjaWezlow(TKontekstEdytora& k) const
{
    const auto& r = k.Sesja().RozszerzenieWyboru;
    return r && r->EdycjaWezlow();
}

// When this is true, presses and drags belong to the extension's node grips and not to the nine
// selection grips.
bool TStanWyboru::UchwytWezlaGoracy(TKontekstEdytora& k) const
{
    const auto& r = k.Sesja().RozszerzenieWyboru;
    return r && r->EdycjaWezlow() && r->UchwytWezlaGoracy();
}

// Euclidean distance in screen pixels from the press point. Example: press at (10,10), pointer at
// (13,14) gives 5.
double TStanWyboru::Odleglosc(const TZdarzenieMyszy& z)
{
    const QPoint d = z.Ekran - z.Wcisniecie;
    return std::hypot(double(d.x()), double(d.y()));
}

// The test is strict, so a distance equal to the threshold does not count as moved.
bool TStanWyboru::Odsuniety(const TZdarzenieMyszy& z, double prog) { return Odleglosc(z) > prog; }

// Clears the select-on-drag flag for the new press. A left press that ends the extension's passing
// mode is consumed, so the object under it is never picked. Otherwise the object under the press
// is looked up once, and a hot node grip passes the press on to the extension.
void TStanWyboru::Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    wybranoPrzyPrzeciaganiu_ = false;
    const auto& r = k.Sesja().RozszerzenieWyboru;
    // Because of short-circuiting, ZakonczTryb is called only for a left press and only when an
    // extension exists.
    zuzyte_ = z.Przycisk == Qt::LeftButton && r && r->ZakonczTryb(z, k);
    if (zuzyte_)
        return;
    podWcisnieciem_ = k.Sesja().Obszary.ZnajdzObiekt(z.Wcisniecie);
    if (UchwytWezlaGoracy(k))
        r->Wcisniecie(z, k);
}

// With the left button up this is hover: the extension is asked first, then the grips. With it
// down, a consumed press ignores the drag. Otherwise the steps run in order: select on drag, the
// extension's drag, then a grip step, a move step or a band step.
void TStanWyboru::Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (!z.Przyciski.testFlag(Qt::LeftButton)) {
        if (s.RozszerzenieWyboru && s.RozszerzenieWyboru->Najechanie(z, k))
            return;
        // Grips left hot by a selection that has gone since are forgotten.
        if (s.Zaznaczenie.Pusta())
            UstawGoracy(-1, k);
        else if (tryb_ != TTryb::Transformacja)
            Najechanie(z, k);
        return;
    }
    if (zuzyte_)
        return;
    // Dragging an unselected object takes it alone first.
    if (tryb_ == TTryb::Spoczynek && !wybranoPrzyPrzeciaganiu_ && Odsuniety(z, k.ProgPrzeciagania())
        && indeksUchwytu_ < 0 && !UchwytWezlaGoracy(k)) {
        wybranoPrzyPrzeciaganiu_ = true;
        if (!podWcisnieciem_.isNull() && !s.Zaznaczenie.Zawiera(podWcisnieciem_)) {
            s.Zaznaczenie.UstawJedyny(podWcisnieciem_);
            s.AktualnyElement = podWcisnieciem_;
            k.ZmianaZaznaczenia(false);
        }
    }
    if (s.RozszerzenieWyboru && s.RozszerzenieWyboru->Przeciaganie(z, k))
        return;
    // A running transformation, or a hot grip while at rest, goes to the grip step. A running
    // move, or a press on an already selected object outside node editing, goes to the move step.
    // Anything else draws the band. Example: a press on empty canvas leaves podWcisnieciem_ null,
    // so the band is drawn.
    if (tryb_ == TTryb::Transformacja || (tryb_ == TTryb::Spoczynek && indeksUchwytu_ >= 0))
        KrokUchwytu(z, k);
    else if (tryb_ == TTryb::Przesuwanie
             || (tryb_ == TTryb::Spoczynek && !s.Zaznaczenie.Pusta() && !EdycjaWezlow(k)
                 && !podWcisnieciem_.isNull() && s.Zaznaczenie.Zawiera(podWcisnieciem_)))
        KrokPrzesuniecia(z, k);
    else
        KrokRamki(z, k);
}

// A right release closer than the drag threshold counts as a click and then opens a context menu.
// The node grip test is taken before WyborKliknieciem, because that call may end node editing and
// change the answer.
void TStanWyboru::Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (z.Przycisk == Qt::RightButton) {
        if (Odleglosc(z) < k.ProgPrzeciagania()) {
            const bool wezel = UchwytWezlaGoracy(k);
            WyborKliknieciem(z, k);
            const QPoint p = k.PunktGlobalny(z.Ekran);
            // The payload is the global pointer position as "x;y", for example "120;45".
            k.Powiadom(wezel ? Kanal::PokazPopmenuWezel : Kanal::PokazPopmenuEdytora,
                       QStringLiteral("%1;%2").arg(p.x()).arg(p.y()));
        }
        return;
    }
    if (z.Przycisk != Qt::LeftButton)
        return;
    // Reads the flag and clears it in one step, so a consumed press or double click skips only
    // this one release.
    if (std::exchange(zuzyte_, false))
        return;
    if (s.RozszerzenieWyboru && s.RozszerzenieWyboru->Zwolnienie(z, k))
        return;
    // A running drag is finished by its own mode and the release stops there.
    switch (tryb_) {
    case TTryb::Transformacja:
        ZakonczTransformacje(k);
        return;
    case TTryb::Przesuwanie:
        ZakonczPrzesuniecie(k);
        return;
    case TTryb::Ramka:
        ZakonczRamke(z, k);
        return;
    case TTryb::Spoczynek:
        break;
    }
    // This is a plain click at rest. An armed scale-to takes it; otherwise it selects by click,
    // unless a selection grip or node grip was hot.
    if (s.RozszerzenieWyboru && s.RozszerzenieWyboru->SkalujDoUzbrojone())
        s.RozszerzenieWyboru->SkalujDo(z, k);
    else if (indeksUchwytu_ < 0 && !UchwytWezlaGoracy(k))
        WyborKliknieciem(z, k);
}

// Marks the press as consumed when the extension handled the double click, so Zwolnienie ignores
// the release that follows.
void TStanWyboru::Dwuklik(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    zuzyte_ = k.Sesja().RozszerzenieWyboru && k.Sesja().RozszerzenieWyboru->Dwuklik(z, k);
}

// Disarms scale-to and takes the object under the press as current, unless a grip is hot. Node
// editing ends when the current element is no longer the one being edited. The selection then
// changes by SkutekKlikniecia, and the editor is notified.
void TStanWyboru::WyborKliknieciem(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (s.RozszerzenieWyboru && s.RozszerzenieWyboru->SkalujDoUzbrojone())
        s.RozszerzenieWyboru->RozbrojSkalujDo(k);
    if (indeksUchwytu_ < 0 && !UchwytWezlaGoracy(k))
        s.AktualnyElement = s.Obszary.ZnajdzObiekt(z.Wcisniecie);
    if (EdycjaWezlow(k) && s.RozszerzenieWyboru->EdytowanyElement() != s.AktualnyElement)
        s.RozszerzenieWyboru->ZakonczEdycjeWezlow(k);
    TFunXML::RenumberXIndex(s.Korzen);
    const QDomNode element = s.AktualnyElement;
    // A guide counts as a miss, so clicking one without Ctrl clears the selection.
    const bool trafiony = !element.isNull() && element.nodeName() != Schemat::Guide;
    switch (SkutekKlikniecia(trafiony, trafiony && s.Zaznaczenie.Zawiera(element), z.Ctrl())) {
    case TSkutekKlikniecia::Wyczysc:
        s.Zaznaczenie.Wyczysc();
        break;
    case TSkutekKlikniecia::Jedyny:
        s.Zaznaczenie.UstawJedyny(element);
        break;
    case TSkutekKlikniecia::Dodaj:
        s.Zaznaczenie.Dodaj(element);
        break;
    case TSkutekKlikniecia::Usun:
        s.Zaznaczenie.Usun(element);
        break;
    case TSkutekKlikniecia::BezZmian:
        break;
    }
    // A guide can be current, never selected.
    if (s.AktualnyElement.isNull())
        s.AktualnyElement = s.Przyciaganie.ZnajdzProwadnice(s.Korzen, z.Wcisniecie);
    k.ZmianaZaznaczenia(true);
}

// Takes the first grip, in index order, that contains the pointer, or -1 when none does.
void TStanWyboru::Najechanie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    int indeks = -1;
    const TSelectionGrips& uchwyty = k.Sesja().Uchwyty;
    for (int i = 0; i < GripCount && indeks < 0; ++i)
        if (uchwyty[size_t(i)].Contains(z.Ekran.x(), z.Ekran.y()))
            indeks = i;
    UstawGoracy(indeks, k);
}

// Does nothing when the index is unchanged. Otherwise it marks at most one grip hot, clears the
// rest and repaints.
void TStanWyboru::UstawGoracy(int indeks, TKontekstEdytora& k)
{
    if (indeks == indeksUchwytu_)
        return;
    indeksUchwytu_ = indeks;
    TSelectionGrips& uchwyty = k.Sesja().Uchwyty;
    for (int i = 0; i < GripCount; ++i)
        uchwyty[size_t(i)].Hot = i == indeks ? 1 : 0;
    k.Przerysuj();
}

void TStanWyboru::Podpowiedz(const QString& tekst, TKontekstEdytora& k) const { k.Powiadom(Kanal::StatusBarSMS, tekst); }

// True only for a selection of exactly one Text element; KrokSkalowania uses it to force
// proportional scaling.
bool TStanWyboru::JedenTekst(TKontekstEdytora& k) const
{
    const TZaznaczenie& z = k.Sesja().Zaznaczenie;
    return z.Liczba() == 1 && z.Pierwszy().nodeName() == Schemat::Text;
}
