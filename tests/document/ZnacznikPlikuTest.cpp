/*
 * Checks that TZnacznikPliku, after Zapamietaj records a file, reports through ZmienionyNaDysku a
 * change made by another program even when the modification time is restored. The cases vary the
 * content, the size and, through an atomic rename, the file itself. Each case rewrites the file
 * and pins its time first, and recording again clears the change. A removed file and a marker that
 * recorded nothing both report no change.
 */
#include "document/PlikRysunku.h"
#include "document/ZnacznikPliku.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

void zapisz(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The same modification time as before, so only size or inode can tell.
void ustawCzas(const QString& path, const struct timespec& when)
{
    const struct timespec times[2] = { when, when };
    // Both entries get the same time, so access and modification times are set alike; flags 0
    // follows symbolic links.
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

struct timespec czas(const QString& path)
{
    struct stat info {};
    // The result of stat is not checked; on failure the zeroed struct gives a time of zero.
    stat(QFile::encodeName(path).constData(), &info);
    return info.st_mtim;
}

} // namespace

TEST(ZnacznikPliku, ZauwazaZmianeInnegoProgramu)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/r.xqx";
    zapisz(path, "abc");
    const struct timespec original = czas(path);
    const struct {
        const char* what;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        { "nothing", [] {}, false },
        { "same bytes rewritten later", [&] { zapisz(path, "abc"); ustawCzas(path, { original.tv_sec + 5, 0 }); }, true },
        { "longer, same time", [&] { zapisz(path, "abcd"); ustawCzas(path, original); }, true },
        { "replaced by rename, same size and time",
          [&] { PlikRysunku::ZapiszAtomowo(path, "xyz"); ustawCzas(path, original); }, true },
        { "removed", [&] { QFile::remove(path); }, false },
    };
    for (const auto& c : cases) {
        // Every case starts from the same three bytes with the original time, so only the change
        // itself differs.
        zapisz(path, "abc");
        ustawCzas(path, original);
        TZnacznikPliku znacznik;
        znacznik.Zapamietaj(path);
        c.change();
        EXPECT_EQ(znacznik.ZmienionyNaDysku(), c.changed) << c.what;
        // Recorded again, the file is what the program knows.
        znacznik.Zapamietaj(path);
        EXPECT_FALSE(znacznik.ZmienionyNaDysku()) << c.what;
    }
    TZnacznikPliku empty;
    EXPECT_FALSE(empty.ZmienionyNaDysku());
}
