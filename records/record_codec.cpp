/*
 * Reads and writes fixed-layout little-endian values at byte offsets. The reader returns an empty
 * optional when a value's bytes are not all present. The writer checks each field through Field
 * and throws RecordLayoutError when it would not fit the image. Signed and floating values reuse
 * the unsigned paths and keep the bits as they are.
 */
#include "records/record_codec.h"

#include <algorithm>
#include <bit>
#include <string>

namespace tresmont {

namespace {

uint64_t LoadLe(const uint8_t* p, size_t size) {
    uint64_t v = 0;
    // Walks from the last byte down to the first, so p[0] ends up lowest: bytes 01 02 00 00 give
    // 0x201, which is 513.
    for (size_t i = size; i-- > 0;) v = (v << 8) | p[i];
    return v;
}

void StoreLe(uint8_t* p, uint64_t v, size_t size) {
    // Writes the lowest byte first, shifting the value down one byte per step, which is the mirror
    // of LoadLe.
    for (size_t i = 0; i < size; ++i, v >>= 8) p[i] = static_cast<uint8_t>(v & 0xff);
}

}  // namespace

std::optional<uint8_t> ByteReader::Byte(size_t at) const {
    if (!Has(at, 1)) return std::nullopt;
    return b_[at];
}

std::optional<uint32_t> ByteReader::UInt32(size_t at) const {
    if (!Has(at, 4)) return std::nullopt;
    return static_cast<uint32_t>(LoadLe(b_.data() + at, 4));
}

std::optional<int32_t> ByteReader::Int32(size_t at) const {
    const auto v = UInt32(at);
    if (!v) return std::nullopt;
    // Only the type changes, not the bits, so a stored FF FF FF FF reads as -1.
    return static_cast<int32_t>(*v);
}

std::optional<uint64_t> ByteReader::UInt64(size_t at) const {
    if (!Has(at, 8)) return std::nullopt;
    return LoadLe(b_.data() + at, 8);
}

std::optional<int64_t> ByteReader::Int64(size_t at) const {
    const auto v = UInt64(at);
    if (!v) return std::nullopt;
    return static_cast<int64_t>(*v);
}

std::optional<double> ByteReader::Double(size_t at) const {
    const auto v = UInt64(at);
    if (!v) return std::nullopt;
    return std::bit_cast<double>(*v);
}

std::optional<std::string> ByteReader::Text(size_t at, size_t max) const {
    if (!Has(at, 1)) return std::nullopt;
    // The length is the smallest of the length byte, max and the bytes after it. A length byte of
    // 10 with max 20 and two bytes left gives two characters.
    const size_t length = std::min<size_t>({b_[at], max, b_.size() - at - 1});
    return std::string(reinterpret_cast<const char*>(b_.data() + at + 1), length);
}

uint8_t* ByteWriter::Field(size_t at, size_t size) {
    // at is checked first, so b_.size() - at cannot wrap, and comparing size with it keeps at +
    // size from overflowing.
    if (at > b_.size() || size > b_.size() - at)
        throw RecordLayoutError("a record field at " + std::to_string(at) + " (" + std::to_string(size) +
                                " bytes) does not fit a record of " + std::to_string(b_.size()) + " bytes");
    return b_.data() + at;
}

void ByteWriter::Byte(size_t at, uint8_t value) { *Field(at, 1) = value; }
void ByteWriter::UInt32(size_t at, uint32_t value) { StoreLe(Field(at, 4), value, 4); }
void ByteWriter::Int32(size_t at, int32_t value) { UInt32(at, static_cast<uint32_t>(value)); }
void ByteWriter::UInt64(size_t at, uint64_t value) { StoreLe(Field(at, 8), value, 8); }
void ByteWriter::Int64(size_t at, int64_t value) { UInt64(at, static_cast<uint64_t>(value)); }
void ByteWriter::Double(size_t at, double value) { UInt64(at, std::bit_cast<uint64_t>(value)); }

void ByteWriter::Text(size_t at, size_t max, std::string_view text) {
    // The field is checked whole before anything is written, so a wrong table changes nothing.
    uint8_t* field = Field(at, max + 1);
    if (max > 255) throw RecordLayoutError("a short string holds at most 255 characters");
    const size_t length = std::min(text.size(), max);
    field[0] = static_cast<uint8_t>(length);
    std::copy_n(text.begin(), length, field + 1);
    std::fill(field + 1 + length, field + 1 + max, uint8_t{0});
}

}  // namespace tresmont
