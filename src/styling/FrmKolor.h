#pragma once
// The colour picker frame: edits one colour property ("Fill", "PenColor" or
// an attribute of another name) of a list of document nodes, showing their
// average colour and writing the new one into every node 100 ms after the
// last change. With the hatch flag it also edits the hatch pattern and
// hatch colour of the fill. Every write is followed by the dialog
// callback's commands, so the editor redraws and records one change.

#include "editor/OknoStylu.h"
#include "shared/Typy.h"
#include "styling/KanalyKoloru.h"

#include <QWidget>

class QTimer;
class QToolButton;
class TEdytorKoloru;
class TIniFile;
class TWyborDeseniu;

class TFrmKolor : public QWidget {
    Q_OBJECT
public:
    using TTrackBar = TKanalKoloru;
    using TWywolanie = TOknoStylu::TWywolanie;

    // nazwa: the component name, also the settings section.
    explicit TFrmKolor(const QString& nazwa, QWidget* parent = nullptr);

    // Binds the frame to the nodes' property; desen shows the hatch panel.
    void Inicjuj(const TListaWezlow& wezly, const QString& wlasciwosc, TWywolanie wywolanie, bool desen);
    // Follows a new selection.
    void Odswiez(const TListaWezlow& wezly);

    void WczytajUstawienia(const TIniFile& ini);
    void ZapiszUstawienia(TIniFile& ini) const;

    Colour Kolor() const;
    // -1 solid, 0-52 a hatch, -2 mixed or nothing selected.
    int StylDeseniu() const { return stylDeseniu_; }
    Colour KolorDeseniu() const { return kolorDeseniu_; }
    bool Wlaczona() const { return !wezly_.isEmpty(); }
    TEdytorKoloru& Edytor() const { return *edytor_; }

private:
    void WczytajKolor();
    void WczytajDesen();
    void ZapiszKolor();
    void ZapiszDesen();
    void UstawWlaczenie();
    void PokazPrzyciskKoloru();
    // A change still waiting belongs to the nodes it was made on.
    void ZapiszZalegle();
    void Wyslij(const QString& polecenie, const QString& p1 = {}, const QString& p2 = {}) const;

    void AOToolSelector1_OnSelect(int znacznik);
    void btnDesenKolor_OnClick();
    void KolorDeseniuZOkna(Colour kolor, const QString& nazwa);

    TListaWezlow wezly_;
    QString wlasciwosc_;
    TWywolanie wywolanie_;
    bool desen_ = false;
    int stylDeseniu_ = -2;
    Colour kolorDeseniu_ = 0;
    QString wlasciwoscDeseniu_;

    TEdytorKoloru* edytor_;
    QWidget* panelDeseniu_;
    TWyborDeseniu* wyborDeseniu_;
    QToolButton* btnDesenKolor_;
    QTimer* timerZapiszDane_;
    QTimer* timerZapiszDaneDesen_;
};
