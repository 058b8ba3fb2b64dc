/*
 * Builds the background-map row of the side panel and sends every document change through the
 * callbacks given to Polacz. The buttons and the check box act at once. Slider moves only update
 * the label and restart a 10 ms single-shot timer, which then writes visibility and opacity
 * together. SyncMapControls reads the state from the document's Map element with signals blocked,
 * and UpdateMapControls enables the widgets from it. Polacz has to come before the controls are
 * used: only Mapa checks for a missing KorzenDokumentu.
 */
#include "app/PanelMapy.h"

#include "app/ikony/Ikony.h"

#include "document/Schemat.h"
#include "document/FunXML.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

QToolButton* Przycisk(QWidget* parent, const char* name, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setToolTip(hint);
    // The icon is looked up by the object name just set, so each button's name and picture stay
    // paired.
    button->setIcon(IkonaAkcji(button->objectName()));
    button->setAutoRaise(true);
    return button;
}

} // namespace

TPanelMapy::TPanelMapy(QWidget* parent)
    : QWidget(parent)
    , btnMapaDodaj(Przycisk(this, "btnMapaDodaj", QStringLiteral("Dodaj/Zmień mapę tła")))
    , btnMapaUsun(Przycisk(this, "btnMapaUsun", QStringLiteral("Usuń mapę tła")))
    , cbxMapaPokaz(new QCheckBox(QStringLiteral("Pokaż"), this))
    , AdvTrackBar1(new QSlider(Qt::Horizontal, this))
    , Label01(new QLabel(QStringLiteral("255"), this))
    , TimerUstawParamMapy(new QTimer(this))
{
    setObjectName(QStringLiteral("PanelMapy"));
    cbxMapaPokaz->setObjectName(QStringLiteral("cbxMapaPokaz"));
    // Defaults for a new map: shown and fully opaque.
    cbxMapaPokaz->setChecked(true);
    AdvTrackBar1->setObjectName(QStringLiteral("AdvTrackBar1"));
    AdvTrackBar1->setToolTip(QStringLiteral("Krycie"));
    AdvTrackBar1->setRange(0, 255);
    AdvTrackBar1->setValue(255);
    Label01->setObjectName(QStringLiteral("Label01"));
    // Four digits of width keep the label from resizing as the value runs from 0 to 255.
    Label01->setMinimumWidth(Label01->fontMetrics().horizontalAdvance(QStringLiteral("2555")));
    Label01->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TimerUstawParamMapy->setObjectName(QStringLiteral("TimerUstawParamMapy"));
    TimerUstawParamMapy->setSingleShot(true);
    TimerUstawParamMapy->setInterval(10);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(btnMapaDodaj);
    layout->addWidget(btnMapaUsun);
    layout->addWidget(cbxMapaPokaz);
    layout->addWidget(AdvTrackBar1, 1);
    layout->addWidget(Label01);

    // These are the default dialog and message box; they are plain members and can be replaced
    // after construction.
    WybierzObraz = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), filtrObrazow);
    };
    PokazKomunikat = [this](const QString& message) {
        QMessageBox::information(this, QStringLiteral("Taktikon"), message);
    };

    connect(btnMapaDodaj, &QToolButton::clicked, this, &TPanelMapy::btnMapaDodaj_OnClick);
    connect(btnMapaUsun, &QToolButton::clicked, this, &TPanelMapy::btnMapaUsun_OnClick);
    connect(cbxMapaPokaz, &QCheckBox::clicked, this, &TPanelMapy::cbxMapaPokaz_OnClick);
    connect(AdvTrackBar1, &QSlider::valueChanged, this, &TPanelMapy::AdvTrackBar1_OnChange);
    connect(TimerUstawParamMapy, &QTimer::timeout, this, &TPanelMapy::TimerUstawParamMapy_OnTimer);
    // No connections exist yet, so Mapa is null and the remove button, check box and bar start
    // disabled.
    UpdateMapControls();
}

QDomElement TPanelMapy::Mapa() const
{
    if (!polaczenia_.KorzenDokumentu)
        return {};
    return polaczenia_.KorzenDokumentu().firstChildElement(Schemat::Map);
}

void TPanelMapy::SyncMapControls()
{
    const QDomElement map = Mapa();
    if (map.isNull())
        return;
    // A pending opacity belongs to the drawing before this one.
    TimerUstawParamMapy->stop();
    // Blocked signals keep setChecked and setValue from reaching the handlers, which would restart
    // the timer and mark the drawing modified.
    const QSignalBlocker blockBox(cbxMapaPokaz);
    const QSignalBlocker blockBar(AdvTrackBar1);
    cbxMapaPokaz->setChecked(TFunXML::ReadBool(map, Schemat::Visible, Schemat::Domyslne::MapVisible));
    AdvTrackBar1->setValue(TFunXML::ReadInt(map, Schemat::Opacity, Schemat::Domyslne::MapOpacity));
    // The label is set by hand because the blocked valueChanged never reaches
    // AdvTrackBar1_OnChange.
    Label01->setText(QString::number(AdvTrackBar1->value()));
}

void TPanelMapy::UpdateMapControls()
{
    const bool hasMap = !Mapa().isNull();
    // The opacity bar is usable only when a map exists and is shown.
    const bool shown = hasMap && cbxMapaPokaz->isChecked();
    btnMapaUsun->setEnabled(hasMap);
    cbxMapaPokaz->setEnabled(hasMap);
    AdvTrackBar1->setEnabled(shown);
    Label01->setEnabled(shown);
}

bool TPanelMapy::DodajMapeZPliku(const QString& file)
{
    QString blad;
    if (!polaczenia_.DodajMape(file, &blad)) {
        PokazKomunikat(blad + QStringLiteral("\nMapa tła nie została zmieniona."));
        return false;
    }
    // On success the controls take the new map's stored Visible and Opacity before the drawing is
    // marked modified.
    SyncMapControls();
    polaczenia_.MarkModified();
    return true;
}

void TPanelMapy::btnMapaDodaj_OnClick()
{
    const QString file = WybierzObraz();
    // A cancelled dialog returns an empty name and changes nothing, but the enabling is refreshed
    // either way.
    if (!file.isEmpty())
        DodajMapeZPliku(file);
    UpdateMapControls();
}

void TPanelMapy::btnMapaUsun_OnClick()
{
    polaczenia_.UsunMape();
    polaczenia_.MarkModified();
    UpdateMapControls();
}

void TPanelMapy::cbxMapaPokaz_OnClick()
{
    ZapiszParametry();
    UpdateMapControls();
}

void TPanelMapy::AdvTrackBar1_OnChange(int position)
{
    Label01->setText(QString::number(position));
    // Every move restarts the timer, so a drag through many positions stores only the last value,
    // 10 ms after the slider stops.
    TimerUstawParamMapy->start();
}

void TPanelMapy::TimerUstawParamMapy_OnTimer()
{
    TimerUstawParamMapy->stop();
    ZapiszParametry();
}

void TPanelMapy::ZapiszParametry()
{
    // Without a map there is nothing to store, and the drawing is not marked modified.
    if (Mapa().isNull())
        return;
    polaczenia_.UstawMape(cbxMapaPokaz->isChecked(), AdvTrackBar1->value());
    polaczenia_.MarkModified();
}
