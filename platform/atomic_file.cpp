#include "platform/atomic_file.h"

#include <atomic>

#include "platform/record_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <string>

namespace tresmont {

namespace {

// Set once by a program before its threads start; atomic all the same.
std::atomic<bool> g_durable{true};
// How many ScopedNonDurableWrites live now, on any thread.
std::atomic<int> g_nonDurable{0};

bool Durable() { return g_durable && g_nonDurable.load() == 0; }

AtomicWriteInterrupt& Interrupt() {
    static AtomicWriteInterrupt interrupt;
    return interrupt;
}

AtomicWriteFault& Fault() {
    static AtomicWriteFault fault;
    return fault;
}

// The error a test has the write of `target` fail with, 0 for none.
int InjectedFault(const std::filesystem::path& target) {
    const AtomicWriteFault& fault = Fault();
    return fault ? fault(target) : 0;
}

bool WriteAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    if (!Durable()) return;
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the temporary file next to the target; returns its path, or empty on failure.
std::filesystem::path WriteTemp(const std::filesystem::path& target, std::span<const uint8_t> data) {
    const std::filesystem::path folder = target.parent_path();
    // A leading dot keeps the temporary file out of listings of the folder.
    std::string pattern = (folder / ("." + target.filename().string() + ".tmp.XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return {};
    // The target's permissions are kept, except that its owner can always read and write
    // it again: a record left unreadable must not stay so, and special bits never carry.
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) mode = (st.st_mode & 0777) | S_IRUSR | S_IWUSR;
    (void)::fchmod(fd, mode);
    const int injected = InjectedFault(target);
    if (injected != 0) errno = injected;
    bool ok = injected == 0 && WriteAll(fd, data) && (!Durable() || ::fsync(fd) == 0);
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

bool Interrupted(const std::filesystem::path& target) {
    const AtomicWriteInterrupt& interrupt = Interrupt();
    return interrupt && !interrupt(target);
}

}  // namespace

void SetAtomicWritesDurable(bool durable) { g_durable = durable; }

ScopedNonDurableWrites::ScopedNonDurableWrites() { ++g_nonDurable; }

ScopedNonDurableWrites::~ScopedNonDurableWrites() { --g_nonDurable; }

// ".<target>.tmp.XXXXXX", as WriteTemp names them.
bool IsAtomicTemporaryName(const std::string& name) {
    constexpr std::string_view kTag = ".tmp.";
    if (name.size() < 1 + 1 + kTag.size() + 6 || name[0] != '.') return false;
    const size_t tag = name.size() - 6 - kTag.size();
    if (name.compare(tag, kTag.size(), kTag) != 0) return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, int minAgeSeconds) {
    std::error_code ec;
    int removed = 0;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsAtomicTemporaryName(it->path().filename().string())) continue;
        std::error_code e;
        if (!it->is_regular_file(e) || e) continue;
        const auto written = it->last_write_time(e);
        if (e || now - written < std::chrono::seconds(minAgeSeconds)) continue;
        if (std::filesystem::remove(it->path(), e) && !e) ++removed;
    }
    return removed;
}

bool WriteFileAtomic(const std::filesystem::path& target, std::span<const uint8_t> data) {
    if (RecordFiles* files = ThreadRecordFiles()) return files->Write(target, data, true);
    const std::filesystem::path temp = WriteTemp(target, data);
    if (temp.empty()) return false;
    if (Interrupted(target)) return false;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool WriteFileAtomicNoReplace(const std::filesystem::path& target, std::span<const uint8_t> data) {
    if (RecordFiles* files = ThreadRecordFiles()) return files->Write(target, data, false);
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || ec) return false;
    const std::filesystem::path temp = WriteTemp(target, data);
    if (temp.empty()) return false;
    if (Interrupted(target)) return false;
    // A hard link is created only when the name is free, so an existing copy is never
    // replaced, not even by a write racing with this one.
    bool ok = ::link(temp.c_str(), target.c_str()) == 0;
    if (!ok && errno != EEXIST) {
        // File systems without hard links: rename after the check above.
        ok = !std::filesystem::exists(target, ec) && !ec && ::rename(temp.c_str(), target.c_str()) == 0;
    }
    ::unlink(temp.c_str());
    if (ok) SyncFolder(target.parent_path());
    return ok;
}

std::optional<std::vector<uint8_t>> ReadFilePrefix(const std::filesystem::path& file, size_t maxBytes) {
    if (const RecordFiles* files = ThreadRecordFiles()) return files->Read(file, maxBytes);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const size_t expected = st.st_size >= 0 ? static_cast<size_t>(st.st_size) + 1 : maxBytes;
    std::vector<uint8_t> bytes(std::min(maxBytes, expected));
    size_t done = 0;
    maxBytes = bytes.size();
    while (done < maxBytes) {
        const ssize_t n = ::read(fd, bytes.data() + done, maxBytes - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

bool RecordFileExists(const std::filesystem::path& file) {
    if (const RecordFiles* files = ThreadRecordFiles()) return files->IsFile(file);
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

bool RemoveRecordFile(const std::filesystem::path& file) {
    if (RecordFiles* files = ThreadRecordFiles()) return files->Remove(file);
    std::error_code ec;
    return std::filesystem::remove(file, ec) && !ec;
}

void SetAtomicWriteInterruptForTesting(AtomicWriteInterrupt interrupt) { Interrupt() = std::move(interrupt); }

void SetAtomicWriteFaultForTesting(AtomicWriteFault fault) { Fault() = std::move(fault); }

}  // namespace tresmont
