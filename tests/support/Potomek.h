#pragma once
// Pipes between a test and the copies of the program it forks: one line at
// a time, so a copy can report its folder or a count and wait for a word.

#include <QByteArray>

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

} // namespace taktikon::test
