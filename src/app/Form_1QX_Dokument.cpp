// Where the main window meets its editor frame and the layers frame. The
// calls into the frames join here as the frames come to exist.
#include "app/Form_1QX.h"

#include "document/HistoriaZmian.h"
#include "app/OpcjeNarzedzi.h"
#include "app/RegulyAkcji.h"
#include "document/FunXML.h"
#include "document/Schemat.h"
#include "editor/FrmEdytor.h"
#include "editor/Przyciaganie.h"
#include "layers/FrmWarstwy.h"

#include <QAction>

void TForm_1QX::PodlaczDokument(bool dopasuj)
{
    PodlaczEdytor(dopasuj);
    // The layers frame adds the standard layers to a drawing without any
    // and reports the current one, which reaches the editor.
    frmWarstwy_->UstawDokument(KorzenDokumentu());
}

void TForm_1QX::PolecenieEdytora(const QString& command, const QString& p1, const QString& p2)
{
    edytor_->Polecenie(command, p1, p2);
}

void TForm_1QX::SendOptions(bool rebuild)
{
    for (const TOpcjaNarzedzi& opcja : OpcjeNarzedzi())
        edytor_->UstawOpcje(opcja.Klucz, Akcja(opcja.Akcja)->isChecked());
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
    stan.Zaznaczone = edytor_->LiczbaZaznaczonych();
    stan.Zajety = edytor_->Zajety();
    stan.Narysowane = edytor_->LiczbaWszystkich();
    stan.MoznaUsunac = edytor_->MoznaUsunac();
    stan.AktualnyToGrupa = edytor_->AktualnyToGrupa();
    stan.OknoWlasciwosci = edytor_->MaOknoWlasciwosci();
    stan.WarstwaUsun = frmWarstwy_->aUsun->isEnabled();
    stan.WarstwaWGore = frmWarstwy_->aWGore->isEnabled();
    stan.WarstwaWDol = frmWarstwy_->aWDol->isEnabled();
    stan.SaProwadnice = !TPrzyciaganie::WezelProwadnic(dokument_.documentElement())
                             .firstChildElement(Schemat::Guide).isNull();
    return stan;
}
