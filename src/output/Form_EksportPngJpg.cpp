/*
 * Asks for the size of a PNG or JPG image and a scale, then exports the drawing to a chosen file.
 * Configure stores the tree and suggested file name, takes the drawing's bounds and proportions,
 * and derives the height from the current width. Width and height are linked: editing one sets the
 * other from the proportions, with a flag stopping the echo. OK asks for the file, accepts only
 * PNG or JPEG extensions, runs EksportujDo and keeps the window open on failure. Width, scale and
 * the open flag are saved; the height is always derived again.
 */
#include "output/Form_EksportPngJpg.h"

#include "output/EksportObrazu.h"
#include "output/KursorKlepsydry.h"
#include "render/FunGDI.h"
#include "shared/IniFile.h"
#include "shared/TDM.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

namespace {

const QString sekcja = QStringLiteral("TForm_EksportPngJpg");

QSpinBox* pole(int min, int max, int value, const QString& suffix, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(min, max);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

} // namespace

TForm_EksportPngJpg::TForm_EksportPngJpg(QWidget* parent)
    : QDialog(parent)
    , sbSzerokosc_(pole(1, EksportObrazu::MaksWymiar, 1000, QStringLiteral(" px"), this))
    , sbWysokosc_(pole(1, EksportObrazu::MaksWymiar, 1000, QStringLiteral(" px"), this))
    , sbSkala_(pole(50, 100, 95, QStringLiteral(" %"), this))
    , chkOtworz_(new QCheckBox(QStringLiteral("Otwórz po eksporcie"), this))
{
    setObjectName(sekcja);
    setWindowTitle(QStringLiteral("Eksport do PNG/JPG"));
    setModal(true);
    auto* uklad = new QFormLayout(this);
    uklad->addRow(QStringLiteral("Szerokość:"), sbSzerokosc_);
    uklad->addRow(QStringLiteral("Wysokość:"), sbWysokosc_);
    uklad->addRow(QStringLiteral("Skala:"), sbSkala_);
    uklad->addRow(chkOtworz_);
    auto* przyciski = new QDialogButtonBox(this);
    QPushButton* ok = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    uklad->addRow(przyciski);
    // OK goes to btnOK_OnClick rather than accept, so the window closes only after a successful
    // export.
    connect(przyciski, &QDialogButtonBox::accepted, this, &TForm_EksportPngJpg::btnOK_OnClick);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(sbSzerokosc_, &QSpinBox::valueChanged, this, &TForm_EksportPngJpg::Szerokosc_OnChange);
    connect(sbWysokosc_, &QSpinBox::valueChanged, this, &TForm_EksportPngJpg::Wysokosc_OnChange);
}

void TForm_EksportPngJpg::LoadSettings(const TIniFile& ini)
{
    // The height is not stored; it follows from the width once Configure knows the proportions.
    sbSzerokosc_->setValue(ini.ReadInteger(sekcja, QStringLiteral("Szerokosc"), 1000));
    sbSkala_->setValue(ini.ReadInteger(sekcja, QStringLiteral("Skala"), 95));
    chkOtworz_->setChecked(ini.ReadBool(sekcja, QStringLiteral("OtworzPlik"), false));
}

void TForm_EksportPngJpg::SaveSettings(TIniFile& ini) const
{
    ini.WriteInteger(sekcja, QStringLiteral("Szerokosc"), sbSzerokosc_->value());
    ini.WriteInteger(sekcja, QStringLiteral("Skala"), sbSkala_->value());
    ini.WriteBool(sekcja, QStringLiteral("OtworzPlik"), chkOtworz_->isChecked());
}

void TForm_EksportPngJpg::Configure(const QDomNode& root, const QString& fileName)
{
    root_ = root;
    plik_ = fileName;
    bounds_ = TFunGDI::NodeBounds(root_);
    proporcje_ = EksportObrazu::Proporcje(bounds_);
    // Called directly because setting an unchanged width would not emit valueChanged and the
    // height would keep the old proportions.
    Szerokosc_OnChange(sbSzerokosc_->value());
}

void TForm_EksportPngJpg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    sbSzerokosc_->setFocus();
    // Selected so that typing replaces the width at once.
    sbSzerokosc_->selectAll();
}

// Each box follows the other; the guard keeps the follower from answering.
void TForm_EksportPngJpg::Szerokosc_OnChange(int value)
{
    // Set while this handler changes the other box, so that box's handler does not answer and
    // change this one back.
    if (wyliczanie_)
        return;
    wyliczanie_ = true;
    sbWysokosc_->setValue(EksportObrazu::WysokoscZSzerokosci(value, proporcje_));
    wyliczanie_ = false;
}

void TForm_EksportPngJpg::Wysokosc_OnChange(int value)
{
    if (wyliczanie_)
        return;
    wyliczanie_ = true;
    sbSzerokosc_->setValue(EksportObrazu::SzerokoscZWysokosci(value, proporcje_));
    wyliczanie_ = false;
}

void TForm_EksportPngJpg::btnOK_OnClick()
{
    const QString plik = QFileDialog::getSaveFileName(
        this, windowTitle(), plik_,
        QStringLiteral("Pliki PNG/JPG (*.png *.jpg *.jpeg);;Pliki PNG (*.png);;Pliki JPG (*.jpg *.jpeg)"));
    if (plik.isEmpty())
        return;
    // Any other extension shows a message and leaves the window open for another try.
    if (EksportObrazu::FormatPoRozszerzeniu(plik) != TFormatPliku::Png
        && EksportObrazu::FormatPoRozszerzeniu(plik) != TFormatPliku::Jpeg) {
        QMessageBox::information(this, windowTitle(), EksportObrazu::KomunikatNieznanegoFormatu(plik));
        return;
    }
    QString blad;
    if (!EksportujDo(plik, &blad)) {
        // An empty message is not reported.
        if (!blad.isEmpty())
            TDM::ReportError(QStringLiteral("UEPJ.EDP.116"), blad, true);
        return;
    }
    if (chkOtworz_->isChecked())
        QDesktopServices::openUrl(QUrl::fromLocalFile(plik));
    accept();
}

bool TForm_EksportPngJpg::EksportujDo(const QString& fileName, QString* blad)
{
    EksportObrazu::TParametryObrazu parametry { sbSzerokosc_->value(), sbWysokosc_->value(), sbSkala_->value() };
    // Progress only where drawing takes long enough to see it; the window
    // answers between strips and the user may cancel.
    std::unique_ptr<QProgressDialog> postep;
    EksportObrazu::TPostep krok;
    // The product is taken in 64 bits so large sizes cannot overflow, e.g. 4000 by 3000 is 12
    // million pixels and gets a progress bar; a hidden window never gets one.
    if (qint64(parametry.Szerokosc) * parametry.Wysokosc > 8'000'000 && isVisible()) {
        postep = std::make_unique<QProgressDialog>(QStringLiteral("Eksport obrazu..."), QStringLiteral("Anuluj"), 0,
                                                   100, this);
        postep->setWindowModality(Qt::WindowModal);
        postep->setMinimumDuration(0);
        // The callback reads the dialog through the captured pointer and returns false once Cancel
        // is pressed.
        krok = [&postep](int zrobione, int wszystkie) {
            // Done strips as a percentage, e.g. 3 of 12 shows 25.
            postep->setValue(zrobione * 100 / wszystkie);
            QApplication::processEvents();
            return !postep->wasCanceled();
        };
    }
    const TKursorKlepsydry klepsydra;
    return EksportObrazu::EksportujRaster(root_, bounds_, fileName, parametry, blad, krok);
}
