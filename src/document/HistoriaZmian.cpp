#include "document/HistoriaZmian.h"

#include "document/OdzyskiwanieRysunkow.h"
#include "document/PlikRysunku.h"
#include "document/Rysunek.h"
#include "shared/TDM.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

constexpr QFileDevice::Permissions TylkoWlasciciel =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// "<pid>-<random>": the random part keeps a reused pid from meeting an old
// folder. The folder is made under a hidden name, locked, described and only
// then given its real name, so a copy scanning for abandoned folders never
// finds one that is not yet locked; whether its owner runs is then the lock
// alone (a pid may belong to another program after a restart).
QString UtworzFolderProcesu(const QString& folderUndo, TBlokadaFolderu& blokada)
{
    QDir root(folderUndo);
    if (!root.mkpath(QStringLiteral(".")))
        return {};
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = pid + u'-' + QString::number(QRandomGenerator::global()->generate(), 16);
        const QString hidden = QStringLiteral(".nowy-") + name;
        // mkdir fails on an existing folder, so the folder is ours alone.
        if (!root.mkdir(hidden, TylkoWlasciciel))
            continue;
        const QString hiddenPath = root.absoluteFilePath(hidden) + u'/';
        if (blokada.Zajmij(hiddenPath) && OpisSesji::Zapisz(hiddenPath, TOpisSesji {})
            && !root.exists(name) && root.rename(hidden, name))
            return root.absoluteFilePath(name) + u'/';
        blokada.Zwolnij();
        QDir(hiddenPath).removeRecursively();
    }
    return {};
}

} // namespace

THistoriaZmian::THistoriaZmian(const QString& folderUndo)
{
    UsunPorzucone(folderUndo);
    folder_ = UtworzFolderProcesu(folderUndo, blokada_);
}

THistoriaZmian::~THistoriaZmian()
{
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
}

QString THistoriaZmian::PlikMigawki(int k) const
{
    return folder_ + QString::asprintf("%010d.xml", k);
}

bool THistoriaZmian::TakeSnapshot(const QDomDocument& document, QString* blad)
{
    if (folder_.isEmpty()) {
        if (blad)
            *blad = QStringLiteral("Brak folderu historii zmian.");
        return false;
    }
    const QByteArray bom = "\xEF\xBB\xBF";
    if (!PlikRysunku::ZapiszAtomowo(PlikMigawki(pozycja_ + 1), bom + Rysunek::DoTekstu(document), blad))
        return false;
    ++pozycja_;
    szczyt_ = pozycja_;
    return true;
}

bool THistoriaZmian::Cofnij(QDomDocument& document, QString* blad)
{
    return MoznaCofnac() && RestoreSnapshot(pozycja_ - 1, document, blad);
}

bool THistoriaZmian::Ponow(QDomDocument& document, QString* blad)
{
    return MoznaPonowic() && RestoreSnapshot(pozycja_ + 1, document, blad);
}

bool THistoriaZmian::RestoreSnapshot(int k, QDomDocument& document, QString* blad)
{
    if (!Rysunek::ZPliku(PlikMigawki(k), document, blad))
        return false;
    pozycja_ = k;
    return true;
}

void THistoriaZmian::ResetHistory()
{
    pozycja_ = 0;
    szczyt_ = 0;
    for (int k : OdzyskiwanieRysunkow::Migawki(folder_))
        QFile::remove(PlikMigawki(k));
}

void THistoriaZmian::UsunPorzucone(const QString& folderUndo)
{
    // Only the removals are wanted; the drawings to recover are let go.
    TOdzyskiwanie(folderUndo, QString(), false);
}
