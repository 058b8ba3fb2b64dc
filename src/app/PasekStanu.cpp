/*
 * Lays out the status bar: two fixed-width framed panels for position and tool, a stretching
 * rich-text hint, and at the right a permanent segment box and zoom label. Tekst and UstawTekst
 * address panels by index, and any index other than position or tool means the hint. The hint's
 * raw text is kept in podpowiedz_, so Tekst returns it without the generated HTML.
 */
#include "app/PasekStanu.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>

const QString TPasekStanu::podpowiedzSegmentow =
    QStringLiteral("Liczba segmentów nowego okręgu/elipsy<br>Wartość domyślna <b>36</b>");

TPasekStanu::TPasekStanu(QWidget* parent)
    : QStatusBar(parent)
    , pozycja_(new QLabel)
    , obrazNarzedzia_(new QLabel)
    , narzedzie_(new QLabel)
    , tekst_(new QLabel)
    , poleSegmentow_(new QWidget)
    , liczbaSegmentow_(new QSpinBox)
    , powiekszenie_(new QLabel)
{
    setObjectName(QStringLiteral("StatusBar1"));
    // Items lose the default frame. Each panel draws its own right border, matched through the
    // object name "panel" that UtworzPanel sets.
    setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"
                                 "QWidget#panel { border-right: 1px solid palette(mid); }"));
    setSizeGripEnabled(true);

    // With plain text, a position or tool caption containing '<' is shown literally rather than
    // parsed as markup.
    for (QLabel* label : { pozycja_, narzedzie_ })
        label->setTextFormat(Qt::PlainText);
    // The editor's hints set their keys and operations in bold.
    tekst_->setTextFormat(Qt::RichText);
    tekst_->setObjectName(QStringLiteral("panelTekstu"));
    addWidget(UtworzPanel(160, { pozycja_ }));
    addWidget(UtworzPanel(150, { obrazNarzedzia_, narzedzie_ }));
    tekst_->setContentsMargins(6, 0, 6, 0);
    addWidget(tekst_, 1);

    liczbaSegmentow_->setObjectName(QStringLiteral("EdLiczbaSegmentow"));
    // The range is 3 to 48 segments, and the start value 36 matches the default named in the
    // tooltip.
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

    powiekszenie_->setObjectName(QStringLiteral("Powiekszenie"));
    powiekszenie_->setTextFormat(Qt::PlainText);
    powiekszenie_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    powiekszenie_->setToolTip(QStringLiteral("Powiększenie"));
    powiekszenie_->setMinimumWidth(56);
    powiekszenie_->setContentsMargins(6, 0, 6, 0);
    addPermanentWidget(powiekszenie_);
}

QWidget* TPasekStanu::UtworzPanel(int width, const QList<QLabel*>& labels)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    // Without WA_StyledBackground a plain QWidget would not paint the style-sheet border.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setFixedWidth(width);
    panel->setMinimumHeight(20);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(4);
    for (QLabel* label : labels)
        layout->addWidget(label, label == labels.back() ? 1 : 0);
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
        return podpowiedz_;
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
        podpowiedz_ = text;
        tekst_->setText(PodpowiedzHtml(text));
    }
}

QString TPasekStanu::PodpowiedzHtml(const QString& text)
{
    // Escaping first turns all markup into text, then only the bold tags are restored; "a
    // <b>Ctrl</b> & b" becomes "a <b>Ctrl</b> &amp; b".
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("&lt;b&gt;"), QLatin1String("<b>"));
    html.replace(QLatin1String("&lt;/b&gt;"), QLatin1String("</b>"));
    // Rich text would fold the hints' double spaces into one.
    html.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    return html;
}

void TPasekStanu::UstawNarzedzie(const QIcon& icon, const QString& caption)
{
    // The pixmap is made at the widget's device pixel ratio, so the 16×16 picture stays sharp on
    // high-density screens.
    obrazNarzedzia_->setPixmap(icon.pixmap(QSize(16, 16), devicePixelRatioF()));
    narzedzie_->setText(caption);
}

void TPasekStanu::UstawPowiekszenie(float skala)
{
    const double procent = double(skala) * 100.0;
    // Below 10 % whole percents would hide the steps of the zoom.
    QLocale locale;
    // Dropping the group separator keeps large zooms compact: 1500 percent shows as "1500%".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Examples: 0.2 gives 20.0 and "20%"; 0.05 gives 5.0 and "5.0%", with the decimal separator of
    // the current locale.
    powiekszenie_->setText(locale.toString(procent, 'f', procent < 10.0 ? 1 : 0) + u'%');
}

QString TPasekStanu::Powiekszenie() const
{
    return powiekszenie_->text();
}
