/*
 * Builds the print and PDF export window, keeps its choices in the ini section named after the
 * class, and prepares one job at a time. Configure stores the tree, the document name and the
 * mode, decodes the background map and bounds once, fills the printer list, picks the orientation
 * from the drawing's shape and restarts the preview. Every change of margins, orientation, size or
 * visibility goes through RestartPodgladu, which refreshes the main button and rearms a
 * single-shot timer that calls GenerujPodglad. Configure must run before the window is shown,
 * because the preview and the buttons read root_, bounds_ and mapa_.
 */
#include "output/Form_Drukuj.h"

#include "render/FunGDI.h"
#include "shared/IniFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString sekcja = QStringLiteral("TForm_Drukuj");
// The index order top, left, right, bottom is shared by these keys, the labels, sbMarginesy_ and
// the order of the values Marginesy() returns.
const char* const kluczeMarginesow[4] = { "MarginGorny", "MarginLewy", "MarginPrawy", "MarginDolny" };
const char* const nazwyMarginesow[4] = { "Górny", "Lewy", "Prawy", "Dolny" };

} // namespace

TForm_Drukuj::TForm_Drukuj(QWidget* parent)
    : QDialog(parent)
{
    // The object name equals the ini section, so both come from one constant.
    setObjectName(sekcja);
    setModal(true);
    resize(900, 620);
    UtworzUklad();
}

TForm_Drukuj::~TForm_Drukuj() = default;

void TForm_Drukuj::UtworzUklad()
{
    auto* lewa = new QVBoxLayout;
    // Page 0 holds the printer controls and page 1 the PDF controls; Configure picks the page by
    // this index from the mode.
    strony_ = new QStackedWidget(this);

    auto* stronaDrukarki = new QWidget(strony_);
    auto* formDrukarki = new QFormLayout(stronaDrukarki);
    cbDrukarka_ = new QComboBox(stronaDrukarki);
    sbKopii_ = new QSpinBox(stronaDrukarki);
    sbKopii_->setRange(1, 999);
    formDrukarki->addRow(QStringLiteral("Drukarka:"), cbDrukarka_);
    formDrukarki->addRow(QStringLiteral("Kopii:"), sbKopii_);
    strony_->addWidget(stronaDrukarki);

    auto* stronaPdf = new QWidget(strony_);
    auto* formPdf = new QFormLayout(stronaPdf);
    cbRozdzielczosc_ = new QComboBox(stronaPdf);
    cbRozdzielczosc_->addItems({ QStringLiteral("300 dpi"), QStringLiteral("600 dpi") });
    chkOtworz_ = new QCheckBox(QStringLiteral("Otwórz po eksporcie"), stronaPdf);
    formPdf->addRow(QStringLiteral("Rozdzielczość:"), cbRozdzielczosc_);
    formPdf->addRow(chkOtworz_);
    strony_->addWidget(stronaPdf);
    lewa->addWidget(strony_);
    // Shown in both modes: without a printer the PDF takes the default paper.
    brakDrukarki_ = new QLabel(this);
    brakDrukarki_->setWordWrap(true);
    brakDrukarki_->setStyleSheet(QStringLiteral("color: #b00000;"));
    lewa->addWidget(brakDrukarki_);

    auto* orientacja = new QGroupBox(QStringLiteral("Orientacja strony"), this);
    auto* orientacjaUklad = new QVBoxLayout(orientacja);
    rbPion_ = new QRadioButton(QStringLiteral("Pion"), orientacja);
    rbPoziom_ = new QRadioButton(QStringLiteral("Poziom"), orientacja);
    // Portrait until Configure chooses from the drawing's shape.
    rbPion_->setChecked(true);
    orientacjaUklad->addWidget(rbPion_);
    orientacjaUklad->addWidget(rbPoziom_);
    auto* grupa = new QButtonGroup(orientacja);
    // The ids are not read: the handler asks Orientacja(), which looks only at rbPoziom_.
    grupa->addButton(rbPion_, 0);
    grupa->addButton(rbPoziom_, 1);
    lewa->addWidget(orientacja);

    auto* marginesy = new QGroupBox(QStringLiteral("Marginesy [mm]"), this);
    auto* marginesyUklad = new QFormLayout(marginesy);
    for (int i = 0; i < 4; ++i) {
        sbMarginesy_[i] = new QSpinBox(marginesy);
        // 0 to 200 mm with 20 as the start; AktualizujMinimaMarginesow later raises each minimum
        // to the printer's unprintable border.
        sbMarginesy_[i]->setRange(0, 200);
        sbMarginesy_[i]->setValue(20);
        marginesyUklad->addRow(QString::fromUtf8(nazwyMarginesow[i]), sbMarginesy_[i]);
        // A margin change both re-evaluates the main button and reschedules the preview.
        connect(sbMarginesy_[i], &QSpinBox::valueChanged, this, &TForm_Drukuj::RestartPodgladu);
    }
    lewa->addWidget(marginesy);

    btnWlasciwosci_ = new QPushButton(QStringLiteral("Właściwości drukarki..."), this);
    btnUstawStrone_ = new QPushButton(QStringLiteral("Ustawienia strony..."), this);
    lewa->addWidget(btnWlasciwosci_);
    lewa->addWidget(btnUstawStrone_);
    lewa->addStretch();
    btnDrukujEksportuj_ = new QPushButton(this);
    btnDrukujEksportuj_->setDefault(true);
    auto* btnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(btnDrukujEksportuj_);
    przyciski->addWidget(btnAnuluj);
    lewa->addLayout(przyciski);

    panelPodgladu_ = new QWidget(this);
    panelPodgladu_->setMinimumSize(300, 300);
    panelPodgladu_->setStyleSheet(QStringLiteral("background: #808080;"));
    // The preview label has no layout: GenerujPodglad places it inside the panel by hand.
    podglad_ = new QLabel(panelPodgladu_);
    auto* uklad = new QHBoxLayout(this);
    uklad->addLayout(lewa);
    // Stretch factor 1 gives all extra width to the preview panel.
    uklad->addWidget(panelPodgladu_, 1);

    timerPodgladu_ = new QTimer(this);
    timerPodgladu_->setSingleShot(true);
    // Bursts of changes, such as spinning a margin or dragging the window edge, each rearm the 250
    // ms countdown, so only the last one renders.
    timerPodgladu_->setInterval(250);
    connect(timerPodgladu_, &QTimer::timeout, this, &TForm_Drukuj::GenerujPodglad);

    connect(cbDrukarka_, &QComboBox::activated, this, &TForm_Drukuj::WybierzDrukarke);
    // Without a printer the count is only kept in the box; WybierzDrukarke copies it into a newly
    // chosen printer.
    connect(sbKopii_, &QSpinBox::valueChanged, this, [this](int n) {
        if (drukarka_)
            drukarka_->setCopyCount(n);
    });
    // The printer is turned first so the preview and button see the new orientation.
    connect(grupa, &QButtonGroup::idClicked, this, [this] {
        UstawOrientacje();
        RestartPodgladu();
    });
    connect(btnDrukujEksportuj_, &QPushButton::clicked, this, [this] {
        if (pdf_)
            aEksportujExecute();
        else
            aDrukujExecute();
    });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnWlasciwosci_, &QPushButton::clicked, this, &TForm_Drukuj::aWlasciwosciExecute);
    connect(btnUstawStrone_, &QPushButton::clicked, this, &TForm_Drukuj::aUstawStroneExecute);
}

