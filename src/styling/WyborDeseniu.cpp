/*
 * Builds the pattern selector as a tool button whose instant-popup menu holds one widget action: a
 * grid of 54 checkable buttons, each named "Desen" plus its tag so Element can find it by name.
 * ZbudujElementy draws every item's icon at the selector's current size. UstawStyl then checks at
 * most one item and copies that item's icon to the selector, or shows ObrazStaly when no item
 * matches. UstawStyl copies icons that only ZbudujElementy draws, so ZbudujElementy has to run
 * first.
 */
#include "styling/WyborDeseniu.h"

#include "render/GDIObiekt.h"
#include "render/GDIPioraNakladek.h"
#include "shared/GPGraphics.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {

constexpr Colour Bialy = 0xFFFFFFFFu;
constexpr Colour Czarny = 0xFF000000u;
constexpr Colour SzaraRamka = 0xFF808080u;

QString NazwaElementu(int znacznik)
{
    // Tag -1 gives "Desen-1".
    return QStringLiteral("Desen%1").arg(znacznik);
}

} // namespace

TWyborDeseniu::TWyborDeseniu(QWidget* parent)
    : QToolButton(parent)
    , menu_(new QMenu(this))
    , siatka_(new QWidget(menu_))
{
    setObjectName(QStringLiteral("AOToolSelector1"));
    setToolTip(QStringLiteral("Wzór"));
    setFixedSize(44, 26);
    setPopupMode(QToolButton::InstantPopup);
    auto* uklad = new QGridLayout(siatka_);
    uklad->setSpacing(1);
    uklad->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < LiczbaElementow; ++i) {
        // The tag is the index minus one: index 0 is tag -1 and index 53 is tag 52. They sit six
        // to a row, so index 7 is at row 1, column 1, and the grid has 9 rows.
        const int znacznik = PierwszyZnacznik + i;
        auto* element = new QToolButton(siatka_);
        element->setObjectName(NazwaElementu(znacznik));
        element->setAutoRaise(true);
        element->setCheckable(true);
        connect(element, &QToolButton::clicked, this, [this, znacznik] {
            // The menu closes before Wybrano, so a receiver runs with the popup already gone.
            menu_->close();
            emit Wybrano(znacznik);
        });
        uklad->addWidget(element, i / WKolumnie, i % WKolumnie);
    }
    auto* akcja = new QWidgetAction(menu_);
    akcja->setDefaultWidget(siatka_);
    menu_->addAction(akcja);
    setMenu(menu_);
}

QToolButton* TWyborDeseniu::Element(int znacznik) const
{
    // Null for any tag outside -1 to 52, Mieszany included.
    return siatka_->findChild<QToolButton*>(NazwaElementu(znacznik));
}

QImage TWyborDeseniu::ObrazElementu(int znacznik) const
{
    // Pictures are 4 pixels smaller than the selector each way: 40 by 22 at its fixed 44 by 26.
    TGPImage obraz(width() - 4, height() - 4);
    {
        TGPGraphics g(obraz);
        g.Clear(palette().color(QPalette::Button).rgba());
        // The pattern and its grey frame sit inside a 1-pixel margin of the button colour.
        const TGPRect wnetrze { 1, 1, obraz.Width() - 3, obraz.Height() - 3 };
        PioraNakladek::WypelnijProstokat(g, TFunGDIObiekt::MakeFillBrush(Bialy, Czarny, znacznik), wnetrze);
        g.DrawPath(PioraNakladek::Pioro(SzaraRamka, 1.0f), PioraNakladek::Prostokat(wnetrze));
    }
    return obraz.qt();
}

QImage TWyborDeseniu::ObrazStaly(bool pusty) const
{
    // Nothing selected: an empty frame; mixed patterns: a question mark.
    QImage obraz(width() - 4, height() - 4, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    // The outline follows the selector's enabled state.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawRect(obraz.rect().adjusted(1, 1, -2, -2));
    if (!pusty)
        p.drawText(obraz.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return obraz;
}

void TWyborDeseniu::ZbudujElementy()
{
    const QSize rozmiar(width() - 4, height() - 4);
    for (int i = 0; i < LiczbaElementow; ++i) {
        QToolButton* element = Element(PierwszyZnacznik + i);
        element->setIconSize(rozmiar);
        element->setIcon(QIcon(QPixmap::fromImage(ObrazElementu(PierwszyZnacznik + i))));
    }
    setIconSize(rozmiar);
}

void TWyborDeseniu::UstawStyl(int styl, bool pusty)
{
    // With pusty set, or for a tag with no item such as Mieszany, wybrany stays null. Every item
    // is then unchecked and ObrazStaly is shown, as an empty box for pusty and with a question
    // mark otherwise.
    QToolButton* wybrany = pusty ? nullptr : Element(styl);
    for (int i = 0; i < LiczbaElementow; ++i) {
        QToolButton* element = Element(PierwszyZnacznik + i);
        element->setChecked(element == wybrany);
    }
    // The selector shares the item's icon, so the picture is blank unless ZbudujElementy has drawn
    // it.
    setIcon(wybrany ? wybrany->icon() : QIcon(QPixmap::fromImage(ObrazStaly(pusty))));
}
