#pragma once
// The names that travel on the channel between the editor and its hosts:
// the notifications the editor sends (Powiadom), the string commands it
// takes (Polecenie), the style windows' callback commands (WywolanieOkna),
// the tool names (UstawNarzedzie) and the option names (UstawOpcje). Made
// once and shared, so a misspelt name fails to compile instead of being
// silently ignored by the other side.

#include <QLatin1StringView>
#include <QString>

namespace Kanal {

// Editor -> host notifications.
inline const QString ZmianyNaTRUE = QStringLiteral("ZmianyNaTRUE");
inline const QString KomponentyOnOff = QStringLiteral("KomponentyOnOff");
inline const QString ElementAktualny = QStringLiteral("ElementAktualny");
inline const QString StatusBarMousePos = QStringLiteral("StatusBarMousePos");
inline const QString StatusBarSMS = QStringLiteral("StatusBarSMS");
inline const QString PokazPopmenuEdytora = QStringLiteral("PokazPopmenuEdytora");
inline const QString PokazPopmenuWezel = QStringLiteral("PokazPopmenuWezel");
// The two notification families a host tells apart by prefix.
inline constexpr QLatin1StringView PrefiksStatusBar { "StatusBar" };
inline constexpr QLatin1StringView PrefiksPokazPopmenu { "PokazPopmenu" };
// "KomponentyOnOff" with this parameter switches the host's actions off.
inline const QString Wylacz = QStringLiteral("OFF");

// Host -> editor string commands (Polecenie), in table order.
inline const QString BudujPunktyPrzyciagania = QStringLiteral("BudujPunktyPrzyciagania");
inline const QString GenerujAktualne = QStringLiteral("GenerujAktualne");
inline const QString ZaznaczWszystko = QStringLiteral("ZaznaczWszystko");
inline const QString PrzerwijRysowanie = QStringLiteral("PrzerwijRysowanie");
inline const QString PrzeladujObraz = QStringLiteral("PrzeladujObraz");
inline const QString LiczbaSegmentow = QStringLiteral("LiczbaSegmentow");
inline const QString EdycjaObiektu = QStringLiteral("EdycjaObiektu");
inline const QString WlasciwosciObiektu = QStringLiteral("WlasciwosciObiektu");
inline const QString WlasciwosciAktualizuj = QStringLiteral("WlasciwosciAktualizuj");
inline const QString ObiektTekstowyAktualizuj = QStringLiteral("ObiektTekstowyAktualizuj");
inline const QString UsunLiniePomocnicze = QStringLiteral("UsunLiniePomocnicze");
inline const QString WyjscieZGrupy = QStringLiteral("WyjscieZGrupy");

// Style windows -> editor (WywolanieOkna); anything else goes on to the host.
inline const QString UstawDefWartosc = QStringLiteral("UstawDefWartosc");
inline const QString BudujListeObszarow = QStringLiteral("BudujListeObszarow");
inline const QString Repaint = QStringLiteral("Repaint");

// Tools (UstawNarzedzie): the host's tool action names.
inline const QString aWybor = QStringLiteral("aWybor");
inline const QString aProstokat = QStringLiteral("aProstokat");
inline const QString aOkrag = QStringLiteral("aOkrag");
inline const QString aElipsa = QStringLiteral("aElipsa");
inline const QString aTrojkat = QStringLiteral("aTrojkat");
inline const QString aLiniaLam = QStringLiteral("aLiniaLam");
inline const QString aLiniaKrz = QStringLiteral("aLiniaKrz");
inline const QString aLuk = QStringLiteral("aLuk");
inline const QString aTekst = QStringLiteral("aTekst");
inline const QString aLPomoc = QStringLiteral("aLPomoc");
inline const QString aMiarka = QStringLiteral("aMiarka");

// Options (UstawOpcje).
inline const QString SkalujKontur = QStringLiteral("SkalujKontur");
inline const QString SnapDoPunktow = QStringLiteral("SnapDoPunktow");
inline const QString SnapDoSiatki = QStringLiteral("SnapDoSiatki");
inline const QString SnapDoLPomoc = QStringLiteral("SnapDoLPomoc");

} // namespace Kanal
