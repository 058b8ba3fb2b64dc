#pragma once
// The style new objects get: name=value lines, loaded from and saved to the
// host's settings section followed by ".Wartosci", and changed by the style
// windows when the user restyles the selection.

#include "document/DrzewoXml.h"

#include <QString>
#include <QStringList>

class TIniFile;

class TWartosciDomyslne {
public:
    // The names in their fixed order, with their built-in values.
    struct TWpis {
        const char* Nazwa;
        const char* Wartosc;
    };
    static const QList<TWpis>& Wbudowane();
    static QString Sekcja(const QString& sekcjaGospodarza) { return sekcjaGospodarza + ".Wartosci"; }

    // The stored value, else the built-in one, else empty.
    QString Wartosc(const QString& nazwa) const;
    // Replaces the line of nazwa, or appends one.
    void Ustaw(const QString& nazwa, const QString& wartosc);
    const QStringList& Linie() const { return linie_; }

    void WczytajWartosci(const TIniFile& ini, const QString& sekcjaGospodarza);
    void ZapiszWartosci(TIniFile& ini, const QString& sekcjaGospodarza) const;

    // A style value the user just gave the selection becomes the default,
    // unless it is empty, invisible (transparent fill or outline colour, zero
    // width) or the selection mixes texts with other objects; a change made
    // on texts is stored as a text default. True when something was stored.
    bool UstawWartoscDomyslna(const QString& nazwa, const QString& wartosc, const TListaWezlow& zaznaczenie);

    // The "Pen" of a new object, from the text or the shape defaults. For
    // lines and curves a colour more transparent than alpha 64 is raised to
    // 64, so a new line never comes out invisible.
    QString OpisPiora(bool dlaTekstu, bool liniaLubKrzywa) const;

private:
    QStringList linie_;
};
