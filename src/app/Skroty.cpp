/*
 * Holds two shortcut tables keyed by action object name. The editor keys, many of them plain
 * letters, Space or Delete, are given to their actions only while the editor has focus and are
 * taken away otherwise. The fixed keys are always assigned. UstawSkroty applies both tables to a
 * list of actions, and NazwaSkrotu renders a key sequence with Polish key names for display.
 */
#include "app/Skroty.h"

#include <QAction>

const QList<TSkrot>& SkrotyEdytora()
{
    // Each entry holds a primary sequence and optional extras, as Ctrl+0 beside keypad asterisk
    // for aDopasujRys. Keypad entries carry KeypadModifier, so they match only the number-block
    // keys.
    static const QList<TSkrot> table {
        { "aCofnij", QKeySequence(Qt::CTRL | Qt::Key_Z) },
        { "aPonow", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z) },
        { "aWytnij", QKeySequence(Qt::CTRL | Qt::Key_X) },
        { "aKopiuj", QKeySequence(Qt::CTRL | Qt::Key_C) },
        { "aWklej", QKeySequence(Qt::CTRL | Qt::Key_V) },
        { "aUsun", QKeySequence(Qt::Key_Delete) },
        { "aZaznWszystko", QKeySequence(Qt::CTRL | Qt::Key_A) },
        { "aWybor", QKeySequence(Qt::Key_Space) },
        { "aProstokat", QKeySequence(Qt::Key_P) },
        { "aOkrag", QKeySequence(Qt::Key_O) },
        { "aElipsa", QKeySequence(Qt::Key_E) },
        { "aTrojkat", QKeySequence(Qt::Key_T) },
        { "aLiniaLam", QKeySequence(Qt::Key_L) },
        { "aLiniaKrz", QKeySequence(Qt::Key_K) },
        { "aLuk", QKeySequence(Qt::Key_A) },
        { "aLPomoc", QKeySequence(Qt::Key_G) },
        { "aMiarka", QKeySequence(Qt::Key_M) },
        { "aWlasciwosci", QKeySequence(Qt::CTRL | Qt::Key_W) },
        { "aPrzesunNaGore", QKeySequence(Qt::Key_Home) },
        { "aPrzesunWyzej", QKeySequence(Qt::Key_PageUp) },
        { "aPrzesunNizej", QKeySequence(Qt::Key_PageDown) },
        { "aPrzesunNaDol", QKeySequence(Qt::Key_End) },
        { "aPrzeniesNWWyzej", QKeySequence(Qt::SHIFT | Qt::Key_PageUp) },
        { "aPrzeniesNWNizej", QKeySequence(Qt::SHIFT | Qt::Key_PageDown) },
        { "aGrupuj", QKeySequence(Qt::CTRL | Qt::Key_G) },
        { "aRozgrupuj", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_G) },
        { "aDopasujRys", QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk), { QKeySequence(Qt::CTRL | Qt::Key_0) } },
        { "aDopasujZaz", QKeySequence(Qt::KeypadModifier | Qt::Key_Slash) },
        { "aPowieksz", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
          { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) } },
        { "aPomniejsz", QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), { QKeySequence(Qt::CTRL | Qt::Key_Minus) } },
        { "aKlawiszESC", QKeySequence(Qt::Key_Escape) },
    };
    return table;
}

const QList<TSkrot>& SkrotyStale()
{
    // These keys stay in force whatever has the focus, because UstawSkroty always assigns this
    // table.
    static const QList<TSkrot> table {
        { "aNowy", QKeySequence(Qt::CTRL | Qt::Key_N) },
        { "aOtworz", QKeySequence(Qt::CTRL | Qt::Key_O) },
        { "aZapisz", QKeySequence(Qt::CTRL | Qt::Key_S) },
        { "aZapiszJako", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S) },
        { "aDrukuj", QKeySequence(Qt::CTRL | Qt::Key_P) },
        { "aSkalujKontur", QKeySequence(Qt::CTRL | Qt::Key_1) },
        { "aSnapPunkty", QKeySequence(Qt::CTRL | Qt::Key_2) },
        { "aSnapSiatka", QKeySequence(Qt::CTRL | Qt::Key_3) },
        { "aSnapLPomoc", QKeySequence(Qt::CTRL | Qt::Key_4) },
        { "aWarstwaWGore", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_PageUp) },
        { "aWarstwaWDol", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_PageDown) },
        { "aZakoncz", QKeySequence(Qt::CTRL | Qt::Key_Q) },
    };
    return table;
}

namespace {

// A linear search by object name: the first match wins, and the result is nullptr when no action
// has the name.
QAction* Znajdz(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

void Przypisz(const QList<QAction*>& actions, const QList<TSkrot>& table, bool assign)
{
    // Table entries whose action is not in the list are skipped without notice.
    for (const TSkrot& skrot : table)
        if (QAction* action = Znajdz(actions, skrot.Akcja))
            action->setShortcuts(assign ? QList<QKeySequence> { skrot.Klawisze } + skrot.Dodatkowe
                                        : QList<QKeySequence> {});
}

} // namespace

void UstawSkroty(const QList<QAction*>& actions, bool editorFocused)
{
    // The editor table is applied first, so an action named in both tables would end up with its
    // fixed keys.
    Przypisz(actions, SkrotyEdytora(), editorFocused);
    Przypisz(actions, SkrotyStale(), true);
}

namespace {

// Keys whose toolkit names are translated or differ from the key caps.
QString NazwaKlawisza(int key)
{
    switch (key) {
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_PageUp: return QStringLiteral("PgUp");
    case Qt::Key_PageDown: return QStringLiteral("PgDn");
    case Qt::Key_Insert: return QStringLiteral("Ins");
    case Qt::Key_Delete: return QStringLiteral("Del");
    case Qt::Key_Escape: return QStringLiteral("Esc");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("Enter");
    case Qt::Key_Backspace: return QStringLiteral("Backspace");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Space: return QStringLiteral("Spacja");
    // Other keys take the toolkit's untranslated portable name, as "A" or "F5".
    default: return QKeySequence(key).toString(QKeySequence::PortableText);
    }
}

QString NazwaKombinacji(QKeyCombination combination)
{
    // Modifiers come in a fixed order: Ctrl, Alt, Shift, Meta, then "Num " for the keypad.
    // Shift+Ctrl+Z therefore reads "Ctrl+Shift+Z", and keypad plus reads "Num +".
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("Meta+");
    if (modifiers & Qt::KeypadModifier)
        text += QStringLiteral("Num ");
    return text + NazwaKlawisza(combination.key());
}

} // namespace

QString NazwaSkrotu(const QKeySequence& keys)
{
    QStringList parts;
    // Each combination of a multi-key sequence is named on its own and joined with a comma, so
    // Ctrl+K then Ctrl+C gives "Ctrl+K, Ctrl+C".
    for (int i = 0; i < keys.count(); ++i)
        parts << NazwaKombinacji(keys[i]);
    return parts.join(QStringLiteral(", "));
}
