#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/single_instance.h"

namespace tresmont {
namespace {

std::string UniqueProgramPath(const char* tag) {
    return "/opt/games/tresmont-" + std::string(tag) + "-" + std::to_string(getpid()) + "/tresmont";
}

struct Cleanup {
    std::string name;
    ~Cleanup() { shm_unlink(name.c_str()); }
};

// Reads one line from a pipe, giving up after a few seconds.
std::string ReadLine(int fd) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char c;
    while (std::chrono::steady_clock::now() < until) {
        const ssize_t n = read(fd, &c, 1);
        if (n == 1) {
            if (c == '\n') return line;
            line += c;
        } else if (n == 0) {
            return line;
        }
    }
    return line;
}

TEST(SingleInstance, NameIsThePathWithoutSeparators) {
    EXPECT_EQ(SingleInstanceGuard::NameForPath("C:\\Games\\x.exe"), "/C:Gamesx.exe");
    EXPECT_EQ(SingleInstanceGuard::NameForPath("/usr/games/tresmont"), "/usrgamestresmont");
    EXPECT_LE(SingleInstanceGuard::NameForPath(std::string(600, 'a')).size(), 255u);
}

TEST(SingleInstance, ASecondProcessEndsAndBringsTheFirstToTheFront) {
    const std::string path = UniqueProgramPath("two");
    Cleanup cleanup{SingleInstanceGuard::NameForPath(path)};
    int toParent[2];
    ASSERT_EQ(pipe(toParent), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first copy: starts, then waits for a front request.
        close(toParent[0]);
        SingleInstanceGuard guard(path);
        const bool other = guard.AnotherInstanceRuns();
        const char* first = other ? "other\n" : "first\n";
        (void)!write(toParent[1], first, strlen(first));
        bool front = false;
        guard.SetFrontRequestHandler([&]() { front = true; });
        for (int i = 0; i < 1000 && !front; ++i) {
            guard.PollFrontRequests();
            usleep(5000);
        }
        (void)!write(toParent[1], front ? "front\n" : "no front\n", front ? 6 : 9);
        guard.Release();
        _exit(0);
    }
    close(toParent[1]);
    ASSERT_EQ(ReadLine(toParent[0]), "first");

    SingleInstanceGuard second(path);
    EXPECT_EQ(second.StoredCount(), 1);
    EXPECT_TRUE(second.AnotherInstanceRuns());
    EXPECT_FALSE(second.CountedInstance());
    EXPECT_EQ(ReadLine(toParent[0]), "front");
    second.Release();  // not counted: changes nothing
    int status = 0;
    waitpid(child, &status, 0);
    close(toParent[0]);
    EXPECT_EQ(second.StoredCount(), 0) << "the first copy took itself off the count";

    // With nobody running, the next copy starts.
    SingleInstanceGuard third(path);
    EXPECT_FALSE(third.AnotherInstanceRuns());
    EXPECT_EQ(third.StoredCount(), 1);
    third.Release();
    EXPECT_EQ(third.StoredCount(), 0);
}

TEST(SingleInstance, ARecordLeftByACrashedCopyIsTakenOver) {
    const std::string path = UniqueProgramPath("stale");
    Cleanup cleanup{SingleInstanceGuard::NameForPath(path)};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstanceGuard guard(path);
        guard.AnotherInstanceRuns();
        _exit(0);  // dies without releasing
    }
    int status = 0;
    waitpid(child, &status, 0);
    SingleInstanceGuard next(path);
    EXPECT_EQ(next.StoredCount(), 1);
    EXPECT_FALSE(next.AnotherInstanceRuns());
    EXPECT_EQ(next.StoredCount(), 1);
    next.Release();
    EXPECT_EQ(next.StoredCount(), 0);
}

TEST(SingleInstance, ACopyThatSkippedTheCheckLeavesTheCountAlone) {
    const std::string path = UniqueProgramPath("skip");
    Cleanup cleanup{SingleInstanceGuard::NameForPath(path)};
    SingleInstanceGuard first(path);
    ASSERT_FALSE(first.AnotherInstanceRuns());
    {
        SingleInstanceGuard skipping(path);  // started with the setting-change switch
        skipping.Release();
    }
    EXPECT_EQ(first.StoredCount(), 1);
    first.Release();
    EXPECT_EQ(first.StoredCount(), 0);
}

}  // namespace
}  // namespace tresmont
