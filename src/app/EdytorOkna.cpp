// Where the main window meets its editor frame and the layers frame. The
// calls into the frames join here as the frames come to exist.
#include "app/Form_1QX.h"

#include "app/HistoriaZmian.h"
#include "app/RegulyAkcji.h"
#include "document/FunXML.h"

void TForm_1QX::PodlaczDokument(bool dopasuj)
{
    // The editor frame attaches the document here (PodlaczDokument with
    // OnEditorNotify; dopasuj fits the view, otherwise zoom and pan stay).
    Q_UNUSED(dopasuj)
    // Stands in for the layers frame's UstawDokument.
    PokazWarstwyDokumentu();
}

void TForm_1QX::PolecenieEdytora(const QString& command, const QString& p1, const QString& p2)
{
    // The editor frame's Polecenie(command, p1, p2) once it exists.
    Q_UNUSED(command);
    Q_UNUSED(p1);
    Q_UNUSED(p2);
}

void TForm_1QX::SendOptions(bool rebuild)
{
    // The editor frame's UstawOpcje for each option once it exists.
    if (rebuild)
        PolecenieEdytora(QStringLiteral("BudujPunktyPrzyciagania"));
}

TStanAkcji TForm_1QX::StanAkcji() const
{
    TStanAkcji stan;
    stan.Fokus = fokusDlaAkcji_;
    stan.MoznaCofnac = historia_->MoznaCofnac();
    stan.MoznaPonowic = historia_->MoznaPonowic();
    stan.SchowekMaRysunek = TFunXML::ClipboardHasDrawing();
    // The editor frame reports its selection count, Zajety, LiczbaWszystkich,
    // MoznaUsunac and AktualnyToGrupa, and the layers frame its move-up and
    // move-down state, once they exist.
    return stan;
}
