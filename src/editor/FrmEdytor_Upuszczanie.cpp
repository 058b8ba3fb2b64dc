// Components dragged from the library and dropped on the canvas.
#include "editor/FrmEdytor.h"

#include "document/FunXML.h"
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
    if (dokument_ && TPaczkaKomponentow::Przyjmowana(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFrmEdytor::dragMoveEvent(QDragMoveEvent* event)
{
    if (dokument_ && TPaczkaKomponentow::Przyjmowana(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFrmEdytor::dropEvent(QDropEvent* event)
{
    const auto paczka = TPaczkaKomponentow::ZMime(event->mimeData());
    if (!dokument_ || !paczka || paczka->Zrodlo != QLatin1String(TPaczkaKomponentow::ZrodloBiblioteki)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    UpuscKomponenty(paczka->Pliki, event->position().toPoint());
}

void TFrmEdytor::UpuscKomponenty(const QStringList& pliki, QPoint pos)
{
    if (!dokument_)
        return;
    if (WarstwaDostepna()) {
        zaznaczenie_.Wyczysc();
        for (const QString& plik : pliki) {
            QString blad;
            const QDomElement nowy = TFunXML::InsertComponentFile(*dokument_, kontener_, plik, &blad);
            if (nowy.isNull())
                TDMDziennik::ReportError("UFE.UK.1", blad, false);
            else
                zaznaczenie_.Dodaj(nowy);
        }
        if (!zaznaczenie_.Pusta()) {
            aktualnyElement_ = zaznaczenie_.Pierwszy();
            TFunXML::RenumberXIndex(korzen_);
            const QPoint punkt = TUlozenieUpuszczenia::WciagnijDoRamki(pos, size(), TUlozenieUpuszczenia::LosujSystemowo());
            std::vector<QRect> granice;
            for (const QDomNode& wezel : zaznaczenie_.Lista())
                granice.push_back(TFunGDI::NodeBounds(wezel).toQRect());
            const auto przesuniecia = TUlozenieUpuszczenia::Przesuniecia(widok_.EkranNaRysunek(punkt), granice);
            for (int i = 0; i < zaznaczenie_.Liczba(); ++i)
                TPrzesuniecieElementow::PrzesunElement(zaznaczenie_.Lista()[i], przesuniecia[size_t(i)].X,
                                                       przesuniecia[size_t(i)].Y);
            ZmianaZaznaczenia(true);
            Powiadom("ZmianyNaTRUE", QString(), QDomNode());
        }
    }
    Powiadom("KomponentyOnOff", QString(), QDomNode());
    setFocus(Qt::OtherFocusReason);
}
