#pragma once
#include <string>

#include "platform/settings_store.h"

namespace tresmont {

// Who sends to the ranking and where: the player's code and the installation number
// (made once, at random, at the first start and kept in the settings store), the
// machine identifier, the network name and the server's address.
struct RankingIdentity {
    std::string PlayerCode;
    int Installation = 0;          // 1000..9999
    std::string MachineNumber;     // six digits
    std::string NetworkName;
    std::string ServerUrl;

    // Reads what is stored, making and storing what is missing. The address comes from
    // $TRESMONT_RANKING_URL, else the stored setting, else a server on this computer.
    static RankingIdentity Load(SettingsStore& store);
};

namespace names {
inline constexpr std::string_view kPlayerCodeValue = "RankingPlayerCode";
inline constexpr std::string_view kInstallationValue = "RankingInstallation";
inline constexpr std::string_view kRankingServerValue = "RankingServer";
}  // namespace names

}  // namespace tresmont
