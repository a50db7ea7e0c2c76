#pragma once
// An installed game keeps its data read-only under the install prefix and plays in a
// folder of each player's own: the store folder of that player's records, holding a copy
// of the game definition and links to the installed music and voice. A game run from its
// build folder plays in the build's game folder as it always did and never comes here.
#include <filesystem>
#include <string>
#include <vector>

namespace tresmont {

// The installed data folder of a program at `programPath`, found `relativeDataDir` away
// from the program's own folder (e.g. "../share/tresmont"). Empty when no game
// definition is there: the program is not an installed one.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programPath,
                                          const std::filesystem::path& relativeDataDir);

// The player's folder: $XDG_DATA_HOME/tresmont, or ~/.local/share/tresmont when the
// variable is unset, empty or not an absolute path (the rule of the XDG base directories).
// Either argument may be null; `home` is the user's home folder.
std::filesystem::path PlayerFolder(const char* xdgDataHome, const char* home);
// The same from this process's environment, with the password database's home folder
// when HOME is unset.
std::filesystem::path PlayerFolderFromEnvironment();

struct PlayerFolderReport {
    bool ready = false;                  // the folder holds a whole game definition
    bool created = false;                // the folder was made now (a first start)
    std::vector<std::string> repaired;   // names that were missing or damaged and were put right
    std::vector<std::string> problems;   // what could not be put right, one sentence each
};

// Makes `player` ready to play in: creates it when missing; copies the game definition
// from `installed` when it is missing or differs from the installed one; links every
// other installed entry (the music, the "voice" folder) under its own name, replacing a
// missing, wrong or dangling link or a file in its place. Music links left dangling by
// an older install are removed. The player's records are never touched, nor is a folder
// of the player's own where a link belongs (that is reported instead). When the two are
// the same folder (installed with the prefix ~/.local), nothing is changed.
PlayerFolderReport PreparePlayerFolder(const std::filesystem::path& installed, const std::filesystem::path& player);

}  // namespace tresmont
