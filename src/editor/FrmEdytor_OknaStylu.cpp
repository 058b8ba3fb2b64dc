// The editor's side of the style windows: showing the properties window
// and the text object window, and keeping the visible windows on the
// current selection.
#include "editor/FrmEdytor.h"

#include "editor/OknoStylu.h"

#include <QPointer>

void TFrmEdytor::UstawOknaStylu(TOknoStylu* wlasciwosci, TOknoStylu* obiektTekstowy)
{
    oknoWlasciwosci_ = wlasciwosci;
    oknoTekstowe_ = obiektTekstowy;
}

TOknoStylu::TWywolanie TFrmEdytor::WywolanieDlaOkna()
{
    // The window may outlive this frame: its callback then does nothing.
    return [ramka = QPointer<TFrmEdytor>(this)](const QString& polecenie, const QString& p1, const QString& p2) {
        if (ramka)
            ramka->WywolanieOkna(polecenie, p1, p2);
    };
}

void TFrmEdytor::PokazWlasciwosci()
{
    if (oknoWlasciwosci_)
        oknoWlasciwosci_->Pokaz(sesja_.Zaznaczenie.Lista(), WywolanieDlaOkna());
}

void TFrmEdytor::PokazOknoTekstowe()
{
    if (!oknoTekstowe_)
        return;
    oknoTekstowe_->Pokaz(sesja_.Zaznaczenie.Lista(), WywolanieDlaOkna());
    timerFocusNaFOT_->start();
}

void TFrmEdytor::AktualizujOkno(TOknoStylu* okno)
{
    // A hidden window shows the selection it is given when it opens.
    if (okno && okno->Widoczne())
        okno->Aktualizuj(sesja_.Zaznaczenie.Lista());
}
