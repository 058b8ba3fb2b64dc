// Printing and the PDF and picture exports of the open drawing.
#include "app/Form_1QX.h"

#include "output/Form_Drukuj.h"
#include "output/Form_EksportPngJpg.h"

#include <QAction>
#include <QFileInfo>

void TForm_1QX::PodlaczEksport()
{
    formDrukuj_ = new TForm_Drukuj(this);
    formEksportPngJpg_ = new TForm_EksportPngJpg(this);
    connect(Akcja(QStringLiteral("aDrukuj")), &QAction::triggered, this, [this] { PokazDrukowanie(false); });
    connect(Akcja(QStringLiteral("aEksportPDF")), &QAction::triggered, this, [this] { PokazDrukowanie(true); });
    connect(Akcja(QStringLiteral("aEksportPngJpg")), &QAction::triggered, this, &TForm_1QX::aEksportPngJpgExecute);
}

namespace {

// The open drawing's file name with another extension, in its folder when
// it has one ("Nowy01" has none).
QString ZRozszerzeniem(const QString& plik, const QString& rozszerzenie)
{
    const QFileInfo info(plik);
    const QString nazwa = info.completeBaseName() + rozszerzenie;
    return info.isAbsolute() ? info.absolutePath() + QLatin1Char('/') + nazwa : nazwa;
}

} // namespace

void TForm_1QX::PokazDrukowanie(bool pdf)
{
    const QString nazwa = ZRozszerzeniem(plik_, QString());
    formDrukuj_->Configure(KorzenDokumentu(), nazwa, pdf);
    formDrukuj_->exec();
}

void TForm_1QX::aEksportPngJpgExecute()
{
    formEksportPngJpg_->Configure(KorzenDokumentu(), ZRozszerzeniem(plik_, QStringLiteral(".png")));
    formEksportPngJpg_->exec();
}
