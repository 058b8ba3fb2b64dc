// The main window's side of the editor channel: attaching the drawing,
// the view actions, and the reactions to the editor's notifications.
#include "app/Form_1QX.h"

#include "app/OpcjeNarzedzi.h"
#include "app/PasekStanu.h"
#include "editor/FrmEdytor.h"
#include "editor/Kanal.h"
#include "layers/FrmWarstwy.h"
#include "shared/TDM.h"

#include <QAction>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>

namespace {

// Centre of the widget in its own coordinates, with integer division: an 800×600 frame gives (400,
// 300), and a 801×601 frame gives the same point.
QPoint SrodekRamki(const QWidget& ramka) { return QPoint(ramka.width() / 2, ramka.height() / 2); }

} // namespace

QWidget* TForm_1QX::EditorFrame() const { return edytor_; }

// Both style windows go to the editor, then the window refreshes at once so its state matches the
// editor's.
void TForm_1QX::UstawOknaStylu(TOknoStylu* wlasciwosci, TOknoStylu* obiektTekstowy)
{
    edytor_->UstawOknaStylu(wlasciwosci, obiektTekstowy);
    RefreshNow(true);
}

void TForm_1QX::PolaczEdytor()
{
    // Zoom in and out step by +1 and -1 around the centre of the editor frame, not around the
    // mouse position.
    connect(Akcja(QStringLiteral("aPowieksz")), &QAction::triggered, this,
            [this] { edytor_->Powieksz(SrodekRamki(*edytor_), 1, false); });
    connect(Akcja(QStringLiteral("aPomniejsz")), &QAction::triggered, this,
            [this] { edytor_->Powieksz(SrodekRamki(*edytor_), -1, false); });
    // The two fit actions differ only in the first argument to Dopasuj; both use the editor's
    // standard margin.
    connect(Akcja(QStringLiteral("aDopasujRys")), &QAction::triggered, this,
            [this] { edytor_->Dopasuj(false, TFrmEdytor::MarginesDopasowania); });
    connect(Akcja(QStringLiteral("aDopasujZaz")), &QAction::triggered, this,
            [this] { edytor_->Dopasuj(true, TFrmEdytor::MarginesDopasowania); });
    // Each tool option's toggled state reaches the editor under its key; the key is copied into
    // the lambda, so the lambda does not refer back to the option list.
    for (const TOpcjaNarzedzi& opcja : OpcjeNarzedzi())
        connect(Akcja(opcja.Akcja), &QAction::toggled, this,
                [this, klucz = opcja.Klucz](bool wlaczona) { edytor_->UstawOpcje(klucz, wlaczona); });
    // The segment count goes to the editor as a text command, for example 12 as "12".
    connect(pasekStanu_->LiczbaSegmentow(), &QSpinBox::valueChanged, this,
            [this](int n) { edytor_->Polecenie(Kanal::LiczbaSegmentow, QString::number(n)); });
}

// The toggled and valueChanged connections send a value only when it changes, so after attaching,
// the current option states and segment count are pushed once. That way the editor starts with
// what the window shows.
void TForm_1QX::PodlaczEdytor(bool dopasuj)
{
    edytor_->PodlaczDokument(
        &dokument_,
        [this](const QString& command, const QString& parameter, const QDomNode& node) {
            OnEditorNotify(command, parameter, node);
        },
        dopasuj);
    for (const TOpcjaNarzedzi& opcja : OpcjeNarzedzi())
        edytor_->UstawOpcje(opcja.Klucz, Akcja(opcja.Akcja)->isChecked());
    edytor_->Polecenie(Kanal::LiczbaSegmentow, QString::number(pasekStanu_->LiczbaSegmentow()->value()));
}

void TForm_1QX::OnEditorNotify(const QString& command, const QString& parameter, const QDomNode& node)
{
    // Exact command names are checked first, then the two prefixes; anything else is reported with
    // its own error code.
    if (command == Kanal::ZmianyNaTRUE)
        MarkModified();
    else if (command == Kanal::KomponentyOnOff)
        RefreshActions(parameter != Kanal::Wylacz);
    else if (command == Kanal::ElementAktualny)
        frmWarstwy_->PokazWarstweElementu(node);
    else if (command.startsWith(Kanal::PrefiksStatusBar))
        SetStatusText(command, parameter);
    else if (command.startsWith(Kanal::PrefiksPokazPopmenu))
        ShowEditorPopup(command, parameter);
    else
        ReportUnknownCommand(QStringLiteral("U1.FZE.393"), command, parameter, node);
}

void TForm_1QX::SetStatusText(const QString& command, const QString& parameter)
{
    // Only the mouse-position command goes to the position panel; every other status bar command
    // writes to the text panel.
    const bool pozycja = command == Kanal::StatusBarMousePos;
    pasekStanu_->UstawTekst(pozycja ? TPasekStanu::panelPozycji : TPasekStanu::panelTekstu, parameter);
}

void TForm_1QX::ShowEditorPopup(const QString& command, const QString& parameter)
{
    // Any pending timer work runs now, before the menu opens.
    if (timerAkcje_->isActive())
        TimerAkcje_OnTimer();
    // The parameter becomes the popup position: a pair with First 120 and Second 45 opens the menu
    // at (120, 45).
    const TIntPair punkt = TDM::StrToIntPair(parameter);
    // Only the two known popup commands choose a menu; any other command with the popup prefix
    // gives null and is reported.
    QMenu* menu = command == Kanal::PokazPopmenuEdytora ? popmenuEdytor_
                  : command == Kanal::PokazPopmenuWezel ? popmenuWezel_
                                                                   : nullptr;
    if (!menu) {
        ReportUnknownCommand(QStringLiteral("U1.PPE.422"), command, parameter, QDomNode());
        return;
    }
    menu->popup(QPoint(punkt.First, punkt.Second));
}

void TForm_1QX::ReportUnknownCommand(const QString& code, const QString& command, const QString& parameter,
                                     const QDomNode& node)
{
    // A null node is reported as "NULL" instead of a node name.
    const QString nazwaWezla = node.isNull() ? QStringLiteral("NULL") : node.nodeName();
    TDM::ReportError(code,
                     QStringLiteral("Nieznane polecenie:\r\nCMD   '") + command + QStringLiteral("'\r\nParam '")
                         + parameter + QStringLiteral("'\r\nNode  '") + nazwaWezla + QStringLiteral("'"),
                     true);
}
