#pragma once
// Every binary record of the game is a fixed layout of little-endian values at byte
// offsets, with no header. These are the only reader and writer of such bytes.
//
// Reading is bounds-checked: a value whose bytes are not all there comes back empty,
// so a short or damaged file is something the caller sees and decides about, never a
// read past the end. Writing into a fixed-size image throws RecordLayoutError when a
// field would not fit: that is a wrong layout table, a programming error, never data.
//
// A record's layout is written down once, as a field table: a function template
//   template <class Io, class Record> void Fields(Io& io, Record& r)
// calling io.Int32(offset, r.Field), io.Double(...), io.Text(...) for each field. Saving
// walks the table with a FieldSaver, loading walks the same table with a FieldLoader,
// so the two directions cannot part ways.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tresmont {

class RecordLayoutError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : b_(bytes) {}

    size_t Size() const { return b_.size(); }
    // Whether `size` bytes from `at` are all present.
    bool Has(size_t at, size_t size) const { return at <= b_.size() && size <= b_.size() - at; }

    std::optional<uint8_t> Byte(size_t at) const;
    std::optional<int32_t> Int32(size_t at) const;
    std::optional<uint32_t> UInt32(size_t at) const;
    std::optional<int64_t> Int64(size_t at) const;
    std::optional<uint64_t> UInt64(size_t at) const;
    std::optional<double> Double(size_t at) const;
    // A short string: a length byte, then up to `max` characters. The length is limited
    // to `max` and to the bytes present; empty only when the length byte is missing.
    std::optional<std::string> Text(size_t at, size_t max) const;

private:
    std::span<const uint8_t> b_;
};

class ByteWriter {
public:
    explicit ByteWriter(std::span<uint8_t> bytes) : b_(bytes) {}

    size_t Size() const { return b_.size(); }

    void Byte(size_t at, uint8_t value);
    void Int32(size_t at, int32_t value);
    void UInt32(size_t at, uint32_t value);
    void Int64(size_t at, int64_t value);
    void UInt64(size_t at, uint64_t value);
    void Double(size_t at, double value);
    // The length byte and the text cut to `max`; the rest of the field's `max` bytes
    // become zero, so nothing of an earlier, longer text stays behind.
    void Text(size_t at, size_t max, std::string_view text);

private:
    uint8_t* Field(size_t at, size_t size);
    std::span<uint8_t> b_;
};

// What a field table's `take` argument means when loading: a function from the stored
// value to the value to keep (std::optional: empty keeps what the field held). Saving
// ignores it. The default takes every value as it is.
struct TakeAll {
    template <class T>
    std::optional<T> operator()(const T& v) const { return v; }
};

// What a field table's `put` argument means when saving: a function from the value in
// memory to the value written (a save rule, such as a floor). Loading ignores it.
struct PutAsIs {
    template <class T>
    T operator()(const T& v) const { return v; }
};

// Walks a field table writing every field into an image.
class FieldSaver {
public:
    explicit FieldSaver(std::span<uint8_t> image) : w_(image) {}

    template <class Take = TakeAll>
    void Byte(size_t at, uint8_t v, Take = {}) { w_.Byte(at, v); }
    template <class Take = TakeAll>
    void Bool(size_t at, bool v, Take = {}) { w_.Byte(at, v ? 1 : 0); }
    template <class Take = TakeAll, class Put = PutAsIs>
    void Int32(size_t at, int32_t v, Take = {}, Put put = {}) { w_.Int32(at, put(v)); }
    template <class Take = TakeAll>
    void Int64(size_t at, int64_t v, Take = {}) { w_.Int64(at, v); }
    template <class Take = TakeAll, class Put = PutAsIs>
    void Double(size_t at, double v, Take = {}, Put put = {}) { w_.Double(at, put(v)); }
    template <class Take = TakeAll>
    void Text(size_t at, size_t max, std::string_view v, Take = {}) { w_.Text(at, max, v); }
    // A text taken on load only when its whole field (length byte and `max` bytes) is there.
    template <class Take = TakeAll>
    void WholeText(size_t at, size_t max, std::string_view v, Take = {}) { w_.Text(at, max, v); }
    // A value the record always holds on disk whatever the state says (a version, a
    // reserved word); loading skips it.
    void FixedInt32(size_t at, int32_t v) { w_.Int32(at, v); }
    void FixedText(size_t at, size_t max, std::string_view v) { w_.Text(at, max, v); }

private:
    ByteWriter w_;
};

// Walks a field table reading every field whose bytes are all present; a field past the
// end of the bytes keeps what it held.
class FieldLoader {
public:
    explicit FieldLoader(std::span<const uint8_t> bytes) : r_(bytes) {}

    template <class Take = TakeAll>
    void Byte(size_t at, uint8_t& v, Take take = {}) { Apply(r_.Byte(at), v, take); }
    template <class Take = TakeAll>
    void Bool(size_t at, bool& v, Take take = {}) {
        if (const auto raw = r_.Byte(at))
            if (const auto kept = take(*raw)) v = *kept != 0;
    }
    template <class Take = TakeAll, class Put = PutAsIs>
    void Int32(size_t at, int32_t& v, Take take = {}, Put = {}) { Apply(r_.Int32(at), v, take); }
    template <class Take = TakeAll>
    void Int64(size_t at, int64_t& v, Take take = {}) { Apply(r_.Int64(at), v, take); }
    template <class Take = TakeAll, class Put = PutAsIs>
    void Double(size_t at, double& v, Take take = {}, Put = {}) { Apply(r_.Double(at), v, take); }
    template <class Take = TakeAll>
    void Text(size_t at, size_t max, std::string& v, Take take = {}) { Apply(r_.Text(at, max), v, take); }
    template <class Take = TakeAll>
    void WholeText(size_t at, size_t max, std::string& v, Take take = {}) {
        if (r_.Has(at, max + 1)) Apply(r_.Text(at, max), v, take);
    }
    void FixedInt32(size_t, int32_t) {}
    void FixedText(size_t, size_t, std::string_view) {}

    const ByteReader& Reader() const { return r_; }

private:
    template <class T, class Take>
    static void Apply(std::optional<T> raw, T& v, Take& take) {
        if (!raw) return;
        if (auto kept = take(*raw)) v = std::move(*kept);
    }
    ByteReader r_;
};

}  // namespace tresmont
