#pragma once
// The window shown at start when copies of the program died with unsaved
// drawings: one list of them with file name and time of the last change,
// and for the chosen one "Przywróć" (open it here) or "Odrzuć" (delete it
// for good). Closing the window leaves the rest for a later start.
//
// The window only collects the decision; the caller carries it out. The
// main window asks through ZapytajOOdzyskanie, which tests replace.

#include "document/OdzyskiwanieRysunkow.h"

#include <QDialog>
#include <QList>

#include <functional>

class QPushButton;
class QTreeWidget;

struct TDecyzjaOdzyskiwania {
    int Przywroc = -1;   // index of the drawing to restore, -1 for none
    QList<int> Odrzuc;   // indexes of the drawings to delete
};

using TOknoOdzyskiwania =
    std::function<TDecyzjaOdzyskiwania(QWidget* parent, const QList<TRysunekDoOdzyskania>& rysunki)>;

// Asks through the installed window (TForm_Odzyskiwanie unless replaced).
TDecyzjaOdzyskiwania ZapytajOOdzyskanie(QWidget* parent, const QList<TRysunekDoOdzyskania>& rysunki);
// An empty function brings back TForm_Odzyskiwanie.
void UstawOknoOdzyskiwania(TOknoOdzyskiwania okno);

// How a drawing is named in the list: its file name, or "Nowy rysunek" for
// one never saved; and the local time of its last change.
QString NazwaOdzyskiwanego(const TRysunekDoOdzyskania& rysunek);
QString CzasOdzyskiwanego(const TRysunekDoOdzyskania& rysunek);

class TForm_Odzyskiwanie : public QDialog {
    Q_OBJECT
public:
    TForm_Odzyskiwanie(const QList<TRysunekDoOdzyskania>& rysunki, QWidget* parent = nullptr);

    const TDecyzjaOdzyskiwania& Decyzja() const { return decyzja_; }

    QTreeWidget* Lista() const { return lista_; }
    QPushButton* PrzyciskPrzywroc() const { return przywroc_; }
    QPushButton* PrzyciskOdrzuc() const { return odrzuc_; }
    QPushButton* PrzyciskPozniej() const { return pozniej_; }

    // Discarding asks first; tests answer here instead of a message box.
    std::function<bool(const QString& nazwa)> PotwierdzOdrzucenie;

private:
    void Przywroc_OnClick();
    void Odrzuc_OnClick();
    void UstawPrzyciski();
    int WybranyIndeks() const;

    QTreeWidget* lista_;
    QPushButton* przywroc_;
    QPushButton* odrzuc_;
    QPushButton* pozniej_;
    TDecyzjaOdzyskiwania decyzja_;
};
