/*
 * Builds the tool table once and returns the same vector on every call. Each entry ties a tool
 * action name to its kind and to a factory that makes a new state object. The polyline and curve
 * tools share TStanLinii and differ only in the element name their factory captures.
 */
#include "editor/TabelaNarzedzi.h"

#include "editor/Kanal.h"
#include "editor/StanNarzedzia.h"
#include "editor/StanElipsy.h"
#include "editor/StanLinii.h"
#include "editor/StanLuku.h"
#include "editor/StanMiarki.h"
#include "editor/StanOkregu.h"
#include "editor/StanProstokata.h"
#include "editor/StanProwadnicy.h"
#include "editor/StanTekstu.h"
#include "editor/StanTrojkata.h"
#include "editor/StanWyboru.h"

#include "document/Schemat.h"

namespace {

// Each call of the returned function makes a new default-built state of the given type.
template <class TStan>
TNarzedzie::TFabryka Fabryka()
{
    return [] { return std::make_unique<TStan>(); };
}

// The element name is copied into the lambda and passed to each new TStanLinii.
TNarzedzie::TFabryka FabrykaLinii(const QString& element)
{
    return [element] { return std::make_unique<TStanLinii>(element); };
}

} // namespace

const std::vector<TNarzedzie>& TabelaNarzedzi()
{
    using R = TRodzajNarzedzia;
    // Built on the first call and reused afterwards. The measure is listed with the Wybor kind,
    // like the selection tool.
    static const std::vector<TNarzedzie> tabela {
        { Kanal::aWybor, R::Wybor, Fabryka<TStanWyboru>() },
        { Kanal::aProstokat, R::Ksztalt, Fabryka<TStanProstokata>() },
        { Kanal::aOkrag, R::Ksztalt, Fabryka<TStanOkregu>() },
        { Kanal::aElipsa, R::Ksztalt, Fabryka<TStanElipsy>() },
        { Kanal::aTrojkat, R::Ksztalt, Fabryka<TStanTrojkata>() },
        { Kanal::aLiniaLam, R::Linia, FabrykaLinii(Schemat::Lines) },
        { Kanal::aLiniaKrz, R::Linia, FabrykaLinii(Schemat::Curve) },
        { Kanal::aLuk, R::Luk, Fabryka<TStanLuku>() },
        { Kanal::aTekst, R::Tekst, Fabryka<TStanTekstu>() },
        { Kanal::aLPomoc, R::Prowadnica, Fabryka<TStanProwadnicy>() },
        { Kanal::aMiarka, R::Wybor, Fabryka<TStanMiarki>() },
    };
    return tabela;
}
