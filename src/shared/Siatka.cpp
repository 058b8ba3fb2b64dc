#include "shared/Siatka.h"

#include "shared/IniFile.h"

namespace {

const QString sekcja = QStringLiteral("Siatka");

// "RRGGBBAA" (or "RRGGBB", opaque); unreadable digits give 0, empty text
// transparent white. Stands in until the shared colour codec is available.
Colour KolorZTekstu(const QString& text)
{
    if (text.isEmpty())
        return 0x00FFFFFF;
    const auto byte = [&](int at) { return text.mid(at, 2).toUInt(nullptr, 16) & 0xFFu; };
    const Colour alpha = text.size() >= 7 ? byte(6) : 0xFFu;
    return alpha << 24 | byte(0) << 16 | byte(2) << 8 | byte(4);
}

QString TekstKoloru(Colour colour)
{
    return QString::asprintf("%02X%02X%02X%02X", colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF,
                             colour >> 24);
}

} // namespace

void TDMSiatka::LoadGridSettings(const TIniFile& ini)
{
    GridStepX = ini.ReadFloat(sekcja, QStringLiteral("OdstepX"), 10.0);
    GridStepY = ini.ReadFloat(sekcja, QStringLiteral("OdstepY"), 10.0);
    GridMajorEvery = ini.ReadInteger(sekcja, QStringLiteral("RozstawLG"), 5);
    GridMinorColour = KolorZTekstu(ini.ReadString(sekcja, QStringLiteral("Kolor1"), QStringLiteral("0000FF22")));
    GridMajorColour = KolorZTekstu(ini.ReadString(sekcja, QStringLiteral("Kolor2"), QStringLiteral("0000FF44")));
}

void TDMSiatka::SaveGridSettings(TIniFile& ini) const
{
    ini.WriteFloat(sekcja, QStringLiteral("OdstepX"), GridStepX);
    ini.WriteFloat(sekcja, QStringLiteral("OdstepY"), GridStepY);
    ini.WriteInteger(sekcja, QStringLiteral("RozstawLG"), GridMajorEvery);
    ini.WriteString(sekcja, QStringLiteral("Kolor1"), TekstKoloru(GridMinorColour));
    ini.WriteString(sekcja, QStringLiteral("Kolor2"), TekstKoloru(GridMajorColour));
}
