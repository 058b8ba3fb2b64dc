// The hatch panel of the colour frame: the pattern selector and the hatch
// colour, read from and written to the shapes of the list.
#include "styling/FrmKolor.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "render/GDIPodglady.h"
#include "shared/Kodeki.h"
#include "styling/Form_Kolor.h"
#include "styling/WezlyStylu.h"
#include "styling/WyborDeseniu.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// Below any style: no shape read yet.
constexpr int Nieustalony = -3;

} // namespace

// Shapes lacking the hatch attributes read the defaults from Schemat::Domyslne.
void TFrmKolor::WczytajDesen()
{
    int styl = Nieustalony;
    WezlyStylu::TSredniaKolorow srednia;
    WezlyStylu::KazdyKsztalt(wezly_, [&](const QDomNode& w) {
        const int wlasny = TFunXML::ReadInt(w, Schemat::HatchStyle, Schemat::Domyslne::HatchStyle);
        // Styles 5, 5, 7 give 5, 5, Mieszany; once mixed, the value stays Mieszany because any
        // later style differs from it.
        if (wlasny != styl)
            styl = styl == Nieustalony ? wlasny : TWyborDeseniu::Mieszany;
        srednia.Dodaj(TFunXML::ReadColor(w, Schemat::HatchColor, Schemat::Domyslne::HatchColor));
    });
    // A list with no shapes shows as mixed.
    stylDeseniu_ = styl == Nieustalony ? TWyborDeseniu::Mieszany : styl;
    kolorDeseniu_ = srednia.Srednia();
    // The second argument is true only for an empty node list.
    wyborDeseniu_->UstawStyl(stylDeseniu_, wezly_.isEmpty());
    wyborDeseniu_->setEnabled(Wlaczona());
    PokazPrzyciskKoloru();
}

void TFrmKolor::PokazPrzyciskKoloru()
{
    // Without a colour window the button could do nothing.
    const bool wlaczony = Wlaczona() && stylDeseniu_ != -1 && Form_Kolor();
    // A solid fill (-1) or an empty list disables the button, and the swatch is drawn in its
    // disabled look.
    btnDesenKolor_->setEnabled(wlaczony);
    TGPImage obraz(btnDesenKolor_->iconSize().width(), btnDesenKolor_->iconSize().height());
    TFunGDIPodglady::DrawColourSwatchPicture(obraz, kolorDeseniu_, wlaczony);
    btnDesenKolor_->setIcon(QIcon(QPixmap::fromImage(obraz.qt())));
}

void TFrmKolor::AOToolSelector1_OnSelect(int znacznik)
{
    // The choice is shown at once, and wlasciwoscDeseniu_ records which hatch attribute the
    // delayed write sets.
    stylDeseniu_ = znacznik;
    wyborDeseniu_->UstawStyl(stylDeseniu_, false);
    PokazPrzyciskKoloru();
    wlasciwoscDeseniu_ = Schemat::HatchStyle;
    timerZapiszDaneDesen_->start();
}

void TFrmKolor::btnDesenKolor_OnClick()
{
    TForm_Kolor* okno = Form_Kolor();
    if (!okno)
        return;
    // Anchors the colour window at the button's global position and size.
    const QRect kotwica(btnDesenKolor_->mapToGlobal(QPoint(0, 0)), btnDesenKolor_->size());
    // The window may report after this frame is gone.
    okno->PokazKolor(kotwica, kolorDeseniu_, window(),
                     [ramka = QPointer<TFrmKolor>(this)](Colour kolor, const QString& nazwa) {
                         // QPointer becomes null if this frame is destroyed, so a late reply is
                         // ignored.
                         if (ramka)
                             ramka->KolorDeseniuZOkna(kolor, nazwa);
                     },
                     Schemat::HatchColor);
}

void TFrmKolor::KolorDeseniuZOkna(Colour kolor, const QString& nazwa)
{
    // Replies for another property name, or arriving while no nodes are bound, change nothing.
    if (nazwa != Schemat::HatchColor || wezly_.isEmpty())
        return;
    kolorDeseniu_ = kolor;
    PokazPrzyciskKoloru();
    wlasciwoscDeseniu_ = Schemat::HatchColor;
    timerZapiszDaneDesen_->start();
}

void TFrmKolor::ZapiszDesen()
{
    timerZapiszDaneDesen_->stop();
    if (wezly_.isEmpty())
        return;
    // Only the one attribute named in wlasciwoscDeseniu_ is set, and it is added to every shape
    // even where it was missing.
    WezlyStylu::KazdyKsztalt(wezly_, [&](const QDomNode& w) {
        QDomElement e = w.toElement();
        if (wlasciwoscDeseniu_ == Schemat::HatchStyle)
            e.setAttribute(Schemat::HatchStyle, QString::number(stylDeseniu_));
        else if (wlasciwoscDeseniu_ == Schemat::HatchColor)
            e.setAttribute(Schemat::HatchColor, TDMKodeki::ColorToStr(kolorDeseniu_, true));
    });
    // After writing the hatch, three commands are sent through the callback: GenerujAktualne,
    // Repaint and ZmianyNaTRUE.
    Wyslij(Kanal::GenerujAktualne);
    Wyslij(Kanal::Repaint);
    Wyslij(Kanal::ZmianyNaTRUE);
}
