#pragma once
// The "Mapa tła" section of the side panel: adds, replaces and removes the
// drawing's background picture, shows or hides it and sets its opacity.
// The document changes themselves are the editor's; the panel reads the
// Map element only to show its state.

#include <QDomElement>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;

class TPanelMapy : public QWidget {
    Q_OBJECT
public:
    static inline const QString filtrObrazow
        = QStringLiteral("Pliki JPG/PNG/BMP (*.jpg *.jpeg *.png *.bmp);;Wszystkie pliki (*)");

    // What the panel asks of the main window and its editor.
    struct TPolaczenia {
        std::function<QDomElement()> KorzenDokumentu;
        // False, saying why, when file holds no picture.
        std::function<bool(const QString& file, QString* blad)> DodajMape;
        std::function<void()> UsunMape;
        std::function<void(bool visible, int opacity)> UstawMape;
        std::function<void()> MarkModified;
    };

    explicit TPanelMapy(QWidget* parent = nullptr);
    void Polacz(TPolaczenia polaczenia) { polaczenia_ = std::move(polaczenia); }

    // Picture dialog and message box; tests put their own answers here.
    std::function<QString()> WybierzObraz;
    std::function<void(const QString& message)> PokazKomunikat;

    // The Map element of the document, or a null element.
    QDomElement Mapa() const;

    // Check box and bar from the map's Visible and Opacity, without marking
    // the drawing modified; nothing when there is no map.
    void SyncMapControls();
    // Enabled by the map's presence (and the check box for the bar).
    void UpdateMapControls();

    // The map becomes the picture in file; a file that is not a picture
    // changes nothing and is answered with a message. True when added.
    bool DodajMapeZPliku(const QString& file);

    QToolButton* btnMapaDodaj;
    QToolButton* btnMapaUsun;
    QCheckBox* cbxMapaPokaz;
    QSlider* AdvTrackBar1;
    QLabel* Label01;
    QTimer* TimerUstawParamMapy;

private:
    void btnMapaDodaj_OnClick();
    void btnMapaUsun_OnClick();
    void cbxMapaPokaz_OnClick();
    void AdvTrackBar1_OnChange(int position);
    void TimerUstawParamMapy_OnTimer();
    void ZapiszParametry();

    TPolaczenia polaczenia_;
};
