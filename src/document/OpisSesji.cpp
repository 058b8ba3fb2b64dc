/*
 * Writes and reads a history folder's session description as a JSON object in opis.json. Zapisz
 * stores every field, with the change time as UTC ISO text and the file state only when a path is
 * set. Wczytaj marks a file lacking any required key of the right type as damaged and turns
 * untrustworthy values into their "none" forms.
 */
#include "document/OpisSesji.h"

#include "document/PlikRysunku.h"
#include "shared/CzytaniePliku.h"
#include "shared/TDM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

const QString kluczPlik = QStringLiteral("plik");
const QString kluczZaszyfrowany = QStringLiteral("zaszyfrowany");
const QString kluczZmiana = QStringLiteral("ostatniaZmiana");
const QString kluczZapisany = QStringLiteral("zapisany");
const QString kluczMigawka = QStringLiteral("migawka");
const QString kluczStan = QStringLiteral("stanPliku");
const QString kluczIstnieje = QStringLiteral("istnieje");
const QString kluczSekundy = QStringLiteral("sekundy");
const QString kluczNanosekundy = QStringLiteral("nanosekundy");
const QString kluczRozmiar = QStringLiteral("rozmiar");
const QString kluczWezel = QStringLiteral("wezel");

// The five keys every description needs, with these JSON types; stanPliku is optional and checked
// by StanZJson.
bool PoprawnyObiekt(const QJsonObject& o)
{
    return o.value(kluczPlik).isString() && o.value(kluczZaszyfrowany).isBool() && o.value(kluczZmiana).isString()
        && o.value(kluczZapisany).isBool() && o.value(kluczMigawka).isDouble();
}

// Numbers as text: an inode needs all 64 bits, more than a JSON number keeps.
QJsonObject StanDoJson(const TZnacznikPliku::TStan& stan)
{
    return { { kluczIstnieje, stan.istnieje },
             { kluczSekundy, QString::number(stan.sekundy) },
             { kluczNanosekundy, QString::number(stan.nanosekundy) },
             { kluczRozmiar, QString::number(stan.rozmiar) },
             { kluczWezel, QString::number(stan.wezel) } };
}

// Any number that fails to parse, including those of a missing or non-object state, gives
// Nieznany; a missing istnieje reads as true.
TZnacznikPliku::TStan StanZJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    bool ok[4] = {};
    TZnacznikPliku::TStan stan { o.value(kluczIstnieje).toBool(true),
                                 o.value(kluczSekundy).toString().toLongLong(&ok[0]),
                                 o.value(kluczNanosekundy).toString().toLongLong(&ok[1]),
                                 o.value(kluczRozmiar).toString().toLongLong(&ok[2]),
                                 o.value(kluczWezel).toString().toULongLong(&ok[3]) };
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) ? stan : TZnacznikPliku::Nieznany();
}

bool PlikRysunkuWOpisie(const QString& plik)
{
    const QString suffix = QFileInfo(plik).suffix();
    // Relative paths and other file types count as no drawing; the xqx suffix is matched
    // case-insensitively.
    return QFileInfo(plik).isAbsolute()
        && (suffix.compare(QLatin1String("xqx"), Qt::CaseInsensitive) == 0 || PlikRysunku::JestZaszyfrowany(plik));
}

int NumerMigawki(const QJsonValue& value)
{
    // Only whole numbers from 1 to INT_MAX pass; a missing value, 0, 2.5 or -3 all give 0.
    const double number = value.toDouble();
    return number >= 1 && number <= std::numeric_limits<int>::max() && number == std::floor(number) ? int(number) : 0;
}

} // namespace

namespace OpisSesji {

QString Plik(const QString& folder)
{
    return folder + QStringLiteral("opis.json");
}

bool Zapisz(const QString& folder, const TOpisSesji& opis, QString* blad)
{
    QJsonObject o {
        { kluczPlik, opis.Plik },
        { kluczZaszyfrowany, opis.Zaszyfrowany },
        { kluczZmiana, opis.OstatniaZmiana.toUTC().toString(Qt::ISODateWithMs) },
        { kluczZapisany, opis.Zapisany },
        { kluczMigawka, opis.Migawka },
    };
    // A drawing never saved has no file, so no state is written and Wczytaj gives it the empty
    // state.
    if (!opis.Plik.isEmpty())
        o.insert(kluczStan, StanDoJson(opis.StanPliku));
    return PlikRysunku::ZapiszAtomowo(Plik(folder), QJsonDocument(o).toJson(), blad);
}

TOdczytOpisu Wczytaj(const QString& folder, TOpisSesji& opis, QString* blad)
{
    QFile file(Plik(folder));
    // Brak is kept apart from Uszkodzony so that Sprawdz may remove an empty folder lacking a
    // description.
    if (!file.exists())
        return TOdczytOpisu::Brak;
    QJsonParseError parse;
    QByteArray text;
    // A failed read or parse gives an empty object, which PoprawnyObiekt rejects as damaged.
    const QJsonDocument json = CzytaniePliku::Czytaj(file.fileName(), CzytaniePliku::MaksymalneUstawienia, text)
        ? QJsonDocument::fromJson(text, &parse)
        : QJsonDocument();
    const QJsonObject o = json.object();
    const QDateTime zmiana = QDateTime::fromString(o.value(kluczZmiana).toString(), Qt::ISODateWithMs);
    // An empty time is accepted and yields an invalid OstatniaZmiana; other text that fails to
    // parse marks the file damaged.
    if (!PoprawnyObiekt(o) || (!zmiana.isValid() && !o.value(kluczZmiana).toString().isEmpty())) {
        if (blad)
            *blad = TDM::FormatText("Nie można odczytać opisu %s.", file.fileName());
        return TOdczytOpisu::Uszkodzony;
    }
    // Cleaned before the check, so "/a/../b.xqx" is stored as "/b.xqx".
    const QString plik = QDir::cleanPath(o.value(kluczPlik).toString());
    const bool rysunek = PlikRysunkuWOpisie(plik);
    opis.Plik = rysunek ? plik : QString();
    opis.Zaszyfrowany = o.value(kluczZaszyfrowany).toBool();
    opis.OstatniaZmiana = zmiana;
    opis.Zapisany = o.value(kluczZapisany).toBool();
    opis.Migawka = NumerMigawki(o.value(kluczMigawka));
    // No drawing gives the default state; a drawing without stanPliku gets Nieznany, which no file
    // matches.
    opis.StanPliku = !rysunek ? TZnacznikPliku::TStan {}
        : o.contains(kluczStan) ? StanZJson(o.value(kluczStan))
                                : TZnacznikPliku::Nieznany();
    return TOdczytOpisu::Wczytany;
}

} // namespace OpisSesji
