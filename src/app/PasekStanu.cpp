#include "app/PasekStanu.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>

const QString TPasekStanu::podpowiedzSegmentow =
    QStringLiteral("Liczba segmentów nowego okręgu/elipsy<br>Wartość domyślna <b>36</b>");

namespace {

const QString stylPanelu = QStringLiteral("QLabel { border-right: 1px solid palette(mid); padding: 0 6px; }");

} // namespace

TPasekStanu::TPasekStanu(QWidget* parent)
    : QStatusBar(parent)
    , pozycja_(UtworzPanel(160))
    , obrazNarzedzia_(new QLabel)
    , narzedzie_(new QLabel)
    , tekst_(new QLabel)
    , poleSegmentow_(new QWidget)
    , liczbaSegmentow_(new QSpinBox)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    setSizeGripEnabled(true);

    auto* toolPanel = new QWidget;
    toolPanel->setFixedWidth(150);
    toolPanel->setObjectName(QStringLiteral("panelNarzedzia"));
    toolPanel->setAttribute(Qt::WA_StyledBackground);
    toolPanel->setStyleSheet(QStringLiteral("#panelNarzedzia { border-right: 1px solid palette(mid); }"));
    auto* toolLayout = new QHBoxLayout(toolPanel);
    toolLayout->setContentsMargins(6, 0, 6, 0);
    toolLayout->setSpacing(4);
    toolLayout->addWidget(obrazNarzedzia_);
    toolLayout->addWidget(narzedzie_, 1);

    tekst_->setContentsMargins(6, 0, 6, 0);
    tekst_->setTextFormat(Qt::PlainText);
    addWidget(pozycja_);
    addWidget(toolPanel);
    addWidget(tekst_, 1);

    liczbaSegmentow_->setObjectName(QStringLiteral("EdLiczbaSegmentow"));
    liczbaSegmentow_->setRange(3, 48);
    liczbaSegmentow_->setValue(36);
    liczbaSegmentow_->setToolTip(podpowiedzSegmentow);
    auto* segmentsCaption = new QLabel(QStringLiteral("Liczba segmentów:"));
    segmentsCaption->setBuddy(liczbaSegmentow_);
    segmentsCaption->setToolTip(podpowiedzSegmentow);
    auto* segmentsLayout = new QHBoxLayout(poleSegmentow_);
    segmentsLayout->setContentsMargins(0, 0, 4, 0);
    segmentsLayout->addWidget(segmentsCaption);
    segmentsLayout->addWidget(liczbaSegmentow_);
    addPermanentWidget(poleSegmentow_);
    poleSegmentow_->hide();
}

QLabel* TPasekStanu::UtworzPanel(int width)
{
    auto* panel = new QLabel;
    panel->setFixedWidth(width);
    panel->setTextFormat(Qt::PlainText);
    panel->setStyleSheet(stylPanelu);
    return panel;
}

QString TPasekStanu::Tekst(int panel) const
{
    switch (panel) {
    case panelPozycji:
        return pozycja_->text();
    case panelNarzedzia:
        return narzedzie_->text();
    default:
        return tekst_->text();
    }
}

void TPasekStanu::UstawTekst(int panel, const QString& text)
{
    switch (panel) {
    case panelPozycji:
        pozycja_->setText(text);
        break;
    case panelNarzedzia:
        narzedzie_->setText(text);
        break;
    default:
        tekst_->setText(text);
    }
}

void TPasekStanu::UstawNarzedzie(const QIcon& icon, const QString& caption)
{
    obrazNarzedzia_->setPixmap(icon.pixmap(QSize(16, 16), devicePixelRatioF()));
    narzedzie_->setText(caption);
}
