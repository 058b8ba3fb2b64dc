#pragma once
// Mouse moves with Shift, Alt or Ctrl held make snapping and previews work
// hard. After such a move is processed, the moves already queued behind it
// are only recorded; the last recorded one is processed 100 ms later unless
// a newer move has been processed by then. So the final position is always
// processed, at the latest 100 ms after the last event.

#include <QPoint>
#include <QTimer>
#include <Qt>

#include <functional>

class TKoalescencjaRuchu {
public:
    struct TRuch {
        QPoint Poz;
        Qt::KeyboardModifiers Modyfikatory;
        Qt::MouseButtons Przyciski;
    };
    using TPrzetworz = std::function<void(const TRuch&)>;

    static constexpr int OpoznienieMs = 100;

    explicit TKoalescencjaRuchu(TPrzetworz przetworz);

    void Ruch(const TRuch& ruch);
    // A recorded move is waiting for the timer.
    bool Oczekuje() const { return powtorka_.isActive(); }
    void Zatrzymaj();
    // Processes a recorded move now rather than after the delay (a button
    // is released: the drag ends where the mouse is), then stops.
    void Dokoncz();
    // The replay timer and the one that ends the recording once the queued
    // events are through (tests fire them at once).
    QTimer& TimerPowtorki() { return powtorka_; }
    QTimer& TimerPompy() { return pompa_; }

private:
    void Przetworz(const TRuch& ruch);

    TPrzetworz przetworz_;
    QTimer powtorka_;  // replays the last recorded move
    QTimer pompa_;     // ends the recording once the queued events are through
    bool nagrywanie_ = false;
    TRuch nagrany_;
};
