#pragma once
// The drawing canvas. The frame itself only ties the pieces together: the
// view (TWidok), the cached band rasters (TPasma), the background map
// (TMapaTla), the overlay slots (TNakladka), the selection (TZaznaczenie),
// the command table (TPolecenia), the default style (TWartosciDomyslne) and
// the current tool state (TStanNarzedzia), which receives the mouse.
// Its host talks to it through the typed operations and Polecenie below and
// hears from it only through the Powiadom callback.

#include "editor/KoalescencjaRuchu.h"
#include "editor/KontekstEdytora.h"
#include "editor/MapaTla.h"
#include "editor/Nakladka.h"
#include "editor/OpcjeEdytora.h"
#include "editor/Pasma.h"
#include "editor/Polecenia.h"
#include "editor/PrzesuwanieWidoku.h"
#include "editor/StanNarzedzia.h"
#include "editor/WartosciDomyslne.h"
#include "editor/Widok.h"
#include "editor/Zaznaczenie.h"
#include "render/Grip.h"

#include <QDomDocument>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TFrmEdytor : public QWidget, private TKontekstEdytora {
    Q_OBJECT

public:
    // (notification name, parameter, node or null); see the notification table.
    using TPowiadom = std::function<void(const QString& nazwa, const QString& parametr, const QDomNode& wezel)>;
    // Shows a short message to the user; replaceable so tests see it.
    using TPokazKomunikat = std::function<void(QWidget* rodzic, const QString& tekst)>;

    static constexpr float MarginesDopasowania = 1.2f;
    static constexpr int OpoznienieZmianyRozmiaruMs = 200;
    static constexpr int DomyslnaLiczbaSegmentow = 12;
    static constexpr const char* KomunikatWarstwy = "Wybrana warstwa jest niewidoczna lub zablokowana.";

    explicit TFrmEdytor(QWidget* parent = nullptr);
    ~TFrmEdytor() override;

    // Host -> editor.
    void PodlaczDokument(QDomDocument* dokument, TPowiadom powiadom, bool dopasuj);
    void OdlaczDokument();
    bool Podlaczony() const { return dokument_ != nullptr; }
    void UstawOpcje(const QString& nazwa, bool wartosc);
    // Leaves any entered group; new objects then go into warstwa.
    void UstawWarstwe(const QDomNode& warstwa);
    QDomNode AktualnaWarstwa() const { return aktualnaWarstwa_; }
    // Moves the selection to the top of the current layer. False, changing
    // nothing, without a selection or when the layer is hidden or locked.
    bool PrzeniesNaWarstwe();
    void Polecenie(const QString& polecenie, const QString& p1 = {}, const QString& p2 = {});
    void Dopasuj(bool tylkoZaznaczenie, float margines);
    void Powieksz(QPoint kotwica, int kierunek, bool szybko);
    // False, with the reason, when the file holds no picture; the drawing
    // is then unchanged.
    bool DodajMape(const QString& plik, QString* blad = nullptr);
    void UsunMape();
    void UstawMape(bool widoczna, int krycie);
    // Given to the style windows: four commands of its own, the rest go to
    // the host.
    void WywolanieOkna(const QString& polecenie, const QString& p1, const QString& p2);

    // Queries the host enables its actions by.
    bool MoznaUsunac() const;
    bool Zajety() const;
    bool AktualnyToGrupa() const;

    // Read by the host.
    int LiczbaWszystkich() const { return liczbaWszystkich_; }
    int LiczbaZaznaczonych() const { return zaznaczenie_.Liczba(); }
    const TZaznaczenie& Zaznaczone() const { return zaznaczenie_; }
    QDomNode AktualnyElement() const { return aktualnyElement_; }
    TWartosciDomyslne& WartosciDomyslne() { return wartosciDomyslne_; }
    const TOpcjeEdytora& Opcje() const { return opcje_; }
    const TWidok& Widok() const override { return widok_; }
    int LiczbaSegmentow() const { return liczbaSegmentow_; }
    int ZakresOd() const { return pasma_.ZakresOd(); }
    int ZakresDo() const { return pasma_.ZakresDo(); }
    const TPasma& Pasma() const { return pasma_; }
    TNakladka& Nakladka() { return nakladka_; }
    // The commands Polecenie knows, in table order.
    QStringList NazwyPolecen() const { return polecenia_.Nazwy(); }

    // The view and the rasters (also run by the view changes above).
    void UstawWidok();
    void ZresetujWidok() { widok_.ZresetujWidok(); }
    void RysujMape();
    void OdswiezWarstwy(bool zPrzerysowaniem);
    void UstalZakres();
    // The selection-changed step every editing part ends with.
    void ZmianaZaznaczenia(bool zPrzerysowaniem) override;
    // The selection becomes wezly (sorted into stacking order) with aktualny
    // as the current element, followed by the selection-changed step.
    void UstawZaznaczenie(const TListaWezlow& wezly, const QDomNode& aktualny);
    // Places the components on the canvas as if dropped at pos.
    void UpuscKomponenty(const QStringList& pliki, QPoint pos);

    // The tool state that receives the mouse; null restores the idle one.
    void UstawStan(std::unique_ptr<TStanNarzedzia> stan);

    static void UstawPokazKomunikat(TPokazKomunikat pokaz);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // TKontekstEdytora
    QDomDocument& Dokument() override { return *dokument_; }
    QDomNode Kontener() const override { return kontener_; }
    TZaznaczenie& Zaznaczenie() override { return zaznaczenie_; }
    int ProgPrzeciagania() const override { return progPrzeciagania_; }
    void Przerysuj() override { update(); }
    void Powiadom(const QString& nazwa, const QString& parametr, const QDomNode& wezel) override;

    void ZbudujPolecenia();
    // A command whose behaviour lives in an editor part still to come.
    void PolecenieCzesciPozniejszej(const QString& nazwa);
    void UstawLiczbeSegmentow(const QString& tekst);
    void ZaznaczWszystko();
    void UsunLiniePomocnicze();
    // Layers and groups (FrmEdytor_Warstwy.cpp).
    bool WyjdzZGrupy(bool wszystkie, bool zaznacz);
    void PrzerwijRysowanie();
    void PrzeladujObraz();

    void PrzeladujMape();
    int RysujPasmo(TGPGraphics& g, const QDomNode& korzen, int od, int do_, const QString& pasmo);
    void ZmianaWidoku();
    void TimerOnResize_OnTimer();
    void UtworzRastry();
    void ObliczGranice();
    TGPRectF GraniceDopasowania(bool tylkoZaznaczenie) const;
    bool WarstwaDostepna();
    void ZbudujNakladke();

    void RysujPasmoAktywne(TGPGraphics& g);
    TZdarzenieMyszy Zdarzenie(QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
                              Qt::KeyboardModifiers modyfikatory) const;
    void PrzetworzRuch(const TKoalescencjaRuchu::TRuch& ruch);

    // Document and containers (not owned).
    QDomDocument* dokument_ = nullptr;
    QDomNode korzen_;
    QDomNode wezelProwadnic_;
    QDomNode wezelMapy_;
    QDomNode aktualnaWarstwa_;
    QDomNode kontener_;
    QDomNode grupa_;
    QDomNode aktualnyElement_;
    TPowiadom powiadom_;

    TWidok widok_;
    TPasma pasma_;
    // The active band's objects, gathered once per raster rebuild or range
    // change, so a paint during a drag does not walk the whole drawing.
    struct TObiektyPasmaA {
        QDomNode Korzen;
        int Przebudowa = -1;
        int Od = 0;
        int Do = 0;
        TListaWezlow Wezly;
    } obiektyPasmaA_;
    TMapaTla mapa_;
    QImage obrazMapy_; // the map drawn with the view, redrawn by RysujMape
    TNakladka nakladka_;
    TZaznaczenie zaznaczenie_;
    std::vector<TGPRect> ramkiZaznaczenia_;
    TSelectionGrips uchwyty_ {};
    TPolecenia polecenia_;
    TWartosciDomyslne wartosciDomyslne_;
    TOpcjeEdytora opcje_;
    std::unique_ptr<TStanNarzedzia> stan_;
    TPrzesuwanieWidoku przesuwanie_;
    TKoalescencjaRuchu koalescencja_;
    QTimer timerOnResize_;

    QPoint pozMyszy_;
    QPoint pozPoprzednia_;
    QPoint pozWcisniecia_;
    QPoint pozZwolnienia_;
    bool wcisniety_ = false;
    int progPrzeciagania_ = 0;
    int czasDwukliku_ = 0;
    TGPPointF kursorRysunku_;
    int liczbaWszystkich_ = 0;
    int liczbaSegmentow_ = 0;
};
