#pragma once
// A canvas for the creation tools' tests: a frame of 600 x 400 at zoom 1
// with the drawing origin at (100, 100) on the screen, so a drawing point
// (x, y) is the pixel (x + 100, y + 100). Mouse events go through the
// frame's own handlers; the notifications and messages are kept.

#include "support/TestSupport.h"
#include "document/Schemat.h"
#include "editor/FrmEdytor.h"
#include "editor/Kanal.h"
#include "shared/Kodeki.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace taktikon::test {

class PlotnoNarzedzi : public ::testing::Test {
protected:
    static constexpr const char* PustyRysunek = R"(<Taktikon><Guides/><Layer Id="Layer0" Visible="1"/></Taktikon>)";

    void SetUp() override { Podlacz(PustyRysunek); }
    void TearDown() override { TFrmEdytor::UstawPokazKomunikat(nullptr); }

    void Podlacz(const QByteArray& xml)
    {
        dokument = rysunek(xml);
        ramka.resize(600, 400);
        ramka.PodlaczDokument(
            &dokument,
            [this](const QString& n, const QString& p, const QDomNode&) {
                powiadomienia << n;
                if (n == Kanal::StatusBarSMS)
                    podpowiedz = p;
            },
            false);
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
        UstawSkale(1.0f);
        ramka.Polecenie(Kanal::LiczbaSegmentow, "36");
        TFrmEdytor::UstawPokazKomunikat([this](QWidget*, const QString& t) { komunikaty << t; });
    }
    void UstawSkale(float skala)
    {
        ramka.Sesja().Widok.Ustaw(skala, QPoint(100, 100));
        ramka.UstawWidok();
    }
    void Narzedzie(const QString& nazwa)
    {
        ramka.UstawNarzedzie(nazwa);
        powiadomienia.clear();
    }

    // Drawing point -> canvas pixel at the current view.
    QPoint Ekran(float x, float y) const { return ramka.Widok().RysunekNaEkran(TGPPointF { x, y }); }
    void Zdarzenie(QEvent::Type typ, QPoint poz, Qt::MouseButton przycisk, Qt::KeyboardModifiers mod)
    {
        Qt::MouseButtons przyciski = przycisk;
        if (typ == QEvent::MouseButtonRelease)
            przyciski = Qt::NoButton;
        QMouseEvent e(typ, poz, ramka.mapToGlobal(poz), przycisk, przyciski, mod);
        QApplication::sendEvent(&ramka, &e);
        // A move with a modifier held lets the moves queued behind it pass
        // only once the event loop has run.
        QCoreApplication::processEvents();
    }
    void Ruch(float x, float y, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Zdarzenie(QEvent::MouseMove, Ekran(x, y), Qt::NoButton, mod);
    }
    // A move there, then a press and a release.
    void Klik(float x, float y, Qt::MouseButton przycisk = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Ruch(x, y, mod);
        Zdarzenie(QEvent::MouseButtonPress, Ekran(x, y), przycisk, mod);
        Zdarzenie(QEvent::MouseButtonRelease, Ekran(x, y), przycisk, mod);
    }
    void Dwuklik(float x, float y)
    {
        Klik(x, y);
        Zdarzenie(QEvent::MouseButtonDblClick, Ekran(x, y), Qt::LeftButton, Qt::NoModifier);
        Zdarzenie(QEvent::MouseButtonRelease, Ekran(x, y), Qt::LeftButton, Qt::NoModifier);
    }

    QDomElement Warstwa() const { return dokument.documentElement().firstChildElement("Layer"); }
    QDomElement Ostatni() const { return Warstwa().lastChildElement(); }
    int LiczbaObiektow() const { return Warstwa().childNodes().size(); }
    static TVGPointF Punkty(const QDomElement& e) { return TDMKodeki::StrToPointList(e.attribute(Schemat::Points)); }
    int Zmiany() const { return int(powiadomienia.count(Kanal::ZmianyNaTRUE)); }

    QDomDocument dokument;
    TFrmEdytor ramka;
    QStringList powiadomienia;
    QString podpowiedz;
    QStringList komunikaty;
};

// Points compare to 4 decimals, as they are written.
inline void OczekujPunkty(const TVGPointF& jest, const TVGPointF& ma)
{
    ASSERT_EQ(jest.size(), ma.size());
    for (size_t i = 0; i < ma.size(); ++i) {
        EXPECT_NEAR(jest[i].X, ma[i].X, 1e-3) << "point " << i;
        EXPECT_NEAR(jest[i].Y, ma[i].Y, 1e-3) << "point " << i;
    }
}

} // namespace taktikon::test
