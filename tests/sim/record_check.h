#pragma once
// Checks of a store folder the simulator wrote, shared by the crash and fault tests.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/teledyne.h"

namespace tresmont::test {

// A profile copy as read from the disk: nullopt when it is missing.
struct ProfileCopy {
    std::vector<uint8_t> bytes;
    int32_t gamesPlayed = 0;
};
std::optional<ProfileCopy> ReadProfileCopy(const std::filesystem::path& file);

// The profile file and the settings-store copy of a simulator's store folder.
std::filesystem::path ProfileFileIn(const std::filesystem::path& folder);
std::filesystem::path StoreCopyIn(const std::filesystem::path& folder);

// Why a profile copy is not a record the game saved ("" when it is one): its size, its
// version, and every field reading back as it was written (a record stitched together
// from two saves, or damaged, has fields the load would repair).
std::string ProfileFault(const std::vector<uint8_t>& bytes);

// Why the folder holds something a start-up could not take ("" when all is well): a
// known record of the wrong size, or a stray file that is not a temporary the start-up
// removes.
std::string FolderFault(const std::filesystem::path& folder);

}  // namespace tresmont::test
