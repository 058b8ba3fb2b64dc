// The editor hands its selection to the style windows its host gives it,
// and without them the style commands do nothing.
#include "RamkaZRysunkiem.h"
#include "support/OknoStyluTestowe.h"

#include "shared/Dziennik.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using taktikon::test::OknoStyluTestowe;
using taktikon::test::RamkaZRysunkiem;

namespace {

// Three objects stacked as a, b, c. Only a is closed.
const QByteArray trzyObiekty = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
    <Lines Id="a" Points="0;0,20;0,20;10" Closed="1"/><Lines Id="b" Points="30;0,40;10"/>
    <Lines Id="c" Points="50;0,60;10"/></Layer></Taktikon>)";

// The run log of one test, in a folder of its own; closed at the end.
class DziennikTestu {
public:
    // Opens the log in a file of its own temporary folder. The destructor body closes it before
    // folder_ is destroyed, and QTemporaryDir removes the folder by default. Copying is deleted,
    // so the log is opened and closed once.
    DziennikTestu() { TDMDziennik::OtworzDziennik(Plik()); }
    ~DziennikTestu() { TDMDziennik::ZamknijDziennik(); }
    DziennikTestu(const DziennikTestu&) = delete;
    DziennikTestu& operator=(const DziennikTestu&) = delete;
    QByteArray Tresc() const
    {
        QFile f(Plik());
        // When the file cannot be opened, the placeholder text is returned instead of an empty
        // array. A missing log therefore fails the empty check below instead of passing it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(brak dziennika)");
    }

private:
    QString Plik() const { return folder_.filePath("Taktikon.log"); }
    QTemporaryDir folder_;
};

} // namespace

TEST(OknaStylu, PoleceniaPrzekazujaZaznaczenieOknu)
{
    struct Przypadek {
        const char* polecenie;
        // WlasciwosciObiektu shows the properties window even when it is hidden. An update reaches
        // only a visible window, and the text update goes only to the text window.
        bool widoczne;           // both windows
        const char* wlasciwosci; // the call the properties window gets, empty for none
        const char* tekstowe;    // the same for the text object window
    };
    const Przypadek przypadki[] = {
        { "WlasciwosciObiektu", false, "Pokaz", "" },           { "WlasciwosciObiektu", true, "Pokaz", "" },
        { "WlasciwosciAktualizuj", true, "Aktualizuj", "" },    { "WlasciwosciAktualizuj", false, "", "" },
        { "ObiektTekstowyAktualizuj", true, "", "Aktualizuj" }, { "ObiektTekstowyAktualizuj", false, "", "" },
    };
    for (const Przypadek& p : przypadki) {
        const std::string opis = std::string(p.polecenie) + (p.widoczne ? " widoczne" : " ukryte");
        RamkaZRysunkiem r(trzyObiekty);
        OknoStyluTestowe wlasciwosci;
        OknoStyluTestowe tekstowe;
        wlasciwosci.widoczne = tekstowe.widoczne = p.widoczne;
        r.ramka.UstawOknaStylu(&wlasciwosci, &tekstowe);
        // The objects are selected as c, a, but every window is expected to receive them as a, c.
        r.Zaznacz({ "c", "a" });
        // Attaching the windows and selecting may already call them; clearing those calls leaves
        // only the command's own.
        wlasciwosci.wywolania.clear();
        tekstowe.wywolania.clear();
        taktikon::test::Raporty raporty;

        r.ramka.Polecenie(p.polecenie);
        // Pairs each window with the method it should get; an empty name means no call at all.
        const std::pair<OknoStyluTestowe*, QString> okna[] = { { &wlasciwosci, p.wlasciwosci },
                                                               { &tekstowe, p.tekstowe } };
        for (const auto& [okno, metoda] : okna) {
            if (metoda.isEmpty()) {
                EXPECT_TRUE(okno->wywolania.isEmpty()) << opis;
                continue;
            }
            ASSERT_EQ(okno->wywolania.size(), 1) << opis;
            EXPECT_EQ(okno->wywolania[0].Metoda, metoda) << opis;
            EXPECT_EQ(okno->wywolania[0].Ids, (QStringList { "a", "c" })) << opis << ": the selection, stacking order";
        }
        // Besides the window call, the command raises no report and sends no notification, and it
        // keeps the selection.
        EXPECT_TRUE(raporty.kody.isEmpty()) << opis;
        EXPECT_TRUE(r.powiadomienia.isEmpty()) << opis;
        EXPECT_EQ(r.Zaznaczone(), (QStringList { "a", "c" })) << opis;
    }
}

