#include "records/game_definition.h"

#include "platform/atomic_file.h"
#include "records/record_codec.h"

namespace tresmont {

namespace {
// Little-endian like every other record, whatever the machine reading it.
template <class Io, class D>
void DefinitionFields(Io& io, D& d) {
    io.Int32(292, d.FeatureType);
    io.Text(304, 255, d.Title);
    io.Int32(608, d.GameType);
    io.Int64(616, d.CreditValue);
}
}  // namespace

std::optional<GameDefinition> ParseGameDefinition(std::span<const uint8_t> bytes) {
    if (bytes.size() < GameDefinition::kSize) return std::nullopt;
    GameDefinition d;
    FieldLoader loader(bytes.first(GameDefinition::kSize));
    DefinitionFields(loader, d);
    // A credit value of nothing (or less) would show every amount as $0.00 and make the
    // payout caption divide by zero: the file is damaged.
    if (d.CreditValue <= 0) return std::nullopt;
    return d;
}

std::vector<uint8_t> EncodeGameDefinition(const GameDefinition& d) {
    std::vector<uint8_t> bytes(GameDefinition::kSize, 0);
    FieldSaver saver(bytes);
    DefinitionFields(saver, d);
    return bytes;
}

std::optional<GameDefinition> ReadGameDefinition(const std::filesystem::path& file) {
    const auto bytes = ReadFilePrefix(file, GameDefinition::kSize);
    if (!bytes) return std::nullopt;
    return ParseGameDefinition(*bytes);
}

}  // namespace tresmont
