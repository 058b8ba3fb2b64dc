#pragma once
// The selection tool: clicks and the rubber band select, a drag of the
// selection moves it, a drag of one of the nine grips rotates (grip 0) or
// scales it. While a drag runs nothing is written to the document: the
// canvas shows the selection shifted, or a picture of it turned or
// stretched, and the release writes the result as one change. Node editing
// and the scale-to mode, when the session has them, are asked first.
// The arithmetic is in Transformacje, the document side in
// TTransformacjeElementow and TSesjaEdycji::PrzesunZaznaczenie.

#include "document/DrzewoXml.h"
#include "editor/PodgladPrzeciagania.h"
#include "editor/StanNarzedzia.h"
#include "editor/Transformacje.h"
#include "render/ZbiorWezlow.h"

#include <QRect>
#include <QSize>
#include <QTransform>

#include <optional>

class TStanWyboru : public TStanNarzedzia {
public:
    enum class TTryb { Spoczynek, Przesuwanie, Transformacja, Ramka };

    // What a click does to the selection, by whether an object was hit,
    // whether it is selected and whether Ctrl was held.
    enum class TSkutekKlikniecia { Wyczysc, Jedyny, Dodaj, Usun, BezZmian };
    static TSkutekKlikniecia SkutekKlikniecia(bool trafiony, bool zaznaczony, bool ctrl);

    // Screen pixels around the moved picture, for anti-aliased edges.
    static constexpr int MarginesObrazu = 2;

    // Hints shown during the drags.
    static QString PodpowiedzPrzesuniecia(float dx, float dy);
    static QString PodpowiedzObrotu(int kat);
    static QString PodpowiedzSkalowania(const TGPRectF& o, const TGPRectF& t);
    static const QString PodpowiedzRamki;
    static const QString PodpowiedzRamkiWezlow;

    void Wejscie(TKontekstEdytora& k) override;
    void Wyjscie(TKontekstEdytora& k) override;
    void Wcisniecie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Ruch(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Zwolnienie(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    void Dwuklik(const TZdarzenieMyszy& z, TKontekstEdytora& k) override;
    bool RysujPasmoAktywne(TGPGraphics& g, TKontekstEdytora& k) override;
    bool RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics& g, TKontekstEdytora& k) override;
    Qt::CursorShape Kursor() const override { return Qt::ArrowCursor; }

    // Read by tests and the editor.
    TTryb Tryb() const { return tryb_; }
    int IndeksUchwytu() const { return indeksUchwytu_; }
    int KatObrotu() const { return katObrotu_; }
    const TGPRectF& ProstokatDocelowy() const { return docelowy_; }
    const QRect& EkranDocelowy() const { return ekranDocelowy_; }
    TGPPointF PunktOdniesienia() const { return punktOdniesienia_; }
    const QRect& Ramka() const { return ramka_; }
    const QImage& PodgladTransformacji() const { return podglad_.Obraz(); }

private:
    // StanWyboru.cpp: clicks and hover.
    void Najechanie(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    void WyborKliknieciem(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    bool UchwytWezlaGoracy(TKontekstEdytora& k) const;
    bool EdycjaWezlow(TKontekstEdytora& k) const;
    void UstawGoracy(int indeks, TKontekstEdytora& k);
    // Pixels from the press point.
    static double Odleglosc(const TZdarzenieMyszy& z);
    static bool Odsuniety(const TZdarzenieMyszy& z, double prog);

    // StanWyboru_Przesuwanie.cpp: the move.
    void KrokPrzesuniecia(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    void ZakonczPrzesuniecie(TKontekstEdytora& k);
    // StanWyboru_Transformacja.cpp: rotation and scale by the grips.
    void KrokUchwytu(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    void ZbudujPodglad(TKontekstEdytora& k);
    void KrokObrotu(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    void KrokSkalowania(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    void ZakonczTransformacje(TKontekstEdytora& k);
    // The preview picture turned or stretched into the target rectangle.
    void RysujPodglad(TGPGraphics& g, TKontekstEdytora& k) const;
    // StanWyboru_Ramka.cpp: the rubber band.
    void KrokRamki(const TZdarzenieMyszy& z, TKontekstEdytora& k);
    void ZakonczRamke(const TZdarzenieMyszy& z, TKontekstEdytora& k);

    // Shared by the drags.
    void PoczatekPrzeciagania(TTryb tryb, TKontekstEdytora& k);
    // The pictures of the drag under way, for the current view.
    void ZbudujObrazy(TKontekstEdytora& k);
    // A zoom or pan during the drag: the screen rectangles and pictures
    // follow the view.
    void ZmianaWidoku(TKontekstEdytora& k);
    void KoniecPrzeciagania(TKontekstEdytora& k);
    void Podpowiedz(const QString& tekst, TKontekstEdytora& k) const;
    bool JedenTekst(TKontekstEdytora& k) const;

    TTryb tryb_ = TTryb::Spoczynek;
    int indeksUchwytu_ = -1;
    int uchwytPrzeciagany_ = -1;
    // The object under the press point, picked once per press.
    QDomNode podWcisnieciem_;
    bool wybranoPrzyPrzeciaganiu_ = false;
    // The press (ending a passing mode) or the double click did all its
    // work: the drag and the release that follow do nothing.
    bool zuzyte_ = false;
    TGPRectF docelowy_;
    QRect ekranDocelowy_;
    TGPPointF punktOdniesienia_;
    TGPPointF przesuniecie_;
    QPoint srodekObrotu_;
    int katObrotu_ = -1;
    TPodgladPrzeciagania podglad_;
    // A selection too large on the screen for a picture is moved drawn live.
    bool przesuwanieNaZywo_ = false;
    // The view the pictures were made for.
    QTransform widokObrazow_;
    QSize rozmiarObrazow_;
    QRect ramka_;
    // The active band's objects gathered at the start of a drag, so the
    // paints during it walk no more than these.
    TListaWezlow pasmoA_;
    std::optional<TZbiorWezlow> zaznaczonePrzyStarcie_;
};
