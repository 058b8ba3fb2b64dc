/*
 * Checks RegulyAkcji, which turns one TStanAkcji into a list of action names, each with an enabled
 * flag. The helper wlaczone folds that list into a map from name to flag. QMap::value returns
 * false for a missing key, so an action absent from the list counts as disabled. Each test starts
 * from a default state, sets only the fields it is about (Fokus, Zaznaczone, Zajety,
 * AktualnyToGrupa, SaProwadnice, OknoWlasciwosci, Narysowane, MoznaCofnac) and compares the flags
 * by name.
 */
#include "app/RegulyAkcji.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// If a name appears twice in the list, QMap::insert keeps the later flag.
QMap<QString, bool> wlaczone(const TStanAkcji& stan)
{
    QMap<QString, bool> map;
    for (const TStanWlaczenia& rule : RegulyAkcji(stan))
        map.insert(rule.Nazwa, rule.Wlaczona);
    return map;
}

} // namespace

// The focus in another control (a layer name being typed, the library's
// search box): the editing actions go off, those that need no keyboard stay.
TEST(RegulyAkcji, FokusPozaEdytorem)
{
    TStanAkcji stan;
    stan.Zaznaczone = 2;
    stan.SchowekMaRysunek = true;
    stan.MoznaUsunac = true;
    stan.OknoWlasciwosci = true;
    // Both focus values run on the same state. The first group must follow Fokus exactly, and the
    // second group must stay on either way.
    for (const bool focus : { true, false }) {
        stan.Fokus = focus;
        const QMap<QString, bool> on = wlaczone(stan);
        for (const char* name : { "aWytnij", "aKopiuj", "aWklej", "aUsun", "aZaznWszystko", "aWlasciwosci",
                                  "aPrzesunNaGore", "aPrzeniesNWNizej", "aSkalujDo" })
            EXPECT_EQ(on.value(name), focus) << name << " focus " << focus;
        for (const char* name : { "aGrupuj", "mnuPrzeniesNaWarstwe", "aDopasujZaz" })
            EXPECT_TRUE(on.value(name)) << name << " focus " << focus;
        EXPECT_FALSE(on.value("aEdycja")) << "two objects selected";
    }
}

TEST(RegulyAkcji, ZaznaczenieZajetoscIHistoria)
{
    struct Przypadek {
        int zaznaczone;
        bool zajety;
        bool grupa;
        QStringList wlaczone;
    };
    // Each row gives the selection count, the busy flag, whether the current object is a group,
    // and names that must be on; unlisted names are checked only by the four formulas below. For
    // row {3, true, false}, aGrupuj expects 3 > 1 && !true, so it is off, while aDopasujZaz stays
    // on though the editor is busy.
    const Przypadek cases[] = {
        { 0, false, false, { "aZaznWszystko", "aWlasciwosci" } },
        { 1, false, false, { "aZaznWszystko", "aWlasciwosci", "aWytnij", "aEdycja", "mnuPrzeniesNaWarstwe", "aDopasujZaz" } },
        { 1, false, true, { "aEdycja", "aRozgrupuj", "aWytnij" } },
        { 3, true, false, { "aWlasciwosci", "aDopasujZaz" } },
    };
    for (const Przypadek& c : cases) {
        TStanAkcji stan;
        stan.Fokus = true;
        stan.OknoWlasciwosci = true;
        stan.Zaznaczone = c.zaznaczone;
        stan.Zajety = c.zajety;
        stan.AktualnyToGrupa = c.grupa;
        const QMap<QString, bool> on = wlaczone(stan);
        for (const QString& name : c.wlaczone)
            EXPECT_TRUE(on.value(name)) << name.toStdString() << " n=" << c.zaznaczone;
        EXPECT_EQ(on.value("aGrupuj"), c.zaznaczone > 1 && !c.zajety);
        EXPECT_EQ(on.value("aRozgrupuj"), c.zaznaczone == 1 && c.grupa && !c.zajety);
        EXPECT_EQ(on.value("aEdycja"), c.zaznaczone == 1 && !c.zajety);
        EXPECT_EQ(on.value("aZaznWszystko"), !c.zajety);
    }

    // A default state has nothing drawn, so printing is off. One drawn object plus MoznaCofnac
    // then enable print, export and undo, while aPonow stays off because no redo flag is set.
    TStanAkcji stan;
    EXPECT_FALSE(wlaczone(stan).value("aDrukuj"));
    stan.Narysowane = 1;
    stan.MoznaCofnac = true;
    const QMap<QString, bool> on = wlaczone(stan);
    for (const char* name : { "aDrukuj", "aEksportPDF", "aEksportPngJpg", "aCofnij" })
        EXPECT_TRUE(on.value(name)) << name;
    EXPECT_FALSE(on.value("aPonow"));
}

TEST(RegulyAkcji, UsuniecieLiniiPomocniczychZaLiniami)
{
    TStanAkcji stan;
    stan.Fokus = true;
    // With focus but without SaProwadnice the action is off; setting that one field alone turns it
    // on.
    EXPECT_FALSE(wlaczone(stan).value("aUsunLP"));
    stan.SaProwadnice = true;
    EXPECT_TRUE(wlaczone(stan).value("aUsunLP"));
}

// Without a properties window "Właściwości obiektu..." would do nothing.
TEST(RegulyAkcji, WlasciwosciTylkoZOknem)
{
    const struct {
        bool fokus;
        bool okno;
    } przypadki[] = { { true, true }, { true, false }, { false, true }, { false, false } };
    for (const auto& p : przypadki) {
        TStanAkcji stan;
        stan.Fokus = p.fokus;
        stan.OknoWlasciwosci = p.okno;
        // One selected object rules out the selection as the reason the action is off.
        stan.Zaznaczone = 1;
        EXPECT_EQ(wlaczone(stan).value("aWlasciwosci"), p.fokus && p.okno) << p.fokus << p.okno;
    }
}

// While an object is being drawn or nodes edited, nothing may cut, copy,
// paste, restack, move to a layer or scale the objects under the edit.
TEST(RegulyAkcji, ZajetyEdytorWylaczaDzialaniaNaZaznaczeniu)
{
    const char* const zaleznaOdZajetosci[] = { "aWytnij", "aKopiuj", "aWklej", "aPrzesunNaGore", "aPrzesunWyzej",
                                               "aPrzesunNizej", "aPrzesunNaDol", "aPrzeniesNWWyzej",
                                               "aPrzeniesNWNizej", "aSkalujDo", "mnuPrzeniesNaWarstwe",
                                               "aZaznWszystko", "aGrupuj" };
    for (const bool zajety : { false, true }) {
        TStanAkcji stan;
        stan.Fokus = true;
        stan.Zaznaczone = 2;
        stan.SchowekMaRysunek = true;
        stan.Zajety = zajety;
        const QMap<QString, bool> on = wlaczone(stan);
        for (const char* name : zaleznaOdZajetosci)
            EXPECT_EQ(on.value(name), !zajety) << name << (zajety ? " busy" : " idle");
        // The same state, with its busy flag kept, narrows to one group. Both aEdycja and
        // aRozgrupuj need exactly one selected object, and aRozgrupuj also needs a group.
        stan.Zaznaczone = 1;
        stan.AktualnyToGrupa = true;
        const QMap<QString, bool> jeden = wlaczone(stan);
        for (const char* name : { "aEdycja", "aRozgrupuj" })
            EXPECT_EQ(jeden.value(name), !zajety) << name << (zajety ? " busy" : " idle");
    }
}
