// The actions of the layers panel: add, delete (with its question), move
// up and move down.
#include "layers/FrmWarstwy.h"

#include "document/FunXML.h"
#include "document/Schemat.h"
#include "document/Warstwy.h"
#include "shared/ui/Sygnal.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QTableWidget>

namespace {

// No is the default button, so Enter does not delete; the check box is owned by the box and read
// after exec returns.
TFrmWarstwy::TOdpowiedzUsuniecia ZapytajOkno(QWidget* rodzic)
{
    QMessageBox box(QMessageBox::Question, TFrmWarstwy::tytulUsuniecia, TFrmWarstwy::pytanieUsuniecia,
                    QMessageBox::Yes | QMessageBox::No, rodzic);
    box.setDefaultButton(QMessageBox::No);
    auto* niePytaj = new QCheckBox(TFrmWarstwy::niePytajPonownie, &box);
    box.setCheckBox(niePytaj);
    const bool yes = box.exec() == QMessageBox::Yes;
    return { yes, niePytaj->isChecked() };
}

// A function-local static, set up on first use, shared by every panel.
TFrmWarstwy::TPytanieUsuniecia& PytanieUsuniecia()
{
    static TFrmWarstwy::TPytanieUsuniecia pytanie = ZapytajOkno;
    return pytanie;
}

} // namespace

void TFrmWarstwy::UstawPytanieUsuniecia(TPytanieUsuniecia pytanie)
{
    // Passing an empty function restores the real dialog.
    PytanieUsuniecia() = pytanie ? std::move(pytanie) : TPytanieUsuniecia(ZapytajOkno);
}

void TFrmWarstwy::aDodajExecute()
{
    // Closes any open name edit first, keeping its text, before the grid is rebuilt.
    ZakonczEdycje();
    SG1->setFocus();
    if (korzen_.isNull())
        return;
    // The new layer is added relative to the current row's layer, named by its Id; with no current
    // row that Id is empty.
    Warstwy::DodajWarstwe(korzen_, {}, IdWiersza(AktualnyWiersz()));
    WczytajWarstwy(true);
    // Opens the name editor on whatever row the reload made current.
    EdytujNazwe(AktualnyWiersz());
    AktualizujAkcje();
    Zmieniono();
}

bool TFrmWarstwy::PotwierdzUsuniecie()
{
    // Asking is switched off: deleting goes ahead without a question.
    if (!potwUsuniecie_)
        return true;
    const TOdpowiedzUsuniecia answer = PytanieUsuniecia()(this);
    // The box decides about later deletions whichever button was pressed.
    potwUsuniecie_ = !answer.NiePytaj;
    return answer.Tak;
}

void TFrmWarstwy::aUsunExecute()
{
    ZakonczEdycje();
    SG1->setFocus();
    // The enabled check repeats AktualizujAkcje's row limits, so the top row and the last two rows
    // are never deleted even when this is called directly.
    if (aUsun->isEnabled() && PotwierdzUsuniecie()) {
        int row = AktualnyWiersz();
        if (TFunXML::DeleteNode(WarstwaWiersza(row))) {
            WczytajWarstwy(false);
            // Keeps the same index when possible; deleting row 3 of 4 leaves 3 rows and selects
            // row 2.
            Wybierz(qMin(row, LiczbaWierszy() - 1));
            Polecenie(QStringLiteral("PrzeladujObraz"));
            Zmieniono();
        } else {
            // A failed delete leaves the document and grid as they were and only beeps.
            TSygnal::Beep();
        }
    }
    AktualizujAkcje();
}

void TFrmWarstwy::aWGoreExecute() { Przesun(true); }

void TFrmWarstwy::aWDolExecute() { Przesun(false); }

void TFrmWarstwy::Przesun(bool wGore)
{
    ZakonczEdycje();
    SG1->setFocus();
    // The enabled state carries the row limits: up needs row 2 or below, down needs a row after
    // it.
    if (!(wGore ? aWGore : aWDol)->isEnabled())
        return;
    Polecenie(QStringLiteral("PrzerwijRysowanie"));
    const int row = AktualnyWiersz();
    const QDomElement layer = WarstwaWiersza(row);
    const QDomElement neighbour
        = wGore ? layer.nextSiblingElement(Schemat::Layer) : layer.previousSiblingElement(Schemat::Layer);
    if (layer.isNull() || neighbour.isNull())
        return;
    // Past the neighbouring layer, whatever other elements lie between.
    TFunXML::PruneNonElements(korzen_);
    // After non-element nodes are pruned, the sibling index difference is the exact step count.
    // Example: layer at index 2, neighbour at index 5 gives a move by 3.
    TFunXML::MoveNodeBy(layer, TFunXML::SiblingIndex(neighbour) - TFunXML::SiblingIndex(layer));
    Zmieniono();
    WczytajWarstwy(false);
    // The moved layer keeps the selection: row 2 moved up becomes row 1.
    Wybierz(wGore ? row - 1 : row + 1);
    Polecenie(QStringLiteral("PrzeladujObraz"));
    AktualizujAkcje();
}
