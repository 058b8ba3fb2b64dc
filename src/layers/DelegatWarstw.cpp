/*
 * Paints each cell of the layers grid by hand. It fills the cell with a background chosen from
 * whether the row is the panel's current row and whether the panel has focus. It then draws a
 * centred state icon in the visibility and lock columns, or the elided name in the name column.
 * The editor it creates is kept in a guarded pointer so Zakoncz can commit or drop it from
 * outside.
 */
#include "layers/DelegatWarstw.h"

#include "layers/FrmWarstwy.h"
#include "layers/RysunkiWarstw.h"

#include <QLineEdit>
#include <QPainter>

namespace {

// Side in pixels of the square each state icon is painted into, centred in its cell.
constexpr int rozmiarObrazu = 16;

} // namespace

TDelegatWarstw::TDelegatWarstw(TFrmWarstwy& ramka)
    : QStyledItemDelegate(&ramka)
    , ramka_(ramka)
    , widocznaTak_(RysunkiWarstw::Ikona(QStringLiteral("ImageVisibleOn")))
    , widocznaNie_(RysunkiWarstw::Ikona(QStringLiteral("ImageVisibleOff")))
    , zablokowanaTak_(RysunkiWarstw::Ikona(QStringLiteral("ImageBlockedOn")))
    , zablokowanaNie_(RysunkiWarstw::Ikona(QStringLiteral("ImageBlockedOff")))
{
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { edytor_ = nullptr; });
}

void TDelegatWarstw::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool current = index.row() == ramka_.AktualnyWiersz();
    // Rows other than the current one get the palette's base colour; the current row gets the
    // focus colour only while MaFokus reports the grid or its editor focused.
    const QColor background = !current         ? option.palette.color(QPalette::Base)
                              : ramka_.MaFokus() ? TFrmWarstwy::kolorZaznaczeniaFokus
                                                 : TFrmWarstwy::kolorZaznaczenia;
    painter->fillRect(option.rect, background);
    // Only the exact text "1" counts as on; "0", empty or any other text shows the off picture.
    const bool on = index.data().toString() == QLatin1String("1");
    switch (index.column()) {
    case TFrmWarstwy::kolWidoczna:
    case TFrmWarstwy::kolZablokowana: {
        const QIcon& icon = index.column() == TFrmWarstwy::kolWidoczna ? (on ? widocznaTak_ : widocznaNie_)
                                                                      : (on ? zablokowanaTak_ : zablokowanaNie_);
        QRect square(0, 0, rozmiarObrazu, rozmiarObrazu);
        square.moveCenter(option.rect.center());
        icon.paint(painter, square);
        break;
    }
    case TFrmWarstwy::kolNazwa: {
        QFont font = option.font;
        font.setBold(current);
        painter->save();
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Text));
        // Leaves 4 pixels on the left and 2 on the right; a longer name is cut with an ellipsis to
        // that width.
        const QRect text = option.rect.adjusted(4, 0, -2, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->restore();
        break;
    }
    default:
        break;
    }
}

QWidget* TDelegatWarstw::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    // Remembered so Zakoncz and Edytor can reach the open editor; the member is mutable because
    // this override is const.
    edytor_ = QStyledItemDelegate::createEditor(parent, option, index);
    if (edytor_)
        edytor_->setObjectName(QStringLiteral("EdytorNazwy"));
    return edytor_;
}

void TDelegatWarstw::Zakoncz(bool zapisz)
{
    // A local copy is needed because closeEditor runs the constructor's lambda, which nulls
    // edytor_. commitData goes first so the text reaches setModelData before the editor closes.
    if (QWidget* editor = edytor_) {
        if (zapisz)
            emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TDelegatWarstw::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // For a line edit, "  Plan  " is stored as "Plan" and "   " leaves the old name; other editors
    // get the default handling.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A blank name would leave a row nobody can tell apart; keep the old one.
        const QString name = line->text().trimmed();
        if (!name.isEmpty())
            model->setData(index, name);
    } else
        QStyledItemDelegate::setModelData(editor, model, index);
}
