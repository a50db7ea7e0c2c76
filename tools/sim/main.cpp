// Headless simulator: plays paid games and reports the machine's return.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/sim/sim_arguments.h"
#include "tools/sim/simulator.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& why) {
    std::fprintf(stderr, "tresmont-sim: %s\n", why.c_str());
    return 1;
}

// A store folder the player named must be usable before the first game: the game
// swallows every failed save, so a folder it cannot write would give a report whose
// records silently do not exist.
bool PrepareStore(const fs::path& folder, std::string& why) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        why = "--store '" + folder.string() + "' is not a folder";
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            why = "--store '" + folder.string() + "': cannot make the folder (" + ec.message() + ")";
            return false;
        }
    }
    // Permission bits do not tell (root, read-only mounts): try a file.
    const fs::path probe = folder / (".tresmont-sim-probe-" + std::to_string(getpid()));
    bool writable = false;
    {
        std::ofstream out(probe, std::ios::binary);
        writable = out && (out << 'x') && out.flush();
    }
    fs::remove(probe, ec);
    if (!writable) {
        why = "--store '" + folder.string() + "': cannot write in the folder";
        return false;
    }
    return true;
}

fs::path ScratchFolder() {
    std::error_code ec;
    // A memory-backed folder where there is one: the game saves twice a game.
    auto base = fs::temp_directory_path(ec);
    if (ec) base = ".";
    if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    return base / ("tresmont-sim-" + std::to_string(std::random_device{}()));
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    const tresmont::SimArguments args = tresmont::ParseSimArguments({argv + 1, argv + argc});
    if (args.action == tresmont::SimArguments::Action::Help) {
        std::fputs(tresmont::SimUsageText().c_str(), stdout);
        return 0;
    }
    if (args.action == tresmont::SimArguments::Action::Error) {
        std::fprintf(stderr, "tresmont-sim: %s (see tresmont-sim --help)\n", args.error.c_str());
        return 2;
    }

    // Without --store the records go to a fresh folder of their own, so a simulation
    // never touches a player's profile.
    const bool ownFolder = args.store.empty();
    const fs::path folder = ownFolder ? ScratchFolder() : fs::path(args.store);
    if (!ownFolder) {
        std::string why;
        if (!PrepareStore(folder, why)) return Fail(why);
    }
    tresmont::SimOptions options;
    options.seed = args.seed;
    options.payoutMode = args.payoutMode;
    options.betPerLine = args.betPerLine;
    options.storeFolder = folder;
    options.noFeatures = args.noFeatures;
    options.autoDouble = args.autoDouble;
    options.autoRoulette = args.autoRoulette;

    std::unique_ptr<tresmont::Simulator> sim;
    int64_t gamesBefore = 0;
    try {
        sim = std::make_unique<tresmont::Simulator>(options);
        // A profile starts its count at 1, so this is what the folder had played already.
        gamesBefore = sim->State().GamesPlayed - 1;
        sim->Play(args.games);
        // The run ends as the program closes: the last win goes into the records.
        sim->Close();
    } catch (const std::exception& e) {
        return Fail(std::string("cannot play: ") + e.what());
    }
    const tresmont::SimReport r = sim->Report();
    const double gps = r.seconds > 0 ? static_cast<double>(r.games) / r.seconds : 0;
    const double n = static_cast<double>(r.games);
    const double vvRate = r.features / n;
    const double avgVvGames = r.features ? static_cast<double>(r.featureGames) / r.features : 0.0;
    // The automatic gamble's share, only when one was asked for.
    std::string gambleJson;
    if (options.AutoGambleSet()) {
        char text[64];
        std::snprintf(text, sizeof text, ", \"rtp_gamble\": %.6f", r.RtpGamble());
        gambleJson = text;
    }
    if (args.json) {
        std::printf("{\"seed\": %llu, \"payout_mode\": %d, \"bet_per_line\": %d, ",
                    static_cast<unsigned long long>(args.seed), args.payoutMode, args.betPerLine);
        if (!ownFolder)
            std::printf("\"store\": %s, \"games_before\": %lld, ", JsonString(folder.string()).c_str(),
                        static_cast<long long>(gamesBefore));
        std::printf(
            "\"games\": %lld, \"bet\": %.0f, \"won\": %.0f, \"rtp\": %.6f, \"rtp_ci95\": %.6f, "
            "\"hit_rate\": %.6f, \"trigger_rate\": %.6f, \"largest_win\": %.0f, "
            "\"longest_losing_streak\": %lld, \"rtp_lines\": %.6f, \"rtp_scatters\": %.6f, "
            "\"rtp_base\": %.6f, \"rtp_vura_vevavoz\": %.6f, \"rtp_golden_safes\": %.6f, "
            "\"rtp_jackpot_round\": %.6f, \"jackpot_round_rate\": %.8f, \"avg_jackpot_at_round\": %.0f, "
            "\"vv_rate\": %.6f, \"avg_vv_games\": %.4f, \"games_per_second\": %.0f%s}\n",
            static_cast<long long>(r.games), r.bet, r.won, r.Rtp(), r.RtpCi95(), r.hits / n,
            r.triggers / n, r.largestWin, static_cast<long long>(r.longestLosingStreak),
            r.Share(r.wonLines), r.Share(r.wonScatters), r.RtpBase(), r.Share(r.wonVuraVevavoz),
            r.Share(r.wonGoldenSafes), r.Share(r.wonJackpotRound), r.jackpotRounds / n, r.AvgJackpotAtRoundStart(),
            vvRate, avgVvGames, gps, gambleJson.c_str());
    } else {
        std::printf("games                  %lld\n", static_cast<long long>(r.games));
        if (!ownFolder) {
            std::printf("records in             %s\n", folder.string().c_str());
            if (gamesBefore > 0)
                std::printf("                       continued after %lld games played there before\n",
                            static_cast<long long>(gamesBefore));
            else
                std::printf("                       a new profile\n");
        }
        std::printf("seed                   %llu\n", static_cast<unsigned long long>(args.seed));
        std::printf("payout mode            %d (1 to 5; see --help)%s\n", args.payoutMode,
                    args.noFeatures ? ", features disallowed" : "");
        std::printf("bet per line           %d\n", args.betPerLine);
        std::printf("total bet              %.0f\n", r.bet);
        std::printf("total won              %.0f\n", r.won);
        std::printf("return to player       %.4f%% +/- %.4f%% (95%%)\n", 100 * r.Rtp(), 100 * r.RtpCi95());
        std::printf("  base game            %.4f%%\n", 100 * r.RtpBase());
        std::printf("    from lines         %.4f%%\n", 100 * r.Share(r.wonLines));
        std::printf("    from scatters      %.4f%%\n", 100 * r.Share(r.wonScatters));
        std::printf("  Vura Vevavoz         %.4f%%\n", 100 * r.Share(r.wonVuraVevavoz));
        std::printf("  golden safes         %.4f%%\n", 100 * r.Share(r.wonGoldenSafes));
        std::printf("  jackpot round        %.4f%%\n", 100 * r.Share(r.wonJackpotRound));
        if (options.AutoGambleSet())
            std::printf("  from auto gambles    %.4f%% (%lld gambled)\n", 100 * r.RtpGamble(),
                        static_cast<long long>(r.autoGambles));
        std::printf("hit frequency          %.4f%%\n", 100 * r.hits / n);
        if (r.triggers > 0)
            std::printf("3+ scatters            %.4f%% (1 in %.1f)\n", 100 * r.triggers / n, n / r.triggers);
        else
            std::printf("3+ scatters            none in %lld game%s\n", static_cast<long long>(r.games),
                        r.games == 1 ? "" : "s");
        if (r.features > 0)
            std::printf("Vura Vevavoz features  %lld (1 in %.1f paid games), %.2f free games each\n",
                        static_cast<long long>(r.features), n / r.features, avgVvGames);
        else
            std::printf("Vura Vevavoz features  none\n");
        if (r.jackpotRounds > 0)
            std::printf("jackpot rounds         %lld (1 in %.1f paid games), average jackpot at the start %.0f\n",
                        static_cast<long long>(r.jackpotRounds), n / r.jackpotRounds, r.AvgJackpotAtRoundStart());
        else
            std::printf("jackpot rounds         none\n");
        std::printf("largest win            %.0f\n", r.largestWin);
        std::printf("longest losing streak  %lld\n", static_cast<long long>(r.longestLosingStreak));
        std::printf("games per second       %.0f\n", gps);
    }
    // A folder of our own making is only scaffolding: the report is the result.
    sim.reset();
    if (ownFolder) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    return 0;
}
