/*
 * Keeps the defaults for new objects as "name=value" lines in linie_, and reads fall back to the
 * Wbudowane table. WczytajWartosci rebuilds the lines from the settings in table order, so every
 * built-in name has a line after loading. Ustaw replaces or appends lines. UstawWartoscDomyslna
 * filters a user's change before handing it to Ustaw, and ZapiszWartosci writes every line back.
 */
#include "editor/WartosciDomyslne.h"

#include "shared/IniFile.h"
#include "shared/Kodeki.h"

#include <QDomNode>

namespace {

constexpr int NajmniejszaAlfaLinii = 64;

int IndeksLinii(const QStringList& linie, const QString& nazwa)
{
    // The '=' stops prefixes from matching longer names: "Fill=" does not match "TextFill=...".
    // The first match wins.
    const QString przedrostek = nazwa + '=';
    for (int i = 0; i < linie.size(); ++i)
        if (linie[i].startsWith(przedrostek))
            return i;
    return -1;
}

bool NiewidocznaWartosc(const QString& nazwa, const QString& wartosc)
{
    if (nazwa == "Fill" || nazwa == "PenColor")
        return wartosc.mid(6, 2) == "00";
    // Only the exact text "0.0" counts as a zero width.
    return nazwa == "PenWidth" && wartosc == "0.0";
}

QString KolorLinii(const QString& kolor)
{
    const Colour c = TDMKodeki::StrToColor(kolor);
    // A colour whose alpha is already 64 or more is returned as given. Otherwise it is re-encoded
    // with the same RGB and alpha 64.
    if (TDMKodeki::ColorA(c) >= NajmniejszaAlfaLinii)
        return kolor;
    return TDMKodeki::ColorToStr(
        TDMKodeki::MakeColor(NajmniejszaAlfaLinii, TDMKodeki::ColorR(c), TDMKodeki::ColorG(c), TDMKodeki::ColorB(c)));
}

} // namespace

const QList<TWartosciDomyslne::TWpis>& TWartosciDomyslne::Wbudowane()
{
    static const QList<TWpis> wpisy {
        { "Fill", "FFFFFF" },           { "PenColor", "000000" },      { "PenWidth", "1.0" },
        { "PenDashStyle", "0" },        { "TextFontName", "Verdana" }, { "TextFontSize", "100.0" },
        { "TextFontStyle", "0" },       { "TextFontColor", "000000FF" }, { "TextAlign", "0" },
        { "TextPadding", "0.0" },       { "TextFill", "FFFFFFFF" },    { "TextPenColor", "00000000" },
        { "TextPenWidth", "1.0" },      { "TextPenDashStyle", "0" },
    };
    return wpisy;
}

QString TWartosciDomyslne::Wartosc(const QString& nazwa) const
{
    const int i = IndeksLinii(linie_, nazwa);
    if (i >= 0)
        return linie_[i].mid(nazwa.size() + 1);
    for (const TWpis& wpis : Wbudowane())
        if (nazwa == QLatin1String(wpis.Nazwa))
            return QString::fromLatin1(wpis.Wartosc);
    // A name that is neither stored nor built in yields an empty string.
    return {};
}

void TWartosciDomyslne::Ustaw(const QString& nazwa, const QString& wartosc)
{
    const QString linia = nazwa + '=' + wartosc;
    const int i = IndeksLinii(linie_, nazwa);
    if (i >= 0)
        linie_[i] = linia;
    else
        linie_.append(linia);
}

bool TWartosciDomyslne::UstawWartoscDomyslna(const QString& nazwa, const QString& wartosc,
                                             const TListaWezlow& zaznaczenie)
{
    if (nazwa.isEmpty() || wartosc.isEmpty())
        return false;
    int teksty = 0;
    for (const QDomNode& wezel : zaznaczenie)
        teksty += wezel.nodeName() == "Text" ? 1 : 0;
    const int inne = int(zaznaczenie.size()) - teksty;
    // A mixed selection is rejected. An empty selection counts no texts and stores under the plain
    // name.
    if (teksty > 0 && inne > 0)
        return false;
    if (NiewidocznaWartosc(nazwa, wartosc))
        return false;
    // A change made on texts is stored under the text name, so "PenColor" becomes "TextPenColor";
    // names already starting with "Text" are kept as they are.
    Ustaw(teksty > 0 && !nazwa.startsWith("Text") ? "Text" + nazwa : nazwa, wartosc);
    return true;
}

QString TWartosciDomyslne::OpisPiora(bool dlaTekstu, bool liniaLubKrzywa) const
{
    const QString przedrostek = dlaTekstu ? QStringLiteral("Text") : QString();
    QString kolor = Wartosc(przedrostek + "PenColor");
    if (liniaLubKrzywa)
        kolor = KolorLinii(kolor);
    // For example, the built-in shape defaults give "Color=000000;Width=1.0;DashStyle=0".
    return QStringLiteral("Color=%1;Width=%2;DashStyle=%3")
        .arg(kolor, Wartosc(przedrostek + "PenWidth"), Wartosc(przedrostek + "PenDashStyle"));
}

void TWartosciDomyslne::WczytajWartosci(const TIniFile& ini, const QString& sekcjaGospodarza)
{
    const QString sekcja = Sekcja(sekcjaGospodarza);
    // Clearing first means lines that Ustaw appended for names outside the table do not survive a
    // reload.
    linie_.clear();
    for (const TWpis& wpis : Wbudowane()) {
        const QString nazwa = QString::fromLatin1(wpis.Nazwa);
        linie_.append(nazwa + '=' + ini.ReadString(sekcja, nazwa, QString::fromLatin1(wpis.Wartosc)));
    }
}

void TWartosciDomyslne::ZapiszWartosci(TIniFile& ini, const QString& sekcjaGospodarza) const
{
    const QString sekcja = Sekcja(sekcjaGospodarza);
    TIniFile::TZapisZbiorczy zapis(ini);
    for (const QString& linia : linie_) {
        // The line is split at the first '=', so a value may itself contain '='.
        const qsizetype rownasie = linia.indexOf('=');
        ini.WriteString(sekcja, linia.left(rownasie), linia.mid(rownasie + 1));
    }
}
