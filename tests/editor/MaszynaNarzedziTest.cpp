/*
 * Tests the editor's tool machinery. Each tool is registered by name with a factory that builds a
 * fresh state. The frame passes mouse presses, keys, aborts, overlay painting and the cursor to
 * the current state. A tool change asked for inside a handler only happens after that handler
 * returns. A state set with ZmienStan replaces the tool's state until it is cleared with nullptr,
 * which restores the tool. A two-click shape tool yields one element and one change notification,
 * and an unfinished shape is removed again when drawing is cut short.
 */
#include "editor/FrmEdytor.h"

#include "support/TestSupport.h"
#include "app/TabelaAkcji.h"
#include "editor/Kanal.h"
#include "editor/StanDwaKlikniecia.h"
#include "editor/StanWyboru.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using taktikon::test::Raporty;
using taktikon::test::rysunek;

namespace {

// A trivial tool: writes what happens to it into a shared log, may run an
// action of the test inside its press handler, uses the key X and paints
// the measurement slot red.
class TStanTestowy : public TStanNarzedzia {
public:
    using TAkcja = std::function<void(TKontekstEdytora&)>;
    // The state keeps a reference to the log, so the log has to outlive it; in the fixture it is a
    // member.
    TStanTestowy(QString nazwa, QStringList& dziennik, TAkcja przyWcisnieciu = {})
        : nazwa_(std::move(nazwa))
        , dziennik_(dziennik)
        , przyWcisnieciu_(std::move(przyWcisnieciu))
    {
    }
    void Wejscie(TKontekstEdytora&) override { dziennik_ << nazwa_ + ".wejscie"; }
    void Wyjscie(TKontekstEdytora&) override { dziennik_ << nazwa_ + ".wyjscie"; }
    void Wcisniecie(const TZdarzenieMyszy&, TKontekstEdytora& k) override
    {
        dziennik_ << nazwa_ + ".wcisniecie";
        if (przyWcisnieciu_)
            przyWcisnieciu_(k);
        dziennik_ << nazwa_ + ".po akcji"; // the state is still alive here
    }
    bool Klawisz(const TZdarzenieKlawisza& z, TKontekstEdytora&) override
    {
        dziennik_ << nazwa_ + ".klawisz";
        // Returning true marks the key as handled, and only X is handled.
        return z.Klawisz == Qt::Key_X;
    }
    void Przerwij(TKontekstEdytora&) override { dziennik_ << nazwa_ + ".przerwij"; }
    bool RysujNakladke(TWarstwaNakladki warstwa, TGPGraphics& g, TKontekstEdytora&) override
    {
        // The state paints only the measurement overlay layer and reports false for every other
        // layer.
        if (warstwa != TWarstwaNakladki::Pomiar)
            return false;
        g.qt().fillRect(QRect(10, 10, 20, 20), Qt::red);
        return true;
    }
    Qt::CursorShape Kursor() const override { return Qt::PointingHandCursor; }

private:
    QString nazwa_;
    QStringList& dziennik_;
    TAkcja przyWcisnieciu_;
};

// A two-click tool making a rectangle-like "Lines" from corner to corner.
class TStanOdcinka : public TStanDwaKlikniecia {
protected:
    // The new line starts with both points at the click and is handed to Utworz. Returning true
    // tells the base class that the first click started a shape.
    bool Poczatek(TGPPointF p, const TZdarzenieMyszy&, TKontekstEdytora& k) override
    {
        QDomElement e = k.Dokument().createElement("Lines");
        e.setAttribute("Id", "nowy");
        e.setAttribute("Points", Punkty(p, p));
        Utworz(e, k);
        return true;
    }
    void Przeciagnij(TGPPointF p, const TZdarzenieMyszy&, TKontekstEdytora& k) override
    {
        // Dragging rewrites the points of the element being created, from the start point to the
        // current point.
        k.Sesja().TworzonyElement.toElement().setAttribute("Points", Punkty(PunktStartu(), p));
    }
    static QString Punkty(TGPPointF a, TGPPointF b)
    {
        // Two points format as "x1;y1,x2;y2", for example (100,100) and (500,300) give
        // "100;100,500;300".
        return QString("%1;%2,%3;%4").arg(a.X).arg(a.Y).arg(b.X).arg(b.Y);
    }
};

class Narzedzia : public ::testing::Test {
protected:
    void SetUp() override
    {
        dokument = rysunek(R"(<Taktikon><Guides/><Layer Id="Layer0" Visible="1">
            <Lines Id="a" Points="0;0,10;10"/></Layer></Taktikon>)");
        ramka.resize(400, 300);
        ramka.PodlaczDokument(
            &dokument, [this](const QString& n, const QString&, const QDomNode&) { powiadomienia << n; }, false);
        ramka.UstawWarstwe(dokument.documentElement().firstChildElement("Layer"));
        ramka.ZresetujWidok();
    }
    // One class and one line in the table make a tool.
    void Dodaj(const QString& nazwa, TStanTestowy::TAkcja przyWcisnieciu = {})
    {
        // The name and the action are captured by value, so each activation builds a new state
        // that still logs into the shared log.
        ramka.Narzedzia().Zarejestruj({ nazwa, TRodzajNarzedzia::Wybor, [this, nazwa, przyWcisnieciu] {
                                           return std::make_unique<TStanTestowy>(nazwa, dziennik, przyWcisnieciu);
                                       } });
    }
    void Mysz(QEvent::Type typ, QPoint poz, Qt::MouseButton przycisk)
    {
        const Qt::MouseButtons przyciski = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(przycisk);
        QMouseEvent e(typ, poz, ramka.mapToGlobal(poz), przycisk, przyciski, Qt::NoModifier);
        QApplication::sendEvent(&ramka, &e);
    }
    void Klik(QPoint poz, Qt::MouseButton przycisk = Qt::LeftButton)
    {
        Mysz(QEvent::MouseButtonPress, poz, przycisk);
        Mysz(QEvent::MouseButtonRelease, poz, przycisk);
    }
    QDomElement Warstwa() const { return dokument.documentElement().firstChildElement("Layer"); }

