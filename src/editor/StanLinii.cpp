/*
 * Runs the polyline and curve tool on a point list kept equal to the element's Points attribute.
 * Each click fixes the last point and appends a rubber point. A move then shifts the rubber point,
 * drops it to close the figure on its first point, or adds it back to reopen the figure.
 */
#include "editor/StanLinii.h"

#include "document/Schemat.h"
#include "geometry/FunMATH.h"
#include "shared/Kodeki.h"

#include <cmath>

namespace {

// Clicked points plus the rubber point that a figure needs before it may
// close onto its first point.
constexpr size_t PunktyDoZamkniecia = 4;

// The comparison is exact, so a move counts as on the first point only when snapping returned its
// very coordinates.
bool Rowne(TGPPointF a, TGPPointF b) { return a.X == b.X && a.Y == b.Y; }

} // namespace

TStanLinii::TStanLinii(QString element)
    : element_(std::move(element))
{
}

TGPPointF TStanLinii::ZablokujOs(TGPPointF p, TGPPointF od)
{
    // The larger offset keeps its axis: p (10, 3) from od (0, 0) becomes (10, 0); on a tie X is
    // locked, giving a vertical.
    if (std::abs(p.X - od.X) > std::abs(p.Y - od.Y))
        p.Y = od.Y;
    else
        p.X = od.X;
    return p;
}

TGPPointF TStanLinii::Punkt(const TZdarzenieMyszy& z) const
{
    // Ctrl applies only from step 2, when ostatni_ holds a clicked point.
    return z.Ctrl() && Krok() >= 2 ? ZablokujOs(z.Przyciagniety, ostatni_) : z.Przyciagniety;
}

void TStanLinii::Zapisz(TKontekstEdytora& k) const
{
    Tworzony(k).setAttribute(Schemat::Points, TDMKodeki::PointListToStr(punkty_));
}

void TStanLinii::UstawZamknieta(bool zamknieta, TKontekstEdytora& k)
{
    zamknieta_ = zamknieta;
    const QString fill = k.Sesja().WartosciDomyslne.Wartosc(Schemat::Fill);
    QDomElement e = Tworzony(k);
    // Closing puts the default fill back; opening keeps its first six characters and ends it in
    // "00", as Rozpocznij does.
    e.setAttribute(Schemat::Fill, zamknieta ? fill : fill.left(6) + QStringLiteral("00"));
    e.setAttribute(Schemat::Closed, zamknieta ? QStringLiteral("1") : QStringLiteral("0"));
}

void TStanLinii::Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (Krok() == 1) {
        Podpowiedz(k, QStringLiteral("Pierwszy punkt linii"));
        return;
    }
    const TGPPointF p = Punkt(z);
    k.Sesja().KursorRysunku = p;
    const bool naPierwszym = Rowne(p, punkty_.front());
    // With clicks A, B, C the list is A, B, C, rubber, four points; moving onto A pops the rubber
    // point and closes A, B, C. With fewer clicks the rubber point stays where it was.
    if (!zamknieta_ && naPierwszym && punkty_.size() >= PunktyDoZamkniecia) {
        punkty_.pop_back();
        Zapisz(k);
        UstawZamknieta(true, k);
    } else if (!naPierwszym && zamknieta_) {
        punkty_.push_back(p);
        Zapisz(k);
        UstawZamknieta(false, k);
    } else if (!naPierwszym) {
        punkty_.back() = p;
        Zapisz(k);
    }
    k.Przerysuj();
    Podpowiedz(k, QStringLiteral("Kolejny punkt linii,  Odległość %1,  <b>Ctrl</b> – poziomo/pionowo")
                      .arg(TDMKodeki::FloatToStrFixed(TFunMATH::Distance(ostatni_, p), 2)));
}

void TStanLinii::Rozpocznij(TGPPointF p, TKontekstEdytora& k)
{
    punkty_ = { p, p };
    ostatni_ = p;
    zamknieta_ = false;
    // The figure can be closed by snapping onto its start. The drawing is
    // still as at the last full rebuild, so only grid, guides and the extra
    // points are redone.
    k.Sesja().DodatkowePunkty.PierwszyPunktTworzonego = p;
    k.Sesja().PrzebudujDlaWidoku();
    const TWartosciDomyslne& w = k.Sesja().WartosciDomyslne;
    QDomElement e = NowyElement(k, element_);
    e.setAttribute(Schemat::Fill, w.Wartosc(Schemat::Fill).left(6) + QStringLiteral("00"));
    e.setAttribute(Schemat::Pen, w.OpisPiora(false, true));
    e.setAttribute(Schemat::Points, TDMKodeki::PointListToStr(punkty_));
    e.setAttribute(Schemat::Closed, QStringLiteral("0"));
    Utworz(e, k);
}

void TStanLinii::Klikniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (!k.WarstwaDostepna())
        return;
    const TGPPointF p = Punkt(z);
    if (Krok() == 1) {
        Rozpocznij(p, k);
        UstawKrok(2);
        return;
    }
    // A click while closed finishes the figure as it is, without a rubber point.
    ostatni_ = p;
    if (zamknieta_) {
        ZakonczTworzenie(k);
        return;
    }
    // The rubber point is fixed at the click, and a new rubber point starts there.
    punkty_.back() = p;
    punkty_.push_back(p);
    Zapisz(k);
    k.Przerysuj();
    UstawKrok(Krok() + 1);
}

void TStanLinii::ZakonczPrawym(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (Krok() == 1)
        return;
    // With one clicked point plus the rubber point, the base reselects the tool, which drops the
    // figure.
    if (punkty_.size() <= 2) {
        TStanTworzenia::ZakonczPrawym(z, k);
        return;
    }
    // A closed figure already lacks the rubber point, so it is finished open with its clicked
    // points.
    if (zamknieta_)
        UstawZamknieta(false, k);
    else
        punkty_.pop_back();
    Zapisz(k);
    ZakonczTworzenie(k);
}

void TStanLinii::PrzedDwuklikiem(TKontekstEdytora& k)
{
    if (zamknieta_)
        return;
    // Removes the rubber point, leaving the points clicked up to the double click.
    punkty_.pop_back();
    // A single point is no line: such a figure goes instead of staying
    // behind invisible.
    if (punkty_.size() < 2)
        Przerwij(k);
    else
        Zapisz(k);
}

void TStanLinii::Przerwij(TKontekstEdytora& k)
{
    TStanTworzenia::Przerwij(k);
    punkty_.clear();
    zamknieta_ = false;
}
