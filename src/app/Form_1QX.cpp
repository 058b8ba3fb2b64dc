// The main window's life: creation, first showing, activation, file drops
// and the orderly close.
#include "app/Form_1QX.h"

#include "document/HistoriaZmian.h"
#include "app/OstatniePliki.h"
#include "app/PasekStanu.h"
#include "app/PlikStartowy.h"
#include "app/Tytul.h"
#include "app/panel/PanelBoczny.h"
#include "editor/FrmEdytor.h"
#include "layers/FrmWarstwy.h"
#include "shared/IniFile.h"
#include "shared/TDM.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

namespace {

TForm_1QX*& instancja()
{
    static TForm_1QX* form = nullptr;
    return form;
}

// The first local file of a drop, or the empty text.
QString PierwszyUpuszczonyPlik(const QMimeData* data)
{
    if (!data)
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

TForm_1QX* TForm_1QX::Instance()
{
    return instancja();
}

TForm_1QX::TForm_1QX(const QStringList& arguments)
    : argumenty_(arguments)
    , foldery_(TFolderyDanych::Utworz())
    , ustawienia_(std::make_unique<TIniFile>(foldery_.PlikUstawien()))
    , historia_(std::make_unique<THistoriaZmian>(foldery_.UndoRedo))
    , ostatnie_(std::make_unique<TOstatniePliki>())
    , timerStart_(new QTimer(this))
    , timerAkcje_(new QTimer(this))
{
    instancja() = this;
    setObjectName(QStringLiteral("Form_1QX"));
    setAcceptDrops(true);
    UtworzUklad();
    UtworzPanelMapy();
    UtworzPanelWarstw();
    mnuPrzeniesNaWarstwe_ = menuBar()->findChild<QMenu*>(QStringLiteral("mnuPrzeniesNaWarstwe"));
    popPrzeniesNaWarstwe_ = popmenuEdytor_->findChild<QMenu*>(QStringLiteral("mnuPrzeniesNaWarstwe"));
    PodlaczAkcje();
    PolaczNawigacje();
    UtworzMenuOstatnich();
    // The editor frame gets the segment count ("LiczbaSegmentow") here, and
    // the library frame goes into its section, once it exists.
    pasekStanu_->UstawTekst(TPasekStanu::panelPozycji, QString());
    pasekStanu_->UstawTekst(TPasekStanu::panelTekstu, QString());
    licznikNowych_ = 0;

    timerStart_->setObjectName(QStringLiteral("TimerStart"));
    timerStart_->setSingleShot(true);
    timerStart_->setInterval(100);
    connect(timerStart_, &QTimer::timeout, this, &TForm_1QX::TimerStart_OnTimer);
    timerAkcje_->setObjectName(QStringLiteral("TimerAkcje"));
    timerAkcje_->setSingleShot(true);
    timerAkcje_->setInterval(100);
    connect(timerAkcje_, &QTimer::timeout, this, &TForm_1QX::TimerAkcje_OnTimer);
}

TForm_1QX::~TForm_1QX()
{
    // Closing the window moves the focus; the actions are gone by then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    setAcceptDrops(false);
    edytor_->OdlaczDokument();
    frmWarstwy_->ZakonczEdycje();
    // The library frame clears itself here, once it exists. This copy's undo
    // snapshots go with their folder.
    historia_.reset();
    if (instancja() == this)
        instancja() = nullptr;
}

void TForm_1QX::showEvent(QShowEvent* event)
{
    if (!pokazane_) {
        pokazane_ = true;
        PierwszePokazanie();
    }
    QMainWindow::showEvent(event);
}

void TForm_1QX::PierwszePokazanie()
{
    LoadSettings();
    panelPrawy_->ZapamietajSzerokosc();
    // The library frame fills its folder tree from the library folder here.
    NewDrawing();
    edytor_->setFocus();
    RefreshNow(false);
    timerStart_->start();
}

void TForm_1QX::TimerStart_OnTimer()
{
    timerStart_->stop();
    // A recovered drawing takes the window before any start-up file.
    const bool przywrocony = OdzyskajRysunki();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString startupFile = przywrocony ? QString() : WybierzPlikStartowy(argumenty_, AutoPlik, ostatniPlik_);
    if (!startupFile.isEmpty())
        OpenDrawing(startupFile);
    // The automatic update check runs here once it exists.
    RefreshActions(true);
    QApplication::restoreOverrideCursor();
    ZglosPominietePliki(startupFile, przywrocony);
}

void TForm_1QX::closeEvent(QCloseEvent* event)
{
    if (!AskToSave()) {
        event->ignore();
        return;
    }
    timerStart_->stop();
    timerAkcje_->stop();
    SaveSettings();
    event->accept();
}

void TForm_1QX::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Single-key shortcuts must not act while another window has the focus.
    if (isActiveWindow()) {
        if (!QApplication::focusWidget())
            edytor_->setFocus();
        RefreshActions(true);
    } else {
        RefreshActions(false);
    }
}

void TForm_1QX::dragEnterEvent(QDragEnterEvent* event)
{
    if (!PierwszyUpuszczonyPlik(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm_1QX::dropEvent(QDropEvent* event)
{
    const QString file = PierwszyUpuszczonyPlik(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    if (!AskToSave())
        return;
    OpenDrawing(file);
    edytor_->setFocus();
    RefreshNow(true);
}

void TForm_1QX::UpdateCaption()
{
    setWindowTitle(FormatujTytul(zmiany_, plik_, tytulAplikacji));
}

void TForm_1QX::UstawZmiany(bool modified)
{
    zmiany_ = modified;
    UpdateCaption();
}
