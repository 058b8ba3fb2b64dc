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

bool PoprawnyObiekt(const QJsonObject& o)
{
    return o.value(kluczPlik).isString() && o.value(kluczZaszyfrowany).isBool() && o.value(kluczZmiana).isString()
        && o.value(kluczZapisany).isBool() && o.value(kluczMigawka).isDouble();
}

} // namespace

namespace OpisSesji {

QString Plik(const QString& folder)
{
    return folder + QStringLiteral("opis.json");
}

bool Zapisz(const QString& folder, const TOpisSesji& opis, QString* blad)
{
    const QJsonObject o {
        { kluczPlik, opis.Plik },
        { kluczZaszyfrowany, opis.Zaszyfrowany },
        { kluczZmiana, opis.OstatniaZmiana.toUTC().toString(Qt::ISODateWithMs) },
        { kluczZapisany, opis.Zapisany },
        { kluczMigawka, opis.Migawka },
    };
    return PlikRysunku::ZapiszAtomowo(Plik(folder), QJsonDocument(o).toJson(), blad);
}

TOdczytOpisu Wczytaj(const QString& folder, TOpisSesji& opis, QString* blad)
{
    QFile file(Plik(folder));
    if (!file.exists())
        return TOdczytOpisu::Brak;
    QJsonParseError parse;
    QByteArray text;
    const QJsonDocument json = CzytaniePliku::Czytaj(file.fileName(), CzytaniePliku::MaksymalneUstawienia, text)
        ? QJsonDocument::fromJson(text, &parse)
        : QJsonDocument();
    const QJsonObject o = json.object();
    const QDateTime zmiana = QDateTime::fromString(o.value(kluczZmiana).toString(), Qt::ISODateWithMs);
    if (!PoprawnyObiekt(o) || (!zmiana.isValid() && !o.value(kluczZmiana).toString().isEmpty())) {
        if (blad)
            *blad = TDM::FormatText("Nie można odczytać opisu %s.", file.fileName());
        return TOdczytOpisu::Uszkodzony;
    }
    opis.Plik = o.value(kluczPlik).toString();
    opis.Zaszyfrowany = o.value(kluczZaszyfrowany).toBool();
    opis.OstatniaZmiana = zmiana;
    opis.Zapisany = o.value(kluczZapisany).toBool();
    opis.Migawka = o.value(kluczMigawka).toInt();
    return TOdczytOpisu::Wczytany;
}

} // namespace OpisSesji