    QDomDocument dokument;
    TFrmEdytor ramka;
    QStringList dziennik;
    QStringList powiadomienia;
};

// The first entry in the tool table is the selection tool, the frame starts with it, and its state
// is a TStanWyboru.
TEST_F(Narzedzia, TabelaZnaKazdeNarzedzieGospodarzaIZaczynaOdWyboru)
{
    EXPECT_EQ(TabelaNarzedzi().front().Nazwa, Kanal::aWybor);
    for (const QString& nazwa : AkcjeNarzedzi())
        EXPECT_TRUE(ramka.Narzedzia().Zna(nazwa)) << nazwa.toStdString();
    EXPECT_EQ(ramka.Narzedzia().Narzedzie(), Kanal::aWybor);
    EXPECT_NE(dynamic_cast<TStanWyboru*>(&ramka.Narzedzia().Stan()), nullptr);
}

// The tool change asked for during the press is deferred: inside the action k.Narzedzie still
// returns the old tool, and the exit and entry are logged only after the handler has run to its
// end.
TEST_F(Narzedzia, ZmianaZleconaWObsludzeMyszyNastepujePoNiej)
{
    QString wTrakcie;
    Dodaj("aTestA", [&](TKontekstEdytora& k) {
        k.UstawNarzedzie("aTestB");
        wTrakcie = k.Narzedzie();
    });
    Dodaj("aTestB");
    ramka.UstawNarzedzie("aTestA");
    dziennik.clear();
    Mysz(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    EXPECT_EQ(wTrakcie, "aTestA");
    EXPECT_EQ(dziennik, (QStringList { "aTestA.wcisniecie", "aTestA.po akcji", "aTestA.wyjscie", "aTestB.wejscie" }));
    EXPECT_EQ(ramka.Narzedzia().Narzedzie(), "aTestB");
    EXPECT_EQ(ramka.cursor().shape(), Qt::PointingHandCursor);
}

// A state set during the press becomes active after the handler returns, but the tool's name stays
// aTestA. Clearing the state with nullptr builds the tool's own state again, which is why
// aTestA.wejscie is logged.
TEST_F(Narzedzia, StanPrzejsciowyCzekaNaObslugeAPustyWracaDoNarzedzia)
{
    Dodaj("aTestA", [&](TKontekstEdytora& k) { k.ZmienStan(std::make_unique<TStanTestowy>("przejsciowy", dziennik)); });
    ramka.UstawNarzedzie("aTestA");
    dziennik.clear();
    Mysz(QEvent::MouseButtonPress, QPoint(50, 50), Qt::LeftButton);
    EXPECT_EQ(dziennik,
              (QStringList { "aTestA.wcisniecie", "aTestA.po akcji", "aTestA.wyjscie", "przejsciowy.wejscie" }));
    EXPECT_EQ(ramka.Narzedzia().Narzedzie(), "aTestA"); // still the same tool
    dziennik.clear();
    ramka.Narzedzia().ZmienStan(nullptr);
    EXPECT_EQ(dziennik, (QStringList { "przejsciowy.wyjscie", "aTestA.wejscie" }));
}

// An unknown name is reported, and the current tool is left and entered again, so it restarts with
// a fresh state.
TEST_F(Narzedzia, NieznaneNarzedzieZgloszoneAAktualneZaczynaOdNowa)
{
    Dodaj("aTestA");
    ramka.UstawNarzedzie("aTestA");
    dziennik.clear();
    Raporty raporty;
    ramka.UstawNarzedzie("aNieznane");
    EXPECT_EQ(raporty.kody, QStringList { "UFE.UTRO.2390" });
    EXPECT_EQ(raporty.wiadomosci, QStringList { "Nieznane narzędzie 'aNieznane'" });
    EXPECT_EQ(ramka.Narzedzia().Narzedzie(), "aTestA");
    EXPECT_EQ(dziennik, (QStringList { "aTestA.wyjscie", "aTestA.wejscie" }));
}

// ZaznaczWszystko selects the one line in the layer. Choosing a tool then clears the selection and
// the current element and sends ElementAktualny before KomponentyOnOff.
TEST_F(Narzedzia, WyborNarzedziaCzysciZaznaczenie)
{
    ramka.Polecenie(Kanal::ZaznaczWszystko);
    ASSERT_EQ(ramka.LiczbaZaznaczonych(), 1);
    powiadomienia.clear();
    ramka.UstawNarzedzie(Kanal::aWybor);
    EXPECT_EQ(ramka.LiczbaZaznaczonych(), 0);
    EXPECT_TRUE(ramka.AktualnyElement().isNull());
    EXPECT_EQ(powiadomienia, (QStringList { Kanal::ElementAktualny, Kanal::KomponentyOnOff }));
}

TEST_F(Narzedzia, KlawiszePrzerwanieIWarstwyNakladkiDocierajaDoStanu)
{
    Dodaj("aTestA");
    ramka.UstawNarzedzie("aTestA");
    dziennik.clear();
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(&ramka, &x);
    ramka.Polecenie(Kanal::PrzerwijRysowanie);
    EXPECT_EQ(dziennik, (QStringList { "aTestA.klawisz", "aTestA.przerwij" }));
    const QImage obraz = ramka.grab().toImage();
    // The red square covers 10 to 30, so (20,20) is inside it and (40,40) stays white.
    EXPECT_EQ(QColor(obraz.pixel(20, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(obraz.pixel(40, 40)), QColor(Qt::white));
}

// At zoom 0.4 a click at (40,40) maps to (100,100) in the drawing, and (200,120) maps to
// (500,300). Between the two clicks the frame reports itself busy, and the finished shape raises
// ZmianyNaTRUE once.
TEST_F(Narzedzia, DwaKliknieciaTworzaJedenObiektIJednaZmiane)
{
    ramka.Narzedzia().Zarejestruj({ "aOdcinek", TRodzajNarzedzia::Ksztalt, [] { return std::make_unique<TStanOdcinka>(); } });
    ramka.UstawNarzedzie("aOdcinek");
    ramka.Powieksz(QPoint(0, 0), 1, true); // zoom 0.4
    powiadomienia.clear();
    Klik(QPoint(40, 40));
    EXPECT_TRUE(ramka.Zajety());
    Mysz(QEvent::MouseMove, QPoint(200, 120), Qt::NoButton);
    Klik(QPoint(200, 120));
    EXPECT_FALSE(ramka.Zajety());
    const QDomElement nowy = Warstwa().lastChildElement("Lines");
    EXPECT_EQ(nowy.attribute("Id"), "nowy");
    EXPECT_EQ(nowy.attribute("Points"), "100;100,500;300");
    EXPECT_EQ(powiadomienia.count(Kanal::ZmianyNaTRUE), 1);
}

// Each loop run starts a shape with one click, which brings the layer to two children, then ends
// it one of three ways. The shape must be removed, the frame must no longer be busy, and no change
// may be reported.
TEST_F(Narzedzia, NiedokonczonyObiektZnikaPoPrawymKliknieciuPrzerwaniuLubZmianieNarzedzia)
{
    ramka.Narzedzia().Zarejestruj({ "aOdcinek", TRodzajNarzedzia::Ksztalt, [] { return std::make_unique<TStanOdcinka>(); } });
    const std::function<void()> konce[] = {
        [&] { Klik(QPoint(90, 90), Qt::RightButton); },
        [&] { ramka.Polecenie(Kanal::PrzerwijRysowanie); },
        [&] { ramka.UstawNarzedzie(Kanal::aWybor); },
    };
    for (const auto& koniec : konce) {
        ramka.UstawNarzedzie("aOdcinek");
        powiadomienia.clear();
        Klik(QPoint(40, 40));
        ASSERT_EQ(Warstwa().childNodes().size(), 2);
        koniec();
        EXPECT_EQ(Warstwa().childNodes().size(), 1);
        EXPECT_FALSE(ramka.Zajety());
        EXPECT_EQ(powiadomienia.count(Kanal::ZmianyNaTRUE), 0);
    }
}

// On a hidden layer the click only shows KomunikatWarstwy and adds nothing. The message hook is
// static, so it is reset to nullptr before the checks to keep it from reaching other tests.
TEST_F(Narzedzia, KlikniecieNaUkrytejWarstwieNicNieTworzy)
{
    ramka.Narzedzia().Zarejestruj({ "aOdcinek", TRodzajNarzedzia::Ksztalt, [] { return std::make_unique<TStanOdcinka>(); } });
    ramka.UstawNarzedzie("aOdcinek");
    Warstwa().setAttribute("Visible", "0");
    QStringList komunikaty;
    TFrmEdytor::UstawPokazKomunikat([&](QWidget*, const QString& t) { komunikaty << t; });
    Klik(QPoint(40, 40));
    TFrmEdytor::UstawPokazKomunikat(nullptr);
    EXPECT_EQ(komunikaty, QStringList { TFrmEdytor::KomunikatWarstwy });
    EXPECT_EQ(Warstwa().childNodes().size(), 1);
}

} // namespace

namespace {

// The expected points mean 5 drawing units per pixel at the reset view. The first click at (15,15)
// snaps to the line's end (10,10), while (500,300) has no candidate close enough and is kept as it
// is.
TEST_F(Narzedzia, NarzedzieTworzeniaPracujeNaPrzyciagnietymPunkcie)
{
    ramka.Narzedzia().Zarejestruj({ "aOdcinek", TRodzajNarzedzia::Ksztalt, [] { return std::make_unique<TStanOdcinka>(); } });
    ramka.UstawOpcje(Kanal::SnapDoPunktow, true);
    ramka.UstawNarzedzie("aOdcinek"); // builds the candidates: the line's ends and middle
    Klik(QPoint(3, 3));                // (15, 15) in the drawing, nearest the end (10, 10)
    Mysz(QEvent::MouseMove, QPoint(100, 60), Qt::NoButton);
    Klik(QPoint(100, 60));
    EXPECT_EQ(Warstwa().lastChildElement("Lines").attribute("Points"), "10;10,500;300");
}

// Deleting guides when the drawing has none must not report a change.
TEST_F(Narzedzia, UsuniecieNieistniejacychProwadnicToNieZmiana)
{
    ramka.Polecenie(Kanal::UsunLiniePomocnicze);
    EXPECT_EQ(powiadomienia.count(Kanal::ZmianyNaTRUE), 0);
}

} // namespace
