// The main window's settings, and the order in which every window and
// module loads and saves its own section of the settings file.
#include "app/Form_1QX.h"

#include "app/OpcjeNarzedzi.h"
#include "editor/FrmEdytor.h"
#include "layers/FrmWarstwy.h"
#include "output/Form_Drukuj.h"
#include "output/Form_EksportPngJpg.h"

#include "app/panel/PanelBoczny.h"
#include "app/panel/SekcjaPanelu.h"
#include "shared/IniFile.h"
#include "shared/TDM.h"
#include "shared/ui/TDMUI.h"
#include "styling/Form_Kolor.h"
#include "styling/Form_ObiektTekstowy.h"
#include "styling/Form_Wlasciwosci.h"

#include <QAction>
#include <QComboBox>

namespace {

// The window's layout and tool options go under the first section. The last file, AutoPlik and the
// web addresses go under the second.
const QString sekcjaOkna = QStringLiteral("TForm_1QX");
const QString sekcjaPlikow = QStringLiteral("Taktikon");

// Pairs a settings key with a pointer to the TPanelBoczny member that returns one foldable
// section. LoadSettings and SaveSettings walk this one table, so their keys cannot drift apart.
struct TZwiniecie {
    QString Klucz;
    TSekcjaPanelu* (TPanelBoczny::*Sekcja)() const;
};

const QList<TZwiniecie>& ZwinieteSekcje()
{
    static const QList<TZwiniecie> sections {
        { QStringLiteral("SubPanel01Zamkn"), &TPanelBoczny::SekcjaMapy },
        { QStringLiteral("SubPanel02Zamkn"), &TPanelBoczny::SekcjaWarstw },
        { QStringLiteral("SubPanel03Zamkn"), &TPanelBoczny::SekcjaBiblioteki },
    };
    return sections;
}

} // namespace

// A read error is reported as not fatal, and loading goes on. Each read below passes the current
// value as its default, so a missing key leaves the window as UtworzUklad built it; a missing
// CBWarstwySzer, for example, keeps the combo box at 150 pixels.
void TForm_1QX::LoadSettings()
{
    const TIniFile& ini = *ustawienia_;
    if (!ini.Blad().isEmpty())
        TDM::ReportError(QStringLiteral("U1.LS.1"),
                         QStringLiteral("Ustawienia domyślne; pliku ustawień nie wczytano ani nie zmieniono:\r\n")
                             + ini.Blad(),
                         false);
    TDMUI::LoadWindowPlacement(ini, *this, true, true);

    cbWarstwy_->setFixedWidth(ini.ReadInteger(sekcjaOkna, QStringLiteral("CBWarstwySzer"), cbWarstwy_->width()));
    panelPrawy_->UstawZapamietanaSzerokosc(
        ini.ReadInteger(sekcjaOkna, QStringLiteral("PanelPrawySzer"), panelPrawy_->ZapamietanaSzerokosc()));
    panelPrawy_->UstawWysokoscWarstw(
        ini.ReadInteger(sekcjaOkna, QStringLiteral("SubPanel02Wys"), panelPrawy_->WysokoscWarstw()));
    panelPrawy_->UstawZwiniety(ini.ReadBool(sekcjaOkna, QStringLiteral("PanelPrawyZamkn"), false));
    // section.Sekcja is called on panelPrawy_ through the member pointer, which gives that
    // section's TSekcjaPanelu.
    for (const TZwiniecie& section : ZwinieteSekcje())
        (panelPrawy_->*section.Sekcja)()->UstawZwinieta(ini.ReadBool(sekcjaOkna, section.Klucz, false));

    ostatniPlik_ = ini.ReadString(sekcjaPlikow, QStringLiteral("OstatniPlik"), QString());
    AutoPlik = ini.ReadBool(sekcjaPlikow, QStringLiteral("AutoPlik"), true);
    UstawAdresyWWW(ini.ReadString(sekcjaPlikow, QStringLiteral("StronaProgramu"), AdresyWWW::stronaUrl),
                   ini.ReadString(sekcjaPlikow, QStringLiteral("StronaProducenta"), AdresyWWW::producentUrl));

    // Each tool option's checked state, with option.Domyslnie for a missing key. option.Akcja must
    // name an action that Akcja finds.
    for (const TOpcjaNarzedzi& option : OpcjeNarzedzi())
        Akcja(option.Akcja)->setChecked(ini.ReadBool(sekcjaOkna, option.Klucz, option.Domyslnie));

    edytor_->WartosciDomyslne().WczytajWartosci(ini, sekcjaOkna);
    // DM() and the three form getters may return null, and then that part is skipped. frmWarstwy_,
    // formDrukuj_ and formEksportPngJpg_ are used without a test, so they must exist before this
    // runs.
    if (TDM* dm = DM())
        dm->LoadGridSettings(ini);
    frmWarstwy_->WczytajUstawienia(ini);
    if (TForm_Kolor* kolor = Form_Kolor())
        kolor->WczytajUstawienia(ini);
    if (TForm_Wlasciwosci* wlasciwosci = Form_Wlasciwosci())
        wlasciwosci->WczytajUstawienia(ini);
    if (TForm_ObiektTekstowy* tekstowy = Form_ObiektTekstowy())
        tekstowy->WczytajUstawienia(ini);
    formDrukuj_->LoadSettings(ini);
    formEksportPngJpg_->LoadSettings(ini);
    // Still to come in this order as they come to exist: the library frame
    // before the colour window, the update window after the PNG/JPG export
    // window. Last, the tool options go to the editor without rebuilding its
    // snap points.
}

