#pragma once
// The hatch pattern selector of the colour frame: a button showing the
// chosen pattern that drops down 54 items, six to a row: solid (tag -1) and
// the hatch patterns 0-52 in black on white. An empty selection and a mixed
// one each show a picture of their own.

#include <QToolButton>

class QMenu;

class TWyborDeseniu : public QToolButton {
    Q_OBJECT
public:
    static constexpr int PierwszyZnacznik = -1;
    static constexpr int LiczbaElementow = 54;
    static constexpr int WKolumnie = 6;
    // The style of an empty or mixed selection.
    static constexpr int Mieszany = -2;

    explicit TWyborDeseniu(QWidget* parent);

    // Draws the items at the selector's size (once per binding).
    void ZbudujElementy();
    // Selects item (styl + 1); pusty shows the empty-list picture.
    void UstawStyl(int styl, bool pusty);
    // The item of that tag (for tests and the keyboard); null when none.
    QToolButton* Element(int znacznik) const;

signals:
    void Wybrano(int znacznik);

private:
    QImage ObrazElementu(int znacznik) const;
    QImage ObrazStaly(bool pusty) const;

    QMenu* menu_;
    QWidget* siatka_;
};
