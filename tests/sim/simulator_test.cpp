/*
 * Checks the slot simulator end to end: each test builds a Simulator from SimOptions made by
 * Options, plays paid games with Play, then compares the SimReport totals with the MachineState
 * meters. Reports must repeat for a seed. The win split by source must add up to the total won. A
 * profile written to a store folder must carry GamesPlayed, LifetimeBet and LifetimeNet into the
 * next Simulator opened there. Other tests drive AutoGamble directly by setting the win meter, and
 * check the scatter feature, the no-features switch and the jackpot round played without clicks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "records/file_names.h"
#include "records/store_folder.h"
#include "features/jackpot_round.h"
#include "tools/sim/simulator.h"

namespace tresmont {
namespace {

// Mode 4 is the payout mode for every test that passes none; only LowerPayoutModesReturnLess picks
// modes 1 and 5.
SimOptions Options(uint64_t seed, int mode = 4) {
    SimOptions o;
    o.seed = seed;
    o.payoutMode = mode;
    return o;
}

// a and b share every input, while c differs only by a seed one higher, so the not-equal check
// shows the seed alone changes the games.
TEST(Simulator, SameSeedSameReport) {
    Simulator a(Options(123)), b(Options(123)), c(Options(124));
    a.Play(2000);
    b.Play(2000);
    c.Play(2000);
    EXPECT_EQ(a.Report().won, b.Report().won);
    EXPECT_EQ(a.Report().hits, b.Report().hits);
    EXPECT_EQ(a.Report().longestLosingStreak, b.Report().longestLosingStreak);
    EXPECT_NE(a.Report().won, c.Report().won);
}

TEST(Simulator, BooksEveryBetAndKeepsTheMetersConsistent) {
    Simulator sim(Options(9));
    sim.Play(500);
    const SimReport& r = sim.Report();
    const MachineState& s = sim.State();
    EXPECT_EQ(r.games, 500);
    // Each paid game books a 200-credit bet, so 500 games must total 100000 both in the report and
    // on the lifetime meter.
    EXPECT_EQ(r.bet, 500 * 200);
    EXPECT_EQ(s.LifetimeBet, r.bet);
    // Every paid game and every free game counts once.
    EXPECT_EQ(s.GamesPlayed, 501 + r.featureGames);
    // Every credit is accounted for: borrowed credits minus bets plus the wins booked
    // (the last game's win still stands on the win meter).
    EXPECT_EQ(s.Credits + s.Win + s.Bank, r.won - r.bet);
    // The five sources are the only ones the report splits wins into; their sum must equal won
    // exactly, so no win is booked twice or left out.
    EXPECT_EQ(r.wonLines + r.wonScatters + r.wonVuraVevavoz + r.wonGoldenSafes + r.wonJackpotRound, r.won);
    EXPECT_LE(r.hits, r.games);
}

TEST(Simulator, LowerPayoutModesReturnLess) {
    Simulator low(Options(5, 1)), high(Options(5, 5));
    low.Play(3000);
    high.Play(3000);
    // Both simulators use seed 5 and only the payout mode differs, so over 3000 games mode 1 must
    // return a smaller share of the bets than mode 5.
    EXPECT_LT(low.Report().Rtp(), high.Report().Rtp());
}

TEST(Simulator, WritesTheProfileAsTheGameDoes) {
    // The process id keeps concurrent test processes out of each other's folder, and remove_all
    // clears any folder left from before so the profile starts fresh.
    const auto folder = std::filesystem::temp_directory_path() / ("tresmont-sim-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    SimOptions o = Options(3);
    o.storeFolder = folder;
    double won = 0;
    {
        Simulator sim(o);
        sim.Play(50);
        won = sim.Report().won;
        // Close runs before the scope ends and before the second Simulator opens the same folder,
        // so the profile it reads is the finished one.
        sim.Close();
    }
    const auto file = DataFileName(folder, names::kProfileFile);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 8076u);
    // A second run in the same folder carries the machine's life on.
    Simulator again(o);
    // GamesPlayed reads 51 after 50 paid games, one above the games played, just as the books test
    // expects 501 after 500.
    EXPECT_EQ(again.State().GamesPlayed, 51);
    EXPECT_EQ(again.State().LifetimeBet, 50 * 200);
    // The run ends as the program closes: its last win is in the books, not lost.
    EXPECT_EQ(again.State().Win, 0);
    // LifetimeNet equals the 50 games' wins minus the 50 × 200 credits bet, so the last game's win
    // reached the books at Close.
    EXPECT_DOUBLE_EQ(again.State().LifetimeNet, won - 50 * 200);
    std::filesystem::remove_all(folder);
}

TEST(Simulator, AutomaticGambleShareIsReported) {
    {
        SCOPED_TRACE("neither option: a feature's win is left alone");
        Simulator sim(Options(5));
        sim.State().Win = 1000;
        // With neither autoDouble nor autoRoulette set, AutoGamble must leave the win, the gamble
        // delta and the gamble count untouched.
        sim.AutoGamble();
        EXPECT_EQ(sim.State().Win, 1000);
        EXPECT_EQ(sim.Report().gambleDelta, 0);
        EXPECT_EQ(sim.Report().autoGambles, 0);
    }
    {
        SCOPED_TRACE("automatic roulette on 17 after every feature");
        SimOptions o = Options(6);
        o.autoDouble = 5;      // the roulette takes precedence
        // The option value is one above the number bet on: 18 makes the gamble bet 17, as the
        // check on Gamble().Bet below requires.
        o.autoRoulette = 18;   // "17"
        Simulator sim(o);
        double delta = 0;
        for (int i = 0; i < 200; ++i) {
            // Clearing GambleActive and resetting the win to 100 before each call makes each of
            // the 200 calls a fresh gamble of the same stake.
            sim.State().GambleActive = false;   // each feature's win is a new win
            sim.State().Win = 100;
            sim.AutoGamble();
            // A single number either loses the 100 or turns it into 3500, 35 times the stake.
            EXPECT_TRUE(sim.State().Win == 0 || sim.State().Win == 3500) << sim.State().Win;
            EXPECT_EQ(sim.Gamble().Bet, 17);
            // delta sums each call's change from 100: one hit and 199 losses give 3400 − 199 × 100
            // = −16500, which gambleDelta must match exactly.
            delta += sim.State().Win - 100;
        }
        EXPECT_EQ(sim.Report().gambleDelta, delta);
        EXPECT_EQ(sim.Report().autoGambles, 200);
    }
    {
        SCOPED_TRACE("automatic red after every feature");
        SimOptions o = Options(7);
        o.autoDouble = 5;
        Simulator sim(o);
        sim.Play(100);
        const double bet = sim.Report().bet;
        // Play has already gambled the wins of features, so only the change from this point on
        // belongs to the call below.
        const double before = sim.Report().gambleDelta;   // features in those games gambled too
        sim.State().Win = 100;
        sim.AutoGamble();
        // Red either doubles the 100 to 200 or loses it.
        EXPECT_TRUE(sim.State().Win == 0 || sim.State().Win == 200);
        EXPECT_EQ(sim.Report().gambleDelta - before, sim.State().Win - 100);
        // RtpGamble is the total gambleDelta over every bet booked so far, the 100 games' bets
        // included.
        EXPECT_DOUBLE_EQ(sim.Report().RtpGamble(), sim.Report().gambleDelta / bet);
    }
}

TEST(Simulator, PlaysTheScatterFeatureAndSplitsTheReturnBySource) {
    Simulator a(Options(21)), b(Options(21));
    a.Play(1500);
    b.Play(1500);
    const SimReport& r = a.Report();
    ASSERT_GT(r.features, 0) << "three scatters land about once in 40 games";
    // Each feature plays at least 20 free games, so featureGames can never fall below 20 times the
    // number of features.
    EXPECT_GE(r.featureGames, 20 * r.features) << "every feature plays at least its 20 games";
    EXPECT_GT(r.wonVuraVevavoz, 0);
    EXPECT_EQ(r.wonGoldenSafes, 0) << "no golden safe lands outside the vault's free games";
    EXPECT_EQ(r.features, a.State().FeaturesWon);
    EXPECT_FALSE(a.State().FreeGamesActive);
    EXPECT_FALSE(a.State().DiamondActive);
    // The same seed gives the same split.
    EXPECT_EQ(r.wonVuraVevavoz, b.Report().wonVuraVevavoz);
    EXPECT_EQ(r.featureGames, b.Report().featureGames);
    EXPECT_EQ(r.wonLines, b.Report().wonLines);
}

TEST(Simulator, WithoutFeaturesThePaidGamesAreAllThereIs) {
    SimOptions o = Options(21);
    o.noFeatures = true;
    Simulator sim(o);
    sim.Play(1500);
    const SimReport& r = sim.Report();
    // noFeatures lets scatters trigger and pay but withholds the feature itself, so the report's
    // base return and total return coincide.
    EXPECT_GT(r.triggers, 0) << "the scatters still land and pay";
    EXPECT_EQ(r.features, 0);
    EXPECT_EQ(r.featureGames, 0);
    EXPECT_EQ(r.wonVuraVevavoz, 0);
    EXPECT_EQ(r.RtpBase(), r.Rtp());
    // 1501 after 1500 paid games shows that no free game was added to the count.
    EXPECT_EQ(sim.State().GamesPlayed, 1501);
}

TEST(Simulator, PlaysTheJackpotRoundForAPlayerWhoNeverClicks) {
    Simulator sim(Options(2));
    sim.Play(600);
    const SimReport& r = sim.Report();
    ASSERT_GT(r.jackpotRounds, 0) << "armoured cars open the round now and then";
    // The report's round count must match the round object's own count, so every round played was
    // booked.
    EXPECT_EQ(r.jackpotRounds, sim.JackpotRound().RoundsPlayed());
    EXPECT_GE(r.AvgJackpotAtRoundStart(), 10000) << "the jackpot never falls below where it starts";
    // Nobody clicked: the time-out asked every dial of the last round to stop.
    for (const JackpotDial& d : sim.JackpotRound().Dials) EXPECT_TRUE(d.StopRequested);
    EXPECT_FALSE(sim.JackpotRound().PlayerClicked);
    EXPECT_FALSE(sim.State().JackpotRoundActive);
    // Prizes come in whole jackpot units of 100 credits, and the split still adds up.
    EXPECT_EQ(std::fmod(r.wonJackpotRound, 100), 0);
    // CreditsWon on the round object must sum the same prizes the report booked under
    // wonJackpotRound.
    EXPECT_EQ(r.wonJackpotRound, sim.JackpotRound().CreditsWon());
    EXPECT_EQ(r.wonLines + r.wonScatters + r.wonVuraVevavoz + r.wonGoldenSafes + r.wonJackpotRound, r.won);
}

}  // namespace
}  // namespace tresmont
