// The line tab of the properties window: the summary of the objects'
// pens and closing, and the write of a changed width, dash style or
// closing into every object with a pen.
#include "styling/Form_Wlasciwosci.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/Kanal.h"
#include "render/GDIPodglady.h"
#include "render/GDIPredykaty.h"
#include "shared/Kodeki.h"
#include "styling/WezlyStylu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace {

// One combo item per dash style; ZbudujStyle adds them in order, so a combo index equals the
// DashStyle number.
constexpr int LiczbaStylow = 5;

// A node can be closed only when it has a Closed attribute and is either an Arc or has more than
// two points; three points qualify, two do not.
bool MoznaZamknac(const QDomNode& wezel)
{
    if (!TFunXML::HasAttributeNamed(wezel, Schemat::Closed))
        return false;
    return wezel.nodeName() == Schemat::Arc
        || TDMKodeki::StrToPointList(TFunXML::ReadText(wezel, Schemat::Points, QString())).size() > 2;
}

} // namespace

void TForm_Wlasciwosci::ZbudujStyle()
{
    // Blocks signals so that clearing and refilling the list does not mark a dash style change.
    const QSignalBlocker blokada(styl_);
    styl_->clear();
    for (int styl = 0; styl < LiczbaStylow; ++styl) {
        TGPImage obraz(100, 10);
        TFunGDIPodglady::DrawDashSample(obraz, styl);
        styl_->addItem(QIcon(QPixmap::fromImage(obraz.qt())), QString());
    }
}

void TForm_Wlasciwosci::WczytajDane()
{
    TPodsumowanie p;
    float grubosci = 0.0f;
    float zamkniete = 0.0f;
    // Example: pen widths 1, 2, 3 with Closed values 1, 0, 1 give Grubosc 2 and Zamknieta of about
    // 0.67.
    WezlyStylu::KazdyKsztalt(wezly_, [&](const QDomNode& w) {
        const TPenDesc pioro = TFunXML::ReadPen(w, Schemat::Pen);
        grubosci += pioro.Width;
        zamkniete += float(TFunXML::ReadInt(w, Schemat::Closed, 0));
        // The first shape sets the style, and any different one after it makes it -1; styles 2, 2,
        // 3 give 2, 2, -1.
        p.Styl = p.Liczba == 0 || pioro.DashStyle == p.Styl ? pioro.DashStyle : -1;
        p.Zamykalne = p.Zamykalne || MoznaZamknac(w);
        ++p.Liczba;
    });
    // With no shapes the summary keeps Liczba 0, Grubosc 0, Styl -1 and Zamknieta 0.
    if (p.Liczba > 0) {
        p.Grubosc = grubosci / float(p.Liczba);
        p.Zamknieta = zamkniete / float(p.Liczba);
    }
    podsumowanie_ = p;
    PokazDane();
}

void TForm_Wlasciwosci::PokazDane()
{
    const TPodsumowanie& p = podsumowanie_;
    {
        const QSignalBlocker b1(grubosc_);
        const QSignalBlocker b2(styl_);
        // Blocks signals so that showing the values does not call Zmiana and write them straight
        // back.
        const QSignalBlocker b3(zamknieta_);
        grubosc_->setValue(p.Grubosc);
        // A mixed style (-1) leaves the list with nothing chosen.
        styl_->setCurrentIndex(p.Styl >= 0 && p.Styl < styl_->count() ? p.Styl : -1);
        // Only an exact 0 or 1 gives a definite state; 0.67 shows as partly checked.
        zamknieta_->setCheckState(p.Zamknieta == 0.0f   ? Qt::Unchecked
                                  : p.Zamknieta == 1.0f ? Qt::Checked
                                                        : Qt::PartiallyChecked);
    }
    if (zakladki_->hasFocus())
        grubosc_->setFocus();
    grubosc_->setEnabled(p.Liczba > 0);
    styl_->setEnabled(p.Liczba > 0);
    // Closing stays disabled unless at least one shape can be closed.
    zamknieta_->setEnabled(p.Liczba > 0 && p.Zamykalne);
}

void TForm_Wlasciwosci::Zmiana(const QString& wlasciwosc)
{
    oczekujaca_ = wlasciwosc;
    timerZapiszDane_->start();
}

bool TForm_Wlasciwosci::ZapiszWezel(const QDomNode& wezel, QString& wartosc) const
{
    // A closing change reports an empty value, but it still returns true so that UstawDefWartosc
    // is sent for the node.
    if (oczekujaca_ == WezlyStylu::LineClosed) {
        wartosc.clear();
        if (!TFunXML::HasAttributeNamed(wezel, Schemat::Closed))
            return true;
        // Any state other than checked writes 0; checked writes 1 only where MoznaZamknac allows
        // it and leaves other nodes unchanged.
        if (zamknieta_->checkState() != Qt::Checked)
            wezel.toElement().setAttribute(Schemat::Closed, QStringLiteral("0"));
        else if (MoznaZamknac(wezel))
            wezel.toElement().setAttribute(Schemat::Closed, QStringLiteral("1"));
        return true;
    }
    TPenDesc pioro = TFunXML::ReadPen(wezel, Schemat::Pen);
    if (oczekujaca_ == WezlyStylu::PenWidth) {
        pioro.Width = float(grubosc_->value());
        wartosc = TDMKodeki::FloatToStrFixed(pioro.Width, 1);
    } else if (oczekujaca_ == WezlyStylu::PenDashStyle) {
        pioro.DashStyle = styl_->currentIndex();
        wartosc = QString::number(pioro.DashStyle);
    } else {
        // For any other property the node is left alone and no value is reported for it.
        return false;
    }
    TFunXML::WritePen(wezel, Schemat::Pen, pioro);
    return true;
}

void TForm_Wlasciwosci::ZapiszDane()
{
    timerZapiszDane_->stop();
    // A closed style list with nothing chosen (mixed styles) has no style
    // to give the objects.
    if (wezly_.isEmpty() || (oczekujaca_ == WezlyStylu::PenDashStyle && styl_->currentIndex() < 0))
        return;
    WezlyStylu::KazdyWezel(wezly_, [&](const QDomNode& w) {
        QString wartosc;
        // Only nodes carrying a Pen attribute are written, and that includes closing changes.
        if (TFunXML::HasAttributeNamed(w, Schemat::Pen) && ZapiszWezel(w, wartosc))
            Wyslij(Kanal::UstawDefWartosc, oczekujaca_, wartosc);
    });
    // These four commands are sent once per save, after all nodes, whether or not any node was
    // written.
    Wyslij(Kanal::GenerujAktualne);
    Wyslij(Kanal::Repaint);
    Wyslij(Kanal::ZmianyNaTRUE);
    Wyslij(Kanal::BudujListeObszarow);
}