TEST(OknaStylu, OknoWlasciwosciOdpowiadaPrzezWywolanieOkna)
{
    OknoStyluTestowe wlasciwosci;
    {
        RamkaZRysunkiem r(trzyObiekty);
        // Only a properties window is given; the text window slot is null.
        r.ramka.UstawOknaStylu(&wlasciwosci, nullptr);
        r.Zaznacz({ "b" });
        r.ramka.Polecenie("WlasciwosciObiektu");
        ASSERT_TRUE(wlasciwosci.wywolanie);
        // UstawDefWartosc is handled inside the editor and changes its default fill. The next two
        // calls go on to the host as notifications.
        wlasciwosci.wywolanie("UstawDefWartosc", "Fill", "00FF00FF");
        wlasciwosci.wywolanie("ZmianyNaTRUE", "", "");
        wlasciwosci.wywolanie("KomponentyOnOff", "OFF", "");
        EXPECT_EQ(r.ramka.WartosciDomyslne().Wartosc("Fill"), "00FF00FF");
        EXPECT_EQ(r.powiadomienia, (QStringList { "ZmianyNaTRUE", "KomponentyOnOff" })) << "the rest goes to the host";
    }
    // The window outlives the editor: its callback no longer reaches it.
    wlasciwosci.wywolanie("ZmianyNaTRUE", "", "");
    // Only the absence of a crash is checked here; the callbacks must not reach the destroyed
    // frame.
    wlasciwosci.wywolanie("Repaint", "", "");
}

TEST(OknaStylu, BezOkienPoleceniaNicNieRobiaINicNieZapisuja)
{
    RamkaZRysunkiem r(trzyObiekty);
    r.Zaznacz({ "a" });
    const QString przed = r.dokument.toString();
    EXPECT_FALSE(r.ramka.MaOknoWlasciwosci());
    // The log is opened after the selection, so its contents reflect only the three commands.
    DziennikTestu dziennik;
    for (const char* polecenie : { "WlasciwosciObiektu", "WlasciwosciAktualizuj", "ObiektTekstowyAktualizuj" }) {
        taktikon::test::Raporty raporty;
        r.ramka.Polecenie(polecenie);
        EXPECT_TRUE(raporty.kody.isEmpty()) << polecenie;
        EXPECT_TRUE(r.powiadomienia.isEmpty()) << polecenie;
    }
    // The log file must exist and be empty.
    EXPECT_EQ(dziennik.Tresc(), QByteArray());
    EXPECT_EQ(r.dokument.toString(), przed);
    EXPECT_EQ(r.Zaznaczone(), QStringList { "a" });
}

TEST(OknaStylu, ZmianaZaznaczeniaAktualizujeWidoczneOkna)
{
    RamkaZRysunkiem r(trzyObiekty);
    OknoStyluTestowe wlasciwosci;
    OknoStyluTestowe tekstowe;
    tekstowe.widoczne = false;
    r.ramka.UstawOknaStylu(&wlasciwosci, &tekstowe);
    const auto ostatnie = [](const OknoStyluTestowe& okno) {
        return okno.wywolania.isEmpty() ? QStringList { "(nic)" } : okno.wywolania.last().Ids;
    };

    r.Zaznacz({ "b", "a" });
    // b, a comes back as a, b: the windows receive the selection in stacking order.
    EXPECT_EQ(ostatnie(wlasciwosci), (QStringList { "a", "b" }));
    EXPECT_EQ(wlasciwosci.wywolania.last().Metoda, "Aktualizuj");
    // The hidden text window gets no update at all.
    EXPECT_TRUE(tekstowe.wywolania.isEmpty()) << "a hidden window is left alone";

    r.ramka.Polecenie("ZaznaczWszystko");
    EXPECT_EQ(ostatnie(wlasciwosci), (QStringList { "a", "b", "c" }));

    tekstowe.widoczne = true;
    r.Zaznacz({ "c" });
    // Once visible, the text window gets the next selection change.
    EXPECT_EQ(ostatnie(tekstowe), QStringList { "c" });

    // Deleted objects leave both windows.
    ASSERT_TRUE(r.ramka.Usun());
    // After the deletion the last call carries an empty list of ids.
    EXPECT_EQ(ostatnie(wlasciwosci), QStringList());
    EXPECT_EQ(ostatnie(tekstowe), QStringList());

    // Taken away, the windows hear nothing more.
    r.ramka.UstawOknaStylu(nullptr, nullptr);
    wlasciwosci.wywolania.clear();
    r.Zaznacz({ "a" });
    EXPECT_TRUE(wlasciwosci.wywolania.isEmpty());
}

