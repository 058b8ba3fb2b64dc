#include "document/ZapisAtomowy.h"

#include "document/PlikRysunku.h"
#include "shared/Kodeki.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZapisAtomowy {

namespace {

std::function<void()>& poZapisie()
{
    static std::function<void()> f;
    return f;
}

QString Komunikat(const QString& fileName, const QString& why)
{
    return TDMKodeki::FormatText("Nie można zapisać pliku %s: %s", fileName, why);
}

bool Odmow(QString* blad, const QString& fileName, const QString& why)
{
    if (blad)
        *blad = Komunikat(fileName, why);
    return false;
}

QString Systemowy()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Without unnamed files: written aside under a temporary name.
bool ZapiszPrzezQSaveFile(const QString& target, const QByteArray& bytes, QString* blad, const QString& fileName)
{
    // Unbuffered: a buffered write that fails while flushing (disk full)
    // can pass unnoticed and commit a cut file.
    QSaveFile file(target);
    QString why;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && PlikRysunku::ZapiszBajty(file, bytes, &why)) {
        if (poZapisie())
            poZapisie()();
        if (file.commit())
            return true;
    }
    return Odmow(blad, fileName, why.isEmpty() ? file.errorString() : why);
}

class TDeskryptor {
public:
    explicit TDeskryptor(int fd)
        : fd_(fd)
    {
    }
    ~TDeskryptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDeskryptor(const TDeskryptor&) = delete;
    TDeskryptor& operator=(const TDeskryptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Gives the unnamed file a fresh name beside the target; empty on failure.
QByteArray Nazwij(int fd, const QByteArray& target)
{
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name
            = target + '.' + QByteArray::number(QRandomGenerator::global()->generate() % 0xFFFFFF, 16) + ".tmp";
        if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

} // namespace

void UstawPoZapisie(std::function<void()> f)
{
    poZapisie() = std::move(f);
}

bool Zapisz(const QString& fileName, const QByteArray& bytes, QString* blad)
{
    // The file a symbolic link points to is the one replaced.
    const QFileInfo info(fileName);
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray path = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat old {};
    const bool replaces = ::stat(path.constData(), &old) == 0;
    // A device or a FIFO would be replaced by a plain file, not written.
    if (replaces && !S_ISREG(old.st_mode))
        return Odmow(blad, fileName, QStringLiteral("to nie jest zwykły plik."));
    const TDeskryptor unnamed(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (unnamed.fd() < 0) {
        // No unnamed files here (or no folder): the reason comes from the
        // way that also works without them.
        return ZapiszPrzezQSaveFile(target, bytes, blad, fileName);
    }
    QFile file;
    QString why;
    if (!file.open(unnamed.fd(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
        || !PlikRysunku::ZapiszBajty(file, bytes, &why))
        return Odmow(blad, fileName, why.isEmpty() ? file.errorString() : why);
    // Blocks the disk allocates only now fail here, not after the rename.
    if (::fdatasync(unnamed.fd()) != 0)
        return Odmow(blad, fileName, errno == ENOSPC ? QStringLiteral("Dysk jest pełny.") : Systemowy());
    if (replaces)
        ::fchmod(unnamed.fd(), old.st_mode & 07777);
    if (poZapisie())
        poZapisie()();
    const QByteArray named = Nazwij(unnamed.fd(), path);
    if (named.isEmpty())
        return Odmow(blad, fileName, Systemowy());
    if (std::rename(named.constData(), path.constData()) != 0) {
        const QString reason = Systemowy();
        ::unlink(named.constData());
        return Odmow(blad, fileName, reason);
    }
    return true;
}

} // namespace ZapisAtomowy
