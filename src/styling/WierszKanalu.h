#pragma once
// One channel row of the colour editor: the letter, the - button, the
// gradient strip with its marker, the + button and the value. The row only
// reports what the user did; the editor decides the new value. Its name is
// the letter followed by "Panel", and its parts are named the same way
// ("RMinusButton", "RImage", "RShape", "RPlusButton", "RValue").

#include "shared/GPImage.h"

#include <QChar>
#include <QFrame>

class QLabel;
class QTimer;
class QToolButton;

class TWierszKanalu : public QFrame {
    Q_OBJECT
public:
    static constexpr int SzerokoscPaska = 130;
    static constexpr int WysokoscPaska = 14;
    // A held button steps once, then again every 20 ms after this pause.
    static constexpr int PauzaPowtarzania = 400;
    static constexpr int OdstepPowtarzania = 20;

    // etykieta: the letter's caption ("R" or "R:"); podpowiedz its hint.
    TWierszKanalu(QChar litera, const QString& etykieta, const QString& podpowiedz, QWidget* parent);

    QChar Litera() const { return litera_; }
    // The strip's picture, drawn by the editor at the strip's size.
    TGPImage& Obraz() { return obraz_; }
    void PokazObraz();
    void WyczyscObraz();
    // Moves the marker and shows the value.
    void PokazWartosc(int wartosc, int maksimum);
    void UstawWlaczony(bool wlaczony);
    int LewaPaska() const;

signals:
    // A press or a left-button drag at x in the strip.
    void Paskiem(int x);
    // A left-button drag at x inside the marker.
    void Znacznikiem(int x);
    // A - or + button step (also each repeat while it is held).
    void Krokiem(int krok);
    // A key pressed while the row has the focus.
    void Klawiszem(int klawisz);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QToolButton* UtworzPrzycisk(const QString& nazwa, const QString& tekst, int krok);
    void PrzyciskWcisniety(int krok);

    QChar litera_;
    TGPImage obraz_;
    QLabel* pasek_;
    QWidget* znacznik_;
    QLabel* wartosc_;
    QToolButton* minus_;
    QToolButton* plus_;
    QTimer* timerPowtarzania_;
    int krokPowtarzania_ = 0;
};
