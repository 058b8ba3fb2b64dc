#pragma once
// The drawing canvas: the widget that hosts one editing session (the state
// the tools share) and shows it. The frame keeps only what a widget has to:
// painting with the cached band rasters and the map picture, mouse, keys,
// timers and the string commands. Tools are states run by the tool machine;
// they reach the session through the editor context and add nothing here.
// The host talks to the frame through the typed operations and Polecenie
// below and hears from it only through the Powiadom callback.

#include "editor/KoalescencjaRuchu.h"
#include "editor/OknoStylu.h"
#include "editor/KontekstEdytora.h"
#include "editor/MaszynaNarzedzi.h"
#include "editor/MapaTla.h"
#include "editor/Pasma.h"
#include "editor/Polecenia.h"
#include "editor/PrzesuwanieWidoku.h"
#include "editor/SesjaEdycji.h"

#include <QDomDocument>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>


class TFrmEdytor : public QWidget, private TKontekstEdytora {
    Q_OBJECT

public:
    using TPowiadom = TSesjaEdycji::TPowiadom;
    // Shows a short message to the user; replaceable so tests see it (null
    // brings back the message box).
    using TPokazKomunikat = std::function<void(QWidget* rodzic, const QString& tekst)>;

    static constexpr float MarginesDopasowania = 1.2f;
    static constexpr int OpoznienieZmianyRozmiaruMs = 200;
    static constexpr int OpoznienieFocusNaFOTMs = 200;
    static constexpr int DomyslnaLiczbaSegmentow = 12;
    static constexpr const char* KomunikatWarstwy = "Wybrana warstwa jest niewidoczna lub zablokowana.";

    explicit TFrmEdytor(QWidget* parent = nullptr);
    ~TFrmEdytor() override;

    // Host -> editor.
    void PodlaczDokument(QDomDocument* dokument, TPowiadom powiadom, bool dopasuj);
    void OdlaczDokument();
    bool Podlaczony() const { return sesja_.Podlaczona(); }
    // Selects the tool of the host's action nazwa (the tool table); an
    // unknown name is reported. Inside a canvas handler it waits for it.
    void UstawNarzedzie(const QString& nazwa) override;
    void UstawOpcje(const QString& nazwa, bool wartosc);
    // Leaves any entered group; new objects then go into warstwa.
    void UstawWarstwe(const QDomNode& warstwa);
    QDomNode AktualnaWarstwa() const { return sesja_.AktualnaWarstwa; }
    // Moves the selection to the top of the current layer. False, changing
    // nothing, without a selection or when the layer is hidden or locked.
    bool PrzeniesNaWarstwe();

    // Structure and clipboard. The stacking moves, grouping and ungrouping
    // return whether the drawing changed and tell the host nothing: the
    // host records those changes. Delete, cut and paste tell it themselves.
    bool Grupuj();
    bool Rozgrupuj();
    // The current group becomes the container (a double click on it).
    bool WejdzDoGrupy();
    // +1 one place up, -1 one place down.
    bool PrzesunKolejnosc(int kierunek);
    bool PrzesunNaKoniec(bool naGore);
    bool Usun();
    bool Kopiuj();
    bool Wytnij();
    // Centred on the mouse position before its last move.
    bool Wklej();
    // Escape: ends the arc-height mode, deselects nodes, ends node editing
    // or leaves one entered group; false when it had nothing to do.
    bool KlawiszEsc();
    // The next click on an object gives the selection its size.
    void SkalujDo();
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
    // The host's properties and text object windows, either may be null;
    // the host keeps a window alive while the editor has it. Without a
    // window the commands that would show or update it do nothing.
    void UstawOknaStylu(TOknoStylu* wlasciwosci, TOknoStylu* obiektTekstowy);
    bool MaOknoWlasciwosci() const { return oknoWlasciwosci_ != nullptr; }

    // Queries the host enables its actions by.
    bool MoznaUsunac() const;
    bool Zajety() const;
    bool AktualnyToGrupa() const;

    // The session the tools share, and the machine that runs them.
    TSesjaEdycji& Sesja() override { return sesja_; }
    TMaszynaNarzedzi& Narzedzia() { return maszyna_; }

