#include "platform/single_instance.h"

#include <fcntl.h>
#include <signal.h>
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

bool Alive(int32_t pid) { return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM); }

// A second copy's request to come to the front: a flag file beside the record would need
// cleaning up, so the request is a signal to the owner, turned into a flag here and
// acted on from the owner's event loop.
volatile sig_atomic_t g_frontRequested = 0;
void OnFrontSignal(int) { g_frontRequested = 1; }

}  // namespace

std::string SingleInstanceGuard::NameForPath(const std::string& programPath) {
    std::string name;
    for (char c : programPath)
        if (c != '\\' && c != '/') name += c;
    // Shared-memory names are one path component; very long paths keep a distinct tail.
    if (name.size() > 200) {
        const size_t h = std::hash<std::string>{}(name);
        name = name.substr(name.size() - 180) + std::to_string(h);
    }
    return "/" + name;
}

SingleInstanceGuard::SingleInstanceGuard(std::string programPath) : name_(NameForPath(programPath)) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::AnotherInstanceRuns() {
    checked_ = true;
    Mapping m;
    bool created = true;
    m.fd = shm_open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (m.fd < 0) {
        if (errno != EEXIST) return true;  // the check failed: do not start a second copy
        created = false;
        m.fd = shm_open(name_.c_str(), O_RDWR, 0600);
        if (m.fd < 0) return true;
    }
    struct stat st {};
    if (fstat(m.fd, &st) != 0) return true;
    if (static_cast<size_t>(st.st_size) < kRecordSize && ftruncate(m.fd, kRecordSize) != 0) return true;
    if (!Map(m)) return true;

    signal(SIGUSR1, OnFrontSignal);
    const int32_t me = static_cast<int32_t>(getpid());
    if (created || static_cast<size_t>(st.st_size) < kRecordSize) {
        m.Set(0, me);
        m.Set(4, 1);
        return false;
    }
    const int32_t owner = m.Get(0);
    const int32_t count = m.Get(4);
    if (count < 1 || !Alive(owner)) {
        m.Set(0, me);
        m.Set(4, count < 1 ? count + 1 : 1);
        return false;
    }
    counted_ = false;
    kill(owner, SIGUSR1);
    return true;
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
    if (m.fd < 0 || !Map(m)) return;
    m.Set(4, m.Get(4) - 1);
}

int32_t SingleInstanceGuard::StoredCount() const {
    Mapping m;
    m.fd = shm_open(name_.c_str(), O_RDWR, 0600);
    if (m.fd < 0 || !Map(m)) return -1;
    return m.Get(4);
}

}  // namespace tresmont
