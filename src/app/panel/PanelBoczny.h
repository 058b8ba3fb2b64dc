#pragma once
// The side panel "Panel boczny" on the right of the main window: the
// sections "Mapa tła", "Warstwy" and "Biblioteka komponentów" one above the
// other. It collapses to a narrow strip, remembers its expanded width and
// the layers section's height, and has a splitter bar on its left that the
// main window places beside it.

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;
class TSekcjaPanelu;
class TUchwytPodzialu;

class TPanelBoczny : public QWidget {
    Q_OBJECT
public:
    static constexpr int szerokoscProjektu = 300;
    static constexpr int szerokoscZwinietego = 20;
    static constexpr int wysokoscWarstwProjektu = 125;

    explicit TPanelBoczny(QWidget* parent);

    // The splitter between the editor and the panel, shown only when expanded.
    TUchwytPodzialu* Uchwyt() const { return uchwyt_; }

    TSekcjaPanelu* SekcjaMapy() const { return sekcjaMapy_; }
    TSekcjaPanelu* SekcjaWarstw() const { return sekcjaWarstw_; }
    TSekcjaPanelu* SekcjaBiblioteki() const { return sekcjaBiblioteki_; }

    bool Zwiniety() const { return zwiniety_; }
    void UstawZwiniety(bool collapsed);
    void PrzelaczZwiniety() { UstawZwiniety(!zwiniety_); }

    // The width the panel takes when expanded.
    int ZapamietanaSzerokosc() const { return zapamietanaSzerokosc_; }
    void UstawZapamietanaSzerokosc(int width);
    // Stores the current width as the remembered one, unless collapsed.
    void ZapamietajSzerokosc();

    // The layers section's height while expanded.
    int WysokoscWarstw() const { return wysokoscWarstw_; }
    void UstawWysokoscWarstw(int height);

signals:
    // The user let go of the side splitter (the library rearranges then).
    void uchwytZwolniony();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* UtworzNaglowek();
    void PrzeciagnijBok(int distance);
    void PrzeciagnijWarstwy(int distance);
    void ZastosujWysokoscWarstw();
    void BibliotekaZwinieta(bool collapsed);

    TUchwytPodzialu* uchwyt_;
    QWidget* rozwiniety_;
    QToolButton* przyciskZwin_;
    QVBoxLayout* sekcje_;
    TSekcjaPanelu* sekcjaMapy_;
    TSekcjaPanelu* sekcjaWarstw_;
    TUchwytPodzialu* uchwytWarstw_;
    TSekcjaPanelu* sekcjaBiblioteki_;
    QWidget* wypelniacz_;
    bool zwiniety_ = false;
    int zapamietanaSzerokosc_ = szerokoscProjektu;
    int wysokoscWarstw_ = wysokoscWarstwProjektu;
    int szerokoscPrzedPrzeciaganiem_ = 0;
    int wysokoscPrzedPrzeciaganiem_ = 0;
};
