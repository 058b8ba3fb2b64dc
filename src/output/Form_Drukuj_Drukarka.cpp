// The printer side of the print window: choosing the printer, its page and
// unprintable borders, printing, and the PDF export.
#include "output/Form_Drukuj.h"

#include "output/BledyPdf.h"
#include "output/EksportPdf.h"
#include "output/KursorKlepsydry.h"
#include "render/FunGDI.h"
#include "shared/GPGraphics.h"
#include "shared/Kodeki.h"
#include "shared/TDM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>

// The printer that was selected stays selected when it is still installed; otherwise the system
// default is used, or the first in the list when the default is not found.
void TForm_Drukuj::WypelnijDrukarki()
{
    const QStringList nazwy = QPrinterInfo::availablePrinterNames();
    cbDrukarka_->clear();
    cbDrukarka_->addItems(nazwy);
    const bool sa = !nazwy.isEmpty();
    // The label shows only without printers; in PDF mode it also names the paper the export will
    // fall back to.
    brakDrukarki_->setVisible(!sa);
    brakDrukarki_->setText(pdf_ ? QStringLiteral("Brak zainstalowanej drukarki: strona PDF w domyślnym formacie ")
                                 + GeometriaStrony::DomyslnyPapier().name() + QLatin1Char('.')
                                : QStringLiteral("Brak zainstalowanej drukarki."));
    cbDrukarka_->setEnabled(sa);
    btnWlasciwosci_->setEnabled(sa);
    btnUstawStrone_->setEnabled(sa);
    if (!sa) {
        // Without printers the printer object is dropped, so printing is off and the PDF uses the
        // default paper.
        drukarka_.reset();
        AktualizujPrzycisk();
        return;
    }
    // indexOf gives -1 when the default name is absent or empty, and max turns that into the first
    // entry.
    const int domyslna = std::max<int>(0, int(nazwy.indexOf(QPrinterInfo::defaultPrinterName())));
    const QString biezaca = drukarka_ ? drukarka_->printerName() : QString();
    cbDrukarka_->setCurrentIndex(nazwy.contains(biezaca) ? int(nazwy.indexOf(biezaca)) : domyslna);
    // Called directly because setting the index from code does not emit activated, which only
    // follows the user's choice.
    WybierzDrukarke(cbDrukarka_->currentIndex());
}

void TForm_Drukuj::AktualizujPrzycisk()
{
    // Printing needs a printer (the PDF export does not), and both need
    // room inside the margins.
    TPageGeometry g;
    // Only printing with an installed printer uses the printer's geometry; the PDF mode and the
    // no-printer case use the PDF page.
    if (pdf_ || !GeometriaDrukarki(g))
        g = GeometriaPdf();
    const bool miejsce = GeometriaStrony::JestMiejsce(g);
    // Printing needs a printer, the PDF export does not; both need room inside the margins.
    btnDrukujEksportuj_->setEnabled((drukarka_ || pdf_) && miejsce);
    btnDrukujEksportuj_->setToolTip(miejsce ? QString() : GeometriaStrony::BrakMiejsca());
}

void TForm_Drukuj::WybierzDrukarke(int index)
{
    // A cleared or empty list reports -1.
    if (index < 0)
        return;
    if (!drukarka_) {
        // Created once and reused for later choices; a full page puts the origin at the paper's
        // corner, so the margins are measured from the paper edge.
        drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drukarka_->setFullPage(true);
    }
    drukarka_->setPrinterName(cbDrukarka_->itemText(index));
    drukarka_->setCopyCount(sbKopii_->value());
    UstawOrientacje();
    AktualizujMinimaMarginesow();
    RestartPodgladu();
}

void TForm_Drukuj::UstawOrientacje()
{
    if (drukarka_)
        drukarka_->setPageOrientation(Orientacja());
}

