/*
 * Checks where dropped components land and how their list travels in drag data. Przesuniecia turns
 * a drop point and each item's bounds into placement offsets, and WciagnijDoRamki pulls a point
 * beyond a margin of the frame back inside by a random amount from a caller-supplied source.
 * TPaczkaKomponentow writes a source name and file list to QMimeData and reads them back, refusing
 * other sources and data.
 */
#include "editor/PaczkaKomponentow.h"
#include "editor/UlozenieUpuszczenia.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(UlozenieUpuszczenia, PierwszyWysrodkowanyKolejnePrzesunieteOPolowyRozmiarow)
{
    const std::vector<QRect> granice { QRect(10, 20, 100, 40), QRect(-5, 7, 60, 60) };
    const auto przesuniecia = TUlozenieUpuszczenia::Przesuniecia({ 500, 300 }, granice);
    ASSERT_EQ(przesuniecia.size(), 2u);
    // The first one's centre (60, 40) lands on the drop point.
    EXPECT_EQ(przesuniecia[0], (TGPPointF { 440, 260 }));
    // The second one's centre (25, 37) lands 50 right and 20 down of it.
    EXPECT_EQ(przesuniecia[1], (TGPPointF { 525, 283 }));
}

TEST(UlozenieUpuszczenia, KrawedzieWciagajaPunktUpuszczenia)
{
    const QSize ramka(1000, 600);
    // Each returns a fixed value for a bound n: the largest allowed, n - 1, or zero.
    const auto najwiecej = [](int n) { return n - 1; };
    const auto zero = [](int) { return 0; };
    EXPECT_EQ(TUlozenieUpuszczenia::WciagnijDoRamki({ 950, 570 }, ramka, zero), QPoint(950, 570));
    // The limit here is 950 by 570, which is 50 and 30 inside the frame. A point past it is pulled
    // back by the random amount: with zero it lands on the limit, and with n - 1 the 999 goes to
    // 950 - 49 = 901.
    EXPECT_EQ(TUlozenieUpuszczenia::WciagnijDoRamki({ 951, 571 }, ramka, zero), QPoint(950, 570));
    EXPECT_EQ(TUlozenieUpuszczenia::WciagnijDoRamki({ 999, 599 }, ramka, najwiecej), QPoint(901, 541));
    EXPECT_EQ(TUlozenieUpuszczenia::WciagnijDoRamki({ 10, 10 }, ramka, najwiecej), QPoint(10, 10));
    // A frame too small for a margin never asks for a random number.
    EXPECT_EQ(TUlozenieUpuszczenia::WciagnijDoRamki({ 15, 15 }, QSize(10, 10), nullptr), QPoint(10, 10));
    const auto losuj = TUlozenieUpuszczenia::LosujSystemowo();
    // With the system source, every pull must stay within the margin: x in 901..950 and y in
    // 541..570.
    for (int i = 0; i < 50; ++i) {
        const QPoint p = TUlozenieUpuszczenia::WciagnijDoRamki({ 1000, 600 }, ramka, losuj);
        EXPECT_GT(p.x(), 900);
        EXPECT_LE(p.x(), 950);
        EXPECT_GT(p.y(), 540);
        EXPECT_LE(p.y(), 570);
    }
}

TEST(PaczkaKomponentow, PrzechodziPrzezDaneMime)
{
    // The second path holds a space, so the round trip must keep file names exactly.
    const TPaczkaKomponentow paczka { TPaczkaKomponentow::ZrodloBiblioteki, { "/a/b.xqxc", "/c d/e.xqxc" } };
    const std::unique_ptr<QMimeData> dane(paczka.DoMime());
    const auto odczytana = TPaczkaKomponentow::ZMime(dane.get());
    ASSERT_TRUE(odczytana);
    EXPECT_EQ(odczytana->Zrodlo, paczka.Zrodlo);
    EXPECT_EQ(odczytana->Pliki, paczka.Pliki);
    EXPECT_TRUE(TPaczkaKomponentow::Przyjmowana(dane.get()));
}

TEST(PaczkaKomponentow, InneZrodlaIDaneOdrzucone)
{
    const std::unique_ptr<QMimeData> obca(TPaczkaKomponentow { "Inne.Okno", { "/a.xqxc" } }.DoMime());
    EXPECT_FALSE(TPaczkaKomponentow::Przyjmowana(obca.get()));
    QMimeData tekst;
    tekst.setText("FrmBiblioteka.ListView1");
    EXPECT_FALSE(TPaczkaKomponentow::Przyjmowana(&tekst));
    QMimeData uszkodzona;
    // Data of the right MIME type whose bytes do not parse yields no package.
    uszkodzona.setData(TPaczkaKomponentow::TypMime, QByteArray("\x00\x00\x01", 3));
    EXPECT_FALSE(TPaczkaKomponentow::ZMime(&uszkodzona));
    EXPECT_FALSE(TPaczkaKomponentow::Przyjmowana(nullptr));
}

} // namespace
