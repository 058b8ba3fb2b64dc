// The main window's editing actions: clipboard, delete, stacking order,
// groups, scale-to and the Escape key, each a call on the editor frame.
#include "app/Form_1QX.h"

#include "editor/FrmEdytor.h"

#include <QAction>

void TForm_1QX::PolaczAkcjeEdycji()
{
    const auto on = [this](const char* name, auto handler) {
        connect(Akcja(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    // Delete, cut and paste tell the host of their change themselves.
    on("aWytnij", [this] {
        edytor_->Wytnij();
        PoAkcji();
    });
    on("aKopiuj", [this] {
        edytor_->Kopiuj();
        PoAkcji();
    });
    // The editor beeps itself when the clipboard holds no drawing.
    on("aWklej", [this] {
        edytor_->Wklej();
        PoAkcji();
    });
    on("aUsun", [this] {
        edytor_->Usun();
        PoAkcji();
    });
    on("aSkalujDo", [this] {
        edytor_->SkalujDo();
        PoAkcji();
    });
    on("aKlawiszESC", [this] {
        QAction* wybor = Akcja(QStringLiteral("aWybor"));
        if (!edytor_->KlawiszEsc() && wybor->isEnabled())
            wybor->trigger();
    });

    // The editor leaves recording these changes to the host; nothing moved
    // is no change.
    const auto zapisz = [this](bool zmiana) {
        PoAkcji();
        if (zmiana)
            MarkModified();
    };
    on("aPrzesunNaGore", [this, zapisz] { zapisz(edytor_->PrzesunNaKoniec(true)); });
    on("aPrzesunWyzej", [this, zapisz] { zapisz(edytor_->PrzesunKolejnosc(1)); });
    on("aPrzesunNizej", [this, zapisz] { zapisz(edytor_->PrzesunKolejnosc(-1)); });
    on("aPrzesunNaDol", [this, zapisz] { zapisz(edytor_->PrzesunNaKoniec(false)); });
    on("aGrupuj", [this, zapisz] { zapisz(edytor_->Grupuj()); });
    on("aRozgrupuj", [this, zapisz] { zapisz(edytor_->Rozgrupuj()); });
}
