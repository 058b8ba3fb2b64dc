// The main window's undo history: a snapshot after every change, undo and
// redo reloading one, and the re-attach of the reloaded drawing.
#include "app/Form_1QX.h"

#include "document/HistoriaZmian.h"
#include "shared/TDM.h"

void TForm_1QX::MarkModified()
{
    UstawZmiany(true);
    TakeSnapshot();
}

void TForm_1QX::TakeSnapshot()
{
    QString blad;
    if (!historia_->TakeSnapshot(dokument_, &blad))
        TDM::ReportError(QStringLiteral("U1.TS.1"), QStringLiteral("Błąd zapisu historii zmian:\r\n") + blad, true);
    OpiszSesje(true);
    RefreshActions(true);
}

void TForm_1QX::Cofnij()
{
    QString blad;
    if (historia_->Cofnij(dokument_, &blad))
        RestoreSnapshot();
    else if (!blad.isEmpty())
        TDM::ReportError(QStringLiteral("U1.CF.1"), QStringLiteral("Błąd odczytu historii zmian:\r\n") + blad, true);
    PoAkcji();
}

void TForm_1QX::Ponow()
{
    QString blad;
    if (historia_->Ponow(dokument_, &blad))
        RestoreSnapshot();
    else if (!blad.isEmpty())
        TDM::ReportError(QStringLiteral("U1.PN.1"), QStringLiteral("Błąd odczytu historii zmian:\r\n") + blad, true);
    PoAkcji();
}

void TForm_1QX::RestoreSnapshot()
{
    // The view keeps its zoom and position.
    PodlaczDokument(false);
    SyncMapControls();
    UpdateMapControls();
    PolecenieEdytora(QStringLiteral("WlasciwosciAktualizuj"));
    PolecenieEdytora(QStringLiteral("ObiektTekstowyAktualizuj"));
    UstawZmiany(true);
    OpiszSesje(true);
}
