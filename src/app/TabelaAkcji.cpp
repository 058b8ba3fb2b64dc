/*
 * Builds the main window's actions from one static table. TabelaAkcji holds each action's object
 * name, category, caption, optional hint and checkable flag. UtworzAkcje turns every entry, in
 * table order, into a QAction owned by the given object. AkcjeNarzedzi lists the drawing-tool
 * subset under the same object names, so callers can match it against the created actions. Icons
 * are looked up by object name through IkonaAkcji.
 */
#include "app/TabelaAkcji.h"

#include "app/AdresyWWW.h"
#include "app/ikony/Ikony.h"

#include <QAction>

namespace {

// Category strings shared by the table entries. Each ends up in its action's "kategoria" property,
// so entries of one category carry equal strings.
const QString plik = QStringLiteral("Plik");
const QString edycja = QStringLiteral("Edycja");
const QString rysunek = QStringLiteral("Rysunek");
const QString obiekt = QStringLiteral("Obiekt");
const QString widok = QStringLiteral("Widok");
const QString warstwa = QStringLiteral("Warstwa");
const QString pomoc = QStringLiteral("Pomoc");

} // namespace

// Built on the first call and kept for the program's lifetime, so the returned reference stays
// valid. Captions are not unique: "aUsun" and "aWarstwaUsun" are both "Usuń", and only their names
// and categories tell them apart. "aOpcje" has a category string of its own. "aKlawiszESC" has an
// empty category and its own name as caption.
const QList<TOpisAkcji>& TabelaAkcji()
{
    static const QList<TOpisAkcji> table {
        { "aNowy", plik, QStringLiteral("Nowy") },
        { "aOtworz", plik, QStringLiteral("Otwórz...") },
        { "aZapisz", plik, QStringLiteral("Zapisz") },
        { "aZapiszJako", plik, QStringLiteral("Zapisz jako...") },
        { "aDrukuj", plik, QStringLiteral("Drukuj...") },
        { "aEksportPDF", plik, QStringLiteral("Eksport do PDF...") },
        { "aEksportPngJpg", plik, QStringLiteral("Eksport do PNG/JPG...") },
        { "aZakoncz", plik, QStringLiteral("Zakończ") },
        { "aCofnij", edycja, QStringLiteral("Cofnij") },
        { "aPonow", edycja, QStringLiteral("Ponów") },
        { "aWytnij", edycja, QStringLiteral("Wytnij") },
        { "aKopiuj", edycja, QStringLiteral("Kopiuj") },
        { "aWklej", edycja, QStringLiteral("Wklej") },
        { "aUsun", edycja, QStringLiteral("Usuń") },
        { "aZaznWszystko", edycja, QStringLiteral("Zaznacz wszystko") },
        { "aWybor", rysunek, QStringLiteral("Wybór"), {}, true },
        { "aProstokat", rysunek, QStringLiteral("Prostokąt"), {}, true },
        { "aOkrag", rysunek, QStringLiteral("Okrąg"), {}, true },
        { "aElipsa", rysunek, QStringLiteral("Elipsa"), {}, true },
        { "aTrojkat", rysunek, QStringLiteral("Trójkąt"), {}, true },
        { "aLiniaLam", rysunek, QStringLiteral("Linia Łamana"), {}, true },
        { "aLiniaKrz", rysunek, QStringLiteral("Linia krzywa"), {}, true },
        { "aLuk", rysunek, QStringLiteral("Łuk"), {}, true },
        { "aTekst", rysunek, QStringLiteral("Obiekt tekstowy"), {}, true },
        { "aLPomoc", rysunek, QStringLiteral("Linia pomocnicza"), {}, true },
        { "aMiarka", rysunek, QStringLiteral("Miarka"), {}, true },
        { "aSkalujKontur", rysunek, QStringLiteral("Skaluj kontur"), {}, true },
        { "aSnapPunkty", rysunek, QStringLiteral("Przyciągaj do punktów"), {}, true },
        { "aSnapSiatka", rysunek, QStringLiteral("Przyciągaj do siatki"), {}, true },
        { "aSnapLPomoc", rysunek, QStringLiteral("Przyciągaj do prowadnic"), {}, true },
        { "aUsunLP", rysunek, QStringLiteral("Usuń linie pomocnicze") },
        { "aEdycja", obiekt, QStringLiteral("Edycja obiektu") },
        { "aWlasciwosci", obiekt, QStringLiteral("Właściwości obiektu...") },
        { "aPrzesunNaGore", obiekt, QStringLiteral("Przesuń na górę") },
        { "aPrzesunWyzej", obiekt, QStringLiteral("Przesuń wyżej") },
        { "aPrzesunNizej", obiekt, QStringLiteral("Przesuń niżej") },
        { "aPrzesunNaDol", obiekt, QStringLiteral("Przesuń na dół") },
        { "aPrzeniesNWWyzej", obiekt, QStringLiteral("Przenieś na warstwę wyżej") },
        { "aPrzeniesNWNizej", obiekt, QStringLiteral("Przenieś na warstwę niżej") },
        { "aGrupuj", obiekt, QStringLiteral("Grupuj") },
        { "aRozgrupuj", obiekt, QStringLiteral("Rozgrupuj") },
        { "aSkalujDo", obiekt, QStringLiteral("Skaluj do"), QStringLiteral("Skaluj zaznaczone do wskazanego") },
        { "aDopasujRys", widok, QStringLiteral("Dopasuj rysunek") },
        { "aDopasujZaz", widok, QStringLiteral("Dopasuj zaznaczenie") },
        { "aPowieksz", widok, QStringLiteral("Powiększ") },
        { "aPomniejsz", widok, QStringLiteral("Pomniejsz") },
        { "aWarstwaDodaj", warstwa, QStringLiteral("Dodaj") },
        { "aWarstwaUsun", warstwa, QStringLiteral("Usuń") },
        { "aWarstwaWGore", warstwa, QStringLiteral("Przesuń w górę") },
        { "aWarstwaWDol", warstwa, QStringLiteral("Przesuń w dół") },
        { "aOpcje", QStringLiteral("Ustawienia"), QStringLiteral("Opcje") },
        { "aOProgramie", pomoc, QStringLiteral("O Programie...") },
        { "aAktualizacje", pomoc, QStringLiteral("Sprawdź aktualizacje") },
        { "aTaktikon", pomoc, AdresyWWW::strona + QStringLiteral(" :: Strona programu"),
          QStringLiteral("Strona programu <b>Taktikon</b>") },
        { "aKelmar", pomoc, QStringLiteral("Kelmar :: Oprogramowanie na zamówienie") },
        { "aKlawiszESC", QString(), QStringLiteral("aKlawiszESC") },
    };
    return table;
}

