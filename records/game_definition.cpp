#include "records/game_definition.h"

#include <algorithm>
#include <cstring>

#include "platform/atomic_file.h"

namespace tresmont {

namespace {
template <class T>
T Read(std::span<const uint8_t> b, size_t offset) {
    T v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}
}  // namespace

std::optional<GameDefinition> ParseGameDefinition(std::span<const uint8_t> bytes) {
    if (bytes.size() < GameDefinition::kSize) return std::nullopt;
    GameDefinition d;
    d.FeatureType = Read<int32_t>(bytes, 292);
    const size_t length = bytes[304];
    d.Title.assign(reinterpret_cast<const char*>(bytes.data() + 305), length);
    d.GameType = Read<int32_t>(bytes, 608);
    d.CreditValue = Read<int64_t>(bytes, 616);
    // A credit value of nothing (or less) would show every amount as $0.00 and make the
    // payout caption divide by zero: the file is damaged.
    if (d.CreditValue <= 0) return std::nullopt;
    return d;
}

std::vector<uint8_t> EncodeGameDefinition(const GameDefinition& d) {
    std::vector<uint8_t> bytes(GameDefinition::kSize, 0);
    std::memcpy(bytes.data() + 292, &d.FeatureType, 4);
    const size_t length = std::min<size_t>(d.Title.size(), 255);
    bytes[304] = static_cast<uint8_t>(length);
    std::memcpy(bytes.data() + 305, d.Title.data(), length);
    std::memcpy(bytes.data() + 608, &d.GameType, 4);
    std::memcpy(bytes.data() + 616, &d.CreditValue, 8);
    return bytes;
}

std::optional<GameDefinition> ReadGameDefinition(const std::filesystem::path& file) {
    const auto bytes = ReadFilePrefix(file, GameDefinition::kSize);
    if (!bytes) return std::nullopt;
    return ParseGameDefinition(*bytes);
}

}  // namespace tresmont
