#pragma once
// The two controls of the properties window's line tab that differ from
// Qt's own: a style list that says when it closes (picked or not), and a
// check box that shows a mixed state but never goes back to it on a click.

#include <QCheckBox>
#include <QComboBox>

class TListaStylow : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void hidePopup() override;

signals:
    void Zamknieto();
};

class TPoleZamkniecia : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    // A mixed selection is only ever shown: a click closes or opens all.
    void nextCheckState() override;
};