TPageGeometry TForm_Drukuj::GeometriaDrukarki(const QPrinter& printer, const TMarginesy& marginesy)
{
    const QRect papier = printer.paperRect(QPrinter::DevicePixel).toRect();
    const int dpi = printer.resolution();
    // The printer's unprintable border, from its page layout (points).
    const QMarginsF minimum = printer.pageLayout().minimumMargins() * (dpi / 72.0);
    const QRect drukowalny = QRectF(papier).marginsRemoved(minimum).toRect();
    return GeometriaStrony::DlaDrukarki(papier.size(), dpi, dpi, drukowalny, marginesy);
}

bool TForm_Drukuj::GeometriaDrukarki(TPageGeometry& geometria) const
{
    if (!drukarka_)
        return false;
    geometria = GeometriaDrukarki(*drukarka_, Marginesy());
    return true;
}

TPageGeometry TForm_Drukuj::GeometriaPdf() const
{
    // The current printer's paper, else the locale's default paper.
    const QPageSize papier = drukarka_ ? drukarka_->pageLayout().pageSize() : GeometriaStrony::DomyslnyPapier();
    return GeometriaStrony::DlaPdf(GeometriaStrony::StronaWPunktach(papier, Orientacja()), Marginesy());
}

void TForm_Drukuj::AktualizujMinimaMarginesow()
{
    TPageGeometry g;
    const bool jest = GeometriaDrukarki(g);
    // Pixel borders become whole millimetres per axis; without a printer every minimum is 0.
    const int minima[4] = { jest ? TDMKodeki::PixelsToMm(g.UnprintableTop, g.ResolutionY) : 0,
                            jest ? TDMKodeki::PixelsToMm(g.UnprintableLeft, g.ResolutionX) : 0,
                            jest ? TDMKodeki::PixelsToMm(g.UnprintableRight, g.ResolutionX) : 0,
                            jest ? TDMKodeki::PixelsToMm(g.UnprintableBottom, g.ResolutionY) : 0 };
    // A value below its new minimum is raised to it by the spin box.
    for (int i = 0; i < 4; ++i)
        sbMarginesy_[i]->setMinimum(minima[i]);
}

void TForm_Drukuj::aDrukujExecute()
{
    // The window stays open after a failure, so the margins can be mended.
    if (drukarka_ && Drukuj())
        accept();
}

bool TForm_Drukuj::Drukuj()
{
    // The cursor object lives until the print is finished.
    TKursorKlepsydry klepsydra;
    drukarka_->setDocName(nazwaDokumentu_);
    QString blad;
    if (DrukujNa(*drukarka_, &blad))
        return true;
    ZglosBlad(blad);
    return false;
}

bool TForm_Drukuj::DrukujNa(QPrinter& printer, QString* blad)
{
    // Painting from the paper's corner, in the device's own pixels.
    printer.setFullPage(true);
    // The geometry comes from the given printer, not drukarka_, so any printer can be used with
    // the window's margins.
    const TPageGeometry g = GeometriaDrukarki(printer, Marginesy());
    if (!GeometriaStrony::JestMiejsce(g)) {
        if (blad)
            *blad = GeometriaStrony::BrakMiejsca();
        return false;
    }
    // The clip grows by half a percent so hairlines on the edge are not cut.
    QRect r = g.Content;
    // Integer division per side, e.g. a 4000 px wide content area grows by 20 px on the left and
    // right.
    r.adjust(-r.width() / 200, -r.height() / 200, r.width() / 200, r.height() / 200);
    // The fit scale uses the unenlarged content area, so the wider clip does not change the
    // drawing's size.
    const double s = GeometriaStrony::SkalaDopasowania(g.Content.width(), g.Content.height(), bounds_);
    TGPGraphics surface(&printer);
    if (!surface.IsActive()) {
        if (blad)
            *blad = QStringLiteral("Nie można rozpocząć wydruku na drukarce ") + printer.printerName() + '.';
        return false;
    }
    surface.SetSmoothingMode(SmoothingModeHighQuality);
    surface.SetTextRenderingHint(TextRenderingHintAntiAlias);
    // The clip is set in device pixels before the transform, so it is not scaled with the drawing.
    surface.qt().setClipRect(r);
    surface.SetTransform(GeometriaStrony::Wysrodkowanie(r, bounds_, s));
    // The background map goes first so the tree is drawn on top of it.
    TFunGDI::DrawBackgroundMap(surface, root_, bounds_, mapa_);
    TFunGDI::DrawTree(surface, root_);
    return true;
}

