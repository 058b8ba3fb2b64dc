// The selection tool's move, and what every drag shares: its start and end,
// and the active band drawn during it.
#include "editor/StanWyboru.h"

#include "editor/Pasma.h"
#include "geometry/FunMATH.h"
#include "render/FunGDI.h"

QString TStanWyboru::PodpowiedzPrzesuniecia(float dx, float dy)
{
    return QString::asprintf("<b>Przesunięcie obiektu</b>: %.2f × %.2f,  <b>Ctrl</b> – poziomo/pionowo,  "
                             "<b>Alt</b> – bez przyciągania",
                             double(dx), double(dy));
}

void TStanWyboru::PoczatekPrzeciagania(TTryb tryb, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    s.ObliczGranice();
    tryb_ = tryb;
    docelowy_ = s.ProstokatZaznaczenia;
    ekranDocelowy_ = s.EkranZaznaczenia;
    przesuniecie_ = {};
    // The band as the editor draws it, walked once: inside an entered group
    // its members are the units, elsewhere the layers are entered.
    const auto [od, do_] = TPasma::UstalZakres(s.Grupa, s.Zaznaczenie);
    pasmoA_.clear();
    for (QDomNode dziecko = s.ZakresZaznaczania().firstChild(); !dziecko.isNull(); dziecko = dziecko.nextSibling())
        TFunGDI::CollectBand(dziecko, od, do_, QStringLiteral("A"), pasmoA_);
    zaznaczonePrzyStarcie_.emplace(s.Zaznaczenie.Lista());
}

void TStanWyboru::ZbudujObrazy(TKontekstEdytora& k)
{
    const TSesjaEdycji& s = k.Sesja();
    podglad_.ZbudujTlo(pasmoA_, *zaznaczonePrzyStarcie_, s.Widok);
    if (tryb_ == TTryb::Przesuwanie) {
        const QRect e = s.EkranZaznaczenia.adjusted(-MarginesObrazu, -MarginesObrazu, MarginesObrazu, MarginesObrazu);
        przesuwanieNaZywo_ = TPodgladPrzeciagania::Rozdzielczosc(e.size(), 1.0) < 1.0;
        if (!przesuwanieNaZywo_)
            podglad_.ZbudujObraz(s.Zaznaczenie.Lista(), s.Widok, e, 1.0);
    } else {
        ZbudujPodglad(k);
    }
    widokObrazow_ = s.Widok.Transformacja();
    rozmiarObrazow_ = s.Widok.Rozmiar();
}

void TStanWyboru::ZmianaWidoku(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (s.Widok.Transformacja() == widokObrazow_ && s.Widok.Rozmiar() == rozmiarObrazow_)
        return;
    s.ObliczGranice();
    ekranDocelowy_ = tryb_ == TTryb::Transformacja && uchwytPrzeciagany_ == GripRotation
                         ? s.EkranZaznaczenia
                         : s.Widok.RysunekNaEkran(docelowy_);
    const QRect& e = s.EkranZaznaczenia;
    srodekObrotu_ = QPoint(e.x() + e.width() / 2, e.y() + e.height() / 2);
    ZbudujObrazy(k);
}

void TStanWyboru::KoniecPrzeciagania(TKontekstEdytora& k)
{
    // Every drag showed its hint; it is over, so the grips and objects
    // hovered next do not show it.
    if (tryb_ != TTryb::Spoczynek)
        Podpowiedz(QString(), k);
    tryb_ = TTryb::Spoczynek;
    uchwytPrzeciagany_ = -1;
    katObrotu_ = -1;
    podglad_.Zwolnij();
    przesuwanieNaZywo_ = false;
    ramka_ = QRect();
    pasmoA_.clear();
    zaznaczonePrzyStarcie_.reset();
    k.Sesja().DodatkowePunkty.PunktOdniesienia.reset();
    k.Sesja().Przyciaganie.UkryjZnacznik();
    k.Przerysuj();
}

void TStanWyboru::KrokPrzesuniecia(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    if (tryb_ == TTryb::Spoczynek) {
        if (!Odsuniety(z, k.ProgPrzeciagania()))
            return;
        PoczatekPrzeciagania(TTryb::Przesuwanie, k);
        const TGPRectF& o = s.ProstokatZaznaczenia;
        punktOdniesienia_ = TFunMATH::NearestPoint(s.Widok.EkranNaRysunek(z.Wcisniecie),
                                                   { o.X + o.Width / 2.0f, o.Y + o.Height / 2.0f },
                                                   s.Zaznaczenie.Lista());
        // Kept with the session, so every rebuild during the drag (a zoom
        // included) still offers the way back to the start.
        s.DodatkowePunkty.PunktOdniesienia = punktOdniesienia_;
        s.BudujPunktyPrzyciagania();
        ZbudujObrazy(k);
    }
    const Transformacje::TPrzesuniecieRuchu p =
        Transformacje::PrzesuniecieRuchu(z.Wcisniecie, z.Ekran, s.Widok.Skala(), z.Ctrl());
    const TGPPointF cel = s.Przyciaganie
                              .Przyciagnij({ punktOdniesienia_.X + p.Dx, punktOdniesienia_.Y + p.Dy }, p.BlokadaX,
                                           p.BlokadaY, z.Modyfikatory)
                              .Punkt;
    przesuniecie_ = { cel.X - punktOdniesienia_.X, cel.Y - punktOdniesienia_.Y };
    docelowy_ = s.ProstokatZaznaczenia;
    docelowy_.X += przesuniecie_.X;
    docelowy_.Y += przesuniecie_.Y;
    ekranDocelowy_ = s.Widok.RysunekNaEkran(docelowy_);
    Podpowiedz(PodpowiedzPrzesuniecia(przesuniecie_.X, przesuniecie_.Y), k);
    k.Przerysuj();
}

void TStanWyboru::ZakonczPrzesuniecie(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    TZmiana zmiana(s.Zmiany);
    const float dx = docelowy_.X - s.ProstokatZaznaczenia.X;
    const float dy = docelowy_.Y - s.ProstokatZaznaczenia.Y;
    // The areas are refreshed in place: a move keeps the drawing order, so
    // the whole list need not be rebuilt.
    if (dx != 0.0f || dy != 0.0f) {
        s.PrzesunZaznaczenie(dx, dy);
        zmiana.Zatwierdz();
    }
    KoniecPrzeciagania(k);
}

bool TStanWyboru::RysujPasmoAktywne(TGPGraphics& g, TKontekstEdytora& k)
{
    if (tryb_ != TTryb::Przesuwanie && tryb_ != TTryb::Transformacja)
        return false;
    ZmianaWidoku(k);
    if (tryb_ == TTryb::Przesuwanie && przesuwanieNaZywo_) {
        // The band in stacking order, the selected objects shifted.
        for (const QDomNode& wezel : pasmoA_) {
            const bool zaznaczony = zaznaczonePrzyStarcie_->Zawiera(wezel);
            const QTransform zapisana = g.GetTransform();
            if (zaznaczony)
                g.TranslateTransform(przesuniecie_.X, przesuniecie_.Y);
            TFunGDI::DrawObject(g, wezel);
            g.SetTransform(zapisana);
        }
        return true;
    }
    // The rest of the band, then the picture of the selection over it.
    g.ResetTransform();
    podglad_.RysujTlo(g.qt());
    if (tryb_ == TTryb::Przesuwanie)
        podglad_.RysujObraz(g.qt(), ekranDocelowy_.x() - MarginesObrazu, ekranDocelowy_.y() - MarginesObrazu);
    else
        RysujPodglad(g, k);
    return true;
}
