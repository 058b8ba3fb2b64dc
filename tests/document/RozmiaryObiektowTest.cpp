/*
 * Tests that reading a drawing rejects an object or guide list one past RozmiaryObiektow's limits,
 * while exactly at the limit it passes. A rejection reports the object's id, its count and the
 * limit. The target document must then keep its bare root with no children.
 */
#include "DokumentTestowy.h"

#include "document/RozmiaryObiektow.h"

namespace {

// Builds a Points value of count pairs separated by commas, e.g. punkty(3) gives "0;0,1;1,1;1".
QByteArray punkty(int count)
{
    QByteArray list = "0;0";
    for (int i = 1; i < count; ++i)
        list += ",1;1";
    return list;
}

} // namespace

TEST(RozmiaryObiektow, ObiektPonadGraniceOdrzuconyPrzyOdczycie)
{
    using RozmiaryObiektow::MaksymalnePunkty;
    using RozmiaryObiektow::MaksymalnyTekst;
    const struct {
        QByteArray object;
        QString message;
    } cases[] = {
        { "<Lines Id=\"Lines1\" Points=\"" + punkty(MaksymalnePunkty) + "\"/>", {} },
        { "<Group Id=\"Group2\"><Curve Id=\"Curve1\" Points=\"" + punkty(MaksymalnePunkty + 1) + "\"/></Group>",
          "Obiekt Curve1 ma 100001 punktów; program przyjmuje najwyżej 100000." },
        { "<Text Id=\"Text1\" Text=\"" + QByteArray(MaksymalnyTekst, 'a') + "\"/>", {} },
        { "<Text Id=\"Text1\" Text=\"" + QByteArray(MaksymalnyTekst + 1, 'a') + "\"/>",
          "Tekst Text1 ma 20001 znaków; program przyjmuje najwyżej 20000." },
        // Characters, not UTF-16 units: an emoji is one character (two units).
        { "<Text Id=\"Text1\" Text=\"" + QByteArray("\xF0\x9F\x94\xA5").repeated(MaksymalnyTekst) + "\"/>", {} },
        { "<Text Id=\"Text1\" Text=\"" + QByteArray("\xF0\x9F\x94\xA5").repeated(MaksymalnyTekst + 1) + "\"/>",
          "Tekst Text1 ma 20001 znaków; program przyjmuje najwyżej 20000." },
    };
    for (const auto& c : cases) {
        const QByteArray text = "<Taktikon><Layer Id=\"Layer0\">" + c.object + "</Layer></Taktikon>";
        QDomDocument document = taktikon::test::rysunek("<Taktikon/>");
        QString why;
        // ZTekstu must succeed exactly when no message is expected. On success the root gains the
        // layer, and on failure it keeps the childless placeholder.
        EXPECT_EQ(Rysunek::ZTekstu(text, document, &why), c.message.isEmpty()) << c.object.left(40).constData();
        EXPECT_EQ(why, c.message);
        EXPECT_EQ(document.documentElement().hasChildNodes(), c.message.isEmpty());
    }
}

TEST(RozmiaryObiektow, ZbytWieleProwadnicOdrzuconychPrzyOdczycie)
{
    using RozmiaryObiektow::MaksymalneProwadnice;
    // 20,000 guides show that the message carries the real count rather than stopping at the
    // limit.
    const std::pair<int, QString> cases[] = {
        { MaksymalneProwadnice, {} },
        { MaksymalneProwadnice + 1, "Rysunek ma 1001 linii pomocniczych; program przyjmuje najwyżej 1000." },
        { 20'000, "Rysunek ma 20000 linii pomocniczych; program przyjmuje najwyżej 1000." },
    };
    for (const auto& [count, message] : cases) {
        QByteArray text = "<Taktikon><Guides>";
        for (int i = 0; i < count; ++i)
            text += "<Guide Pos=\"" + QByteArray::number(i) + ";0\" Angle=\"" + QByteArray::number(i % 180) + "\"/>";
        text += "</Guides><Layer Id=\"Layer0\"/></Taktikon>";
        QDomDocument document = taktikon::test::rysunek("<Taktikon/>");
        QString why;
        EXPECT_EQ(Rysunek::ZTekstu(text, document, &why), message.isEmpty()) << count;
        EXPECT_EQ(why, message);
        EXPECT_EQ(document.documentElement().hasChildNodes(), message.isEmpty());
    }
}
