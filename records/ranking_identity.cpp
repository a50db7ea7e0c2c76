/*
 * Loads the identity used for the online ranking. The player code and the installation number are
 * read from the settings store and generated and stored on first use. The machine number and
 * network name come from the platform. The server address comes from the environment, then the
 * store, then the built-in default. Random values come from a generator seeded by the system's
 * random device.
 */
#include "records/ranking_identity.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/machine_identity.h"
#include "records/file_names.h"
#include "records/ranking_protocol.h"

namespace tresmont {

namespace {

std::string ReadText(SettingsStore& store, std::string_view name, size_t maxSize) {
    const auto bytes = store.ReadValue(names::kStoreKey, name);
    // A value that is empty or longer than maxSize is treated as missing, so the caller generates
    // a new one.
    if (!bytes || bytes->empty() || bytes->size() > maxSize) return {};
    return std::string(bytes->begin(), bytes->end());
}

void WriteText(SettingsStore& store, std::string_view name, const std::string& text) {
    store.WriteValue(names::kStoreKey, name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

RankingIdentity RankingIdentity::Load(SettingsStore& store) {
    RankingIdentity id;
    std::random_device device;
    // Not the game's generator: a seeded game must not give every player the same code.
    std::mt19937_64 random(static_cast<uint64_t>(device()) << 32 ^ device());

    id.PlayerCode = ReadText(store, names::kPlayerCodeValue, 50);
    if (id.PlayerCode.empty()) {
        // The 32 symbols leave out I, O, 0 and 1, and since 32 divides 2^64 the modulo below picks
        // each one equally often.
        static constexpr char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
        id.PlayerCode = "TR";
        // "TR" plus 14 symbols gives a 16-character code.
        for (int i = 0; i < 14; ++i) id.PlayerCode += kLetters[random() % (sizeof kLetters - 1)];
        WriteText(store, names::kPlayerCodeValue, id.PlayerCode);
    }

    const std::string installation = ReadText(store, names::kInstallationValue, 4);
    // Only exactly four digits without a leading zero are accepted, i.e. 1000 to 9999.
    if (installation.size() == 4 && installation.find_first_not_of("0123456789") == std::string::npos &&
        installation[0] != '0') {
        id.Installation = std::stoi(installation);
    } else {
        // Gives 1000 plus 0 to 8999, the same range the check above accepts.
        id.Installation = 1000 + static_cast<int>(random() % 9000);
        WriteText(store, names::kInstallationValue, std::to_string(id.Installation));
    }

    id.MachineNumber = tresmont::MachineNumber();
    id.NetworkName = tresmont::NetworkName();

    // A non-empty environment variable overrides both the stored address and the default.
    const char* env = std::getenv("TRESMONT_RANKING_URL");
    if (env && *env) id.ServerUrl = env;
    if (id.ServerUrl.empty()) id.ServerUrl = ReadText(store, names::kRankingServerValue, 2048);
    if (id.ServerUrl.empty()) id.ServerUrl = std::string(ranking::kDefaultServer);
    return id;
}

}  // namespace tresmont
