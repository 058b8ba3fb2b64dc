#pragma once
// The PNG/JPEG export window: the picture's width (the height follows the
// drawing's aspect), how much of it the drawing fills, and whether to open
// the file afterwards. Large pictures are drawn in strips with progress.

#include "shared/Typy.h"

#include <QDialog>
#include <QDomNode>

class QCheckBox;
class QSpinBox;
class TIniFile;

class TForm_EksportPngJpg : public QDialog {
    Q_OBJECT
public:
    explicit TForm_EksportPngJpg(QWidget* parent = nullptr);

    void Configure(const QDomNode& root, const QString& fileName);
    void LoadSettings(const TIniFile& ini);
    void SaveSettings(TIniFile& ini) const;

    // The export to fileName without the file dialog; false with the reason
    // (nothing written then).
    bool EksportujDo(const QString& fileName, QString* blad);

    QSpinBox* SBSzerokosc() const { return sbSzerokosc_; }
    QSpinBox* SBWysokosc() const { return sbWysokosc_; }
    QSpinBox* SBSkala() const { return sbSkala_; }
    QCheckBox* CHKOtworz() const { return chkOtworz_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Szerokosc_OnChange(int value);
    void Wysokosc_OnChange(int value);
    void btnOK_OnClick();

    QDomNode root_;
    QString plik_;
    TGPRect bounds_;
    double proporcje_ = 1.0;
    bool wyliczanie_ = false;

    QSpinBox* sbSzerokosc_;
    QSpinBox* sbWysokosc_;
    QSpinBox* sbSkala_;
    QCheckBox* chkOtworz_;
};