// Eleven names, matching the table's checkable tool entries from "aWybor" to "aMiarka". The
// checkable "aSkalujKontur" and the three "aSnap..." toggles are not tools and are left out. A
// name here that is not in the table matches no action.
const QList<QString>& AkcjeNarzedzi()
{
    static const QList<QString> tools { "aWybor",  "aProstokat", "aOkrag", "aElipsa", "aTrojkat", "aLiniaLam",
                                        "aLiniaKrz", "aLuk",     "aTekst", "aLPomoc", "aMiarka" };
    return tools;
}

// One new QAction per table entry, in table order. Owner deletes them as QObject children; the
// returned list only points at them.
QList<QAction*> UtworzAkcje(QObject* owner)
{
    QList<QAction*> actions;
    for (const TOpisAkcji& opis : TabelaAkcji()) {
        auto* action = new QAction(opis.Tytul, owner);
        // Nazwa is converted as Latin-1. The same string is the key for the icon lookup below.
        const QString name = QString::fromLatin1(opis.Nazwa);
        action->setObjectName(name);
        action->setProperty("kategoria", opis.Kategoria);
        // An empty hint falls back to the caption, e.g. "aNowy" gets the tooltip "Nowy", while
        // "aSkalujDo" shows its own hint.
        action->setToolTip(opis.Podpowiedz.isEmpty() ? opis.Tytul : opis.Podpowiedz);
        action->setStatusTip(QString());
        action->setCheckable(opis.Zaznaczalna);
        // A null icon when no drawing is registered under this name.
        action->setIcon(IkonaAkcji(name));
        // Icons appear in menus whatever the platform's default for menu icons is.
        action->setIconVisibleInMenu(true);
        actions.append(action);
    }
    return actions;
}
