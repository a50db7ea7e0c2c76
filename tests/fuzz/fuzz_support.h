#pragma once
// Shared pieces of the fuzz targets: an in-memory scratch folder for every input, and a check
// that stops the run (so libFuzzer keeps the input) with a message saying what differed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include "platform/record_files.h"

namespace tresmont::fuzz {

// The records of every input live in memory, behind the same file functions the game
// uses (atomic_file.h and the settings store): a folder on the disk, made and emptied
// for every input, held the targets to a few thousand inputs a second.
inline MemoryRecordFiles*& MemoryRecords() {
    static MemoryRecordFiles* files = nullptr;
    return files;
}

// The folder every input starts with, empty. It exists only in memory.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder("/tresmont-fuzz");
    return folder;
}

// A fresh, empty scratch folder for the next input (the first call sends this thread's
// records to memory).
inline void EmptyScratch() {
    static MemoryRecordFiles files;
    static ScopedRecordFiles scope(&files);
    files = MemoryRecordFiles();
    MemoryRecords() = &files;
    if (!files.MakeFolders(Scratch())) std::abort();
}

inline void MakeFolder(const std::filesystem::path& folder) {
    if (!MemoryRecords() || !MemoryRecords()->MakeFolders(folder)) std::abort();
}

// The next part of an input made of several records: a little-endian 16-bit length, then
// that many bytes (cut to what is left).
inline std::span<const uint8_t> TakePart(const uint8_t*& data, size_t& size) {
    if (size < 2) {
        data += size;
        size = 0;
        return {};
    }
    const size_t wanted = static_cast<size_t>(data[0] | (data[1] << 8));
    const size_t n = size - 2 < wanted ? size - 2 : wanted;
    std::span<const uint8_t> part(data + 2, n);
    data += 2 + n;
    size -= 2 + n;
    return part;
}

inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Index of the first byte where two records differ, or -1 when they are the same.
inline long FirstDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    // One call rather than a loop the coverage instrumentation would trace byte by byte.
    if (a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0)) return -1;
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline void RequireSame(std::span<const uint8_t> a, std::span<const uint8_t> b, const char* what) {
    const long at = FirstDifference(a, b);
    if (at < 0) return;
    std::fprintf(stderr, "fuzz check failed: %s differs at byte %ld (sizes %zu and %zu)\n", what, at, a.size(),
                 b.size());
    std::abort();
}

}  // namespace tresmont::fuzz
