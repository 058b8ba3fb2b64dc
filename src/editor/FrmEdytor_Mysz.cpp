// Mouse, wheel and focus of the editor frame. Panning with the right or
// middle button and scrolling with the wheel are handled here for every
// tool; everything else goes to the tool state.
#include "editor/FrmEdytor.h"

#include "shared/Kodeki.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QWheelEvent>

TZdarzenieMyszy TFrmEdytor::Zdarzenie(QPoint poz, Qt::MouseButton przycisk, Qt::MouseButtons przyciski,
                                      Qt::KeyboardModifiers modyfikatory) const
{
    TZdarzenieMyszy z;
    z.Ekran = poz;
    z.Poprzednia = pozPoprzednia_;
    z.Wcisniecie = pozWcisniecia_;
    z.Rysunek = widok_.EkranNaRysunek(poz);
    z.Przyciagniety = z.Rysunek;
    z.Przycisk = przycisk;
    z.Przyciski = przyciski;
    z.Modyfikatory = modyfikatory;
    return z;
}

void TFrmEdytor::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (!dokument_)
        return;
    koalescencja_.Zatrzymaj();
    wcisniety_ = true;
    pozWcisniecia_ = event->position().toPoint();
    if (TPrzesuwanieWidoku::PrzyciskPrzesuwania(event->button()))
        przesuwanie_.Wcisniecie(pozWcisniecia_);
    // The middle button only pans.
    if (event->button() == Qt::MiddleButton)
        return;
    stan_->Wcisniecie(Zdarzenie(pozWcisniecia_, event->button(), event->buttons(), event->modifiers()), *this);
}

void TFrmEdytor::mouseMoveEvent(QMouseEvent* event)
{
    if (dokument_)
        koalescencja_.Ruch({ event->position().toPoint(), event->modifiers(), event->buttons() });
}

void TFrmEdytor::PrzetworzRuch(const TKoalescencjaRuchu::TRuch& ruch)
{
    pozPoprzednia_ = pozMyszy_;
    pozMyszy_ = ruch.Poz;
    kursorRysunku_ = widok_.EkranNaRysunek(pozMyszy_);
    if (wcisniety_ && TPrzesuwanieWidoku::PrzesuwaPrzyciskami(ruch.Przyciski)) {
        if (const auto delta = przesuwanie_.Ruch(pozMyszy_, progPrzeciagania_)) {
            setCursor(Qt::SizeAllCursor);
            widok_.Przesun(*delta);
            ZmianaWidoku();
        }
    } else {
        stan_->Ruch(Zdarzenie(pozMyszy_, Qt::NoButton, ruch.Przyciski, ruch.Modyfikatory), *this);
    }
    Powiadom("StatusBarMousePos",
             TDMKodeki::PointFToStrPrec(kursorRysunku_.X, kursorRysunku_.Y, QStringLiteral(" ; "), 2), QDomNode());
}

void TFrmEdytor::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dokument_)
        return;
    wcisniety_ = false;
    pozZwolnienia_ = event->position().toPoint();
    if (TPrzesuwanieWidoku::PrzyciskPrzesuwania(event->button())
        && (przesuwanie_.Zwolnienie() || event->button() == Qt::MiddleButton)) {
        setCursor(stan_->Kursor());
        return;
    }
    stan_->Zwolnienie(Zdarzenie(pozZwolnienia_, event->button(), event->buttons(), event->modifiers()), *this);
}

void TFrmEdytor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!dokument_)
        return;
    // A quick second middle press is a press like the first.
    if (event->button() == Qt::MiddleButton) {
        mousePressEvent(event);
        return;
    }
    stan_->Dwuklik(Zdarzenie(event->position().toPoint(), event->button(), event->buttons(), event->modifiers()),
                   *this);
}

void TFrmEdytor::wheelEvent(QWheelEvent* event)
{
    if (!dokument_)
        return;
    if (const auto pan = TPrzesuwanieWidoku::PrzesuniecieKolkiem(event->angleDelta(), event->modifiers(), size())) {
        if (!pan->isNull()) {
            widok_.Przesun(*pan);
            ZmianaWidoku();
        }
        event->accept();
        return;
    }
    const int delta = event->angleDelta().y();
    // Touchpad phase events carry no turn: they must not zoom.
    if (delta == 0)
        return;
    pozMyszy_ = event->position().toPoint();
    Powieksz(pozMyszy_, delta, event->modifiers().testFlag(Qt::ControlModifier));
    event->accept();
}

void TFrmEdytor::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pozMyszy_ = QPoint(0, 0);
}

void TFrmEdytor::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Powiadom("KomponentyOnOff", QString(), QDomNode());
}

void TFrmEdytor::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    Powiadom("KomponentyOnOff", QString(), QDomNode());
}
