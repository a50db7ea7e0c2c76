#include "platform/single_instance.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace tresmont {

namespace {

constexpr size_t kRecordSize = 8;

struct Mapping {
    int fd = -1;
    unsigned char* bytes = nullptr;
    ~Mapping() {
        if (bytes) munmap(bytes, kRecordSize);
        if (fd >= 0) close(fd);
    }
    int32_t Get(size_t offset) const {
        int32_t v;
        std::memcpy(&v, bytes + offset, 4);
        return v;
    }
    void Set(size_t offset, int32_t v) { std::memcpy(bytes + offset, &v, 4); }
};

bool Map(Mapping& m) {
    void* p = mmap(nullptr, kRecordSize, PROT_READ | PROT_WRITE, MAP_SHARED, m.fd, 0);
    if (p == MAP_FAILED) return false;
    m.bytes = static_cast<unsigned char*>(p);
    return true;
}

// The lock proves a copy of the game runs; the id in the record names it. The id is only
// trusted when that process runs the same program file as this one, so a signal can
// never reach an unrelated program.
bool RunsThisProgram(int32_t pid) {
    if (pid <= 0 || pid == getpid()) return false;
    char mine[4096], theirs[4096];
    const ssize_t a = readlink("/proc/self/exe", mine, sizeof mine);
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    const ssize_t b = readlink(link.c_str(), theirs, sizeof theirs);
    return a > 0 && a == b && std::memcmp(mine, theirs, static_cast<size_t>(a)) == 0;
}

// A second copy's request to come to the front: a flag file beside the record would need
// cleaning up, so the request is a signal to the owner, turned into a flag here and
// acted on from the owner's event loop.
volatile sig_atomic_t g_frontRequested = 0;
void OnFrontSignal(int) { g_frontRequested = 1; }

}  // namespace

std::string SingleInstanceGuard::NameForPath(const std::string& programPath, unsigned uid) {
    std::string name;
    for (char c : programPath)
        if (c != '\\' && c != '/') name += c;
    // Shared-memory names are one path component; very long paths keep a distinct tail.
    if (name.size() > 200) {
        const size_t h = std::hash<std::string>{}(name);
        name = name.substr(name.size() - 180) + std::to_string(h);
    }
    return "/" + name + ".u" + std::to_string(uid);
}

SingleInstanceGuard::SingleInstanceGuard(std::string programPath)
    : name_(NameForPath(programPath, static_cast<unsigned>(getuid()))) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (lockFd_ >= 0) close(lockFd_);
}

bool SingleInstanceGuard::AnotherInstanceRuns() {
    checked_ = true;
    Mapping m;
    m.fd = shm_open(name_.c_str(), O_RDWR | O_CREAT, 0600);
    if (m.fd < 0) return true;  // the check failed: do not start a second copy
    struct stat st {};
    if (fstat(m.fd, &st) != 0) return true;
    if (static_cast<size_t>(st.st_size) < kRecordSize && ftruncate(m.fd, kRecordSize) != 0) return true;
    if (!Map(m)) return true;

    if (flock(m.fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return true;
        // A live copy holds the record.
        counted_ = false;
        const int32_t owner = m.Get(0);
        if (RunsThisProgram(owner)) kill(owner, SIGUSR1);
        return true;
    }
    // Nobody holds the lock, so whatever the record says is left over from a copy that
    // ended (or crashed): this copy is the only one counted now.
    signal(SIGUSR1, OnFrontSignal);
    m.Set(0, static_cast<int32_t>(getpid()));
    m.Set(4, 1);
    lockFd_ = m.fd;  // keeps the lock until Release or the process ends
    m.fd = -1;
    return false;
}

bool SingleInstanceGuard::PollFrontRequests() {
    if (!g_frontRequested) return false;
    g_frontRequested = 0;
    if (onFront_) onFront_();
    return true;
}

void SingleInstanceGuard::Release() {
    if (!checked_ || !counted_) return;
    counted_ = false;
    Mapping m;
    m.fd = shm_open(name_.c_str(), O_RDWR, 0600);
    if (m.fd >= 0 && Map(m)) m.Set(4, m.Get(4) - 1);
    if (lockFd_ >= 0) close(lockFd_);
    lockFd_ = -1;
}

int32_t SingleInstanceGuard::StoredCount() const {
    Mapping m;
    m.fd = shm_open(name_.c_str(), O_RDWR, 0600);
    if (m.fd < 0 || !Map(m)) return -1;
    return m.Get(4);
}

}  // namespace tresmont
