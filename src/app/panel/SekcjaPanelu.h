#pragma once
// One collapsible section of the side panel: a caption bar and a content
// area. The caption turns sky blue while a control inside the section has
// the keyboard focus, silver otherwise.

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;
class QToolButton;

class TSekcjaPanelu : public QWidget {
    Q_OBJECT
public:
    static const QColor kolorAktywny;    // sky blue
    static const QColor kolorNieaktywny; // silver

    TSekcjaPanelu(const QString& caption, QWidget* parent);

    // The host of the section's frame or controls.
    QFrame* Zawartosc() const { return zawartosc_; }

    bool Zwinieta() const { return zwinieta_; }
    void UstawZwinieta(bool collapsed);

    QColor KolorNaglowka() const;
    int WysokoscNaglowka() const;

    // Gives the focus to the first control inside that accepts it; false
    // when none does.
    bool FokusNaPierwszy();

signals:
    void zwinietaZmieniona(bool collapsed);
    void naglowekKlikniety();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FokusZmieniony(QWidget* now);
    void UstawKolorNaglowka(const QColor& colour);

    QWidget* naglowek_;
    QLabel* tytul_;
    QToolButton* przycisk_;
    QFrame* zawartosc_;
    bool zwinieta_ = false;
};
