#pragma once
// The main window: menu, toolbar, the editor frame in the middle, the side
// panel on the right and the status bar. It owns the open drawing, the
// settings file and the working folders. One instance, Form_1QX().

#include "shared/FolderyDanych.h"

#include <QDomDocument>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QTimer;
class TIniFile;
class TPanelBoczny;
class TPasekStanu;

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
    // False when the user cancels.
    bool AskToSave();

    // Actions by name ("aNowy", ...); null for an unknown name.
    QAction* Akcja(const QString& name) const;
    const QList<QAction*>& Akcje() const { return akcje_; }
    void SelectTool(QAction* tool);
    void RefreshActions(bool fromFocus);
    void RefreshNow(bool fromFocus);

    // The editor frame and whether it (or a control in it) has the focus.
    QWidget* EditorFrame() const { return edytor_; }
    bool EdytorMaFokus() const;
    TPanelBoczny* PanelPrawy() const { return panelPrawy_; }
    TPasekStanu* PasekStanu() const { return pasekStanu_; }
    QComboBox* CBWarstwy() const { return cbWarstwy_; }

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

    void PierwszePokazanie();
    void TimerStart_OnTimer();
    void TimerAkcje_OnTimer();
    void ZastosujRegulyAkcji();
    void aOkragExecute();

    QStringList argumenty_;
    TFolderyDanych foldery_;
    std::unique_ptr<TIniFile> ustawienia_;
    QString ostatniPlik_;

    QDomDocument dokument_;
    QString plik_;
    bool zmiany_ = false;
    int licznikNowych_ = 0;

    QList<QAction*> akcje_;
    QWidget* edytor_ = nullptr;
    TPanelBoczny* panelPrawy_ = nullptr;
    TPasekStanu* pasekStanu_ = nullptr;
    QComboBox* cbWarstwy_ = nullptr;
    QMenu* popmenuEdytor_ = nullptr;
    QMenu* popmenuWezel_ = nullptr;
    QTimer* timerStart_ = nullptr;
    QTimer* timerAkcje_ = nullptr;
    bool fokusDlaAkcji_ = false;
    bool pokazane_ = false;
};

inline TForm_1QX* Form_1QX() { return TForm_1QX::Instance(); }
