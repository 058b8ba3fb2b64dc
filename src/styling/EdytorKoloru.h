#pragma once
// The colour editing the colour frame and the colour window share: pages
// "RGB", "HSV" and "Spektrum" with their channel rows, the alpha row below,
// the swatch and the "RGBA:" hexadecimal edit. The editor keeps the colour
// and its channels and tells its owner when the user changed them; what
// happens with the colour is the owner's business.

#include "shared/GPImage.h"
#include "shared/Typy.h"
#include "styling/KanalyKoloru.h"

#include <QWidget>

#include <array>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TWierszKanalu;

class TEdytorKoloru : public QWidget {
    Q_OBJECT
public:
    enum TStrona { stronaRGB = 0, stronaHSV = 1, stronaSpektrum = 2 };
    // The colour window's editor differs from the frame's: captions "R:"
    // and so on, a 41 x 41 preview, no "Brak koloru", and the keyboard
    // moves the focused row.
    enum class TRodzaj { Ramka, Okno };

    TEdytorKoloru(TRodzaj rodzaj, QWidget* parent);

    Colour Kolor() const { return kolor_; }
    // A colour set from outside the sliders: its channels, strips, swatch
    // and edit follow.
    void UstawKolor(Colour kolor);

    const TKanalKoloru& Kanal(QChar litera) const;
    // Clamps, moves the marker and shows the value.
    void UstawKanal(QChar litera, int wartosc);
    // The colour from the channels of the page shown.
    void PrzeliczKolor();
    // The channels of the page shown from the colour.
    void PokazKanaly();
    void ResetObrazow();

    void UstawWlaczony(bool wlaczony);
    int Strona() const;
    void UstawStrone(int strona);
    // The bar under the alpha row; the frame adds its hatch controls there.
    QHBoxLayout* DolnyPasek() const { return dolnyPasek_; }

signals:
    // The user changed the colour (a channel, the edit, the spectrum or
    // "Brak koloru").
    void Zmieniono();
    void ZmienionoStrone();
    void PodwojnieKliknietoSpektrum();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    TWierszKanalu* Wiersz(QChar litera) const;
    QWidget* UtworzStrone(const char* litery);
    QWidget* UtworzSpektrum();
    void UtworzDolnyPasek();
    void PodlaczWiersz(TWierszKanalu* wiersz);

    // What the user did to a channel; value is the wanted value.
    void Wejscie(QChar litera, int wartosc);
    void RozlozKolor();
    void RysujPaski(const char* litery);
    void OdswiezProbke();
    void PokazPodglad(Colour kolor);
    void Spektrum(const QPoint& punkt, bool wybrany);
    void Edycja_OnChange(const QString& tekst);
    void BrakKoloru_OnClick();
    void Strony_OnChange();

    TRodzaj rodzaj_;
    Colour kolor_ = 0;
    int a_ = 0, r_ = 0, g_ = 0, b_ = 0;
    std::array<TKanalKoloru, 7> kanaly_;
    std::array<TWierszKanalu*, 7> wiersze_ {};
    bool edycjaTekstu_ = false;
    bool wlaczony_ = true;

    QTabWidget* strony_ = nullptr;
    QToolButton* brakKoloru_ = nullptr;
    QLabel* spektrum_ = nullptr;
    TGPImage obrazSpektrum_;
    QLabel* podglad_ = nullptr;
    QLabel* probka_ = nullptr;
    QLineEdit* edycja_ = nullptr;
    QHBoxLayout* dolnyPasek_ = nullptr;
};
