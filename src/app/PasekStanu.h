#pragma once
// The main window's status bar: mouse position (160 wide), the current tool
// with its picture (150 wide) and free text; and the segment-count box for
// new circles and ellipses, hidden unless one of those tools is chosen; at
// the right edge the zoom of the drawing as a percentage.

#include <QStatusBar>

class QLabel;
class QSpinBox;

class TPasekStanu : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int panelPozycji = 0;
    static constexpr int panelNarzedzia = 1;
    static constexpr int panelTekstu = 2;
    static const QString podpowiedzSegmentow;

    explicit TPasekStanu(QWidget* parent);

    QString Tekst(int panel) const;
    // The hint panel shows "<b>"..."</b>" in bold; everything else of the
    // text is shown as written.
    void UstawTekst(int panel, const QString& text);
    static QString PodpowiedzHtml(const QString& text);
    void UstawNarzedzie(const QIcon& icon, const QString& caption);
    // Screen pixels per drawing unit, shown as "20%" for 0.2.
    void UstawPowiekszenie(float skala);
    QString Powiekszenie() const;

    // The box with its caption "Liczba segmentów:".
    QWidget* PoleSegmentow() const { return poleSegmentow_; }
    QSpinBox* LiczbaSegmentow() const { return liczbaSegmentow_; }

private:
    QWidget* UtworzPanel(int width, const QList<QLabel*>& labels);

    QLabel* pozycja_;
    QLabel* obrazNarzedzia_;
    QLabel* narzedzie_;
    QLabel* tekst_;
    QString podpowiedz_; // the hint as given, markup included
    QWidget* poleSegmentow_;
    QSpinBox* liczbaSegmentow_;
    QLabel* powiekszenie_;
};
