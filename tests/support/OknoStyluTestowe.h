#pragma once
// A style window for tests: it records what the editor hands it and keeps
// the callback it was shown with.

#include "editor/OknoStylu.h"
#include "support/TestSupport.h"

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
        wywolania << Wywolanie { "Pokaz", idy(wezly) };
        this->wywolanie = std::move(wywolanie);
    }
    void Aktualizuj(const TListaWezlow& wezly) override { wywolania << Wywolanie { "Aktualizuj", idy(wezly) }; }
    bool Widoczne() const override { return widoczne; }
    void NaWierzch() override { wywolania << Wywolanie { "NaWierzch", {} }; }

    bool widoczne = true;
    QList<Wywolanie> wywolania;
    TWywolanie wywolanie;
};

} // namespace taktikon::test
