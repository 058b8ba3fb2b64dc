/*
 * Reads the grid's five fields from the "Siatka" section of an INI file and writes them back.
 * Colours pass through TDMKodeki's text codec. Save writes the same keys that Load reads, so
 * settings survive a save and load.
 */
#include "shared/Siatka.h"

#include "shared/IniFile.h"
#include "shared/Kodeki.h"

namespace {

// Load and save both use this one constant, so their section cannot drift apart.
const QString sekcja = QStringLiteral("Siatka");

} // namespace

void TDMSiatka::LoadGridSettings(const TIniFile& ini)
{
    GridStepX = ini.ReadFloat(sekcja, QStringLiteral("OdstepX"), 10.0);
    GridStepY = ini.ReadFloat(sekcja, QStringLiteral("OdstepY"), 10.0);
    // "RozstawLG" holds how many minor lines lie between major ones.
    GridMajorEvery = ini.ReadInteger(sekcja, QStringLiteral("RozstawLG"), 5);
    // "Kolor1" is the minor lines' colour and "Kolor2" the major lines'. The defaults are parsed
    // just like stored text.
    GridMinorColour = TDMKodeki::StrToColor(ini.ReadString(sekcja, QStringLiteral("Kolor1"), QStringLiteral("0000FF22")));
    GridMajorColour = TDMKodeki::StrToColor(ini.ReadString(sekcja, QStringLiteral("Kolor2"), QStringLiteral("0000FF44")));
}

void TDMSiatka::SaveGridSettings(TIniFile& ini) const
{
    ini.WriteFloat(sekcja, QStringLiteral("OdstepX"), GridStepX);
    ini.WriteFloat(sekcja, QStringLiteral("OdstepY"), GridStepY);
    ini.WriteInteger(sekcja, QStringLiteral("RozstawLG"), GridMajorEvery);
    ini.WriteString(sekcja, QStringLiteral("Kolor1"), TDMKodeki::ColorToStr(GridMinorColour, true));
    ini.WriteString(sekcja, QStringLiteral("Kolor2"), TDMKodeki::ColorToStr(GridMajorColour, true));
}
