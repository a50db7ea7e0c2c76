/*
 * Turns the simulator's command-line words into a SimArguments value and supplies the usage text.
 * It reads the words left to right in one pass. Flags set booleans, and options with a value
 * consume the next word. Numeric options are looked up in a table of name, range and setter, so
 * they all share one validation path. The first bad word ends parsing with the Error action and a
 * message, and "--help" ends it with Help. A leading "merge" switches to a separate grammar of
 * --json, --plot and report files, and a repeated option overwrites its earlier value.
 */
#include "tools/sim/sim_arguments.h"

#include <cerrno>
#include <cstdlib>
#include <functional>

namespace tresmont {

namespace {

// Upper bound for --games and --session-games. 10^12 fits in int64_t, so the setters' casts keep
// the value.
constexpr int64_t kMaxGames = 1000000000000LL;

// Plain decimal digits only: strtoll and strtoull would take "+5", " 5" or wrap "-1".
bool Digits(const std::string& text) {
    // Rejecting the empty string stops an empty value from being read as 0.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Accepts only a digit string whose value is at most hi, and leaves out untouched on failure.
// Leading zeros pass, so "007" gives 7. ERANGE catches values beyond unsigned long long, such as
// "18446744073709551616" for --seed, and the hi test catches smaller values that are still too
// big.
bool ParseWhole(const std::string& text, uint64_t hi, uint64_t& out) {
    if (!Digits(text)) return false;
    // strtoull sets errno only on error, so a stale ERANGE left from earlier would reject valid
    // input.
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

SimArguments ParseSimArguments(const std::vector<std::string>& args) {
    SimArguments r;
    // Marks r as an error and returns a copy of it, so "return fail(...)" leaves the parser with
    // that state at the first problem.
    auto fail = [&r](std::string why) {
        r.action = SimArguments::Action::Error;
        r.error = std::move(why);
        return r;
    };
    // lo and hi are inclusive bounds. The range text is used in both the not-a-number message and
    // the out-of-range message.
    struct Number {
        const char* name;
        uint64_t lo, hi;
        const char* range;
        std::function<void(uint64_t)> set;
    };
    // Each setter captures r by reference and casts to its field's type. Every hi fits that type,
    // for example --payout-mode 1 to 5 and --threads 1 to 1024.
    const Number numbers[] = {
        {"--games", 1, kMaxGames, "a whole number from 1 to 1000000000000",
         [&r](uint64_t v) { r.games = static_cast<int64_t>(v); }},
        {"--payout-mode", 1, 5, "a payout mode from 1 to 5", [&r](uint64_t v) { r.payoutMode = static_cast<int>(v); }},
        {"--bet-per-line", 1, 1000, "a whole number of credits from 1 to 1000",
         [&r](uint64_t v) { r.betPerLine = static_cast<int>(v); }},
        {"--seed", 0, UINT64_MAX, "a whole number from 0 to 18446744073709551615", [&r](uint64_t v) { r.seed = v; }},
        {"--auto-roulette", 0, 39, "an automatic-roulette bet from 0 to 39",
         [&r](uint64_t v) { r.autoRoulette = static_cast<int>(v); }},
        {"--threads", 1, 1024, "a number of game streams from 1 to 1024",
         [&r](uint64_t v) { r.threads = static_cast<int>(v); }},
        {"--session-games", 0, kMaxGames, "a whole number of paid games from 0 (one session) to 1000000000000",
         [&r](uint64_t v) { r.sessionGames = static_cast<int64_t>(v); }},
    };
    // merge is only recognised as the first word. In that mode every word other than --json and
    // --plot, even one starting with --, is taken as a report file.
    if (!args.empty() && args[0] == "merge") {
        r.action = SimArguments::Action::Merge;
        for (size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "--json") r.json = true;
            else if (args[i] == "--plot" && i + 1 < args.size()) r.plot = args[++i];
            else if (args[i] == "--plot") return fail("--plot needs a PNG file");
            else r.mergeFiles.push_back(args[i]);
        }
        // Merge with no report files is an error.
        if (r.mergeFiles.empty()) return fail("merge needs the JSON reports to merge");
        return r;
    }
    // Options may come in any order. When one is repeated, the last value wins.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help returns at once, so the words after it are never checked: "--games 0 --help" fails
        // on --games, while "--help --games 0" prints the usage.
        if (a == "--help" || a == "-h") {
            r.action = SimArguments::Action::Help;
            return r;
        }
        if (a == "--json") {
            r.json = true;
            continue;
        }
        if (a == "--no-features") {
            r.noFeatures = true;
            continue;
        }
        if (a == "--random-options") {
            r.randomOptions = true;
            continue;
        }
        if (a == "--check-books") {
            r.checkBooks = true;
            continue;
        }
        if (a == "--no-progress") {
            r.progress = false;
            continue;
        }
        if (a == "--plot") {
            // The value must be present and non-empty. Its extension is not checked here.
            if (i + 1 >= args.size() || args[i + 1].empty()) return fail("--plot needs a PNG file");
            r.plot = args[++i];
            continue;
        }
        // Takes "I/N" and splits it at the first slash. "2/4" gives part 2 of 4. "4/4" fails
        // because part must be below parts, and "0/0" fails on parts == 0. "1/2/3" fails because
        // "2/3" is not all digits. The part's limit of 1023 follows from part < parts <= 1024.
        if (a == "--shard") {
            const std::string what = "give the part and the number of parts, I/N with 0 <= I < N <= 1024";
            if (i + 1 >= args.size()) return fail(a + " needs a value: " + what);
            const std::string& text = args[++i];
            const size_t slash = text.find('/');
            uint64_t part = 0, parts = 0;
            if (slash == std::string::npos || !ParseWhole(text.substr(0, slash), 1023, part) ||
                !ParseWhole(text.substr(slash + 1), 1024, parts) || parts == 0 || part >= parts)
                return fail(a + " '" + text + "' is not a part of a run: " + what);
            r.shardIndex = static_cast<int>(part);
            r.shardCount = static_cast<int>(parts);
            continue;
        }
        // Only the exact text "-1" is the negative case. "-01" and "-2" fail, and any other value
        // must be a digit string from 0 to 5.
        if (a == "--auto-double") {
            // The one option that takes a negative number: -1 is "no automatic double-up".
            if (i + 1 >= args.size()) return fail(a + " needs a value: a card choice from -1 to 5");
            const std::string& text = args[++i];
            uint64_t v = 0;
            if (text == "-1") {
                r.autoDouble = -1;
            } else if (ParseWhole(text, 5, v)) {
                r.autoDouble = static_cast<int>(v);
            } else {
                return fail(a + " '" + text + "' is out of range: give a card choice from -1 to 5");
            }
            continue;
        }
        // An empty folder name is rejected here. Whether the folder exists or can be written is
        // not checked here.
        if (a == "--store") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return fail("--store needs a folder");
            r.store = args[++i];
            continue;
        }
        // Any word not handled above must name a numeric option. A stray value such as "5" with no
        // option before it is reported as an unknown option.
        const Number* number = nullptr;
        for (const Number& n : numbers)
            if (a == n.name) number = &n;
        if (!number) return fail("unknown option '" + a + "'");
        // Covers a numeric option given as the last word, with no value after it.
        if (i + 1 >= args.size()) return fail(a + " needs a value: " + number->range);
        const std::string& text = args[++i];
        uint64_t v = 0;
        // Non-digits and out-of-range values get separate messages. "--games -5" is not a whole
        // number. "--games 0" is out of range because it is below lo = 1, and "--payout-mode 6" is
        // out of range because it is above hi = 5.
        if (!Digits(text)) return fail(a + " '" + text + "' is not a whole number: give " + number->range);
        if (!ParseWhole(text, number->hi, v) || v < number->lo)
            return fail(a + " '" + text + "' is out of range: give " + number->range);
        // Setting the field only after both checks means a rejected value leaves the earlier value
        // or the default in place.
        number->set(v);
    }
    // Having passed every word, r keeps the action it was initialised with, and its unset fields
    // keep their defaults.
    return r;
}

// The option ranges in this text repeat those in the numbers table and the --shard and
// --auto-double checks, so a change to one needs the same change in the others.
std::string SimUsageText() {
    return
        "usage: tresmont-sim [--games N] [--payout-mode M] [--bet-per-line B] [--seed S]\n"
        "                    [--store DIR] [--no-features] [--auto-double C] [--auto-roulette R]\n"
        "                    [--threads T] [--session-games G] [--shard I/N] [--plot FILE.png]\n"
        "                    [--random-options] [--check-books] [--no-progress] [--json]\n"
        "       tresmont-sim merge [--json] [--plot FILE.png] REPORT.json...\n"
        "\n"
        "Plays paid games of Tresmont through the game's own cycle, on virtual time with\n"
        "nothing drawn and nothing played, and reports the machine's return to the player.\n"
        "The same options and seed always give the same report (the speed aside).\n"
        "\n"
        "Options (default in brackets):\n"
        "  --games N         games to play, 1 to 1000000000000 [100000]\n"
        "  --payout-mode M   the game's payout mode, 1 (\"Low\") to 5 (\"Ultrapay\") [4, as in the game]\n"
        "  --bet-per-line B  credits bet on each of the 25 lines, 1 to 1000 [8]; as in the game,\n"
        "                    a game never bets more than 800 a line\n"
        "  --seed S          seed of the random numbers, 0 to 18446744073709551615 [1]\n"
        "  --store DIR       write every save of the records (the profile and settings store)\n"
        "                    to DIR as the game does, made when missing [in memory, encoded as\n"
        "                    the game writes them, and written once at the end to a temporary\n"
        "                    folder that is then removed].\n"
        "                    A folder used before is continued from its records: the meters and\n"
        "                    statistics of its profile carry on; the report counts this run only.\n"
        "                    One stream unless --threads is given; then each stream keeps its\n"
        "                    records in DIR/stream-K.\n"
        "  --threads T       game streams, 1 to 1024, each with its own seed (derived from the\n"
        "                    run's seed) and records, played on every core [one per core; one\n"
        "                    with --store]; the same seed and T always give the same report\n"
        "  --session-games G the game closes and starts again on its records every G paid games\n"
        "                    of a stream, so the report covers many start-ups; 0 plays one session\n"
        "                    [1000]\n"
        "  --shard I/N       play part I (0 to N-1) of the run only: the streams K with K mod N = I;\n"
        "                    give every part the same --threads and merge their --json reports\n"
        "  --plot FILE.png   draw the win distribution and the running return with its 95% band\n"
        "  --random-options  about one game in 20, change something between games as a player\n"
        "                    would: the payout mode, the bet, ultrafast play, the win counter,\n"
        "                    the reel speed, the feature timer, autoplay off after a feature,\n"
        "                    wins in dollars, the bank (F10, key B, \"Bank Excess Credits\"), or\n"
        "                    the automatic gamble's choice (with both --auto-double and\n"
        "                    --auto-roulette, which of the two plays);\n"
        "                    drawn from the seed, so the same seed makes the same changes.\n"
        "                    Every start-up begins from --payout-mode and --bet-per-line\n"
        "  --check-books     after every game, check that the player's money (credits, bank and\n"
        "                    the win on the meter) is the start plus everything won minus\n"
        "                    everything bet, in the profile's lifetime and session totals too,\n"
        "                    and across the session restarts; stop at the first difference\n"
        "                    with the game and the fields (exit status 3)\n"
        "  --no-progress     no progress bar (there is one on a terminal for runs over a second)\n"
        "  --no-features     disallow the features for the whole run: the base game alone\n"
        "  --auto-double C   after every feature, the automatic card double-up of its win:\n"
        "                    -1 none, 0 spades, 1 clubs, 2 diamonds, 3 hearts, 4 black, 5 red [off]\n"
        "  --auto-roulette R after every feature, the automatic roulette bet R, 0 to 39 of the\n"
        "                    game's list (it takes precedence over --auto-double) [off]; the\n"
        "                    report then adds the automatic gambles' share as rtp_gamble\n"
        "  --json            print the report as one JSON object (with the totals merge needs)\n"
        "  --help            this text\n"
        "\n"
        "merge REPORT.json...  adds up the --json reports of the parts of a run and reports the\n"
        "                    whole, as text or (--json) JSON, and draws it with --plot.\n"
        "\n"
        "Payout modes: the game's option \"Game payout mode\" scales every pay of the paytable\n"
        "and how many scatters a reel strip may carry, so the return differs a lot by mode:\n"
        "  1  pays divided by 5, at most 1 scatter on a strip      returns about   9%\n"
        "  2  pays divided by 3, 1 or 2 scatters on a strip        returns about  14%\n"
        "  3  pays halved, 2 scatters on a strip                   returns about  26%\n"
        "  4  pays as printed, the game's own scatter quota        returns about  68%\n"
        "  5  pays doubled, one scatter more than the quota        returns about 150%\n"
        "The base game alone returns these amounts (see --no-features); the Vura Vevavoz free\n"
        "games add to them, and so will the bonuses still to come.\n"
        "\n"
        "Exit status: 0 done, 1 the store folder cannot be made or written (or a report to merge\n"
        "cannot be read, or the plot cannot be written), 2 a wrong argument, 3 the books differ\n"
        "(--check-books).\n";
}

}  // namespace tresmont
