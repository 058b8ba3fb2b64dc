#include "document/BlokadaFolderu.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// The lock file still lies at its path: a remover renames the folder away
// while holding the lock, so a lock won on a moved-away file is worthless.
bool TenSamPlik(int fd, const QByteArray& path)
{
    struct stat byFd {};
    struct stat byPath {};
    return fstat(fd, &byFd) == 0 && stat(path.constData(), &byPath) == 0 && byFd.st_dev == byPath.st_dev
        && byFd.st_ino == byPath.st_ino;
}

} // namespace

TBlokadaFolderu::TBlokadaFolderu(TBlokadaFolderu&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
{
}

TBlokadaFolderu& TBlokadaFolderu::operator=(TBlokadaFolderu&& other) noexcept
{
    if (this != &other) {
        Zwolnij();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

QString TBlokadaFolderu::NazwaPliku()
{
    return QStringLiteral(".blokada");
}

bool TBlokadaFolderu::Zajmij(const QString& folder)
{
    Zwolnij();
    const QByteArray path = QFile::encodeName(folder + NazwaPliku());
    // Close-on-exec: programs started from here must not inherit the lock.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || !TenSamPlik(fd, path)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void TBlokadaFolderu::Zwolnij()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}
