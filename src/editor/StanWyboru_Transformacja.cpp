// The selection tool's grip drags: rotation by grip 0, scale by grips 1-8,
// previewed with a picture of the selection and written on release.
#include "editor/StanWyboru.h"

#include "document/Schemat.h"
#include "editor/TransformacjeElementow.h"
#include "render/FunGDI.h"

#include <cmath>

QString TStanWyboru::PodpowiedzObrotu(int kat)
{
    return QString::asprintf("<b>Obrót</b>: %i°,  <b>Ctrl</b> – co 15°", kat);
}

// Example: a bounds width of 50 and a target width of 75 give 150.00%.
QString TStanWyboru::PodpowiedzSkalowania(const TGPRectF& o, const TGPRectF& t)
{
    // A size the bounds lack stays as it is: 100 %.
    const double x = o.Width != 0.0f ? double(t.Width) / double(o.Width) * 100.0 : 100.0;
    const double y = o.Height != 0.0f ? double(t.Height) / double(o.Height) * 100.0 : 100.0;
    return QString::asprintf("<b>Skalowanie</b>: %.2f%% × %.2f%%,  <b>Ctrl</b> – blokada proporcji,  "
                             "<b>Shift</b> – względem środka",
                             x, y);
}

// The drag starts only past the drag threshold. The hot grip is recorded, so later hover changes
// cannot switch it mid-drag. The pictures are built before the snap points. Grip 0 rotates and
// every other grip scales.
void TStanWyboru::KrokUchwytu(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    if (tryb_ == TTryb::Spoczynek) {
        if (!Odsuniety(z, k.ProgPrzeciagania()))
            return;
        uchwytPrzeciagany_ = indeksUchwytu_;
        PoczatekPrzeciagania(TTryb::Transformacja, k);
        ZbudujObrazy(k);
        k.Sesja().BudujPunktyPrzyciagania();
    }
    if (uchwytPrzeciagany_ == GripRotation)
        KrokObrotu(z, k);
    else
        KrokSkalowania(z, k);
    k.Przerysuj();
}

void TStanWyboru::ZbudujPodglad(TKontekstEdytora& k)
{
    const TSesjaEdycji& s = k.Sesja();
    // Normalized so the picture is made over a rectangle with positive size.
    const QRect e = Transformacje::Znormalizowany(s.EkranZaznaczenia);
    // Twice the screen's resolution, so it stays sharp when enlarged.
    podglad_.ZbudujObraz(s.Zaznaczenie.Lista(), s.Widok, e, TPodgladPrzeciagania::Rozdzielczosc(e.size(), 2.0));
}

void TStanWyboru::KrokObrotu(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    const QRect& e = k.Sesja().EkranZaznaczenia;
    // The centre of the selection's screen rectangle uses integer halves, so an odd width of 101
    // puts it 50 pixels from the left.
    srodekObrotu_ = QPoint(e.x() + e.width() / 2, e.y() + e.height() / 2);
    katObrotu_ = Transformacje::KatObrotu(srodekObrotu_, z.Ekran, z.Ctrl());
    Podpowiedz(PodpowiedzObrotu(katObrotu_), k);
}

void TStanWyboru::KrokSkalowania(const TZdarzenieMyszy& z, TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    // The mouse point is snapped first, so the dragged edge lands on snap targets.
    const TGPPointF m = s.Przyciaganie.PrzyciagnijMysz(z.Ekran, z.Modyfikatory).Punkt;
    Transformacje::TModyfikatorySkali mod;
    mod.WzgledemSrodka = z.Shift();
    // A single text always keeps its proportions.
    mod.Proporcjonalnie = z.Ctrl() || JedenTekst(k);
    docelowy_ = Transformacje::ProstokatSkalowania(uchwytPrzeciagany_, m, s.ProstokatZaznaczenia, mod);
    ekranDocelowy_ = s.Widok.RysunekNaEkran(docelowy_);
    Podpowiedz(PodpowiedzSkalowania(s.ProstokatZaznaczenia, docelowy_), k);
}

// Writes the change only when something really changes. A rotation must be positive and not a
// multiple of 360, so 360 or -1 changes nothing. A scale must differ from the identity. After a
// change the areas and bounds are rebuilt and the change is committed. The drag always ends.
void TStanWyboru::ZakonczTransformacje(TKontekstEdytora& k)
{
    TSesjaEdycji& s = k.Sesja();
    TZmiana zmiana(s.Zmiany);
    const TGPRectF& o = s.ProstokatZaznaczenia;
    bool zmieniono = false;
    if (uchwytPrzeciagany_ == GripRotation) {
        if (katObrotu_ > 0 && katObrotu_ % 360 != 0) {
            TTransformacjeElementow::Obroc(s.Zaznaczenie.Lista(), { o.X + o.Width / 2.0f, o.Y + o.Height / 2.0f },
                                           katObrotu_);
            zmieniono = true;
        }
    } else {
        // The scale and shift map the original bounds onto the target rectangle.
        const Transformacje::TSkala skala = Transformacje::Skala(o, docelowy_);
        if (skala.Sx != 1.0f || skala.Sy != 1.0f || skala.Dx != 0.0f || skala.Dy != 0.0f) {
            TTransformacjeElementow::Skaluj(s.Zaznaczenie.Lista(), o, skala, s.Opcje.SkalujKontur);
            zmieniono = true;
        }
    }
    if (zmieniono) {
        s.Obszary.GenerujAktualne();
        s.ObliczGranice();
        zmiana.Zatwierdz();
    }
    KoniecPrzeciagania(k);
}

void TStanWyboru::RysujPodglad(TGPGraphics& g, TKontekstEdytora& k) const
{
    // A rotation turns the surface about the stored centre before the picture is drawn.
    if (uchwytPrzeciagany_ == GripRotation)
        TFunGDI::RotateSurface(g, float(katObrotu_), { float(srodekObrotu_.x()), float(srodekObrotu_.y()) });
    // The picture was made over the selection's screen rectangle; it is
    // stretched as that rectangle is into the target (negative sizes mirror,
    // a size the selection lacks stays).
    const QRect& e = k.Sesja().EkranZaznaczenia;
    // Example: a selection 100 pixels wide stretched to 150 gives 1.5, and a target of -100 gives
    // -1.0, which mirrors the picture.
    const double sx = e.width() != 0 ? double(ekranDocelowy_.width()) / e.width() : 1.0;
    const double sy = e.height() != 0 ? double(ekranDocelowy_.height()) / e.height() : 1.0;
    podglad_.RysujObraz(g.qt(), ekranDocelowy_.x(), ekranDocelowy_.y(), sx, sy);
}
