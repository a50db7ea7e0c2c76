/*
 * Sets up a player's folder from an installed data folder. It copies the game definition in when
 * it is missing or differs, and symlinks every other installed entry under the same name. It
 * removes music or voice links that no longer lead anywhere and records what it repaired or could
 * not do in a PlayerFolderReport. Repairs are listed only when the folder already existed, so a
 * first start reports creation and no repairs. Paths are found from the program's location and
 * from the XDG environment.
 */
#include "records/player_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <system_error>

#include "records/atomic_file.h"
#include "records/file_names.h"
#include "records/game_definition.h"
#include "records/store_folder.h"

namespace tresmont {

namespace fs = std::filesystem;

namespace {

// Names a link of ours may carry: the music files and the voice folder.
bool LooksLikeOurLink(const fs::path& name) {
    // Limits the cleanup so that nothing of the player's own, other than such a dangling link, is
    // ever removed.
    return name == "voice" || name.extension() == ".ogg";
}

// Empty when there is no error, so messages then end without a colon.
std::string Said(const std::error_code& ec) { return ec ? ": " + ec.message() : std::string(); }

void CopyGameDefinition(const fs::path& installed, const fs::path& player, PlayerFolderReport& report) {
    const fs::path source = DataFileName(installed, names::kGameDefinitionFile);
    const fs::path target = DataFileName(player, names::kGameDefinitionFile);
    // The record is 904 bytes; anything past a few kilobytes is not one.
    constexpr size_t kMost = 64 * 1024;
    // Both reads stop at 64 KiB, so an oversized file is compared only by its prefix.
    const auto wanted = ReadFilePrefix(source, kMost);
    if (!wanted) {
        report.problems.push_back("the installed game definition " + source.string() + " cannot be read");
        return;
    }
    const auto present = ReadFilePrefix(target, kMost);
    // A byte-identical copy is left alone.
    if (present && *present == *wanted) return;
    // The write renames over whatever has the name (a stray link included), except a folder.
    std::error_code ec;
    // symlink_status looks at the name itself, so a link to a folder is overwritten, while a real
    // folder is reported.
    if (fs::is_directory(fs::symlink_status(target, ec))) {
        report.problems.push_back(target.string() + " is a folder, not the game definition");
        return;
    }
    if (!WriteFileAtomic(target, *wanted)) {
        report.problems.push_back("cannot write the game definition " + target.string());
        return;
    }
    // Not listed as a repair on a first start, when the folder was just made.
    if (!report.created) report.repaired.push_back(target.filename().string());
}

void Link(const fs::path& source, const fs::path& target, PlayerFolderReport& report) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    if (fs::is_symlink(st)) {
        // Only a link whose stored path equals the source exactly is kept; one reaching the same
        // file by another path is replaced.
        if (fs::read_symlink(target, ec) == source && !ec) return;
    } else if (fs::is_directory(st)) {
        report.problems.push_back(target.string() + " is a folder of its own; the installed " +
                                  source.filename().string() + " is not linked there");
        return;
    }
    const bool existed = fs::exists(st) || fs::is_symlink(st);
    // Removal errors are ignored, and a leftover entry then shows up as a failed link below.
    if (existed) fs::remove(target, ec);
    ec.clear();
    // A folder (such as "voice") needs a directory symlink, while files get plain ones.
    if (fs::is_directory(source)) fs::create_directory_symlink(source, target, ec);
    else fs::create_symlink(source, target, ec);
    if (ec) {
        report.problems.push_back("cannot link " + target.string() + " to " + source.string() + Said(ec));
        return;
    }
    if (!report.created) report.repaired.push_back(target.filename().string());
}

}  // namespace

fs::path InstalledDataFolder(const fs::path& programPath, const fs::path& relativeDataDir) {
    if (programPath.empty() || relativeDataDir.empty()) return {};
    std::error_code ec;
    // weakly_canonical resolves "..", so "../share/tresmont" becomes an absolute folder beside the
    // program's folder.
    const fs::path folder = fs::weakly_canonical(programPath.parent_path() / relativeDataDir, ec);
    if (ec) return {};
    // Without a game definition file, the folder is not an install, and an empty path is returned.
    if (!fs::is_regular_file(DataFileName(folder, names::kGameDefinitionFile), ec)) return {};
    return folder;
}

fs::path PlayerFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "tresmont";
    // A null or empty home falls back to "/".
    return fs::path(home && *home ? home : "/") / ".local" / "share" / "tresmont";
}

fs::path PlayerFolderFromEnvironment() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // The password database supplies the home folder only when HOME is unset or empty.
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    return PlayerFolder(std::getenv("XDG_DATA_HOME"), home);
}

PlayerFolderReport PreparePlayerFolder(const fs::path& installed, const fs::path& player) {
    PlayerFolderReport report;
    std::error_code ec;
    // Installed for one player into ~/.local: the data folder is the player's folder, the
    // player's own to write. Linking a file to itself would destroy the install.
    if (fs::equivalent(installed, player, ec)) {
        report.ready = ReadGameDefinition(DataFileName(player, names::kGameDefinitionFile)).has_value();
        return report;
    }
    ec.clear();
    if (!fs::is_directory(player, ec)) {
        report.created = fs::create_directories(player, ec);
        // Rechecked, since create_directories also returns false when the folder appeared in the
        // meantime.
        if (!fs::is_directory(player)) {
            report.problems.push_back("cannot make the folder " + player.string() + Said(ec));
            return report;
        }
    }
    CopyGameDefinition(installed, player, report);

    std::set<fs::path> linked;
    // On a listing error the loop runs zero times, and the error is reported below.
    for (const fs::directory_entry& entry : fs::directory_iterator(installed, ec)) {
        const fs::path name = entry.path().filename();
        // The game definition is copied, not linked, so it is skipped here.
        if (name == DataFileName(installed, names::kGameDefinitionFile).filename()) continue;
        // Records every installed name, so the cleanup below spares links that are still current.
        linked.insert(name);
        Link(entry.path(), player / name, report);
    }
    if (ec) report.problems.push_back("cannot list the installed folder " + installed.string() + Said(ec));

    // Music an older install had and this one has not: its links lead nowhere now.
    for (const fs::directory_entry& entry : fs::directory_iterator(player, ec)) {
        const fs::path name = entry.path().filename();
        std::error_code e;
        // Only symlinks with our names and no installed counterpart are considered.
        if (linked.count(name) || !LooksLikeOurLink(name) || !entry.is_symlink(e)) continue;
        // Such a link is removed only if its target is gone.
        if (!fs::exists(entry.path(), e)) fs::remove(entry.path(), e);
    }

    // Ready only when the definition in the player's folder reads back whole, whatever problems
    // were reported.
    report.ready = ReadGameDefinition(DataFileName(player, names::kGameDefinitionFile)).has_value();
    return report;
}

}  // namespace tresmont
