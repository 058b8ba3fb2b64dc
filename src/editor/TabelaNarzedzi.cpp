#include "editor/TabelaNarzedzi.h"

#include "editor/Kanal.h"
#include "editor/StanNarzedzia.h"
#include "editor/StanWyboru.h"

namespace {

template <class TStan>
TNarzedzie::TFabryka Fabryka()
{
    return [] { return std::make_unique<TStan>(); };
}

} // namespace

const std::vector<TNarzedzie>& TabelaNarzedzi()
{
    using R = TRodzajNarzedzia;
    // TStanNarzedzia marks a tool whose state class is still to come: the
    // canvas then takes no input under it (pan and zoom still work).
    static const std::vector<TNarzedzie> tabela {
        { Kanal::aWybor, R::Wybor, Fabryka<TStanWyboru>() },
        { Kanal::aProstokat, R::Ksztalt, Fabryka<TStanNarzedzia>() },
        { Kanal::aOkrag, R::Ksztalt, Fabryka<TStanNarzedzia>() },
        { Kanal::aElipsa, R::Ksztalt, Fabryka<TStanNarzedzia>() },
        { Kanal::aTrojkat, R::Ksztalt, Fabryka<TStanNarzedzia>() },
        { Kanal::aLiniaLam, R::Linia, Fabryka<TStanNarzedzia>() },
        { Kanal::aLiniaKrz, R::Linia, Fabryka<TStanNarzedzia>() },
        { Kanal::aLuk, R::Luk, Fabryka<TStanNarzedzia>() },
        { Kanal::aTekst, R::Tekst, Fabryka<TStanNarzedzia>() },
        { Kanal::aLPomoc, R::Prowadnica, Fabryka<TStanNarzedzia>() },
        { Kanal::aMiarka, R::Wybor, Fabryka<TStanNarzedzia>() },
    };
    return tabela;
}
