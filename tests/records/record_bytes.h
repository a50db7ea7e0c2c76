/*
 * Reads and writes little-endian values in byte vectors at given offsets, and whole files as raw
 * bytes, so tests can check and change records without going through the code under test. The
 * integer and double accessors index through vector::at, so an offset past the end throws
 * std::out_of_range instead of reading or writing outside the vector.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tresmont::testing {

// Reading a record the way any other program would: little-endian values at byte
// offsets, independent of the code under test.
inline int32_t LeInt32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    // Bytes are taken from the highest offset down, each shift moving the earlier ones up: 78 56
    // 34 12 gives 0x12345678.
    for (int i = 3; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
    return static_cast<int32_t>(v);
}

inline double LeDouble(const std::vector<uint8_t>& b, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
    double d;
    // memcpy moves the assembled bits into the double unchanged.
    std::memcpy(&d, &v, sizeof d);
    return d;
}

inline std::string ShortString(const std::vector<uint8_t>& b, size_t at) {
    // The byte at the offset is the text length, and the characters follow it.
    return std::string(reinterpret_cast<const char*>(b.data() + at + 1), b.at(at));
}

inline void PutInt32(std::vector<uint8_t>& b, size_t at, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i, v >>= 8) b.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(v);
}

inline void PutDouble(std::vector<uint8_t>& b, size_t at, double value) {
    uint64_t v;
    std::memcpy(&v, &value, sizeof v);
    for (int i = 0; i < 8; ++i, v >>= 8) b.at(at + static_cast<size_t>(i)) = static_cast<uint8_t>(v);
}

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteAll(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tresmont::testing
