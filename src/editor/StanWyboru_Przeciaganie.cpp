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

void TStanWyboru::KoniecPrzeciagania(TKontekstEdytora& k)
{
    tryb_ = TTryb::Spoczynek;
    uchwytPrzeciagany_ = -1;
    katObrotu_ = -1;
    podglad_ = QImage();
    ramka_ = QRect();
    pasmoA_.clear();
    zaznaczonePrzyStarcie_.reset();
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
        TDodatkowePunkty dodatkowe;
        dodatkowe.PunktOdniesienia = punktOdniesienia_;
        s.Przyciaganie.BudujPunktyPrzyciagania(s.Korzen, dodatkowe);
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
    const bool przesuwanie = tryb_ == TTryb::Przesuwanie;
    for (const QDomNode& wezel : pasmoA_) {
        if (!zaznaczonePrzyStarcie_->Zawiera(wezel)) {
            TFunGDI::DrawObject(g, wezel);
        } else if (przesuwanie) {
            const QTransform zapisana = g.GetTransform();
            g.TranslateTransform(przesuniecie_.X, przesuniecie_.Y);
            TFunGDI::DrawObject(g, wezel);
            g.SetTransform(zapisana);
        }
    }
    if (!przesuwanie)
        RysujPodglad(g, k);
    return true;
}
