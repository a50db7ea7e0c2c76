#pragma once
// Shared pieces of the fuzz targets: a scratch folder per fuzzing process, and a check
// that stops the run (so libFuzzer keeps the input) with a message saying what differed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

namespace tresmont::fuzz {

// A fresh folder for this process, made once; every input starts with it empty.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tresmont-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void EmptyScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Index of the first byte where two records differ, or -1 when they are the same.
inline long FirstDifference(std::span<const uint8_t> a, std::span<const uint8_t> b) {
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
