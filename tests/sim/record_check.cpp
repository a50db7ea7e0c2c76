/*
 * Locates the profile file and its settings-store copy in a simulator folder and reads a copy
 * together with its games-played count. It also decides whether a copy, or a whole folder, is
 * something the game could have saved. ProfileFault loads the bytes into a MachineState and saves
 * them back, while FolderFault walks the folder against a table of known names and sizes.
 */
#include "tests/sim/record_check.h"

#include <map>

#include "engine/machine_state.h"
#include "features/vault_tables.h"
#include "platform/atomic_file.h"
#include "records/file_names.h"
#include "records/store_folder.h"

namespace tresmont::test {

namespace fs = std::filesystem;

fs::path ProfileFileIn(const fs::path& folder) { return DataFileName(folder, names::kProfileFile); }

fs::path StoreCopyIn(const fs::path& folder) {
    // The simulator keeps its settings store inside its folder.
    return folder / "settings-store" / "SOFTWARE" / "MICROSOFT" / "DIRECTX" / std::string(names::kProfileValue);
}

// Reading one byte past the record size is enough to tell an overlong file from an exact one.
// gamesPlayed is read only at the exact size and stays 0 otherwise.
std::optional<ProfileCopy> ReadProfileCopy(const fs::path& file) {
    auto bytes = ReadFilePrefix(file, kTeleDyneSize + 1);
    if (!bytes) return std::nullopt;
    ProfileCopy copy;
    copy.bytes = std::move(*bytes);
    if (copy.bytes.size() == kTeleDyneSize) {
        TeleDyne r;
        r.Overlay(copy.bytes);
        copy.gamesPlayed = r.Int32(dyne::kGamesPlayed);
    }
    return copy;
}

std::string ProfileFault(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != kTeleDyneSize) return "size " + std::to_string(bytes.size());
    TeleDyne read;
    read.Overlay(bytes);
    if (read.Int32(dyne::kProfileVersionAt) != kProfileVersion) return "version";
    MachineState s;
    TransferDyneToGame(read, s);
    // Starting from a copy of the read bytes means bytes the save does not touch compare equal;
    // any byte that differs belongs to a field the load changed.
    TeleDyne written = read;
    TransferGameToDyne(s, written);
    for (size_t i = 0; i < kTeleDyneSize; ++i)
        if (written.Bytes[i] != read.Bytes[i]) return "field at byte " + std::to_string(i) + " does not read back";
    return "";
}

std::string FolderFault(const fs::path& folder) {
    const std::map<std::string, uintmax_t> sizes = {
        {fs::path(ProfileFileIn(folder)).filename().string(), kTeleDyneSize},
        {std::string(names::kProfileValue), kTeleDyneSize},
        {"58CE280F-AA03-1126-9D4D-1092BC9C921BGNX-CDV5.txt", 14},
        {std::string(kVaultFile.substr(1)), VaultRecord::kSize},
        {"58CE280F-AA03-1126-9D4D-1092BC9C921B-ggh-v4.txt", 65200},
    };
    std::error_code ec;
    // The error_code overloads stop the walk on a listing error instead of throwing. The first bad
    // file is returned at once, and a known file that is absent is not reported.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        if (IsAtomicTemporaryName(name)) continue;
        const auto known = sizes.find(name);
        if (known == sizes.end()) return "stray file " + it->path().string();
        if (it->file_size() != known->second)
            return name + " has " + std::to_string(it->file_size()) + " bytes";
    }
    return ec ? "cannot list: " + ec.message() : "";
}

}  // namespace tresmont::test
