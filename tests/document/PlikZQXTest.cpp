/*
 * Tests the ZQX scrambling in PlikZQX. Text is base64-encoded, then XOR-ed with the password bytes
 * in a cycle. A password becomes Windows-1250 bytes when it fits and UTF-8 otherwise. WygladaNaXml
 * is the check that tells a right password from a wrong one.
 */
#include "document/KodowanieTekstu.h"
#include "document/PlikZQX.h"

#include <gtest/gtest.h>

TEST(PlikZQX, BajtyWedlugFormatu)
{
    // base64 "PD94bWwgdmVyc2lvbj0iMS4wIj8+PGEvPg==" XOR-ed with "Ab1", cycling.
    const QByteArray scrambled = PlikZQX::Zaszyfruj(R"(<?xml version="1.0"?><a/>)", "Ab1");
    EXPECT_EQ(scrambled.toHex(),
              "1126087500663605552c344822505d37005b710b7c1256460808096a3276041461265f0c");
}

TEST(PlikZQX, JednoZnakoweHasloXorujeKazdyBajtTymSamym)
{
    const QByteArray text = "<?xml version=\"1.0\"?>\n<Taktikon/>\n";
    const QByteArray scrambled = PlikZQX::Zaszyfruj(text, "k");
    const QByteArray base64 = text.toBase64();
    ASSERT_EQ(scrambled.size(), base64.size());
    // Base64 turns n bytes into 4 * ceil((n) / 3) bytes. With a one-byte password, each output
    // byte must be the base64 byte XOR 'k'.
    EXPECT_EQ(scrambled.size(), 4 * ((text.size() + 2) / 3));
    for (qsizetype i = 0; i < scrambled.size(); ++i)
        ASSERT_EQ(char(scrambled[i] ^ 'k'), base64[i]) << i;
}

TEST(PlikZQX, OdszyfrowanieOdwracaSzyfrowanie)
{
    struct Przypadek {
        QByteArray text;
        QString haslo;
    };
    const Przypadek cases[] = {
        { "<?xml version=\"1.0\"?><a/>", "x" },
        { "<?xml?>", "hasło z polskimi literami ąę" },
        { QString("<?xml?><a b=\"東京\"/>").toUtf8(), "東京 password" },
        { "", "abc" },
        { "<?xml", QString(32, u'z') },
    };
    for (const Przypadek& c : cases) {
        const QByteArray scrambled = PlikZQX::Zaszyfruj(c.text, c.haslo);
        EXPECT_EQ(PlikZQX::Odszyfruj(scrambled, c.haslo), c.text) << c.haslo.toStdString();
    }
}

TEST(PlikZQX, HasloPolskieJakWWindows1250)
{
    QByteArray expected;
    ASSERT_TRUE(KodowanieTekstu::DoWindows1250("hasło", expected));
    // "hasło" is five characters and five Windows-1250 bytes, where UTF-8 would need six for ł.
    EXPECT_EQ(PlikZQX::BajtyHasla("hasło"), expected);
    EXPECT_EQ(PlikZQX::BajtyHasla("hasło").size(), 5);
    // Outside the code page: UTF-8, nothing lost.
    EXPECT_EQ(PlikZQX::BajtyHasla("東京"), QString("東京").toUtf8());
}

TEST(PlikZQX, ZleHasloNieDajeXml)
{
    const QByteArray scrambled = PlikZQX::Zaszyfruj("<?xml version=\"1.0\"?><Taktikon/>", "dobre");
    // A trailing space, a capital letter and a shortened password each count as wrong.
    for (const char* wrong : { "zle", "dobre ", "Dobre", "dobr" })
        EXPECT_FALSE(PlikZQX::WygladaNaXml(PlikZQX::Odszyfruj(scrambled, wrong))) << wrong;
    EXPECT_TRUE(PlikZQX::WygladaNaXml(PlikZQX::Odszyfruj(scrambled, "dobre")));
}

TEST(PlikZQX, DowolneBajtyNiePsujaOdczytu)
{
    QByteArray every;
    for (int i = 0; i < 256; ++i)
        every += char(i);
    // Arbitrary bytes, including all 256 values and a lone "=", must decode without failing and
    // never look like XML.
    for (const QByteArray& bytes : { QByteArray(), QByteArray("="), every, every.repeated(7) }) {
        const QByteArray text = PlikZQX::Odszyfruj(bytes, "abc");
        EXPECT_FALSE(PlikZQX::WygladaNaXml(text));
    }
    // An empty password leaves the bytes unchanged.
    EXPECT_EQ(PlikZQX::XorCyklicznie("abc", {}), QByteArray("abc"));
}
