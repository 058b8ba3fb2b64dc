#pragma once
// The colour window ("Kolor"): a small popup that edits one colour for a
// caller not bound to document nodes (the hatch colour button, the text
// window's font colour, the grid colours of the options). It opens beside
// the caller's button, reports the colour 100 ms after each change (and
// once for the start colour), and closes as soon as the user clicks
// elsewhere, reporting "FormClose". One instance, Form_Kolor().

#include "shared/Typy.h"
#include "styling/JednaInstancja.h"
#include "styling/KanalyKoloru.h"

#include <QWidget>

#include <functional>

class QTimer;
class TEdytorKoloru;
class TIniFile;

class TForm_Kolor : public QWidget, public TJednaInstancja<TForm_Kolor> {
    Q_OBJECT
public:
    using TTrackBar = TKanalKoloru;
    // Gets the colour and the name the caller gave (or 0 and "FormClose").
    using TOdbiorca = std::function<void(Colour kolor, const QString& nazwa)>;
    static inline const QString FormClose = QStringLiteral("FormClose");

    // The first one made is the application's, Form_Kolor().
    explicit TForm_Kolor(QWidget* parent = nullptr);

    // kotwica: the calling button on the screen. The last call replaces the
    // receiver and the name. rodzic picks the screen when the button is on
    // none.
    void PokazKolor(const QRect& kotwica, Colour kolor, QWidget* rodzic, TOdbiorca odbiorca, const QString& nazwa);
    // Below the button, kept 2 pixels inside the work area; above it when
    // there is no room below.
    static QPoint Polozenie(const QRect& kotwica, const QSize& rozmiar, const QRect& obszarRoboczy);

    void WczytajUstawienia(const TIniFile& ini);
    void ZapiszUstawienia(TIniFile& ini) const;

    TEdytorKoloru& Edytor() const { return *edytor_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Zmiana();
    void TimerWykonajCB_OnTimer();
    void Image2_OnDblClick();
    void Zglos(Colour kolor, const QString& nazwa) const;

    TEdytorKoloru* edytor_;
    QTimer* timerWykonajCB_;
    TOdbiorca odbiorca_;
    QString nazwa_;
    bool otwarte_ = false;
};

inline TForm_Kolor* Form_Kolor()
{
    return TForm_Kolor::Instance();
}
