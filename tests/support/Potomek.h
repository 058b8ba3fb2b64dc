#pragma once
// Pipes between a test and the copies of the program it forks: one line at
// a time, so a copy can report its folder or a count and wait for a word;
// and a copy killed once it has reported.

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace taktikon::test {

class Lacze {
public:
    Lacze()
    {
        if (pipe(fd_) != 0)
            fd_[0] = fd_[1] = -1;
    }
    ~Lacze()
    {
        close(fd_[0]);
        close(fd_[1]);
    }
    Lacze(const Lacze&) = delete;
    Lacze& operator=(const Lacze&) = delete;

    // A copy that cannot report ends at once (exit code 3).
    void Pisz(const QByteArray& line) const
    {
        const QByteArray data = line + '\n';
        if (write(fd_[1], data.constData(), size_t(data.size())) != data.size())
            _exit(3);
    }
    // Empty when the other side closed its end.
    QByteArray Czytaj() const
    {
        QByteArray line;
        char c = 0;
        while (read(fd_[0], &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

private:
    int fd_[2] {};
};

// Runs praca in a forked copy. It calls its argument with a report while
// its objects are alive: the report goes to the test and the copy is
// killed there and then, as a crash or a power cut ends a program, so no
// destructor tidies anything. Returns the report; the calling test fails
// when the copy ended any other way.
using TZglosIZgin = std::function<void(const QByteArray& raport)>;
inline QByteArray RaportZabitejKopii(const std::function<void(const TZglosIZgin&)>& praca)
{
    Lacze odKopii;
    const pid_t kopia = fork();
    if (kopia == 0) {
        praca([&odKopii](const QByteArray& raport) {
            odKopii.Pisz(raport);
            kill(getpid(), SIGKILL);
        });
        _exit(4);
    }
    const QByteArray raport = odKopii.Czytaj();
    int status = 0;
    EXPECT_EQ(waitpid(kopia, &status, 0), kopia);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    return raport;
}

} // namespace taktikon::test
