/*
 * Builds the right-hand side panel from a header, three TSekcjaPanelu sections and an inner
 * splitter, and handles its collapsing and resizing. The outer splitter uchwyt_ is created as a
 * child of the parent rather than of the panel, so it stays outside the panel and is hidden
 * together with the expanded content. Both splitters report a drag in three steps: on start the
 * panel records the current size, on each move it adds the reported distance to that recorded size
 * and clamps the result, and on release the outer one re-emits uchwytZwolniony. When collapsed,
 * the expanded widget is hidden, the width is fixed at szerokoscZwinietego and paintEvent draws
 * the title sideways on the strip.
 */
#include "app/panel/PanelBoczny.h"

#include "app/panel/SekcjaPanelu.h"
#include "app/panel/UchwytPodzialu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Floor for the expanded width: both UstawZapamietanaSzerokosc and PrzeciagnijBok clamp to it.
constexpr int najmniejszaSzerokosc = 150;
// Floor for the layers section's height, and the lowest value the drag limit in PrzeciagnijWarstwy
// can reach.
constexpr int najmniejszaWysokoscWarstw = 60;
// Shared by the header label and the text painted on the collapsed strip, so the two always match.
const QString tytulPanelu = QStringLiteral("Panel boczny");

} // namespace

TPanelBoczny::TPanelBoczny(QWidget* parent)
    : QWidget(parent)
    , uchwyt_(new TUchwytPodzialu(Qt::Horizontal, parent))
    , rozwiniety_(new QWidget(this))
    , przyciskZwin_(new QToolButton(this))
    , sekcje_(new QVBoxLayout)
    , sekcjaMapy_(new TSekcjaPanelu(QStringLiteral("Mapa tła"), rozwiniety_))
    , sekcjaWarstw_(new TSekcjaPanelu(QStringLiteral("Warstwy"), rozwiniety_))
    , uchwytWarstw_(new TUchwytPodzialu(Qt::Vertical, rozwiniety_))
    , sekcjaBiblioteki_(new TSekcjaPanelu(QStringLiteral("Biblioteka komponentów"), rozwiniety_))
    , wypelniacz_(new QWidget(rozwiniety_))
{
    setObjectName(QStringLiteral("PanelPrawy"));
    uchwyt_->setObjectName(QStringLiteral("SplitterPrawy"));
    sekcjaMapy_->setObjectName(QStringLiteral("SubPanel01"));
    sekcjaWarstw_->setObjectName(QStringLiteral("SubPanel02"));
    sekcjaBiblioteki_->setObjectName(QStringLiteral("SubPanel03"));
    // Every width change goes through setFixedWidth, so the parent's layout cannot stretch or
    // shrink the panel on its own.
    setFixedWidth(szerokoscProjektu);

    sekcjaMapy_->Zawartosc()->setMinimumHeight(56);
    sekcjaMapy_->Zawartosc()->setBackgroundRole(QPalette::Window);
    sekcje_->setContentsMargins(0, 0, 0, 0);
    sekcje_->setSpacing(2);
    sekcje_->addWidget(UtworzNaglowek());
    sekcje_->addWidget(sekcjaMapy_);
    sekcje_->addWidget(sekcjaWarstw_);
    sekcje_->addWidget(uchwytWarstw_);
    // The library takes all spare height (stretch 1) while the filler takes none;
    // BibliotekaZwinieta swaps these two factors.
    sekcje_->addWidget(sekcjaBiblioteki_, 1);
    sekcje_->addWidget(wypelniacz_, 0);
    // The library starts expanded, so the filler is not needed yet.
    wypelniacz_->hide();
    rozwiniety_->setLayout(sekcje_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rozwiniety_);
    // Applies the starting height wysokoscWarstwProjektu (125) to the layers section.
    ZastosujWysokoscWarstw();

    // The move signal carries the distance from the drag start, so each move is added to this
    // recorded width rather than to the last result.
    connect(uchwyt_, &TUchwytPodzialu::rozpoczeto, this, [this] { szerokoscPrzedPrzeciaganiem_ = width(); });
    connect(uchwyt_, &TUchwytPodzialu::przesunieto, this, &TPanelBoczny::PrzeciagnijBok);
    // Signal-to-signal connection: a release of the outer splitter is re-emitted unchanged as
    // uchwytZwolniony.
    connect(uchwyt_, &TUchwytPodzialu::zwolniono, this, &TPanelBoczny::uchwytZwolniony);
    connect(uchwytWarstw_, &TUchwytPodzialu::rozpoczeto, this,
            [this] { wysokoscPrzedPrzeciaganiem_ = sekcjaWarstw_->height(); });
    connect(uchwytWarstw_, &TUchwytPodzialu::przesunieto, this, &TPanelBoczny::PrzeciagnijWarstwy);
    // Collapsing the layers section switches its fixed height between the caption's height and
    // wysokoscWarstw_.
    connect(sekcjaWarstw_, &TSekcjaPanelu::zwinietaZmieniona, this, &TPanelBoczny::ZastosujWysokoscWarstw);
    connect(sekcjaBiblioteki_, &TSekcjaPanelu::zwinietaZmieniona, this, &TPanelBoczny::BibliotekaZwinieta);
    // A click on a caption moves the focus into that section; TSekcjaPanelu then turns its caption
    // blue through its focus tracking.
    for (TSekcjaPanelu* section : { sekcjaWarstw_, sekcjaBiblioteki_ })
        connect(section, &TSekcjaPanelu::naglowekKlikniety, section, &TSekcjaPanelu::FokusNaPierwszy);
}