void TForm_Drukuj::aEksportujExecute()
{
    const QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Eksport do PDF"),
                                                      nazwaDokumentu_ + QStringLiteral(".pdf"),
                                                      QStringLiteral("Pliki PDF (*.pdf);;Wszystkie pliki (*)"));
    if (plik.isEmpty())
        return;
    QString blad;
    if (!EksportujDo(plik, &blad)) {
        // An empty message means the errors were already reported one by one.
        if (!blad.isEmpty())
            ZglosBlad(blad);
        return;
    }
    if (chkOtworz_->isChecked())
        QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
    accept();
}

bool TForm_Drukuj::EksportujDo(const QString& fileName, QString* blad)
{
    TKursorKlepsydry klepsydra;
    TParametryPdf parametry;
    parametry.Geometria = GeometriaPdf();
    parametry.Dpi = EksportPdf::DpiZIndeksu(cbRozdzielczosc_->currentIndex());
    QStringList bledyPdf;
    const bool ok = EksportPdf::Eksportuj(root_, bounds_, fileName, parametry, blad, &bledyPdf);
    // Each library error is reported on its own, as it came.
    for (const QString& tekst : bledyPdf)
        TDM::ReportError(BledyPdf::KodBledu, tekst, true);
    // The library errors have been shown, so the message is cleared to keep the caller from
    // reporting the failure again.
    if (!bledyPdf.isEmpty() && blad)
        blad->clear();
    return ok;
}

void TForm_Drukuj::ZglosBlad(const QString& blad) const
{
    TDM::ReportError(QStringLiteral("UD.EP.1"), blad, true);
}

void TForm_Drukuj::aWlasciwosciExecute()
{
    if (!drukarka_)
        return;
    QPrintDialog dialog(drukarka_.get(), this);
    // Printing to a file is left to the PDF export.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog may switch to another printer; the list is brought into line with it.
    const int i = cbDrukarka_->findText(drukarka_->printerName());
    if (i >= 0)
        cbDrukarka_->setCurrentIndex(i);
    sbKopii_->setValue(std::max(1, drukarka_->copyCount()));
    (drukarka_->pageLayout().orientation() == QPageLayout::Landscape ? rbPoziom_ : rbPion_)->setChecked(true);
    AktualizujMinimaMarginesow();
    RestartPodgladu();
}

void TForm_Drukuj::aUstawStroneExecute()
{
    if (!drukarka_)
        return;
    const TMarginesy m = Marginesy();
    // The page dialog starts from the window's margins; QMarginsF takes them as left, top, right,
    // bottom.
    drukarka_->setPageMargins(QMarginsF(m.Lewy, m.Gorny, m.Prawy, m.Dolny), QPageLayout::Millimeter);
    QPageSetupDialog dialog(drukarka_.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QMarginsF nowe = drukarka_->pageLayout().margins(QPageLayout::Millimeter);
    // Back into the window's top, left, right, bottom order.
    const double wartosci[4] = { nowe.top(), nowe.left(), nowe.right(), nowe.bottom() };
    for (int i = 0; i < 4; ++i)
        sbMarginesy_[i]->setValue(qRound(wartosci[i]));
    (drukarka_->pageLayout().orientation() == QPageLayout::Landscape ? rbPoziom_ : rbPion_)->setChecked(true);
    AktualizujMinimaMarginesow();
    RestartPodgladu();
}
