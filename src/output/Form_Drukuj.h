#pragma once
// The print and PDF export window: printer, copies, orientation, margins
// and (for PDF) the raster resolution, with a live preview of the page.
// Without any installed printer it still exports PDF on the locale's
// default paper and says that no printer is installed.

#include "output/GeometriaStrony.h"
#include "shared/GPImage.h"

#include <QDialog>
#include <QDomNode>
#include <QPageLayout>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimer;
class TIniFile;

class TForm_Drukuj : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Drukuj(QWidget* parent = nullptr);
    ~TForm_Drukuj() override;

    void Configure(const QDomNode& root, const QString& documentName, bool pdfMode);
    void LoadSettings(const TIniFile& ini);
    void SaveSettings(TIniFile& ini) const;

    // The page geometry of the current mode: the printer's in device pixels,
    // or the PDF page's in points.
    TPageGeometry GeometriaPdf() const;
    bool GeometriaDrukarki(TPageGeometry& geometria) const;
    static TPageGeometry GeometriaDrukarki(const QPrinter& printer, const TMarginesy& marginesy);
    bool MaDrukarke() const { return drukarka_ != nullptr; }
    QPageLayout::Orientation Orientacja() const;
    TMarginesy Marginesy() const;

    // The steps behind the buttons, without the file dialog.
    bool EksportujDo(const QString& fileName, QString* blad);
    // The drawing on one page of printer, fitted into the margins.
    bool DrukujNa(QPrinter& printer, QString* blad);
    void GenerujPodglad();

    // Controls, for the main window's tests.
    QComboBox* CBDrukarka() const { return cbDrukarka_; }
    QComboBox* CBRozdzielczosc() const { return cbRozdzielczosc_; }
    QCheckBox* CHKOtworz() const { return chkOtworz_; }
    QRadioButton* RBPion() const { return rbPion_; }
    QRadioButton* RBPoziom() const { return rbPoziom_; }
    QSpinBox* SBMargines(int i) const { return sbMarginesy_[i]; }
    QLabel* Podglad() const { return podglad_; }
    QLabel* BrakDrukarki() const { return brakDrukarki_; }
    QTimer* TimerGenerujPodglad() const { return timerPodgladu_; }
    QPushButton* BtnDrukujEksportuj() const { return btnDrukujEksportuj_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UtworzUklad();
    void WypelnijDrukarki();
    void WybierzDrukarke(int index);
    void UstawOrientacje();
    void AktualizujMinimaMarginesow();
    void RestartPodgladu();
    void AktualizujPrzycisk();
    void aDrukujExecute();
    void aEksportujExecute();
    void aWlasciwosciExecute();
    void aUstawStroneExecute();
    bool Drukuj();
    void ZglosBlad(const QString& blad) const;

    QDomNode root_;
    QString nazwaDokumentu_;
    bool pdf_ = false;
    // Taken once per job: every preview, the print and the export use them.
    TGPRect bounds_;
    TGPImage mapa_;
    std::unique_ptr<QPrinter> drukarka_;

    QStackedWidget* strony_ = nullptr;
    QComboBox* cbDrukarka_ = nullptr;
    QSpinBox* sbKopii_ = nullptr;
    QLabel* brakDrukarki_ = nullptr;
    QComboBox* cbRozdzielczosc_ = nullptr;
    QCheckBox* chkOtworz_ = nullptr;
    QRadioButton* rbPion_ = nullptr;
    QRadioButton* rbPoziom_ = nullptr;
    QSpinBox* sbMarginesy_[4] {}; // top, left, right, bottom
    QWidget* panelPodgladu_ = nullptr;
    QLabel* podglad_ = nullptr;
    QTimer* timerPodgladu_ = nullptr;
    QPushButton* btnDrukujEksportuj_ = nullptr;
    QPushButton* btnWlasciwosci_ = nullptr;
    QPushButton* btnUstawStrone_ = nullptr;
};
