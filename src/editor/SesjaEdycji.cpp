/*
 * The session binds a DOM document and the host's callback, and detaching resets every piece of
 * shared editing state in one place. The hit areas and snapping are constructed over the session's
 * view, selection and options, and the change channel reports to the host through the same
 * callback. Leaving groups, ending node editing and moving the selection keep the current element,
 * the selection and the selection bounds in step; the bounds are always derived from the hit
 * areas.
 */
#include "editor/SesjaEdycji.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "editor/PrzesuniecieElementow.h"

#include <algorithm>

TSesjaEdycji::TSesjaEdycji(int progPrzeciagania)
    : Obszary(Widok, Zaznaczenie)
    , Przyciaganie(Widok, Opcje, Zaznaczenie, progPrzeciagania)
{
    // Before Podlacz, or after Odlacz, powiadom_ is empty, so these reports reach no one.
    Zmiany.UstawZglos([this] { Powiadom(Kanal::ZmianyNaTRUE); });
}

bool TSesjaEdycji::Podlacz(QDomDocument* dokument, TPowiadom powiadom)
{
    // Detaching first means a refused document leaves the session detached, not still holding the
    // previous drawing.
    Odlacz();
    if (!dokument || dokument->documentElement().isNull())
        return false;
    Dokument = dokument;
    Korzen = dokument->documentElement();
    WezelProwadnic = TFunXML::FindChild(Korzen, Schemat::Guides);
    WezelMapy = TFunXML::FindChild(Korzen, Schemat::Map);
    // New objects go to the root until Kontener is changed.
    Kontener = Korzen;
    powiadom_ = std::move(powiadom);
    return true;
}

void TSesjaEdycji::Odlacz()
{
    Dokument = nullptr;
    Korzen = WezelProwadnic = WezelMapy = AktualnaWarstwa = Kontener = Grupa = QDomNode();
    AktualnyElement = TworzonyElement = QDomNode();
    DodatkowePunkty = {};
    Zaznaczenie.Wyczysc();
    Obszary.Wyczysc();
    Przyciaganie.Wyczysc();
    RamkiZaznaczenia.clear();
    ProstokatZaznaczenia = {};
    EkranZaznaczenia = {};
    for (TGrip& uchwyt : Uchwyty)
        uchwyt.Clear();
    EdycjaWezlow.ZakonczEdycjeWezlow();
    TrybSkalujDo = false;
    powiadom_ = nullptr;
}

void TSesjaEdycji::Powiadom(const QString& nazwa, const QString& parametr, const QDomNode& wezel) const
{
    if (powiadom_)
        powiadom_(nazwa, parametr, wezel);
}

bool TSesjaEdycji::WarstwaDostepna() const
{
    // Visible and Blocked fall back to the schema defaults when the layer lacks the attribute.
    return !AktualnaWarstwa.isNull()
           && TFunXML::ReadBool(AktualnaWarstwa, Schemat::Visible, Schemat::Domyslne::Visible)
           && !TFunXML::ReadBool(AktualnaWarstwa, Schemat::Blocked, Schemat::Domyslne::Blocked);
}

bool TSesjaEdycji::WyjdzZGrupy(bool wszystkie, bool zaznacz)
{
    if (Grupa.isNull())
        return false;
    // Each pass climbs one level. Take a group B inside a group A on a layer: one pass leaves
    // Kontener = A and Grupa = A. With wszystkie, a second pass sets Kontener to the layer and
    // Grupa to null, and the current element becomes A when zaznacz is set.
    do {
        AktualnyElement = zaznacz ? Grupa : QDomNode();
        Kontener = Grupa.parentNode();
        Grupa = Kontener.nodeName() == Schemat::Group ? Kontener : QDomNode();
    } while (wszystkie && !Grupa.isNull());
    Zaznaczenie.UstawJedyny(AktualnyElement);
    return true;
}

bool TSesjaEdycji::ZakonczTrybWysokosciLuku()
{
    if (!EdycjaWezlow.TrybWysokosciLuku())
        return false;
    // The height followed the mouse live; the whole adjustment is one change.
    if (EdycjaWezlow.WylaczTrybWysokosci())
        Zmiany.Zmieniono();
    // Areas are regenerated before ObliczGranice, which reads them.
    Obszary.GenerujAktualne();
    ObliczGranice();
    Powiadom(Kanal::StatusBarSMS); // the height hint is over
    Przyciaganie.UkryjZnacznik();   // the caller repaints
    return true;
}

bool TSesjaEdycji::ZakonczEdycjeWezlow()
{
    // The arc-height mode is closed first, so its height change is recorded and the bounds are
    // refreshed before node editing ends.
    ZakonczTrybWysokosciLuku();
    return EdycjaWezlow.ZakonczEdycjeWezlow();
}

void TSesjaEdycji::ObliczGranice()
{
    RamkiZaznaczenia.clear();
    ProstokatZaznaczenia = {};
    bool pierwszy = true;
    for (const TGPRectF& r : Obszary.GraniceAktualnych()) {
        // Only an area with both sides non-positive is skipped; a horizontal line with width 5 and
        // height 0 still counts.
        if (r.Width <= 0.0f && r.Height <= 0.0f)
            continue;
        const QRect ekran = Widok.RysunekNaEkran(r);
        RamkiZaznaczenia.push_back({ ekran.x(), ekran.y(), ekran.width(), ekran.height() });
        if (pierwszy) {
            ProstokatZaznaczenia = r;
            pierwszy = false;
            continue;
        }
        // Grows the union; with u = (0, 0, 10, 10) and r = (5, −2, 10, 4), l = 0, t = −2, p = 15
        // and d = 10, giving (0, −2, 15, 12).
        TGPRectF& u = ProstokatZaznaczenia;
        const float l = std::min(u.X, r.X), t = std::min(u.Y, r.Y);
        const float p = std::max(u.X + u.Width, r.X + r.Width), d = std::max(u.Y + u.Height, r.Y + r.Height);
        u = { l, t, p - l, d - t };
    }
    // pierwszy still true means no area was counted, so both rectangles stay empty.
    EkranZaznaczenia = pierwszy ? QRect() : Widok.RysunekNaEkran(ProstokatZaznaczenia);
}

void TSesjaEdycji::PrzesunZaznaczenie(float dx, float dy)
{
    for (const QDomNode& wezel : Zaznaczenie.Lista())
        TPrzesuniecieElementow::PrzesunElement(wezel, dx, dy);
    // The areas are shifted by the same offset rather than rebuilt, then the bounds are recomputed
    // from them.
    Obszary.PrzesunAktualne(dx, dy);
    ObliczGranice();
}