TEST(OknaStylu, EdycjaObiektuOtwieraOknoTekstoweDlaTekstuAWezlyDlaKsztaltu)
{
    struct Przypadek {
        const char* id;
        bool oknoTekstowe; // shown, then brought forward by the timer
        bool wezly;        // node editing started
    };
    const QByteArray rysunek = R"(<Taktikon LastId="9"><Guides/><Layer Id="L">
        <Text Id="t" Pos="20;20" Text="Hydrant" Font="Verdana,12,0"/>
        <Lines Id="l" Points="50;50,90;50"/><Group Id="g"><Lines Id="m" Points="0;90,20;90"/></Group>
        </Layer></Taktikon>)";
    for (const Przypadek& p : { Przypadek { "t", true, false }, Przypadek { "l", false, true },
                                Przypadek { "g", false, false } }) {
        RamkaZRysunkiem r(rysunek);
        OknoStyluTestowe wlasciwosci;
        OknoStyluTestowe tekstowe;
        tekstowe.widoczne = false;
        r.ramka.UstawOknaStylu(&wlasciwosci, &tekstowe);
        r.Zaznacz({ p.id });
        wlasciwosci.wywolania.clear();
        tekstowe.wywolania.clear();

        r.ramka.Polecenie("EdycjaObiektu");
        EXPECT_EQ(r.ramka.Sesja().EdycjaWezlow.Aktywna(), p.wezly) << p.id;
        for (const auto& w : wlasciwosci.wywolania)
            EXPECT_EQ(w.Metoda, "Aktualizuj") << p.id << ": the properties window is never shown by editing";
        if (!p.oknoTekstowe) {
            EXPECT_TRUE(tekstowe.wywolania.isEmpty()) << p.id;
            // For a shape or a group the focus timer is not armed, so firing it reports false.
            EXPECT_FALSE(taktikon::test::OdpalTimer(r.ramka, "TimerFocusNaFOT")) << p.id;
            continue;
        }
        ASSERT_EQ(tekstowe.wywolania.size(), 1);
        EXPECT_EQ(tekstowe.wywolania[0].Metoda, "Pokaz");
        EXPECT_EQ(tekstowe.wywolania[0].Ids, QStringList { "t" });
        ASSERT_TRUE(tekstowe.wywolanie) << "the window can call the editor back";
        // The text window is brought forward only when the timer fires, not when it is shown.
        EXPECT_TRUE(taktikon::test::OdpalTimer(r.ramka, "TimerFocusNaFOT"));
        ASSERT_EQ(tekstowe.wywolania.size(), 2);
        EXPECT_EQ(tekstowe.wywolania[1].Metoda, "NaWierzch");
    }
}

TEST(OknaStylu, NowyTekstOtwieraOknoTekstowe)
{
    RamkaZRysunkiem r(trzyObiekty);
    OknoStyluTestowe wlasciwosci;
    OknoStyluTestowe tekstowe;
    r.ramka.UstawOknaStylu(&wlasciwosci, &tekstowe);
    r.ramka.UstawNarzedzie("aTekst");
    // Clears the calls from attaching, so only those caused by the click remain.
    tekstowe.wywolania.clear();
    const QPoint p(150, 150);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, r.ramka.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(&r.ramka, &wcisniecie);
    QMouseEvent zwolnienie(QEvent::MouseButtonRelease, p, r.ramka.mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(&r.ramka, &zwolnienie);

    // Keeps only the Pokaz calls; other calls the click may cause are left out.
    const QList<OknoStyluTestowe::Wywolanie> pokazy = [&] {
        QList<OknoStyluTestowe::Wywolanie> w;
        for (const auto& wywolanie : tekstowe.wywolania)
            if (wywolanie.Metoda == "Pokaz")
                w << wywolanie;
        return w;
    }();
    ASSERT_EQ(pokazy.size(), 1);
    ASSERT_EQ(pokazy[0].Ids.size(), 1);
    // The one id shown belongs to a newly created Text element, which is selected.
    EXPECT_EQ(r.E(pokazy[0].Ids[0]).nodeName(), "Text") << "the new text, selected";
    EXPECT_TRUE(taktikon::test::OdpalTimer(r.ramka, "TimerFocusNaFOT"));
}