void TForm_Drukuj::LoadSettings(const TIniFile& ini)
{
    // Any nonzero stored index selects the second entry, so a stored 5 becomes 600 dpi rather than
    // an invalid index.
    cbRozdzielczosc_->setCurrentIndex(ini.ReadInteger(sekcja, QStringLiteral("IndeksDPI"), 0) != 0 ? 1 : 0);
    chkOtworz_->setChecked(ini.ReadBool(sekcja, QStringLiteral("OtworzPDF"), false));
    for (int i = 0; i < 4; ++i)
        sbMarginesy_[i]->setValue(ini.ReadInteger(sekcja, QString::fromLatin1(kluczeMarginesow[i]), 20));
}

void TForm_Drukuj::SaveSettings(TIniFile& ini) const
{
    ini.WriteInteger(sekcja, QStringLiteral("IndeksDPI"), cbRozdzielczosc_->currentIndex());
    ini.WriteBool(sekcja, QStringLiteral("OtworzPDF"), chkOtworz_->isChecked());
    for (int i = 0; i < 4; ++i)
        ini.WriteInteger(sekcja, QString::fromLatin1(kluczeMarginesow[i]), sbMarginesy_[i]->value());
}

// The steps that follow depend on their order: the printer exists before its orientation is set,
// and the margin minima are read from that printer's page.
void TForm_Drukuj::Configure(const QDomNode& root, const QString& documentName, bool pdfMode)
{
    root_ = root;
    nazwaDokumentu_ = documentName;
    pdf_ = pdfMode;
    setWindowTitle(pdfMode ? QStringLiteral("Eksport do PDF") : QStringLiteral("Podgląd Wydruku"));
    btnDrukujEksportuj_->setText(pdfMode ? QStringLiteral("Eksportuj") : QStringLiteral("Drukuj"));
    strony_->setCurrentIndex(pdfMode ? 1 : 0);

    // What showing the window does, so that it holds before the first show.
    // The map is decoded once for every preview of this job.
    mapa_ = TFunGDI::DecodeBackgroundMap(root_);
    bounds_ = TFunGDI::NodeBounds(root_);
    WypelnijDrukarki();
    sbKopii_->setValue(1);
    (bounds_.Width > bounds_.Height ? rbPoziom_ : rbPion_)->setChecked(true);
    UstawOrientacje();
    AktualizujMinimaMarginesow();
    // While hidden this only updates the button; the first preview is started by showEvent.
    RestartPodgladu();
}

void TForm_Drukuj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // RestartPodgladu never starts the timer while hidden, so the first preview has to be
    // scheduled here.
    RestartPodgladu();
}

void TForm_Drukuj::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The page is refitted to the panel's new size.
    RestartPodgladu();
}

void TForm_Drukuj::RestartPodgladu()
{
    AktualizujPrzycisk();
    // Stopping before starting restarts the countdown instead of letting an earlier one fire.
    timerPodgladu_->stop();
    if (isVisible())
        timerPodgladu_->start();
}

TMarginesy TForm_Drukuj::Marginesy() const
{
    return { sbMarginesy_[0]->value(), sbMarginesy_[1]->value(), sbMarginesy_[2]->value(), sbMarginesy_[3]->value() };
}

QPageLayout::Orientation TForm_Drukuj::Orientacja() const
{
    return rbPoziom_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
}
