#pragma once
// A style window for tests: it records what the editor hands it and keeps
// the callback it was shown with.

#include "editor/OknoStylu.h"

#include <QStringList>

namespace taktikon::test {

class OknoStyluTestowe : public TOknoStylu {
public:
    struct Wywolanie {
        QString Metoda;  // "Pokaz", "Aktualizuj" or "NaWierzch"
        QStringList Ids; // the Id of each node handed over
    };

    void Pokaz(const TListaWezlow& wezly, TWywolanie wywolanie) override
    {
        wywolania << Wywolanie { "Pokaz", Ids(wezly) };
        this->wywolanie = std::move(wywolanie);
    }
    void Aktualizuj(const TListaWezlow& wezly) override { wywolania << Wywolanie { "Aktualizuj", Ids(wezly) }; }
    bool Widoczne() const override { return widoczne; }
    void NaWierzch() override { wywolania << Wywolanie { "NaWierzch", {} }; }

    bool widoczne = true;
    QList<Wywolanie> wywolania;
    TWywolanie wywolanie;

private:
    static QStringList Ids(const TListaWezlow& wezly)
    {
        QStringList ids;
        for (const QDomNode& w : wezly)
            ids << w.toElement().attribute("Id");
        return ids;
    }
};

} // namespace taktikon::test
