#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tresmont {

// What the program was asked to do. The game's own switches ("/w", "/32", ...) pass
// through untouched, in their order, because the game reads them by position; the
// "--" options are ours and are taken out before the game sees the arguments.
struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    std::vector<std::string> gameArgs;
    uint64_t seed = 0;       // 0: seeded from the clock
    std::string error;       // for Action::Error: what was wrong, naming the argument
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// `settingsRoot`: where the settings store is on this machine, shown in the usage;
// `playerFolder`: where an installed game keeps this player's records.
std::string UsageText(const std::filesystem::path& settingsRoot, const std::filesystem::path& playerFolder);
std::string VersionText();

// The lines for standard error when the game definition is not where the game runs:
// the folder that was searched and how to start the game so that it is found.
// `programPath` is the program file; a game folder beside its bin folder is suggested.
std::string MissingGameDefinitionHint(const std::filesystem::path& folder, const std::filesystem::path& programPath);

// The lines for standard error when there is no screen to open the window on (no X or
// Wayland display and no Qt platform chosen), empty when there is one. Without it Qt
// would abort with a core dump. `program` is the command to suggest; the others are the
// values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, null or empty when unset.
std::string MissingDisplayHint(const std::string& program, const char* qpaPlatform, const char* display,
                               const char* waylandDisplay);

}  // namespace tresmont
