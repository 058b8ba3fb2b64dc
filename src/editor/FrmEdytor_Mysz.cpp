// Mouse, keys, wheel and focus of the editor frame. Panning with the right
// or middle button and scrolling with the wheel are handled here for every
// tool; everything else goes to the current tool state through the tool
// machine.
#include "editor/FrmEdytor.h"

#include "editor/Kanal.h"
#include "shared/Kodeki.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

// The tool event for a canvas pixel carries the previous processed position, the last press and
// the drawing coordinates; Przyciagniety starts unsnapped, equal to Rysunek.
TZdarzenieMyszy TFrmEdytor::Zdarzenie(QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
                                      Qt::KeyboardModifiers modyfikatory) const
{
    TZdarzenieMyszy z;
    z.Ekran = poz;
    z.Poprzednia = mysz_.Poprzednia;
    z.Wcisniecie = mysz_.Wcisniecie;
    z.Rysunek = sesja_.Widok.EkranNaRysunek(poz);
    z.Przyciagniety = z.Rysunek;
    z.Przycisk = przycisk;
    z.Przyciski = przyciski;
    z.Modyfikatory = modyfikatory;
    return z;
}

TZdarzenieMyszy TFrmEdytor::ZdarzenieNarzedzia(QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
                                               Qt::KeyboardModifiers modyfikatory)
{
    TZdarzenieMyszy z = Zdarzenie(poz, przycisk, przyciski, modyfikatory);
    // Creation tools work on the snapped point (Alt switches snapping off);
    // the selection tool snaps what it moves itself.
    if (maszyna_.Narzedzie() != Kanal::aWybor) {
        // Snapping also moves KursorRysunku; a repaint is queued only when the snap marker
        // changed.
        const TPrzyciagniecie p = sesja_.Przyciaganie.PrzyciagnijMysz(poz, modyfikatory);
        z.Przyciagniety = sesja_.KursorRysunku = p.Punkt;
        if (p.ZnacznikZmieniony)
            update();
    }
    return z;
}

void TFrmEdytor::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken even without a document, so key presses reach this frame.
    setFocus(Qt::MouseFocusReason);
    if (!sesja_.Podlaczona())
        return;
    // The coalescer is stopped before the press, so the tool sees the press after the moves that
    // came before it.
    koalescencja_.Zatrzymaj();
    mysz_.Wcisniety = true;
    mysz_.Wcisniecie = event->position().toPoint();
    // A right or middle press starts pan tracking; a right press is then also passed to the tool,
    // while a middle press stops here.
    if (TPrzesuwanieWidoku::PrzyciskPrzesuwania(event->button()))
        przesuwanie_.Wcisniecie(mysz_.Wcisniecie);
    // The middle button only pans.
    if (event->button() == Qt::MiddleButton)
        return;
    const TZdarzenieMyszy z =
        ZdarzenieNarzedzia(mysz_.Wcisniecie, event->button(), event->buttons(), event->modifiers());
    maszyna_.Obsluz([&](TStanNarzedzia& stan) { stan.Wcisniecie(z, *this); });
}

void TFrmEdytor::mouseMoveEvent(QMouseEvent* event)
{
    // Moves are not handled here; the coalescer later hands them to PrzetworzRuch.
    if (sesja_.Podlaczona())
        koalescencja_.Ruch({ event->position().toPoint(), event->modifiers(), event->buttons() });
}

void TFrmEdytor::PrzetworzRuch(const TKoalescencjaRuchu::TRuch& ruch)
{
    // Poprzednia takes the old Poz before it is overwritten; Ostatnia also keeps the position for
    // pastes after the mouse leaves.
    mysz_.Poprzednia = mysz_.Poz;
    mysz_.Poz = mysz_.Ostatnia = ruch.Poz;
    sesja_.KursorRysunku = sesja_.Widok.EkranNaRysunek(mysz_.Poz);
    // While a panning button is held, an empty result from przesuwanie_.Ruch (for example within
    // the drag threshold) leaves the view alone; a delta shifts it, and the tool hears of the view
    // change before the frame does.
    if (mysz_.Wcisniety && TPrzesuwanieWidoku::PrzesuwaPrzyciskami(ruch.Przyciski)) {
        if (const auto delta = przesuwanie_.Ruch(mysz_.Poz, progPrzeciagania_)) {
            setCursor(Qt::SizeAllCursor);
            sesja_.Widok.Przesun(*delta);
            maszyna_.Obsluz([this](TStanNarzedzia& stan) { stan.ZmianaWidoku(*this); });
            ZmianaWidoku();
        }
    } else {
        const TZdarzenieMyszy z = ZdarzenieNarzedzia(mysz_.Poz, Qt::NoButton, ruch.Przyciski, ruch.Modyfikatory);
        maszyna_.Obsluz([&](TStanNarzedzia& stan) { stan.Ruch(z, *this); });
    }
    // The status bar gets the drawing position with two decimals, for example "12.50 ; 3.00".
    sesja_.Powiadom(Kanal::StatusBarMousePos,
                    TDMKodeki::PointFToStrPrec(sesja_.KursorRysunku.X, sesja_.KursorRysunku.Y, QStringLiteral(" ; "), 2));
}

