#pragma once
// A disk that fills up at a given size, for root too: while it lives, no
// file of this process grows past the limit (the write that would fails
// with EFBIG instead of a signal ending the process).

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace taktikon::test {

class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(rlim_t bajty)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bajty;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~LimitRozmiaruPliku()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    LimitRozmiaruPliku(const LimitRozmiaruPliku&) = delete;
    LimitRozmiaruPliku& operator=(const LimitRozmiaruPliku&) = delete;

private:
    rlimit saved_ {};
    void (*handler_)(int) = nullptr;
};

} // namespace taktikon::test