QWidget* TPanelBoczny::UtworzNaglowek()
{
    auto* header = new QWidget(rozwiniety_);
    header->setFixedHeight(22);
    auto* title = new QLabel(tytulPanelu, header);
    przyciskZwin_->setAutoRaise(true);
    przyciskZwin_->setFixedSize(18, 18);
    przyciskZwin_->setFocusPolicy(Qt::NoFocus);
    connect(przyciskZwin_, &QToolButton::clicked, this, &TPanelBoczny::PrzelaczZwiniety);
    // The collapse button is left out of this layout; resizeEvent places it by hand in the panel's
    // corner.
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(title, 1);
    // The button stays in the panel's top corner, also on the collapsed strip.
    layout->addSpacing(przyciskZwin_->width());
    // Right arrow while expanded and left arrow while collapsed, matching what UstawZwiniety sets.
    przyciskZwin_->setArrowType(Qt::RightArrow);
    przyciskZwin_->setToolTip(QStringLiteral("Zwiń panel boczny"));
    return header;
}

void TPanelBoczny::UstawZwiniety(bool collapsed)
{
    // Nothing checks for an unchanged state, so calling this again simply reapplies the same
    // visibility and width.
    zwiniety_ = collapsed;
    rozwiniety_->setVisible(!collapsed);
    uchwyt_->setVisible(!collapsed);
    przyciskZwin_->setArrowType(collapsed ? Qt::LeftArrow : Qt::RightArrow);
    przyciskZwin_->setToolTip(collapsed ? QStringLiteral("Rozwiń panel boczny") : QStringLiteral("Zwiń panel boczny"));
    // Expanding restores zapamietanaSzerokosc_, which a collapsed panel never overwrites because
    // ZapamietajSzerokosc skips the collapsed case.
    setFixedWidth(collapsed ? szerokoscZwinietego : zapamietanaSzerokosc_);
    update();
}

void TPanelBoczny::UstawZapamietanaSzerokosc(int width)
{
    // Only a lower bound applies here: for example 120 becomes 150, while 900 is kept as given.
    zapamietanaSzerokosc_ = qMax(width, najmniejszaSzerokosc);
}

void TPanelBoczny::ZapamietajSzerokosc()
{
    // While collapsed the width is 20, and storing it would make the next expand restore a
    // 20-pixel panel.
    if (!zwiniety_)
        zapamietanaSzerokosc_ = width();
}