void TFrmEdytor::mouseReleaseEvent(QMouseEvent* event)
{
    if (!sesja_.Podlaczona())
        return;
    // Pending coalesced moves are finished before the release is handled.
    koalescencja_.Dokoncz();
    mysz_.Wcisniety = false;
    mysz_.Zwolnienie = event->position().toPoint();
    // A pan release that actually panned, or any middle release, only restores the tool's cursor;
    // a right click without a drag goes to the tool as a normal release.
    if (TPrzesuwanieWidoku::PrzyciskPrzesuwania(event->button())
        && (przesuwanie_.Zwolnienie() || event->button() == Qt::MiddleButton)) {
        UstawKursor(maszyna_.Stan().Kursor());
    } else {
        const TZdarzenieMyszy z =
            ZdarzenieNarzedzia(mysz_.Zwolnienie, event->button(), event->buttons(), event->modifiers());
        maszyna_.Obsluz([&](TStanNarzedzia& stan) { stan.Zwolnienie(z, *this); });
    }
    // Whatever the release ended, the marker shows again with the next move.
    if (sesja_.Przyciaganie.UkryjZnacznik())
        update();
}

void TFrmEdytor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!sesja_.Podlaczona())
        return;
    // A quick second middle press is a press like the first.
    if (event->button() == Qt::MiddleButton) {
        // Sending the second middle press through mousePressEvent starts panning again.
        mousePressEvent(event);
        return;
    }
    const TZdarzenieMyszy z =
        ZdarzenieNarzedzia(event->position().toPoint(), event->button(), event->buttons(), event->modifiers());
    maszyna_.Obsluz([&](TStanNarzedzia& stan) { stan.Dwuklik(z, *this); });
}

void TFrmEdytor::keyPressEvent(QKeyEvent* event)
{
    const TZdarzenieKlawisza k { event->key(), event->modifiers() };
    // Without a document, or when the tool does not use the key, the key goes to QWidget.
    const bool uzyty = sesja_.Podlaczona()
                       && maszyna_.Obsluz([&](TStanNarzedzia& stan) { return stan.Klawisz(k, *this); });
    if (!uzyty)
        QWidget::keyPressEvent(event);
}

void TFrmEdytor::wheelEvent(QWheelEvent* event)
{
    if (!sesja_.Podlaczona())
        return;
    // The wheel pans when PrzesuniecieKolkiem returns a shift; a null shift is still accepted, so
    // it neither zooms nor moves the view.
    if (const auto pan = TPrzesuwanieWidoku::PrzesuniecieKolkiem(event->angleDelta(), event->modifiers(), size())) {
        if (!pan->isNull()) {
            sesja_.Widok.Przesun(*pan);
            maszyna_.Obsluz([this](TStanNarzedzia& stan) { stan.ZmianaWidoku(*this); });
            ZmianaWidoku();
        }
        event->accept();
        return;
    }
    const int delta = event->angleDelta().y();
    // Touchpad phase events carry no turn: they must not zoom.
    if (delta == 0)
        return;
    mysz_.Poz = event->position().toPoint();
    // The zoom is anchored at the mouse position, and Ctrl makes it fast.
    Powieksz(mysz_.Poz, delta, event->modifiers().testFlag(Qt::ControlModifier));
    event->accept();
}

void TFrmEdytor::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (sesja_.Przyciaganie.UkryjZnacznik())
        update();
    // Poz is reset to (0, 0) while Ostatnia keeps the last position inside the frame.
    mysz_.Poz = QPoint(0, 0);
}

void TFrmEdytor::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus changes send KomponentyOnOff so the host can update the actions that depend on focus.
    sesja_.Powiadom(Kanal::KomponentyOnOff);
}

void TFrmEdytor::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    sesja_.Powiadom(Kanal::KomponentyOnOff);
}