    // Read by the host.
    int LiczbaWszystkich() const { return liczbaWszystkich_; }
    int LiczbaZaznaczonych() const { return sesja_.Zaznaczenie.Liczba(); }
    const TZaznaczenie& Zaznaczone() const { return sesja_.Zaznaczenie; }
    QDomNode AktualnyElement() const { return sesja_.AktualnyElement; }
    TWartosciDomyslne& WartosciDomyslne() { return sesja_.WartosciDomyslne; }
    const TOpcjeEdytora& Opcje() const { return sesja_.Opcje; }
    const TWidok& Widok() const { return sesja_.Widok; }
    int LiczbaSegmentow() const { return sesja_.LiczbaSegmentow; }
    int ZakresOd() const { return pasma_.ZakresOd(); }
    int ZakresDo() const { return pasma_.ZakresDo(); }
    const TPasma& Pasma() const { return pasma_; }
    // The commands Polecenie knows, in table order.
    QStringList NazwyPolecen() const { return polecenia_.Nazwy(); }

    // The view and the rasters (also run by the view changes above).
    void UstawWidok();
    void ZresetujWidok() { sesja_.Widok.ZresetujWidok(); }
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

    static void UstawPokazKomunikat(TPokazKomunikat pokaz);

signals:
    // Zoom, pan or canvas size changed; the host shows the zoom.
    void WidokZmieniony();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // TKontekstEdytora
    int ProgPrzeciagania() const override { return progPrzeciagania_; }
    void Przerysuj() override { update(); }
    // The tools' cross is the program's cross-hair (cursor 5).
    void UstawKursor(Qt::CursorShape kursor) override;
    bool WarstwaDostepna() override;
    void Ostrzez(const QString& tekst) override;
    QString Narzedzie() const override { return maszyna_.Narzedzie(); }
    void ZmienStan(std::unique_ptr<TStanNarzedzia> stan) override { maszyna_.ZmienStan(std::move(stan)); }
    QPoint PunktGlobalny(QPoint punktPlotna) const override { return mapToGlobal(punktPlotna); }
    void PokazOknoTekstowe() override;

    void PoWyborzeNarzedzia();
    void ZbudujPolecenia();
    // "WlasciwosciObiektu": the properties window for the selection.
    void PokazWlasciwosci();
    // What a style window calls back: WywolanieOkna while this frame lives.
    TOknoStylu::TWywolanie WywolanieDlaOkna();
    // A visible window follows the selection.
    void AktualizujOkno(TOknoStylu* okno);
    void UstawLiczbeSegmentow(const QString& tekst);
    void ZaznaczWszystko();
    void UsunLiniePomocnicze();
    // The selected objects' hit areas and frames after their change.
    void GenerujAktualne();
    // The object under creation goes, and a busy state (a drag) gives way
    // to the tool's own.
    void PrzerwijRysowanie();
    // The document changed from outside: the current tool starts afresh,
    // so nothing selected or in progress points into the old content.
    void PrzeladujObraz();

    void PrzeladujMape();
    int RysujPasmo(TGPGraphics& g, const QDomNode& korzen, int od, int do_, const QString& pasmo);
    void ZmianaWidoku();
    void TimerOnResize_OnTimer();
    void UtworzRastry();
    void ObliczGranice();
    TWidok::TGranice GraniceDopasowania(bool tylkoZaznaczenie) const;

    void RysujPasmoAktywne(TGPGraphics& g);
    TZdarzenieMyszy Zdarzenie(QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
                              Qt::KeyboardModifiers modyfikatory) const;
    // The same, snapped for a creation tool (the marker follows).
    TZdarzenieMyszy ZdarzenieNarzedzia(QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
                                       Qt::KeyboardModifiers modyfikatory);
    void PrzetworzRuch(const TKoalescencjaRuchu::TRuch& ruch);

    TSesjaEdycji sesja_;
    TMaszynaNarzedzi maszyna_;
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
    TPolecenia polecenia_;
    TPrzesuwanieWidoku przesuwanie_;
    TKoalescencjaRuchu koalescencja_;
    QTimer timerOnResize_;
    TOknoStylu* oknoWlasciwosci_ = nullptr;
    TOknoStylu* oknoTekstowe_ = nullptr;
    // Brings the text object window forward after it was shown.
    QTimer* timerFocusNaFOT_;

    // Canvas pixels of the mouse now, at the previous processed move, at the
    // last press and the last release. Poz drops to (0, 0) when the mouse
    // leaves; Ostatnia keeps the last position inside, where pastes land.
    struct TMysz {
        QPoint Poz, Poprzednia, Ostatnia, Wcisniecie, Zwolnienie;
        bool Wcisniety = false;
    } mysz_;
    int progPrzeciagania_ = 0;
    int czasDwukliku_ = 0;
    int liczbaWszystkich_ = 0;
};
