/*
 * Holds the per-thread choice of where records go, plus an in-memory store shaped like a disk.
 * ScopedRecordFiles swaps the thread-local pointer and restores the previous one, so scopes nest.
 * MemoryRecordFiles keys every path by a normalised string and keeps files and folders in separate
 * sorted containers. It writes a file only into an existing folder and never lets one name be
 * both. It can later copy everything to disk.
 */
#include "platform/record_files.h"

#include <algorithm>

#include "platform/atomic_file.h"

namespace tresmont {

namespace {
thread_local RecordFiles* t_files = nullptr;
}

RecordFiles* ThreadRecordFiles() { return t_files; }

ScopedRecordFiles::ScopedRecordFiles(RecordFiles* files) : previous_(t_files) { t_files = files; }
ScopedRecordFiles::~ScopedRecordFiles() { t_files = previous_; }

std::string MemoryRecordFiles::Key(const std::filesystem::path& p) {
    // The game builds its paths the same way every time; only "." and ".." parts need
    // the (slow) normal form.
    const std::string& native = p.native();
    // Example: "a/./b/" contains "/." and is normalised to "a/b/", which the loop below trims to
    // "a/b"; "a/b" is used as it stands.
    std::string s = native.find("/.") == std::string::npos && native.rfind(".", 0) != 0
                        ? native
                        : p.lexically_normal().generic_string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool MemoryRecordFiles::Write(const std::filesystem::path& file, std::span<const uint8_t> data, bool replace) {
    const std::string key = Key(file);
    // A name already held as a folder cannot become a file, and a missing parent folder fails the
    // write as it would on disk.
    if (!IsFolder(file.parent_path()) || folders_.count(key)) return false;
    auto it = files_.find(key);
    if (it != files_.end() && !replace) return false;
    files_[key].assign(data.begin(), data.end());
    ++writes_;
    return true;
}

std::optional<std::vector<uint8_t>> MemoryRecordFiles::Read(const std::filesystem::path& file, size_t maxBytes) const {
    auto it = files_.find(Key(file));
    if (it == files_.end()) return std::nullopt;
    // A read is cut to maxBytes: a 10-byte file read with 4 gives its first 4 bytes.
    const size_t n = std::min(maxBytes, it->second.size());
    return std::vector<uint8_t>(it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(n));
}

bool MemoryRecordFiles::MakeFolders(const std::filesystem::path& folder) {
    // Every prefix of the path becomes a folder in turn, so MakeFolders("a/b") adds "a" and "a/b";
    // it returns false when a prefix is already a file.
    if (folders_.count(Key(folder))) return true;
    std::filesystem::path p;
    for (const auto& part : folder.lexically_normal()) {
        p /= part;
        const std::string key = Key(p);
        if (files_.count(key)) return false;
        folders_.insert(key);
    }
    return true;
}

bool MemoryRecordFiles::IsFolder(const std::filesystem::path& folder) const {
    // A relative path's empty parent is the working folder.
    return folder.empty() || folders_.count(Key(folder)) > 0;
}

bool MemoryRecordFiles::IsFile(const std::filesystem::path& file) const { return files_.count(Key(file)) > 0; }

std::optional<std::vector<std::string>> MemoryRecordFiles::FileNames(const std::filesystem::path& folder) const {
    if (!IsFolder(folder)) return std::nullopt;
    const std::string prefix = folder.empty() ? "" : Key(folder) + "/";
    std::vector<std::string> names;
    // Keys are sorted, so every file under the folder's prefix lies in one run starting at
    // lower_bound; names with a further '/' are in subfolders and are skipped.
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        const std::string rest = it->first.substr(prefix.size());
        if (rest.find('/') == std::string::npos) names.push_back(rest);
    }
    return names;
}

bool MemoryRecordFiles::Remove(const std::filesystem::path& file) { return files_.erase(Key(file)) > 0; }

std::vector<std::string> MemoryRecordFiles::Paths() const {
    std::vector<std::string> paths(folders_.begin(), folders_.end());
    for (const auto& entry : files_) paths.push_back(entry.first);
    return paths;
}

bool MemoryRecordFiles::WriteToDisk() const {
    // The thread's override is lifted while writing, so WriteFileAtomic reaches the real disk
    // instead of a store.
    ScopedRecordFiles disk(nullptr);
    bool ok = true;
    for (const std::string& folder : folders_) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        ok = ok && !ec;
    }
    // Folders come first, so each file's folder exists; a failed file does not stop the rest,
    // since ok is combined after the write.
    for (const auto& [file, bytes] : files_) ok = WriteFileAtomic(file, bytes) && ok;
    return ok;
}

}  // namespace tresmont
