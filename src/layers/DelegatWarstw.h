#pragma once
// Paints the cells of the layers grid: the visibility and lock columns as
// pictures (never their "1"/"0" text), the current row in the selection
// colour that follows the grid's focus, the active name cell in bold. Its
// name editor stores the name trimmed.

#include <QIcon>
#include <QPointer>
#include <QStyledItemDelegate>

class TFrmWarstwy;

class TDelegatWarstw : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegatWarstw(TFrmWarstwy& ramka);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The open name editor, or null.
    QWidget* Edytor() const { return edytor_; }
    // Closes the open editor, storing what it holds when zapisz.
    void Zakoncz(bool zapisz);

private:
    TFrmWarstwy& ramka_;
    mutable QPointer<QWidget> edytor_;
    QIcon widocznaTak_, widocznaNie_, zablokowanaTak_, zablokowanaNie_;
};
