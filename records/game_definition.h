#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tresmont {

// The game definition record read at start-up: title, game type, credit value and the
// feature-type number the owner menu shows. 904 bytes; the rest is not used.
struct GameDefinition {
    static constexpr size_t kSize = 904;
    int32_t FeatureType = 0;
    std::string Title;
    int32_t GameType = 38;
    int64_t CreditValue = 200;
};

// Reads the record from its bytes. A record that is short, or whose credit value is not
// a positive amount, is damaged: nullopt, and the game shows its critical-file message.
std::optional<GameDefinition> ParseGameDefinition(std::span<const uint8_t> bytes);
std::optional<GameDefinition> ReadGameDefinition(const std::filesystem::path& file);
// The record's 904 bytes (unused bytes zero), for tools and tests that set up a game folder.
std::vector<uint8_t> EncodeGameDefinition(const GameDefinition& definition);

}  // namespace tresmont
