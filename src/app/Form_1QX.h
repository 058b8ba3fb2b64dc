#pragma once
// The main window: menu, toolbar, the editor frame in the middle, the side
// panel on the right and the status bar. It owns the open drawing, the
// settings file and the working folders. One instance, Form_1QX().

#include "shared/FolderyDanych.h"

#include "app/AdresyWWW.h"
#include "document/ZnacznikPliku.h"

#include <QDateTime>
#include <QDomDocument>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QTimer;
struct TStanAkcji;
class THistoriaZmian;
class TOdzyskiwanie;
struct TRysunekDoOdzyskania;
class TIniFile;
class TForm_HasloPliku;
class TOstatniePliki;
class TPanelBoczny;
class TPanelMapy;
class TPasekStanu;
class TFrmEdytor;
class TOknoStylu;
class TFrmWarstwy;
class TForm_Drukuj;
class TForm_EksportPngJpg;

class TForm_1QX : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString tytulAplikacji = QStringLiteral("Taktikon");

    // arguments: the command line without the program name.
    explicit TForm_1QX(const QStringList& arguments = {});
    ~TForm_1QX() override;
    TForm_1QX(const TForm_1QX&) = delete;
    TForm_1QX& operator=(const TForm_1QX&) = delete;

    static TForm_1QX* Instance();

    // Working folders, settings and the reopen-last-file flag (the options
    // window changes it).
    const TFolderyDanych& Foldery() const { return foldery_; }
    TIniFile& Ustawienia() { return *ustawienia_; }
    bool AutoPlik = true;
    const QString& OstatniPlik() const { return ostatniPlik_; }

    void LoadSettings();
    void SaveSettings();

    // The open drawing.
    QDomDocument& Dokument() { return dokument_; }
    QDomElement KorzenDokumentu() const { return dokument_.documentElement(); }
    const QString& CurrentFileName() const { return plik_; }
    bool Modified() const { return zmiany_; }
    void UstawZmiany(bool modified);
    void UpdateCaption();
    void NewDrawing();
    bool OpenDrawing(const QString& fileName);
    // False when nothing was written (no password, or the file could not be
    // written; that is reported and the previous file stays intact).
    bool SaveDrawing(const QString& fileName);
    // False when the user cancels.
    bool AskToSave();
    // The password of the open .zqx drawing; empty for a plain one.
    const QString& HasloDokumentu() const { return haslo_; }
    TForm_HasloPliku& FormHasloPliku();
    // The file dialogs of open and save, with their filter and extension.
    QString WybierzPlikDoOtwarcia();
    QString WybierzPlikDoZapisu();

    // Undo history: a snapshot after every change; undo and redo reload one.
    THistoriaZmian& Historia() { return *historia_; }
    void MarkModified();
    void TakeSnapshot();
    void Cofnij();
    void Ponow();

    // Crash recovery (Form_1QX_Odzyskiwanie.cpp): offers the drawings of
    // copies that died with unsaved changes; true when one was restored
    // into this window.
    bool OdzyskajRysunki();

    // The background map section.
    TPanelMapy* PanelMapy() const { return panelMapy_; }
    void SyncMapControls();
    void UpdateMapControls();

    // Layer lists of the toolbar combo box and the two "Przenieś na
    // warstwę" submenus, as the layers frame reports them (top layer first).
    void FillLayerLists(const QStringList& names, const QDomElement& currentLayer, int currentRow);
    void SetCurrentLayerId(const QDomElement& layer, int row);
    // One flag per row: 0 normal, +1 hidden, +2 blocked.
    void SetLayerItemStates(const QList<int>& flags);
    // The layers frame in the side panel's "Warstwy" section.
    TFrmWarstwy* FrmWarstwy() const { return frmWarstwy_; }
    // Makes row the current layer and moves the selection into it; the
    // drawing is marked modified only when something moved.
    void PrzeniesNaWarstwe(int row);
    QMenu* MenuPrzeniesNaWarstwe() const { return mnuPrzeniesNaWarstwe_; }
    QMenu* PopupPrzeniesNaWarstwe() const { return popPrzeniesNaWarstwe_; }
    QMenu* PopmenuEdytor() const { return popmenuEdytor_; }
    QMenu* PopmenuWezel() const { return popmenuWezel_; }

    // Tool options to the editor; with rebuild its snap points follow.
    void SendOptions(bool rebuild);

    // Web addresses of the help menu (settings "StronaProgramu" and
    // "StronaProducenta").
    const QString& StronaProgramu() const { return stronaProgramu_; }
    const QString& StronaProducenta() const { return stronaProducenta_; }

    // Actions by name ("aNowy", ...); null for an unknown name.
    QAction* Akcja(const QString& name) const;
    const QList<QAction*>& Akcje() const { return akcje_; }
    void SelectTool(QAction* tool);
    void RefreshActions(bool fromFocus);
    void RefreshNow(bool fromFocus);

    // The editor frame and whether it (or a control in it) has the focus.
    QWidget* EditorFrame() const;
    TFrmEdytor* Edytor() const { return edytor_; }
    // The editor's notification handler, given to it with the drawing.
    void OnEditorNotify(const QString& command, const QString& parameter, const QDomNode& node);
    bool EdytorMaFokus() const;
    // The properties and text object windows the editor hands its selection
    // to (either may be null); the actions follow at once.
    void UstawOknaStylu(TOknoStylu* wlasciwosci, TOknoStylu* obiektTekstowy);
    TPanelBoczny* PanelPrawy() const { return panelPrawy_; }
    TPasekStanu* PasekStanu() const { return pasekStanu_; }
    QComboBox* CBWarstwy() const { return cbWarstwy_; }
    // "Ostatnio otwierane" of the file menu and the files it offers.
    QMenu* MenuOstatnich() const { return mnuOstatnie_; }
    const TOstatniePliki& Ostatnie() const { return *ostatnie_; }
    // The print/PDF and PNG/JPEG export windows.
    TForm_Drukuj* FormDrukuj() const { return formDrukuj_; }
    TForm_EksportPngJpg* FormEksportPngJpg() const { return formEksportPngJpg_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Building the window (Form_1QX_Uklad.cpp).
    void UtworzUklad();
    void UtworzMenu();
    void UtworzPasekNarzedzi();
    QMenu* UtworzMenuZAkcji(const QString& title, const QStringList& names, QWidget* parent);

    // Drawing files (Form_1QX_Pliki.cpp).
    void AttachLoaded(const QString& fileName);
    // A drawing just made or loaded: unmodified, selection tool, a fresh
    // undo history starting with its first snapshot.
    void ZacznijOdNowa();
    void PodlaczDokument(bool dopasuj);
    // The document password, asked for when the drawing has none.
    bool UzyskajHaslo(const QString& fileName);
    void aNowyExecute();
    void aOtworzExecute();
    void aZapiszExecute();
    void aZapiszJakoExecute();
    void RestoreSnapshot();
    // The open file changed on disk since it was read or written
    // (Form_1QX_PlikNaDysku.cpp): what to do before saving over it.
    enum class TNadpisanie { Nadpisz, ZapiszJako, Anuluj };
    TNadpisanie ZapytajONadpisanie();

    // Actions (Form_1QX_PodlaczenieAkcji.cpp).
    void PodlaczAkcje();
    void PoAkcji();
    void aSnapLPomocExecute();
    void aLPomocExecute();
    // Clipboard, delete, stacking, groups, scale-to, Escape
    // (Form_1QX_Edycja.cpp).
    void PolaczAkcjeEdycji();
    void OtworzStrone(const QString& url);
    void UstawAdresyWWW(const QString& strona, const QString& producent);
    // The layers frame (Form_1QX_ListyWarstw.cpp).
    void UtworzPanelWarstw();
    // The "Warstwa" menu and the move-one-layer actions.
    void PolaczAkcjeWarstw();

    void UtworzPanelMapy();
    bool DodajMapeIDopasuj(const QString& file, QString* blad);

    // Keypad keys, the zoom in the status bar, "Zakończ"
    // (Form_1QX_Nawigacja.cpp).
    void PolaczNawigacje();

    // The recently opened drawings (Form_1QX_Ostatnie.cpp).
    void UtworzMenuOstatnich();
    void OdswiezMenuOstatnich();
    void ZapamietajOstatni(const QString& fileName);
    void OtworzOstatni(const QString& fileName);

    // Crash recovery (Form_1QX_Odzyskiwanie.cpp). OpiszSesje writes the
    // description beside the snapshots; zmiana: the drawing just changed.
    void OpiszSesje(bool zmiana);
    bool PrzywrocRysunek(TOdzyskiwanie& odzysk, const TRysunekDoOdzyskania& rysunek);
    // Tells the user which files of the command line were not opened.
    void ZglosPominietePliki(const QString& opened, bool przywrocony);

    // Printing and exports (Form_1QX_Eksport.cpp).
    void PodlaczEksport();
    void PokazDrukowanie(bool pdf);
    void aEksportPngJpgExecute();

    // The editor frame (Form_1QX_Dokument.cpp).
    void PolecenieEdytora(const QString& command, const QString& p1 = {}, const QString& p2 = {});

    void PierwszePokazanie();
    void TimerStart_OnTimer();
    void TimerAkcje_OnTimer();
    void ZastosujRegulyAkcji();
    TStanAkcji StanAkcji() const;
    void aOkragExecute();
    // The editor (Form_1QX_Edytor.cpp).
    void PolaczEdytor();
    void PodlaczEdytor(bool dopasuj);
    void SetStatusText(const QString& command, const QString& parameter);
    void ShowEditorPopup(const QString& command, const QString& parameter);
    void ReportUnknownCommand(const QString& code, const QString& command, const QString& parameter,
                              const QDomNode& node);

    QStringList argumenty_;
    TFolderyDanych foldery_;
    std::unique_ptr<TIniFile> ustawienia_;
    QString ostatniPlik_;

    QDomDocument dokument_;
    QString plik_;
    bool zmiany_ = false;
    int licznikNowych_ = 0;
    QString haslo_;
    TZnacznikPliku znacznik_;
    std::unique_ptr<THistoriaZmian> historia_;
    QDateTime czasZmiany_;
    TForm_HasloPliku* formHaslo_ = nullptr;
    QString stronaProgramu_ = AdresyWWW::stronaUrl;
    QString stronaProducenta_ = AdresyWWW::producentUrl;

    QList<QAction*> akcje_;
    TFrmEdytor* edytor_ = nullptr;
    TPanelBoczny* panelPrawy_ = nullptr;
    TPasekStanu* pasekStanu_ = nullptr;
    QComboBox* cbWarstwy_ = nullptr;
    QMenu* popmenuEdytor_ = nullptr;
    QMenu* popmenuWezel_ = nullptr;
    QMenu* mnuPrzeniesNaWarstwe_ = nullptr;
    QMenu* popPrzeniesNaWarstwe_ = nullptr;
    TPanelMapy* panelMapy_ = nullptr;
    TFrmWarstwy* frmWarstwy_ = nullptr;
    std::unique_ptr<TOstatniePliki> ostatnie_;
    QMenu* mnuOstatnie_ = nullptr;
    TForm_Drukuj* formDrukuj_ = nullptr;
    TForm_EksportPngJpg* formEksportPngJpg_ = nullptr;
    QTimer* timerStart_ = nullptr;
    QTimer* timerAkcje_ = nullptr;
    bool fokusDlaAkcji_ = false;
    bool pokazane_ = false;
};

inline TForm_1QX* Form_1QX() { return TForm_1QX::Instance(); }
