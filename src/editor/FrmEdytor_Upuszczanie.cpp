// Components dragged from the library and dropped on the canvas.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
#include "editor/Kanal.h"
#include "editor/PaczkaKomponentow.h"
#include "editor/PrzesuniecieElementow.h"
#include "editor/UlozenieUpuszczenia.h"
#include "render/FunGDI.h"
#include "shared/Dziennik.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

void TFrmEdytor::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag is accepted only with an attached session and a package TPaczkaKomponentow accepts;
    // ignoring it makes the cursor show that no drop is possible.
    if (sesja_.Podlaczona() && TPaczkaKomponentow::Przyjmowana(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFrmEdytor::dragMoveEvent(QDragMoveEvent* event)
{
    if (sesja_.Podlaczona() && TPaczkaKomponentow::Przyjmowana(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFrmEdytor::dropEvent(QDropEvent* event)
{
    // The drop checks more than enter and move do: the package must decode and come from the
    // library source, or it is ignored.
    const auto paczka = TPaczkaKomponentow::ZMime(event->mimeData());
    if (!sesja_.Podlaczona() || !paczka || paczka->Zrodlo != QLatin1String(TPaczkaKomponentow::ZrodloBiblioteki)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    UpuscKomponenty(paczka->Pliki, event->position().toPoint());
}

void TFrmEdytor::UpuscKomponenty(const QStringList& pliki, QPoint pos)
{
    if (!sesja_.Podlaczona())
        return;
    // When the layer is not available, WarstwaDostepna has already told the user why; nothing is
    // inserted, but the host is still notified and the canvas takes focus.
    if (WarstwaDostepna()) {
        // The guard commits only when at least one file was inserted; otherwise it closes
        // uncommitted and the host records no change.
        TZmiana zmiana(sesja_.Zmiany);
        TZaznaczenie& zaznaczenie = sesja_.Zaznaczenie;
        zaznaczenie.Wyczysc();
        for (const QString& plik : pliki) {
            QString blad;
            const QDomElement nowy = TFunXML::InsertComponentFile(*sesja_.Dokument, sesja_.Kontener, plik, &blad);
            // A file that fails is reported and skipped, and the remaining files are still
            // inserted.
            if (nowy.isNull())
                TDMDziennik::ReportError("UFE.UK.1", blad, false);
            else
                zaznaczenie.Dodaj(nowy);
        }
        if (!zaznaczenie.Pusta()) {
            sesja_.AktualnyElement = zaznaczenie.Pierwszy();
            TFunXML::RenumberXIndex(sesja_.Korzen);
            const QPoint punkt = TUlozenieUpuszczenia::WciagnijDoRamki(pos, size(), TUlozenieUpuszczenia::LosujSystemowo());
            std::vector<QRect> granice;
            for (const QDomNode& wezel : zaznaczenie.Lista())
                granice.push_back(TFunGDI::NodeBounds(wezel).toQRect());
            // One offset per selected node, computed in drawing coordinates and indexed in the
            // same order as Lista, which the loop below relies on.
            const auto przesuniecia = TUlozenieUpuszczenia::Przesuniecia(sesja_.Widok.EkranNaRysunek(punkt), granice);
            for (int i = 0; i < zaznaczenie.Liczba(); ++i)
                TPrzesuniecieElementow::PrzesunElement(zaznaczenie.Lista()[i], przesuniecia[size_t(i)].X,
                                                       przesuniecia[size_t(i)].Y);
            sesja_.BudujListeObszarow(); // the new objects can be picked
            ZmianaZaznaczenia(true);
            zmiana.Zatwierdz();
        }
    }
    // Reached on every path past the attached check, including when nothing could be inserted.
    sesja_.Powiadom(Kanal::KomponentyOnOff);
    setFocus(Qt::OtherFocusReason);
}
