/*
 * Turns the program's arguments into a CommandLine and writes the text the program prints to the
 * terminal: the usage, the version, and hints for a missing game definition or display.
 * ParseCommandLine takes out the "--" options in one left-to-right pass and passes every other
 * word through unchanged, in order, for the game to read by position. The usage and hint builders
 * only assemble strings; the hint functions look at the file system or the given environment
 * values to choose their lines.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>

#include "records/file_names.h"
#include "records/teledyne.h"

namespace tresmont {

namespace {

// The top of the range is the largest uint64_t; zero is left out because ParseSeed rejects it.
constexpr const char* kSeedRange = "a whole number from 1 to 18446744073709551615";

bool ParseSeed(const std::string& text, uint64_t& out) {
    // strtoull would quietly wrap "-1" round to the largest value.
    if (text.empty() || text[0] < '0' || text[0] > '9') return false;
    char* end = nullptr;
    // Cleared first so that an ERANGE left by an earlier call is not taken for an overflow of this
    // one.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // A stray character after the digits ("12x") fails through *end, an overflow
    // ("18446744073709551616") through ERANGE, and "0" is refused; leading zeros pass, so "007"
    // gives 7.
    if (errno == ERANGE || *end != '\0' || v == 0) return false;
    out = v;
    return true;
}

// The file names of the store are written with a leading "\" (see DataFileName).
std::string PlainName(std::string_view storeName) {
    while (!storeName.empty() && storeName.front() == '\\') storeName.remove_prefix(1);
    // Every leading backslash goes, so "\\x.dat" and "\x.dat" both give "x.dat".
    return std::string(storeName);
}

std::string Quoted(const std::filesystem::path& p) {
    const std::string s = p.string();
    // A path without spaces, quotes or shell specials is used as it is; otherwise the whole path
    // goes in single quotes.
    if (s.find_first_of(" \t'\"$`\\") == std::string::npos) return s;
    std::string out = "'";
    // Each single quote becomes '\'' (close, an escaped quote, reopen), so it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

// The first --help or --version stops the scan, so any error after it is never reported; an error
// before it returns first. A repeated --seed keeps the last value.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cl.action = CommandLine::Action::Help;
            return cl;
        }
        if (a == "--version") {
            cl.action = CommandLine::Action::Version;
            return cl;
        }
        if (a == "--seed") {
            // "--seed" as the last word has no value to read.
            if (i + 1 >= args.size()) {
                cl.action = CommandLine::Action::Error;
                cl.error = "--seed needs a value: " + std::string(kSeedRange);
                return cl;
            }
            // The ++i consumes the value, so a seed such as "5" is never passed on as a game
            // switch.
            if (!ParseSeed(args[++i], cl.seed)) {
                cl.action = CommandLine::Action::Error;
                cl.error = "--seed " + args[i] + ": the seed is " + kSeedRange;
                return cl;
            }
            continue;
        }
        // The game's own switches start with "/"; a "-" word is a mistyped option of ours,
        // which would otherwise start the game as if nothing had been said.
        if (a.size() > 1 && a[0] == '-') {
            cl.action = CommandLine::Action::Error;
            cl.error = "unknown option " + a;
            return cl;
        }
        cl.gameArgs.push_back(a);
    }
    return cl;
}

std::string UsageText(const std::filesystem::path& settingsRoot, const std::filesystem::path& playerFolder) {
    std::string t;
    t += "usage: tresmont [/w | /W] [/32] [/nowincounter] [/runinwindow_change_setting] [--seed N]\n";
    t += "       tresmont --help | --version\n";
    t += "\n";
    t += "Tresmont, a bank-vault video slot machine: five reels, three rows, 25 lines.\n";
    t += "Installed, it plays in your own folder, " + playerFolder.string() + "\n";
    t += "($XDG_DATA_HOME/tresmont), made and repaired at every start. A build runs in its\n";
    t += "game folder (build/game), or start it with scripts/play.sh.\n";
    t += "\n";
    t += "Switches (the game reads them by position):\n";
    t += "  /w or /W            as the first argument: play in a window; the game stays in a\n";
    t += "                      window until full screen is chosen again in the options\n";
    t += "  /W                  as the second argument: play in a window this time only\n";
    t += "  /32                 first or second argument: 32 bits per pixel in full screen\n";
    t += "  /nowincounter       as the first argument: show every win at once\n";
    t += "  /runinwindow_change_setting\n";
    t += "                      as the first argument: start even when the game is already\n";
    t += "                      running (otherwise the running copy comes to the front)\n";
    t += "  --seed N            play a fixed sequence of games (N from 1 to 18446744073709551615);\n";
    t += "                      without it the seed comes from the clock\n";
    t += "  --help, --version   this text, or the version; the game does not start\n";
    t += "\n";
    t += "Environment:\n";
    t += "  TRESMONT_STORE_ROOT    folder of the settings store (default\n";
    t += "                         $XDG_CONFIG_HOME/tresmont/store, else ~/.config/tresmont/store)\n";
    t += "  TRESMONT_AUDIO_LOG     file that receives every sound the game makes, with its time\n";
    t += "  SDL_AUDIODRIVER=dummy  play silently\n";
    t += "\n";
    t += "Records: the profile " + PlainName(names::kProfileFile) + " and the other data files\n";
    t += "are kept in the folder the game runs in (and a copy of the profile in the folder of\n";
    t += "the same name followed by Z). The settings store, here\n";
    t += "  " + settingsRoot.string() + "\n";
    t += "holds the display preferences and the copy of the profile that the game trusts.\n";
    return t;
}

std::string VersionText() { return "Tresmont " + std::string(kProgramVersionText) + "\n"; }

std::string MissingGameDefinitionHint(const std::filesystem::path& folder, const std::filesystem::path& programPath) {
    const std::string file = PlainName(names::kGameDefinitionFile);
    std::error_code ec;
    // The error_code keeps exists from throwing; the result tells a file that is absent from one
    // that is there but could not be used.
    const bool present = std::filesystem::exists(folder / file, ec);
    std::string t = "tresmont: the game definition " + file + (present ? " is damaged in " : " is not in ") +
                    folder.string() + "\n";
    t += "tresmont: the game runs in its game folder. Start it with scripts/play.sh from the source folder,\n";
    // A build keeps the program in <build>/bin and its game folder in <build>/game.
    const auto gameFolder = programPath.parent_path().parent_path() / "game";
    // The folder beside bin is offered only when the program sits in a bin folder, that folder
    // holds the definition, and it is not the folder already searched; otherwise the damaged-file
    // and generic hints follow, in that order.
    if (!programPath.empty() && programPath.parent_path().filename() == "bin" &&
        std::filesystem::exists(gameFolder / file, ec) && !std::filesystem::equivalent(gameFolder, folder, ec)) {
        t += "tresmont: or from its game folder: cd " + Quoted(gameFolder) + " && " + Quoted(programPath) + "\n";
    } else if (present) {
        t += "tresmont: or build the game again (cmake --build build) to write the file anew.\n";
    } else {
        t += "tresmont: or from the game folder of a build: cd build/game && ../bin/tresmont\n";
    }
    return t;
}

std::string MissingDisplayHint(const std::string& program, const char* qpaPlatform, const char* display,
                               const char* waylandDisplay) {
    // Null and empty both count as unset; any one value that is set means Qt has a platform to
    // use, and the empty result means no hint is printed.
    const auto set = [](const char* v) { return v && *v; };
    if (set(qpaPlatform) || set(display) || set(waylandDisplay)) return {};
    return "tresmont: there is no display to open the game window on (DISPLAY is not set).\n"
           "tresmont: start it from a desktop session, or run it in a virtual display instead:\n"
           "  xvfb-run -a -s '-screen 0 1024x768x24' " + program + "\n";
}

}  // namespace tresmont
