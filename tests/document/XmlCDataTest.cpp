/*
 * Tests storing binary data in an element as a single base64 CDATA section through
 * TFunXML::WriteCDataStream, ReadCDataStream and ReadCDataImage. It also covers the error codes
 * those calls report, collected by Raporty, and TFunCData::Decode, which tolerates line breaks but
 * no other stray characters.
 */
#include "DokumentTestowy.h"

#include "document/FunCData.h"
#include "document/FunXML.h"

#include <QBuffer>
#include <QDomCDATASection>

using taktikon::test::rysunek;
using taktikon::test::Raporty;

TEST(XmlCData, BajtyTamIZPowrotemPrzezJednaSekcjeCData)
{
    QByteArray everyByte;
    // All 256 byte values, to check that none is lost in the round trip.
    for (int i = 0; i < 256; ++i)
        everyByte += char(i);
    // Lengths 0, 1, 2 and 256 cover no padding, "==", "=" and "==" again (256 mod 3 = 1).
    for (const QByteArray& bytes : { QByteArray(), QByteArray("a"), QByteArray("ab"), everyByte }) {
        QDomDocument document = rysunek("<Taktikon><Map><old/>text<![CDATA[b2xk]]></Map></Taktikon>");
        const QDomNode map = document.documentElement().firstChild();
        // The write replaces every existing child (element, text and old CDATA) with one CDATA
        // section holding unbroken base64.
        ASSERT_TRUE(TFunXML::WriteCDataStream(document, map, bytes));
        ASSERT_EQ(map.childNodes().count(), 1);
        ASSERT_TRUE(map.firstChild().isCDATASection());
        const QString text = map.firstChild().toCDATASection().data();
        EXPECT_EQ(text, QString::fromLatin1(bytes.toBase64()));
        EXPECT_FALSE(text.contains(u'\n'));

        // Seeded with "stale" to show that the read replaces the buffer instead of appending to
        // it.
        QByteArray read = "stale";
        EXPECT_TRUE(TFunXML::ReadCDataStream(map, read));
        EXPECT_EQ(read, bytes);
    }
}

TEST(XmlCData, ObrazPrzetrwaZapisIOdczyt)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));

    QDomDocument document = rysunek("<Taktikon><Map/></Taktikon>");
    ASSERT_TRUE(TFunXML::WriteCDataStream(document, document.documentElement().firstChild(), png));
    // Serializes and reparses, so the image is read from text that went through a full save and
    // load.
    QDomDocument loaded = rysunek(Rysunek::DoTekstu(document));
    const QImage read = TFunXML::ReadCDataImage(loaded.documentElement().firstChild());
    EXPECT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(read.pixel(1, 1), qRgba(10, 20, 30, 255));
}

TEST(XmlCData, BledyZglaszaneZeSwoimiKodami)
{
    // Three Map elements: one with invalid base64 in its CDATA, one empty, and one holding only
    // plain text.
    QDomDocument document = rysunek("<Taktikon><Map><![CDATA[not base64!]]></Map><Map/><Map>ŁĄ</Map></Taktikon>");
    const QDomNode damaged = document.documentElement().firstChild();
    Raporty raporty;
    QByteArray bytes = "stale";
    // A failed read clears the buffer and reports WXML.WCDATA.621. ReadCDataImage reports the same
    // code again and returns a null image.
    EXPECT_FALSE(TFunXML::ReadCDataStream(damaged, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(TFunXML::ReadCDataImage(damaged).isNull());
    EXPECT_EQ(raporty.kody, QStringList({ "WXML.WCDATA.621", "WXML.WCDATA.621" }));

    // Without a CDATA child there is nothing to read, and nothing is wrong.
    raporty.kody.clear();
    // An empty element or one with only text succeeds with empty bytes and reports nothing.
    EXPECT_TRUE(TFunXML::ReadCDataStream(damaged.nextSibling(), bytes));
    EXPECT_TRUE(TFunXML::ReadCDataStream(damaged.nextSibling().nextSibling(), bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(raporty.kody.isEmpty());

    QDomDocument other;
    // A null parent, or a parent that the given document does not own, makes the write fail with
    // FXML.ZCDATA.595 each time.
    EXPECT_FALSE(TFunXML::WriteCDataStream(document, QDomNode(), "x"));
    EXPECT_FALSE(TFunXML::WriteCDataStream(other, damaged, "x"));
    EXPECT_EQ(raporty.kody, QStringList({ "FXML.ZCDATA.595", "FXML.ZCDATA.595" }));
}

TEST(FunCData, DekodowaniePrzyjmujeTylkoZnakiNowejLinii)
{
    QByteArray out;
    // CR and LF between groups are skipped, so "YWJj\r\nZGVm\n" gives "abcdef". A stray "*",
    // surplus padding, a space or "!" makes the decode fail, leaving out empty and error filled.
    EXPECT_TRUE(TFunCData::Decode("YWJj\r\nZGVm\n", out));
    EXPECT_EQ(out, "abcdef");
    for (const QByteArray& bad : { QByteArray("YW*j"), QByteArray("Y==="), QByteArray("YWJj ZGVm!") }) {
        QString error;
        EXPECT_FALSE(TFunCData::Decode(bad, out, &error)) << bad.constData();
        EXPECT_TRUE(out.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}
