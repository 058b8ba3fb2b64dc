#pragma once
// The editor's string commands: a table from command name to handler, run
// by exact, case-sensitive name. A name outside the table is reported.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class TPolecenia {
public:
    using TObsluga = std::function<void(const QString& p1)>;

    static constexpr const char* KodNieznanego = "UFE.W.844";

    // A later registration of the same name replaces the earlier handler.
    void Dodaj(const QString& nazwa, TObsluga obsluga);
    bool Zna(const QString& nazwa) const { return obslugi_.contains(nazwa); }
    QStringList Nazwy() const { return kolejnosc_; }

    // Runs the handler of nazwa; an unknown name is reported with a message
    // box and changes nothing. True when a handler ran.
    bool Wykonaj(const QString& nazwa, const QString& p1) const;

private:
    QHash<QString, TObsluga> obslugi_;
    QStringList kolejnosc_;
};
