#pragma once
// The properties window ("Właściwości obiektu"): a small stay-on-top tool
// window that restyles the objects an editor hands it — fill colour and
// hatch, outline colour, line width, dash style and whether a line is
// closed. Every change is written into the nodes 100 ms after the user
// stops, and the editor is told through its dialog callback to redraw and
// record it. One instance; it follows the selection while open.

#include "editor/OknoStylu.h"
#include "styling/JednaInstancja.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QTabWidget;
class QTimer;
class TFrmKolor;
class TIniFile;

class TForm_Wlasciwosci : public QWidget, public TOknoStylu, public TJednaInstancja<TForm_Wlasciwosci> {
    Q_OBJECT
public:
    enum TZakladka { zakWypelnienie = 0, zakKontur = 1, zakLinia = 2 };
    // The line tab's summary of the objects.
    struct TPodsumowanie {
        int Liczba = 0;
        float Grubosc = 0.0f;   // average pen width
        int Styl = -1;          // common dash style, -1 when they differ
        float Zamknieta = 0.0f; // average of "Closed"
        bool Zamykalne = false; // some object can be closed
    };

    // The first one made is the application's, Form_Wlasciwosci().
    explicit TForm_Wlasciwosci(QWidget* parent = nullptr);

    void Pokaz(const TListaWezlow& wezly, TWywolanie wywolanie) override;
    void Aktualizuj(const TListaWezlow& wezly) override;
    bool Widoczne() const override { return isVisible(); }
    void NaWierzch() override;

    void WczytajUstawienia(const TIniFile& ini);
    void ZapiszUstawienia(TIniFile& ini) const;

    TFrmKolor* FrmKolorWypelnienie() const { return frmWypelnienie_; }
    TFrmKolor* FrmKolorKontur() const { return frmKontur_; }
    const TPodsumowanie& Podsumowanie() const { return podsumowanie_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* UtworzZakladkeLinii();
    void ZbudujStyle();
    void OdswiezZakladke();
    void WczytajDane();
    void PokazDane();
    void Zmiana(const QString& wlasciwosc);
    void ZapiszDane();
    void ZapiszZalegle();
    // The value text of the pending property after writing one node;
    // false when the node keeps its pen.
    bool ZapiszWezel(const QDomNode& wezel, QString& wartosc) const;
    void aKlawiszESCExecute();
    void Wyslij(const QString& polecenie, const QString& p1 = {}, const QString& p2 = {}) const;

    TListaWezlow wezly_;
    TWywolanie wywolanie_;
    QString oczekujaca_;
    TPodsumowanie podsumowanie_;
    bool pokazane_ = false;

    QTabWidget* zakladki_;
    TFrmKolor* frmWypelnienie_;
    TFrmKolor* frmKontur_;
    QDoubleSpinBox* grubosc_ = nullptr;
    QComboBox* styl_ = nullptr;
    QCheckBox* zamknieta_ = nullptr;
    QTimer* timerZapiszDane_;
};

inline TForm_Wlasciwosci* Form_Wlasciwosci()
{
    return TForm_Wlasciwosci::Instance();
}
