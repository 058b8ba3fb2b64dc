/*
 * Turns a snapshot of the editor state into one enable flag per action name, in a fixed list
 * order.
 */
#include "app/RegulyAkcji.h"

QList<TStanWlaczenia> RegulyAkcji(const TStanAkcji& s)
{
    const bool f = s.Fokus;
    const int n = s.Zaznaczone;
    const bool idle = !s.Zajety;
    // Clipboard, ordering and scaling of the selection need focus, at least one selected object,
    // and no object creation or node editing in progress.
    const bool selectionIdle = f && n > 0 && idle;
    QList<TStanWlaczenia> rules;
    for (const char* name : { "aDrukuj", "aEksportPDF", "aEksportPngJpg" })
        rules.append({ name, s.Narysowane > 0 });
    rules.append({ "aCofnij", s.MoznaCofnac });
    rules.append({ "aPonow", s.MoznaPonowic });
    for (const char* name : { "aWytnij", "aKopiuj", "aPrzesunNaGore", "aPrzesunWyzej", "aPrzesunNizej",
                              "aPrzesunNaDol", "aPrzeniesNWWyzej", "aPrzeniesNWNizej", "aSkalujDo" })
        rules.append({ name, selectionIdle });
    rules.append({ "aWklej", f && idle && s.SchowekMaRysunek });
    rules.append({ "aUsun", f && s.MoznaUsunac });
    rules.append({ "aZaznWszystko", f && idle });
    rules.append({ "aEdycja", f && n == 1 && idle });
    // Without a properties window the item would do nothing.
    rules.append({ "aWlasciwosci", f && s.OknoWlasciwosci });
    // The layer-move submenus and fitting to the selection need no focus, only a selection; the
    // submenus also need an idle editor.
    rules.append({ "mnuPrzeniesNaWarstwe", n > 0 && idle });
    // Grouping needs at least two selected objects. Ungrouping needs exactly one, and it must be a
    // group.
    rules.append({ "aGrupuj", n > 1 && idle });
    rules.append({ "aRozgrupuj", n == 1 && idle && s.AktualnyToGrupa });
    rules.append({ "aDopasujZaz", n > 0 });
    // Removing guides from a drawing without any would be an item that does nothing.
    rules.append({ "aUsunLP", s.SaProwadnice });
    rules.append({ "aWarstwaUsun", s.WarstwaUsun });
    rules.append({ "aWarstwaWGore", s.WarstwaWGore });
    rules.append({ "aWarstwaWDol", s.WarstwaWDol });
    return rules;
}
