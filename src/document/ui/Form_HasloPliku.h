#pragma once
// The modal window that asks for the password of a scrambled drawing.

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm_HasloPliku : public QDialog {
    Q_OBJECT
public:
    static constexpr int maksDlugosc = 32;

    explicit TForm_HasloPliku(QWidget* parent = nullptr);

    // Shows the window for fileName; the trimmed password, or empty text
    // when the user cancels.
    QString AskFilePassword(const QString& fileName);

    // The steps AskFilePassword runs around the modal loop.
    void Przygotuj(const QString& fileName);
    const QString& Wynik() const { return wynik_; }

    QLabel* Etykieta() const { return etykieta_; }
    QLineEdit* PoleHasla() const { return haslo_; }
    QAction* PrzyciskPokaz() const { return pokaz_; }
    QPushButton* PrzyciskOK() const { return ok_; }

private:
    void Haslo_OnChange(const QString& text);
    void Pokaz_OnClick();
    void OK_OnClick();

    QLabel* etykieta_;
    QLineEdit* haslo_;
    QAction* pokaz_;
    QPushButton* ok_;
    QString wynik_;
};
