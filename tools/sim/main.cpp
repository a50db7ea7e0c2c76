// Headless simulator: plays paid games and reports the machine's return.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "tools/sim/simulator.h"

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: tresmont-sim [--games N] [--payout-mode 1..5] [--seed S] "
                 "[--bet-per-line B] [--store DIR] [--no-features] [--json] "
                 "[--auto-double -1..5] [--auto-roulette 0..39]\n");
}

bool ParseInt(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long long games = 100000, mode = 4, bet = 8;
    unsigned long long seed = 1;
    bool json = false;
    bool noFeatures = false;
    std::string store;
    std::optional<int> autoDouble, autoRoulette;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        long long v = 0;
        if (a == "--json") {
            json = true;
        } else if (a == "--no-features") {
            noFeatures = true;
        } else if (a == "--games" && hasValue && ParseInt(argv[i + 1], 1, 1000000000000LL, v)) {
            games = v, ++i;
        } else if (a == "--payout-mode" && hasValue && ParseInt(argv[i + 1], 1, 5, v)) {
            mode = v, ++i;
        } else if (a == "--bet-per-line" && hasValue && ParseInt(argv[i + 1], 1, 1000, v)) {
            bet = v, ++i;
        } else if (a == "--auto-double" && hasValue && ParseInt(argv[i + 1], -1, 5, v)) {
            autoDouble = static_cast<int>(v), ++i;
        } else if (a == "--auto-roulette" && hasValue && ParseInt(argv[i + 1], 0, 39, v)) {
            autoRoulette = static_cast<int>(v), ++i;
        } else if (a == "--store" && hasValue) {
            store = argv[++i];
        } else if (a == "--seed" && hasValue) {
            char* end = nullptr;
            seed = std::strtoull(argv[i + 1], &end, 10);
            if (end == argv[i + 1] || *end != '\0') {
                Usage();
                return 2;
            }
            ++i;
        } else {
            Usage();
            return 2;
        }
    }

    // Without --store the records go to a fresh folder of their own, so a simulation
    // never touches a player's profile.
    std::filesystem::path folder = store;
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        std::error_code ec;
        // A memory-backed folder where there is one: the game saves twice a game.
        auto base = std::filesystem::temp_directory_path(ec);
        if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) base = "/dev/shm";
        folder = (ec ? std::filesystem::path(".") : base) /
                 ("tresmont-sim-" + std::to_string(std::random_device{}()));
    }
    tresmont::SimOptions options;
    options.seed = seed;
    options.payoutMode = static_cast<int>(mode);
    options.betPerLine = static_cast<int>(bet);
    options.storeFolder = folder;
    options.autoDouble = autoDouble;
    options.autoRoulette = autoRoulette;
    options.noFeatures = noFeatures;
    auto sim = std::make_unique<tresmont::Simulator>(options);
    sim->Play(games);
    sim->Close();
    const tresmont::SimReport r = sim->Report();
    const double gps = r.seconds > 0 ? static_cast<double>(r.games) / r.seconds : 0;
    const double n = static_cast<double>(r.games);
    // The automatic gamble's share, only when one was asked for.
    std::string gambleJson;
    if (options.AutoGambleSet()) {
        char text[64];
        std::snprintf(text, sizeof text, ", \"rtp_gamble\": %.6f", r.RtpGamble());
        gambleJson = text;
    }
    const double vvRate = r.features / n;
    const double avgVvGames = r.features ? static_cast<double>(r.featureGames) / r.features : 0.0;
    if (json) {
        std::printf(
            "{\"games\": %lld, \"bet\": %.0f, \"won\": %.0f, \"rtp\": %.6f, \"rtp_ci95\": %.6f, "
            "\"hit_rate\": %.6f, \"trigger_rate\": %.6f, \"largest_win\": %.0f, "
            "\"longest_losing_streak\": %lld, \"rtp_lines\": %.6f, \"rtp_scatters\": %.6f, "
            "\"rtp_base\": %.6f, \"rtp_vura_vevavoz\": %.6f, \"rtp_golden_safes\": %.6f, "
            "\"vv_rate\": %.6f, \"avg_vv_games\": %.4f, \"games_per_second\": %.0f%s}\n",
            static_cast<long long>(r.games), r.bet, r.won, r.Rtp(), r.RtpCi95(), r.hits / n,
            r.triggers / n, r.largestWin, static_cast<long long>(r.longestLosingStreak),
            r.Share(r.wonLines), r.Share(r.wonScatters), r.RtpBase(), r.Share(r.wonVuraVevavoz),
            r.Share(r.wonGoldenSafes), vvRate, avgVvGames, gps, gambleJson.c_str());
    } else {
        std::printf("games                  %lld\n", static_cast<long long>(r.games));
        if (!ownFolder) std::printf("records in             %s\n", folder.string().c_str());
        std::printf("payout mode            %lld%s\n", mode, noFeatures ? " (features disallowed)" : "");
        std::printf("total bet              %.0f\n", r.bet);
        std::printf("total won              %.0f\n", r.won);
        std::printf("return to player       %.4f%% +/- %.4f%% (95%%)\n", 100 * r.Rtp(), 100 * r.RtpCi95());
        std::printf("  base game            %.4f%%\n", 100 * r.RtpBase());
        std::printf("    from lines         %.4f%%\n", 100 * r.Share(r.wonLines));
        std::printf("    from scatters      %.4f%%\n", 100 * r.Share(r.wonScatters));
        std::printf("  Vura Vevavoz         %.4f%%\n", 100 * r.Share(r.wonVuraVevavoz));
        std::printf("  golden safes         %.4f%%\n", 100 * r.Share(r.wonGoldenSafes));
        if (options.AutoGambleSet())
            std::printf("  from auto gambles    %.4f%% (%lld gambled)\n", 100 * r.RtpGamble(),
                        static_cast<long long>(r.autoGambles));
        std::printf("hit frequency          %.4f%%\n", 100 * r.hits / n);
        std::printf("3+ scatters            %.4f%% (1 in %.1f)\n", 100 * r.triggers / n,
                    r.triggers ? n / r.triggers : 0.0);
        std::printf("Vura Vevavoz features  %lld (1 in %.1f paid games), %.2f free games each\n",
                    static_cast<long long>(r.features), r.features ? n / r.features : 0.0, avgVvGames);
        std::printf("largest win            %.0f\n", r.largestWin);
        std::printf("longest losing streak  %lld\n", static_cast<long long>(r.longestLosingStreak));
        std::printf("games per second       %.0f\n", gps);
    }
    // A folder of our own making is only scaffolding: the report is the result.
    sim.reset();
    if (ownFolder) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    return 0;
}