// Writes the same keys as LoadSettings, in the same order. TZapisZbiorczy gathers the writes, and
// Zakoncz reports whether they reached the file; a failure is reported as not fatal, with the file
// name.
void TForm_1QX::SaveSettings()
{
    TIniFile& ini = *ustawienia_;
    TIniFile::TZapisZbiorczy batch(ini);
    TDMUI::SaveWindowPlacement(ini, *this, true, true);

    ini.WriteInteger(sekcjaOkna, QStringLiteral("CBWarstwySzer"), cbWarstwy_->width());
    ini.WriteInteger(sekcjaOkna, QStringLiteral("PanelPrawySzer"), panelPrawy_->ZapamietanaSzerokosc());
    ini.WriteInteger(sekcjaOkna, QStringLiteral("SubPanel02Wys"), panelPrawy_->WysokoscWarstw());
    ini.WriteBool(sekcjaOkna, QStringLiteral("PanelPrawyZamkn"), panelPrawy_->Zwiniety());
    for (const TZwiniecie& section : ZwinieteSekcje())
        ini.WriteBool(sekcjaOkna, section.Klucz, (panelPrawy_->*section.Sekcja)()->Zwinieta());

    // The current drawing's name is saved as OstatniPlik. For a drawing from NewDrawing that is a
    // name like Nowy01 rather than a path.
    ini.WriteString(sekcjaPlikow, QStringLiteral("OstatniPlik"), plik_);
    ini.WriteBool(sekcjaPlikow, QStringLiteral("AutoPlik"), AutoPlik);
    ini.WriteString(sekcjaPlikow, QStringLiteral("StronaProgramu"), stronaProgramu_);
    ini.WriteString(sekcjaPlikow, QStringLiteral("StronaProducenta"), stronaProducenta_);

    // Mirrors the loading loop, so every option that is read back was written under the same key.
    for (const TOpcjaNarzedzi& option : OpcjeNarzedzi())
        ini.WriteBool(sekcjaOkna, option.Klucz, Akcja(option.Akcja)->isChecked());

    edytor_->WartosciDomyslne().ZapiszWartosci(ini, sekcjaOkna);
    if (TDM* dm = DM())
        dm->SaveGridSettings(ini);
    frmWarstwy_->ZapiszUstawienia(ini);
    if (const TForm_Kolor* kolor = Form_Kolor())
        kolor->ZapiszUstawienia(ini);
    if (const TForm_Wlasciwosci* wlasciwosci = Form_Wlasciwosci())
        wlasciwosci->ZapiszUstawienia(ini);
    if (const TForm_ObiektTekstowy* tekstowy = Form_ObiektTekstowy())
        tekstowy->ZapiszUstawienia(ini);
    formDrukuj_->SaveSettings(ini);
    formEksportPngJpg_->SaveSettings(ini);
    // Then the same windows in the same order as in LoadSettings.

    if (!batch.Zakoncz())
        TDM::ReportError(QStringLiteral("U1.SS.1"),
                         QStringLiteral("Nie można zapisać ustawień w pliku:\r\n") + ini.FileName(), false);
}
