// The main window's shortcut table, key by key: the keys of the drawing
// and editing actions exist only while the editor has the focus, the file,
// option and layer keys at all times.
#include "app/Skroty.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <vector>

namespace {

// One row per action: its object name, its key, and whether the key is tied to editor focus. An
// empty QKeySequence, as for aTekst, means no key in either state.
struct Klawisz {
    const char* akcja;
    QKeySequence klawisze;
    bool zFokusem; // only while the editor has the focus
};

// "T" selects the triangle; the text tool has no key, or the key would be
// ambiguous.
const Klawisz Tabela[] = {
    { "aCofnij", QKeySequence(Qt::CTRL | Qt::Key_Z), true },
    { "aPonow", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z), true },
    { "aWytnij", QKeySequence(Qt::CTRL | Qt::Key_X), true },
    { "aKopiuj", QKeySequence(Qt::CTRL | Qt::Key_C), true },
    { "aWklej", QKeySequence(Qt::CTRL | Qt::Key_V), true },
    { "aUsun", QKeySequence(Qt::Key_Delete), true },
    { "aZaznWszystko", QKeySequence(Qt::CTRL | Qt::Key_A), true },
    { "aWybor", QKeySequence(Qt::Key_Space), true },
    { "aProstokat", QKeySequence(Qt::Key_P), true },
    { "aOkrag", QKeySequence(Qt::Key_O), true },
    { "aElipsa", QKeySequence(Qt::Key_E), true },
    { "aTrojkat", QKeySequence(Qt::Key_T), true },
    { "aLiniaLam", QKeySequence(Qt::Key_L), true },
    { "aLiniaKrz", QKeySequence(Qt::Key_K), true },
    { "aLuk", QKeySequence(Qt::Key_A), true },
    { "aTekst", QKeySequence(), true },
    { "aLPomoc", QKeySequence(Qt::Key_G), true },
    { "aMiarka", QKeySequence(Qt::Key_M), true },
    { "aWlasciwosci", QKeySequence(Qt::CTRL | Qt::Key_W), true },
    { "aPrzesunNaGore", QKeySequence(Qt::Key_Home), true },
    { "aPrzesunWyzej", QKeySequence(Qt::Key_PageUp), true },
    { "aPrzesunNizej", QKeySequence(Qt::Key_PageDown), true },
    { "aPrzesunNaDol", QKeySequence(Qt::Key_End), true },
    { "aPrzeniesNWWyzej", QKeySequence(Qt::SHIFT | Qt::Key_PageUp), true },
    { "aPrzeniesNWNizej", QKeySequence(Qt::SHIFT | Qt::Key_PageDown), true },
    { "aGrupuj", QKeySequence(Qt::CTRL | Qt::Key_G), true },
    { "aRozgrupuj", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_G), true },
    { "aDopasujRys", QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk), true },
    { "aDopasujZaz", QKeySequence(Qt::KeypadModifier | Qt::Key_Slash), true },
    { "aPowieksz", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), true },
    { "aPomniejsz", QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), true },
    { "aKlawiszESC", QKeySequence(Qt::Key_Escape), true },
    { "aNowy", QKeySequence(Qt::CTRL | Qt::Key_N), false },
    { "aOtworz", QKeySequence(Qt::CTRL | Qt::Key_O), false },
    { "aZapisz", QKeySequence(Qt::CTRL | Qt::Key_S), false },
    { "aZapiszJako", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S), false },
    { "aDrukuj", QKeySequence(Qt::CTRL | Qt::Key_P), false },
    { "aSkalujKontur", QKeySequence(Qt::CTRL | Qt::Key_1), false },
    { "aSnapPunkty", QKeySequence(Qt::CTRL | Qt::Key_2), false },
    { "aSnapSiatka", QKeySequence(Qt::CTRL | Qt::Key_3), false },
    { "aSnapLPomoc", QKeySequence(Qt::CTRL | Qt::Key_4), false },
    { "aWarstwaWGore", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_PageUp), false },
    { "aWarstwaWDol", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_PageDown), false },
};

TEST(Skroty, KazdaAkcjaMaSwojKlawiszZFokusemEdytoraLubZawsze)
{
    // posiadane owns the actions and frees them when the test ends. akcje passes the same pointers
    // to UstawSkroty, and each action carries only its object name, so only the name or the list
    // order can link an action to its row.
    std::vector<std::unique_ptr<QAction>> posiadane;
    QList<QAction*> akcje;
    // Table order is kept, so index i in posiadane always matches Tabela[i] in the check below.
    for (const Klawisz& k : Tabela) {
        posiadane.push_back(std::make_unique<QAction>());
        posiadane.back()->setObjectName(k.akcja);
        akcje << posiadane.back().get();
    }
    // Both passes run on the same actions, focus first. The second pass therefore also shows that
    // losing focus clears editor keys that were set before.
    for (const bool fokus : { true, false }) {
        UstawSkroty(akcje, fokus);
        for (size_t i = 0; i < posiadane.size(); ++i) {
            const Klawisz& k = Tabela[i];
            // With focus every row expects its key; without focus only rows with zFokusem false
            // keep theirs. For example aTrojkat has T and then nothing, while aNowy has Ctrl+N
            // both times.
            const QKeySequence ma = fokus || !k.zFokusem ? k.klawisze : QKeySequence();
            // The whole sequence is compared, so a missing modifier or a key landing on the wrong
            // action fails that row.
            EXPECT_EQ(posiadane[i]->shortcut(), ma)
                << k.akcja << (fokus ? " with" : " without") << " the editor's focus: "
                << posiadane[i]->shortcut().toString().toStdString();
        }
    }
}

} // namespace
