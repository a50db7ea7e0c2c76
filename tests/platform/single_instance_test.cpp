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

struct Mapping {
    int fd = -1;
    unsigned char* bytes = nullptr;
    ~Mapping() {
        if (bytes) munmap(bytes, 8);
        if (fd >= 0) close(fd);
    }
    void Set(size_t offset, int32_t v) { std::memcpy(bytes + offset, &v, 4); }
};

bool Map(Mapping& m) {
    void* p = mmap(nullptr, 8, PROT_READ | PROT_WRITE, MAP_SHARED, m.fd, 0);
    if (p == MAP_FAILED) return false;
    m.bytes = static_cast<unsigned char*>(p);
    return true;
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

TEST(SingleInstance, NameIsThePathWithoutSeparatorsAndTheUser) {
    EXPECT_EQ(SingleInstanceGuard::NameForPath("C:\\Games\\x.exe", 0), "/C:Gamesx.exe.u0");
    EXPECT_EQ(SingleInstanceGuard::NameForPath("/usr/games/tresmont", 1000), "/usrgamestresmont.u1000");
    // Two users of one machine each get a record of their own.
    EXPECT_NE(SingleInstanceGuard::NameForPath("/usr/games/tresmont", 1000),
              SingleInstanceGuard::NameForPath("/usr/games/tresmont", 1001));
    EXPECT_LE(SingleInstanceGuard::NameForPath(std::string(600, 'a'), 4294967295u).size(), 255u);
}

TEST(SingleInstance, ASecondProcessEndsAndBringsTheFirstToTheFront) {
    const std::string path = UniqueProgramPath("two");
    Cleanup cleanup{SingleInstanceGuard::NameForPath(path, getuid())};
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
    Cleanup cleanup{SingleInstanceGuard::NameForPath(path, getuid())};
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
    Cleanup cleanup{SingleInstanceGuard::NameForPath(path, getuid())};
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

// A crashed copy's process id can be handed to another program before the game starts
// again. That program holds no lock, so the record is taken over, and the program is
// left alone: SIGUSR1 would have killed it.
TEST(SingleInstance, AReusedProcessIdIsNeitherTrustedNorSignalled) {
    const std::string path = UniqueProgramPath("reused");
    SingleInstanceGuard next(path);
    Cleanup cleanup{next.Name()};
    const pid_t bystander = fork();
    ASSERT_GE(bystander, 0);
    if (bystander == 0) {
        pause();  // SIGUSR1's default action would end it
        _exit(0);
    }
    {
        // The record a crash left, naming the live bystander as its owner.
        Mapping m;
        m.fd = shm_open(next.Name().c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(m.fd, 0);
        ASSERT_EQ(ftruncate(m.fd, 8), 0);
        ASSERT_TRUE(Map(m));
        m.Set(0, static_cast<int32_t>(bystander));
        m.Set(4, 1);
    }
    EXPECT_FALSE(next.AnotherInstanceRuns());
    EXPECT_TRUE(next.CountedInstance());
    EXPECT_EQ(next.StoredCount(), 1);
    usleep(50000);
    int status = 0;
    EXPECT_EQ(waitpid(bystander, &status, WNOHANG), 0) << "the bystander was signalled";
    kill(bystander, SIGKILL);
    waitpid(bystander, &status, 0);
    next.Release();
}

}  // namespace
}  // namespace tresmont
