// The "Ostatnio otwierane" submenu of the file menu: the drawings opened or
// saved last, those no longer on disk greyed out.
#include "app/Form_1QX.h"

#include "app/OstatniePliki.h"
#include "shared/IniFile.h"
#include "shared/TDM.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// "&1 /path/file.xqx"; an ampersand in the path is no mnemonic.
QString PodpisPozycji(int i, const QString& path)
{
    QString escaped = path;
    escaped.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(i + 1).arg(escaped);
}

} // namespace

void TForm_1QX::UtworzMenuOstatnich()
{
    ostatnie_->Wczytaj(*ustawienia_);
    mnuOstatnie_ = new QMenu(QStringLiteral("Ostatnio otwierane"), this);
    mnuOstatnie_->setObjectName(QStringLiteral("mnuOstatnie"));
    // Files come and go while the program runs: the greying is redone each
    // time the submenu opens.
    connect(mnuOstatnie_, &QMenu::aboutToShow, this, &TForm_1QX::OdswiezMenuOstatnich);
    QAction* otworz = Akcja(QStringLiteral("aOtworz"));
    for (QAction* entry : menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu || !menu->actions().contains(otworz))
            continue;
        const qsizetype after = menu->actions().indexOf(otworz) + 1;
        QAction* before = menu->actions().value(after);
        menu->insertMenu(before, mnuOstatnie_);
        menu->addSeparator();
        menu->addAction(Akcja(QStringLiteral("aZakoncz")));
        break;
    }
    OdswiezMenuOstatnich();
}

void TForm_1QX::OdswiezMenuOstatnich()
{
    // Later deletion: the item being chosen may be the one that asks for
    // this rebuild.
    for (QAction* old : mnuOstatnie_->actions()) {
        mnuOstatnie_->removeAction(old);
        old->deleteLater();
    }
    const QStringList& files = ostatnie_->Lista();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        auto* item = new QAction(PodpisPozycji(i, path), mnuOstatnie_);
        mnuOstatnie_->addAction(item);
        item->setEnabled(QFileInfo(path).isFile());
        connect(item, &QAction::triggered, this, [this, path] { OtworzOstatni(path); });
    }
    mnuOstatnie_->setEnabled(!files.isEmpty());
}

void TForm_1QX::ZapamietajOstatni(const QString& fileName)
{
    ostatnie_->Dodaj(fileName);
    if (!ostatnie_->Zapisz(*ustawienia_))
        TDM::ReportError(QStringLiteral("U1.ZO.1"),
                         QStringLiteral("Nie można zapisać ustawień w pliku:\r\n") + ustawienia_->FileName(), false);
    OdswiezMenuOstatnich();
}

void TForm_1QX::OtworzOstatni(const QString& fileName)
{
    if (AskToSave())
        OpenDrawing(fileName);
    PoAkcji();
}
