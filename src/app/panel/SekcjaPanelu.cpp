/*
 * Implements one panel section: a caption bar holding a bold title and a toggle button, above a
 * framed content area. An event filter on the caption and title turns a left press into
 * naglowekKlikniety and stops double clicks from passing further. Collapsing hides the content,
 * switches the arrow, fixes the vertical size policy and emits zwinietaZmieniona. Every focus
 * change in the application recolours the caption: sky blue when the new focus widget is inside
 * the section, silver otherwise.
 */
#include "app/panel/SekcjaPanelu.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

// The colours of the window design: sky blue 0xA6CAF0 and silver 0xC0C0C0.
const QColor TSekcjaPanelu::kolorAktywny { 0xA6, 0xCA, 0xF0 };
const QColor TSekcjaPanelu::kolorNieaktywny { 0xC0, 0xC0, 0xC0 };

TSekcjaPanelu::TSekcjaPanelu(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , naglowek_(new QWidget(this))
    , tytul_(new QLabel(caption, naglowek_))
    , przycisk_(new QToolButton(naglowek_))
    , zawartosc_(new QFrame(this))
{
    // WA_StyledBackground lets a style sheet that targets this object name paint the caption bar.
    naglowek_->setObjectName(QStringLiteral("naglowek"));
    naglowek_->setAttribute(Qt::WA_StyledBackground);
    naglowek_->setFixedHeight(22);
    // The filter is installed on the title as well, since presses on the label reach the label
    // first; the toggle button is not filtered, so its clicks still work.
    naglowek_->installEventFilter(this);
    tytul_->installEventFilter(this);
    QFont bold = tytul_->font();
    bold.setBold(true);
    tytul_->setFont(bold);
    przycisk_->setAutoRaise(true);
    przycisk_->setArrowType(Qt::DownArrow);
    przycisk_->setFixedSize(18, 18);
    przycisk_->setFocusPolicy(Qt::NoFocus);
    przycisk_->setToolTip(QStringLiteral("Zwiń / rozwiń"));
    connect(przycisk_, &QToolButton::clicked, this, [this] { UstawZwinieta(!zwinieta_); });

    auto* captionLayout = new QHBoxLayout(naglowek_);
    captionLayout->setContentsMargins(6, 0, 2, 0);
    captionLayout->addWidget(tytul_, 1);
    captionLayout->addWidget(przycisk_);

    // The frame or controls placed inside fill this framed, light area.
    zawartosc_->setFrameShape(QFrame::StyledPanel);
    // The Base role with autofill gives the content area the light background of input widgets,
    // not the window colour.
    zawartosc_->setBackgroundRole(QPalette::Base);
    zawartosc_->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(naglowek_);
    layout->addWidget(zawartosc_, 1);

    // Every section starts silver; the first focus change sets the real colour.
    UstawKolorNaglowka(kolorNieaktywny);
    // With this as the context object, Qt drops the connection when the section is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FokusZmieniony(now); });
}

void TSekcjaPanelu::UstawZwinieta(bool collapsed)
{
    // An unchanged state returns early, so zwinietaZmieniona fires only on a real change.
    if (collapsed == zwinieta_)
        return;
    zwinieta_ = collapsed;
    zawartosc_->setVisible(!collapsed);
    przycisk_->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    // A fixed vertical policy when collapsed keeps the layout from giving extra height to a
    // section that shows only its caption.
    setSizePolicy(QSizePolicy::Preferred, collapsed ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    emit zwinietaZmieniona(collapsed);
}

QColor TSekcjaPanelu::KolorNaglowka() const
{
    // Reads back the colour that UstawKolorNaglowka stored in the caption's palette.
    return naglowek_->palette().color(QPalette::Window);
}

int TSekcjaPanelu::WysokoscNaglowka() const
{
    return naglowek_->height();
}

void TSekcjaPanelu::UstawKolorNaglowka(const QColor& colour)
{
    QPalette palette = naglowek_->palette();
    palette.setColor(QPalette::Window, colour);
    // The caption text stays black on both the blue and the silver background.
    palette.setColor(QPalette::WindowText, Qt::black);
    naglowek_->setPalette(palette);
    // Without autofill, the palette's Window colour would not be painted behind the caption.
    naglowek_->setAutoFillBackground(true);
}

void TSekcjaPanelu::FokusZmieniony(QWidget* now)
{
    // isAncestorOf is true for a widget at any depth inside the section. A null widget, when the
    // focus leaves the application, gives silver.
    UstawKolorNaglowka(now && isAncestorOf(now) ? kolorAktywny : kolorNieaktywny);
}

bool TSekcjaPanelu::FokusNaPierwszy()
{
    for (QWidget* child : zawartosc_->findChildren<QWidget*>()) {
        // Visibility is judged relative to the section itself. Policies that include ClickFocus,
        // such as StrongFocus, pass this test; TabFocus alone does not.
        if (child->isVisibleTo(this) && child->isEnabled() && (child->focusPolicy() & Qt::ClickFocus)) {
            child->setFocus(Qt::MouseFocusReason);
            // Stops at the first match, in the order findChildren returns the descendants.
            return true;
        }
    }
    return false;
}

bool TSekcjaPanelu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit naglowekKlikniety();
        // Consuming the press keeps it from reaching the label. Presses with other buttons go on
        // to the base filter.
        return true;
    }
    // A double click on a caption is not one on the side panel behind it.
    if (event->type() == QEvent::MouseButtonDblClick)
        return true;
    // Other events, including those for any other watched object, go through the normal handling.
    return QWidget::eventFilter(watched, event);
}
