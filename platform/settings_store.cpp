/*
 * Maps key paths and value names onto folders and files under a root directory, percent-encoding
 * each backslash-separated key segment and each value name so that every name survives the trip
 * through a file name and back. Most operations first ask ThreadRecordFiles() for a RecordFiles
 * object and, when one is present, route folder and file access through it; otherwise they use
 * std::filesystem with error codes, so nothing throws. KeyFolder caches its latest result in
 * mutable members shared by all the const readers. Writes create the key folder first, then
 * replace the value file through WriteFileAtomic.
 */
#include "platform/settings_store.h"

#include "platform/record_files.h"

#include <algorithm>
#include <cstdlib>

#include "platform/atomic_file.h"

namespace tresmont {

namespace fs = std::filesystem;

namespace {

// Escapes control bytes, '/' (a path separator), '%' (the escape marker itself) and a leading '.',
// so no name can become ".", ".." or a hidden file; for example ".x" becomes "%2Ex".
bool NeedsEscape(unsigned char c, bool first) {
    if (c < 0x20 || c == 0x7f) return true;
    if (c == '/' || c == '%') return true;
    return first && c == '.';
}

// Accepts both hex cases, although the encoder only writes uppercase; a lowercase spelling is
// rejected later by DecodeName's round-trip check.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

SettingsStore::SettingsStore(fs::path root) : root_(std::move(root)) {}

fs::path SettingsStore::DefaultRoot() {
    // An empty variable counts as unset, and XDG_CONFIG_HOME is also ignored unless it is
    // absolute; the last fallback is relative to the working directory.
    if (const char* env = std::getenv("TRESMONT_STORE_ROOT"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tresmont" / "store";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "tresmont" / "store";
    return fs::path(".tresmont-store");
}

std::string SettingsStore::EncodeName(std::string_view name) {
    // The empty name (a key's default value) has a file name of its own.
    if (name.empty()) return "%";
    // Worked example: "a/b" keeps 'a', turns '/' (0x2F) into "%2F" and keeps 'b', giving "a%2Fb".
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (NeedsEscape(c, i == 0)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> SettingsStore::DecodeName(std::string_view fileName) {
    if (fileName == "%") return std::string();
    // The encoder never writes a leading '.', so such entries, including "." and "..", are not
    // value files.
    if (fileName.empty() || fileName[0] == '.') return std::nullopt;
    std::string out;
    for (size_t i = 0; i < fileName.size(); ++i) {
        if (fileName[i] != '%') {
            out += fileName[i];
            continue;
        }
        // Two characters must follow the '%': for "ab%4", i is 2, and i + 2 equals the size, so
        // decoding fails.
        if (i + 2 >= fileName.size()) return std::nullopt;
        const int hi = HexValue(fileName[i + 1]);
        const int lo = HexValue(fileName[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    // Only the one spelling the encoder produces names a value, so two files can
    // never claim the same name.
    if (EncodeName(out) != fileName) return std::nullopt;
    return out;
}

fs::path SettingsStore::KeyFolder(std::string_view keyPath) const {
    // The game names the same key on every save: the last one is kept.
    if (keyPath == lastKey_ && !lastKeyFolder_.empty()) return lastKeyFolder_;
    fs::path folder = root_;
    size_t start = 0;
    // The "<=" lets the segment after the last backslash be handled. Empty segments from doubled
    // or trailing backslashes are dropped, so "SOFTWARE\DIRECTX\" and "SOFTWARE\DIRECTX" both map
    // to root/SOFTWARE/DIRECTX.
    while (start <= keyPath.size()) {
        size_t end = keyPath.find('\\', start);
        if (end == std::string_view::npos) end = keyPath.size();
        const std::string_view part = keyPath.substr(start, end - start);
        if (!part.empty()) folder /= EncodeName(part);
        start = end + 1;
    }
    lastKey_ = keyPath;
    lastKeyFolder_ = folder;
    return folder;
}

fs::path SettingsStore::ValueFile(std::string_view keyPath, std::string_view name) const {
    return KeyFolder(keyPath) / EncodeName(name);
}

bool SettingsStore::CreateKey(std::string_view keyPath) {
    std::error_code ec;
    const fs::path folder = KeyFolder(keyPath);
    if (RecordFiles* files = ThreadRecordFiles()) return files->MakeFolders(folder);
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec);
}

bool SettingsStore::KeyExists(std::string_view keyPath) const {
    if (const RecordFiles* files = ThreadRecordFiles()) return files->IsFolder(KeyFolder(keyPath));
    std::error_code ec;
    return fs::is_directory(KeyFolder(keyPath), ec);
}

std::optional<std::vector<std::string>> SettingsStore::ValueNames(std::string_view keyPath) const {
    std::vector<std::string> names;
    if (const RecordFiles* files = ThreadRecordFiles()) {
        const auto fileNames = files->FileNames(KeyFolder(keyPath));
        if (!fileNames) return std::nullopt;
        for (const std::string& f : *fileNames)
            if (auto name = DecodeName(f)) names.push_back(std::move(*name));
        std::sort(names.begin(), names.end());
        return names;
    }
    std::error_code ec;
    fs::directory_iterator it(KeyFolder(keyPath), ec);
    if (ec) return std::nullopt;
    // increment(ec) is used instead of ++ so that a failure partway through the listing returns
    // nullopt rather than throwing.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        std::error_code fec;
        // Subfolders hold child keys, not values, so only regular files are listed.
        if (!it->is_regular_file(fec)) continue;
        if (auto name = DecodeName(it->path().filename().string())) names.push_back(std::move(*name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SettingsStore::ValueExists(std::string_view keyPath, std::string_view name) const {
    if (const RecordFiles* files = ThreadRecordFiles()) return files->IsFile(ValueFile(keyPath, name));
    std::error_code ec;
    return fs::is_regular_file(ValueFile(keyPath, name), ec);
}

std::optional<size_t> SettingsStore::ValueSize(std::string_view keyPath, std::string_view name) const {
    std::error_code ec;
    const fs::path file = ValueFile(keyPath, name);
    if (const RecordFiles* files = ThreadRecordFiles()) {
        // Here the size comes from reading at most kMaxValueSize + 1 bytes, so an oversized value
        // reports that cap rather than its full length.
        const auto bytes = files->Read(file, kMaxValueSize + 1);
        return bytes ? std::optional<size_t>(bytes->size()) : std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    return static_cast<size_t>(size);
}

std::optional<std::vector<uint8_t>> SettingsStore::ReadValue(std::string_view keyPath, std::string_view name) const {
    // Reading one byte past the limit tells an oversized value apart from one exactly at the limit
    // without reading the whole file.
    auto bytes = ReadFilePrefix(ValueFile(keyPath, name), kMaxValueSize + 1);
    if (!bytes || bytes->size() > kMaxValueSize) return std::nullopt;
    return bytes;
}

bool SettingsStore::WriteValue(std::string_view keyPath, std::string_view name, std::span<const uint8_t> data) {
    // Oversized data is refused before CreateKey runs, so a refused write creates no folders.
    if (data.size() > kMaxValueSize) return false;
    if (!CreateKey(keyPath)) return false;
    return WriteFileAtomic(ValueFile(keyPath, name), data);
}

bool SettingsStore::DeleteValue(std::string_view keyPath, std::string_view name) {
    std::error_code ec;
    const fs::path file = ValueFile(keyPath, name);
    if (RecordFiles* files = ThreadRecordFiles()) return files->Remove(file);
    // A missing value returns false, so true means the value existed and was removed.
    if (!fs::is_regular_file(file, ec)) return false;
    return fs::remove(file, ec) && !ec;
}

}  // namespace tresmont
