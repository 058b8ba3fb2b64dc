#include "DokumentTestowy.h"

#include "document/RozmiaryObiektow.h"

namespace {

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
    };
    for (const auto& c : cases) {
        const QByteArray text = "<Taktikon><Layer Id=\"Layer0\">" + c.object + "</Layer></Taktikon>";
        QDomDocument document = taktikon::test::rysunek("<Taktikon/>");
        QString why;
        EXPECT_EQ(Rysunek::ZTekstu(text, document, &why), c.message.isEmpty()) << c.object.left(40).constData();
        EXPECT_EQ(why, c.message);
        EXPECT_EQ(document.documentElement().hasChildNodes(), c.message.isEmpty());
    }
}
