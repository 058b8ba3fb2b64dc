/*
 * Keeps snap candidates as heap points. BudujPunktyPrzyciagania rebuilds them from the document,
 * and PrzebudujDlaWidoku restores them from a saved copy of the objects' points. Przyciagnij picks
 * the nearest candidate within the radius and keeps its index in przyciagniety_ for the marker.
 * Locks write into candidates, which is why the copy is kept. Every rebuild resets przyciagniety_
 * because punkty_ changes.
 */
#include "editor/Przyciaganie.h"

#include "document/FunXML.h"
#include "geometry/FunMATH.h"
#include "render/FunGDI.h"
#include "shared/TDM.h"

TPrzyciaganie::TPrzyciaganie(const TWidok& widok, const TOpcjeEdytora& opcje, const TZaznaczenie& zaznaczenie,
                             int progPrzeciagania)
    : widok_(widok)
    , opcje_(opcje)
    , zaznaczenie_(zaznaczenie)
    , progPrzeciagania_(progPrzeciagania)
{
}

void TPrzyciaganie::BudujPunktyPrzyciagania(const QDomNode& korzen, const TDodatkowePunkty& dodatkowe)
{
    Wyczysc();
    // With object snapping off, no object points are collected, but the record still notes
    // Wlaczone, so toggling the option forces a full rebuild.
    if (opcje_.SnapDoPunktow && !korzen.isNull())
        TFunXML::CollectSnapPoints(korzen, zaznaczenie_.Lista(), punkty_);
    obiekty_ = TPunktyObiektow { korzen, zaznaczenie_.Lista(), opcje_.SnapDoPunktow, {} };
    // The copy is taken before the grid, guide and extra points are appended, so it holds only the
    // object points that head punkty_.
    obiekty_->Punkty.reserve(punkty_.size());
    for (const auto& p : punkty_)
        obiekty_->Punkty.push_back(*p);
    DodajPozostale(korzen, dodatkowe);
}

void TPrzyciaganie::PrzebudujDlaWidoku(const QDomNode& korzen, const TDodatkowePunkty& dodatkowe)
{
    // Any change of document element, selection list or option forces the full rebuild.
    if (!obiekty_ || obiekty_->Korzen != korzen || obiekty_->Zaznaczenie != zaznaczenie_.Lista()
        || obiekty_->Wlaczone != opcje_.SnapDoPunktow) {
        BudujPunktyPrzyciagania(korzen, dodatkowe);
        return;
    }
    przyciagniety_ = -1;
    // Entries a lock changed get their values back; the allocations stay.
    const std::vector<TGPPointF>& zapisane = obiekty_->Punkty;
    // Truncating to the object points drops the last build's grid, guide and extra points; the
    // loop then restores values a lock may have overwritten, appending entries when fewer are
    // held.
    punkty_.resize(std::min(punkty_.size(), zapisane.size()));
    for (size_t i = 0; i < zapisane.size(); ++i) {
        if (i < punkty_.size())
            *punkty_[i] = zapisane[i];
        else
            punkty_.push_back(std::make_unique<TGPPointF>(zapisane[i]));
    }
    DodajPozostale(korzen, dodatkowe);
}

void TPrzyciaganie::DodajPozostale(const QDomNode& korzen, const TDodatkowePunkty& dodatkowe)
{
    if (opcje_.SnapDoSiatki)
        DodajSiatke();
    if (opcje_.SnapDoLPomoc)
        TFunMATH::GuideIntersections(WezelProwadnic(korzen), punkty_);
    // The extras come last, after the grid and the guides.
    if (dodatkowe.PierwszyPunktTworzonego)
        punkty_.push_back(std::make_unique<TGPPointF>(*dodatkowe.PierwszyPunktTworzonego));
    if (dodatkowe.PunktOdniesienia)
        punkty_.push_back(std::make_unique<TGPPointF>(*dodatkowe.PunktOdniesienia));
}

void TPrzyciaganie::DodajSiatke()
{
    // An explicitly set grid is preferred over the shared module's.
    const TDMSiatka* siatka = siatka_ ? siatka_ : DM();
    if (!siatka)
        return;
    // From the drawing origin's pixel position over one view.
    const QPoint poczatek = widok_.Przesuniecie();
    TFunMATH::GridPoints(float(siatka->GridStepX), float(siatka->GridStepY), siatka->GridMajorEvery, widok_.Skala(),
                         poczatek.x(), poczatek.y(), widok_.Rozmiar().width(), widok_.Rozmiar().height(), punkty_);
}

void TPrzyciaganie::Wyczysc()
{
    punkty_.clear();
    przyciagniety_ = -1;
    obiekty_.reset();
}

float TPrzyciaganie::Promien() const
{
    // With a 4-pixel threshold at scale 2, the radius is 2 x 4 / 2 = 4 drawing units.
    return 2.0f * float(progPrzeciagania_) / widok_.Skala();
}

TPrzyciagniecie TPrzyciaganie::Przyciagnij(TGPPointF p, bool blokadaX, bool blokadaY,
                                           Qt::KeyboardModifiers modyfikatory)
{
    const int poprzedni = przyciagniety_;
    // The previous value is captured before the loop, since a lock may overwrite it.
    const std::optional<TGPPointF> poprzedniPunkt =
        poprzedni >= 0 ? std::optional(*punkty_[size_t(poprzedni)]) : std::nullopt;
    przyciagniety_ = -1;
    if (!modyfikatory.testFlag(Qt::AltModifier)) {
        float r = Promien();
        for (size_t i = 0; i < punkty_.size(); ++i) {
            TGPPointF& c = *punkty_[i];
            const float d = TFunMATH::Distance(p, c);
            // The comparison is strict, so a candidate exactly at the radius is not taken; because
            // r shrinks to d, an equally near later candidate loses to the first.
            if (!(d < r))
                continue;
            // Each candidate that becomes the nearest so far gets the locked coordinate, including
            // ones later beaten.
            if (blokadaX)
                c.X = p.X;
            if (blokadaY)
                c.Y = p.Y;
            przyciagniety_ = int(i);
            r = d;
        }
    }
    const TGPPointF* wybrany = PunktPrzyciagniety();
    // A lock may move the same candidate, which moves the marker too.
    const bool zmieniony = przyciagniety_ != poprzedni || (wybrany && poprzedniPunkt && *wybrany != *poprzedniPunkt);
    return { TFunMATH::RoundPoint(wybrany ? *wybrany : p, 4), zmieniony };
}

TPrzyciagniecie TPrzyciaganie::PrzyciagnijMysz(QPoint punktEkranu, Qt::KeyboardModifiers modyfikatory)
{
    return Przyciagnij(widok_.EkranNaRysunek(punktEkranu), false, false, modyfikatory);
}

bool TPrzyciaganie::UkryjZnacznik()
{
    const bool byl = przyciagniety_ >= 0;
    przyciagniety_ = -1;
    return byl;
}

const TGPPointF* TPrzyciaganie::PunktPrzyciagniety() const
{
    return przyciagniety_ >= 0 ? punkty_[size_t(przyciagniety_)].get() : nullptr;
}

void TPrzyciaganie::RysujZnacznik(TGPGraphics& g) const
{
    // Scale and offset are passed in, so the marker is placed in screen pixels.
    if (const TGPPointF* p = PunktPrzyciagniety())
        TFunGDI::DrawSnapMarker(g, *p, widok_.Skala(), widok_.Przesuniecie().x(), widok_.Przesuniecie().y(),
                                KolorZnacznika);
}
