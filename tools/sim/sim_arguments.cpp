#include "tools/sim/sim_arguments.h"

#include <cerrno>
#include <cstdlib>
#include <functional>

namespace tresmont {

namespace {

constexpr int64_t kMaxGames = 1000000000000LL;

// Plain decimal digits only: strtoll and strtoull would take "+5", " 5" or wrap "-1".
bool Digits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool ParseWhole(const std::string& text, uint64_t hi, uint64_t& out) {
    if (!Digits(text)) return false;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

SimArguments ParseSimArguments(const std::vector<std::string>& args) {
    SimArguments r;
    auto fail = [&r](std::string why) {
        r.action = SimArguments::Action::Error;
        r.error = std::move(why);
        return r;
    };
    struct Number {
        const char* name;
        uint64_t lo, hi;
        const char* range;
        std::function<void(uint64_t)> set;
    };
    const Number numbers[] = {
        {"--games", 1, kMaxGames, "a whole number from 1 to 1000000000000",
         [&r](uint64_t v) { r.games = static_cast<int64_t>(v); }},
        {"--payout-mode", 1, 5, "a payout mode from 1 to 5", [&r](uint64_t v) { r.payoutMode = static_cast<int>(v); }},
        {"--bet-per-line", 1, 1000, "a whole number of credits from 1 to 1000",
         [&r](uint64_t v) { r.betPerLine = static_cast<int>(v); }},
        {"--seed", 0, UINT64_MAX, "a whole number from 0 to 18446744073709551615", [&r](uint64_t v) { r.seed = v; }},
        {"--auto-roulette", 0, 39, "an automatic-roulette bet from 0 to 39",
         [&r](uint64_t v) { r.autoRoulette = static_cast<int>(v); }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
        if (a == "--store") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return fail("--store needs a folder");
            r.store = args[++i];
            continue;
        }
        const Number* number = nullptr;
        for (const Number& n : numbers)
            if (a == n.name) number = &n;
        if (!number) return fail("unknown option '" + a + "'");
        if (i + 1 >= args.size()) return fail(a + " needs a value: " + number->range);
        const std::string& text = args[++i];
        uint64_t v = 0;
        if (!Digits(text)) return fail(a + " '" + text + "' is not a whole number: give " + number->range);
        if (!ParseWhole(text, number->hi, v) || v < number->lo)
            return fail(a + " '" + text + "' is out of range: give " + number->range);
        number->set(v);
    }
    return r;
}

std::string SimUsageText() {
    return
        "usage: tresmont-sim [--games N] [--payout-mode M] [--bet-per-line B] [--seed S]\n"
        "                    [--store DIR] [--no-features] [--auto-double C] [--auto-roulette R]\n"
        "                    [--json]\n"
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
        "  --store DIR       keep the records the game writes (its profile and settings store)\n"
        "                    in DIR, made when missing [a temporary folder, removed at the end].\n"
        "                    A folder used before is continued from its records: the meters and\n"
        "                    statistics of its profile carry on; the report counts this run only.\n"
        "  --no-features     disallow the features for the whole run: the base game alone\n"
        "  --auto-double C   after every feature, the automatic card double-up of its win:\n"
        "                    -1 none, 0 spades, 1 clubs, 2 diamonds, 3 hearts, 4 black, 5 red [off]\n"
        "  --auto-roulette R after every feature, the automatic roulette bet R, 0 to 39 of the\n"
        "                    game's list (it takes precedence over --auto-double) [off]; the\n"
        "                    report then adds the automatic gambles' share as rtp_gamble\n"
        "  --json            print the report as one JSON object\n"
        "  --help            this text\n"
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
        "Exit status: 0 done, 1 the store folder cannot be made or written, 2 a wrong argument.\n";
}

}  // namespace tresmont
