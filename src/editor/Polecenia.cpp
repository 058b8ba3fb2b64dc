/*
 * Maps command names to handlers. Dodaj keeps the first registration's order in kolejnosc_ while
 * replacing handlers, and Wykonaj looks names up exactly.
 */
#include "editor/Polecenia.h"

#include "shared/Dziennik.h"

void TPolecenia::Dodaj(const QString& nazwa, TObsluga obsluga)
{
    if (!obslugi_.contains(nazwa))
        kolejnosc_.append(nazwa);
    obslugi_.insert(nazwa, std::move(obsluga));
}

bool TPolecenia::Wykonaj(const QString& nazwa, const QString& p1) const
{
    const auto it = obslugi_.constFind(nazwa);
    if (it == obslugi_.constEnd()) {
        TDMDziennik::ReportError(KodNieznanego, "Nieznane polecenie '" + nazwa + "'", true);
        return false;
    }
    it.value()(p1);
    return true;
}