void TPanelBoczny::PrzeciagnijBok(int distance)
{
    // The panel is on the right: dragging left widens it.
    const int limit = qMax(najmniejszaSzerokosc, parentWidget()->width() / 2);
    // Example: with a start width of 300 and a parent 1000 wide, the limit is 500. A distance of
    // -80 (mouse moved left) gives 380, and +200 gives 100, which is raised to 150. The qMax in
    // the limit keeps it at least 150, so qBound's minimum never exceeds its maximum.
    setFixedWidth(qBound(najmniejszaSzerokosc, szerokoscPrzedPrzeciaganiem_ - distance, limit));
    ZapamietajSzerokosc();
}

void TPanelBoczny::UstawWysokoscWarstw(int height)
{
    wysokoscWarstw_ = qMax(height, najmniejszaWysokoscWarstw);
    ZastosujWysokoscWarstw();
}

void TPanelBoczny::PrzeciagnijWarstwy(int distance)
{
    // Leaves 120 pixels of the expanded area for the other sections. For example, a height of 600
    // gives a limit of 480, and a start of 125 with a drag of +50 gives 175. A drag far upwards is
    // raised back to 60 by UstawWysokoscWarstw.
    const int limit = qMax(najmniejszaWysokoscWarstw, rozwiniety_->height() - 120);
    UstawWysokoscWarstw(qMin(wysokoscPrzedPrzeciaganiem_ + distance, limit));
    ZapamietajSzerokosc();
}

void TPanelBoczny::ZastosujWysokoscWarstw()
{
    const bool collapsed = sekcjaWarstw_->Zwinieta();
    // A collapsed layers section shrinks to its caption's height. wysokoscWarstw_ is kept
    // unchanged, so expanding the section restores it.
    sekcjaWarstw_->setFixedHeight(collapsed ? sekcjaWarstw_->WysokoscNaglowka() : wysokoscWarstw_);
    // A disabled widget gets no mouse input, so the inner splitter cannot be dragged while the
    // section is collapsed; the update repaints it without its grip dots.
    uchwytWarstw_->setEnabled(!collapsed);
    uchwytWarstw_->update();
}

void TPanelBoczny::BibliotekaZwinieta(bool collapsed)
{
    // Collapsed it sits under the layers section; expanded it fills the rest.
    sekcje_->setStretchFactor(sekcjaBiblioteki_, collapsed ? 0 : 1);
    sekcje_->setStretchFactor(wypelniacz_, collapsed ? 1 : 0);
    // The visible filler takes the spare height, which keeps a collapsed library directly under
    // the layers section.
    wypelniacz_->setVisible(collapsed);
}

void TPanelBoczny::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks on a section caption never reach here, because TSekcjaPanelu's event filter
    // swallows them.
    if (event->button() == Qt::LeftButton)
        PrzelaczZwiniety();
}

void TPanelBoczny::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Pins the button 1 pixel from the right edge and 2 from the top on every resize, including
    // the narrow collapsed strip; raise keeps it stacked above the content it overlaps.
    przyciskZwin_->move(width() - przyciskZwin_->width() - 1, 2);
    przyciskZwin_->raise();
}

void TPanelBoczny::paintEvent(QPaintEvent*)
{
    // The expanded panel paints nothing itself; its children cover it.
    if (!zwiniety_)
        return;
    // The collapsed strip shows the panel's name written upwards.
    QPainter painter(this);
    painter.fillRect(rect(), palette().window().color().darker(104));
    painter.setPen(palette().color(QPalette::WindowText));
    // After the -90 rotation, text runs from bottom to top. Shifting the origin right by half the
    // ascent centres the glyphs across the strip, and the x of -textWidth/2 centres the text along
    // the height.
    painter.translate(width() / 2.0 + painter.fontMetrics().ascent() / 2.0 - 1, height() / 2.0);
    painter.rotate(-90);
    const int textWidth = painter.fontMetrics().horizontalAdvance(tytulPanelu);
    painter.drawText(QPointF(-textWidth / 2.0, 0), tytulPanelu);
}
