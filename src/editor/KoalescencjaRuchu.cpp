/*
 * Passes mouse moves to the callback; after a move with Shift, Alt or Ctrl, later moves are only
 * recorded until a zero-interval timer fires, and the last recorded move is replayed from the 100
 * ms timer.
 */
#include "editor/KoalescencjaRuchu.h"

TKoalescencjaRuchu::TKoalescencjaRuchu(TPrzetworz przetworz)
    : przetworz_(std::move(przetworz))
{
    powtorka_.setSingleShot(true);
    powtorka_.setInterval(OpoznienieMs);
    QObject::connect(&powtorka_, &QTimer::timeout, [this] { Przetworz(nagrany_); });
    pompa_.setSingleShot(true);
    pompa_.setInterval(0);
    // A 0 ms single-shot timer fires only after the event loop has delivered the moves already
    // queued, and so ends the recording.
    QObject::connect(&pompa_, &QTimer::timeout, [this] { nagrywanie_ = false; });
}

void TKoalescencjaRuchu::Ruch(const TRuch& ruch)
{
    if (nagrywanie_) {
        nagrany_ = ruch;
        powtorka_.start();
        return;
    }
    Przetworz(ruch);
}

void TKoalescencjaRuchu::Przetworz(const TRuch& ruch)
{
    powtorka_.stop();
    przetworz_(ruch);
    // Only a move with one of these modifiers starts recording; plain moves are always processed
    // at once.
    if (ruch.Modyfikatory & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) {
        nagrywanie_ = true;
        pompa_.start();
    }
}

void TKoalescencjaRuchu::Zatrzymaj()
{
    powtorka_.stop();
    pompa_.stop();
    nagrywanie_ = false;
}

void TKoalescencjaRuchu::Dokoncz()
{
    // Read before Zatrzymaj stops the timer, otherwise the pending move would be lost.
    const bool oczekuje = powtorka_.isActive();
    Zatrzymaj();
    if (oczekuje)
        przetworz_(nagrany_);
}
