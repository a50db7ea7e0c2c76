// The vault feature played through the real game cycle on virtual time: the balance and
// its file, the preview respin, the picks by click and by time-out, and the bought free
// games. The reels are steered to the windows each case needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/support/engine_rig.h"
#include "tests/support/steered_rng.h"
#include "engine/credits.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "features/cash_diamond_feature.h"
#include "features/vault_feature.h"
#include "platform/virtual_host.h"
#include "records/store_folder.h"

namespace tresmont {
namespace {

using namespace sym;

// Reel 1 Aces and reel 2 Kings leave every line from the left without a win; reel 4
// Cameras and reel 5 Pigs do the same for the mirrored lines.
constexpr ReelWindow kNoWin = {Ace, King, Jack, Camera, Pig,  //
                               Ace, King, Jack, Camera, Pig,  //
                               Ace, King, Jack, Camera, Pig};

// Cells are numbered from 1 in row-major order, so {1, 5, 11} sets indices 0, 4 and 10, and {8} is
// the middle row of reel 3.
ReelWindow With(ReelWindow w, std::initializer_list<int> cells, SymbolId v) {
    for (int c : cells) w[c - 1] = v;
    return w;
}
// A window of nothing but CVGrey, used as the preview's background so that only the placed safes
// count.
ReelWindow Grey() {
    ReelWindow w{};
    w.fill(CVGrey);
    return w;
}

// Acts as both the cycle's screen and its feature hooks. After each spin it overwrites the strips
// under the stops so the window shows the one the case needs, and it passes feature calls to the
// free-game series and the vault.
struct Steering : CycleScreen, CycleFeatures {
    CycleHooks Roles() {
        CycleHooks h;
        h.Screen = *this;
        h.Features = *this;
        return h;
    }
    FreeGames* series = nullptr;
    TCVFeature* vault = nullptr;
    // The window for paid games. Left empty, the paid spin keeps whatever the reels landed on.
    std::optional<ReelWindow> paid;
    std::optional<ReelWindow> preview;
    // Bought free games land on kNoWin by default, so they pay nothing and only the count of spins
    // matters.
    ReelWindow freeGame = kNoWin;
    // One entry per free spin with the multiplier in force, so its size is the number of free
    // games played.
    std::vector<int> multiplierAtFreeSpin;
    int previews = 0;
    std::function<void(MachineState&)> beforeFreeSpin;

    // The travel is resolved first, so StopIndex is final before the chosen window is written over
    // those stops.
    void AnimateSpin(MachineState& s) override {
        ResolveSpinTravel(s);
        std::optional<ReelWindow> w = paid;
        // A running preview is checked before free games, so a preview spin always gets the
        // preview window.
        if (s.PreviewRunning) {
            ++previews;
            w = preview;
        } else if (s.FreeGamesActive) {
            // Called before the free spin's window is written, so the hook sees the strips as the
            // feature left them.
            if (beforeFreeSpin) beforeFreeSpin(s);
            multiplierAtFreeSpin.push_back(s.WinMultiplier);
            w = freeGame;
        }
        if (!w) return;
        // Window cell (row − 1)·5 + reel − 1 is written onto the strip position StopAtRow gives
        // for that row. For example, reel 3 row 2 uses index 7.
        for (int r = 1; r <= 5; ++r)
            for (int row = 1; row <= 3; ++row)
                s.Strips[r][StopAtRow(s.Reels[r].StopIndex, row)] = (*w)[(row - 1) * 5 + r - 1];
    }
    void FeatureTriggers() override { series->FeatureTriggers(); }
    void AddScatterBonus() override { vault->AddScatterBonus(); }
};

struct RecordingScreen : FeatureScreen {
    std::vector<std::string> labels;
    std::vector<std::string> banners;
    std::vector<double> meterWins;
    void SetFeatureLabel(const std::string& t) override { labels.push_back(t); }
    void ShowFeatureBanner(std::string_view item, int) override { banners.emplace_back(item); }
    void DrawMeterPanel(double win) override { meterWins.push_back(win); }
};

struct RecordingVault : VaultScreen {
    // Stays at -1 until SetMeterBalance is first called.
    int32_t meterBalance = -1;
    std::vector<int32_t> headers;
    // Keyed by the safe's drawn corner and overwritten on every redraw, so it holds the latest
    // image of each safe.
    std::map<std::pair<int, int>, std::string> lastItem;  // by safe corner
    // Uses map operator[], so asking for a corner never drawn inserts and returns an empty string.
    std::string At(int x, int y) { return lastItem[std::make_pair(x, y)]; }
    // Counts every DrawSafe call: 18 per full deal and again for each redraw after a pick.
    int safesDrawn = 0;
    bool reelsHidden = false;
    int slides = 0;
    std::function<void()> onSafe;
    void SetMeterBalance(int32_t b) override { meterBalance = b; }
    void HideReelSurface() override { reelsHidden = true; }
    void ShowReelSurface() override { reelsHidden = false; }
    void SlideInBackground() override { ++slides; }
    void DrawVaultHeader(int32_t b) override { headers.push_back(b); }
    void DrawSafe(std::string_view item, int, int x, int y) override {
        lastItem[{x, y}] = std::string(item);
        ++safesDrawn;
        if (onSafe) onSafe();
    }
};

struct RecordingSound : FeatureSound {
    // Must point at the rig's host before any coin sound plays, because coin times are read from
    // it. SetUp sets it.
    Host* host = nullptr;
    std::vector<std::string> played;
    std::vector<int64_t> coinTimes;
    std::function<void()> onCoin;
    void PlayWave(std::string_view n, int) override { played.emplace_back(n); }
    void PlayEffectFile(std::string_view f) override {
        played.emplace_back(f);
        // Only "coin2.ogg" is timed. It plays once per bought safe, so coinTimes shows when each
        // pick happened.
        if (f == "coin2.ogg") {
            coinTimes.push_back(host->Ticks());
            if (onCoin) onCoin();
        }
    }
    void StartFeatureMusic() override { played.emplace_back("feature music"); }
};

struct Later : LaterFeatureHooks {
    TCVFeature* vault = nullptr;
    // Lets the series' later-feature check reach the vault's trigger check.
    void VivuZorodCheck() override { vault->CheckTrigger(); }
};

struct VaultFlow : ::testing::Test, testing::EngineRig<testing::SteeredRng> {
    // The hooks are assigned in the constructor body, where steering has already been constructed
    // as a member.
    VaultFlow() : EngineRig(5, kSafesPerBank) { cycle.Hooks() = steering.Roles(); }
    Steering steering;
    RecordingScreen screen;
    RecordingVault vaultScreen;
    RecordingSound sound;
    Later later;
    // Built from screen, sound and later, which are declared and therefore constructed before it.
    FreeGames series{services, screen, sound, later};
    std::filesystem::path folder;
    std::unique_ptr<TCashDiamondFeature> diamond;
    std::unique_ptr<TCVFeature> vault;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("tresmont-vault-flow-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The diamond feature comes first because the vault is built with a reference to *diamond.
        diamond = std::make_unique<TCashDiamondFeature>(services, series, screen, sound, later, folder);
        vault = std::make_unique<TCVFeature>(services, series, *diamond, screen, vaultScreen, sound, later, folder);
        series.SetFeature(diamond.get());
        steering.series = &series;
        steering.vault = vault.get();
        later.vault = vault.get();
        sound.host = &host;
        // 100 games played makes the default player an old one. In the load cases, a missing file
        // gives 1000 at 20 games and 0 at 21.
        s.GamesPlayed = 100;
        s.Credits = 100000;
        // A three-second feature time-out, which the automatic-pick timing checks measure against.
        s.FeatureTimerSeconds = 3;
        ReadyReels();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path File() const { return *vault->BalanceFile(); }
    // Writes the given bytes exactly as they are, replacing the balance file, so a load can be fed
    // short, empty or bad contents.
    void WriteFile(const std::vector<uint8_t>& bytes) {
        std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
    }
    // Reads the balance back from the file rather than from memory, showing what a later run would
    // load.
    int32_t Stored() const { return ReadVaultFile(*vault->BalanceFile()).record.ShownBalance; }
    // Sets the balance and saves it at once, so the file agrees with memory before the case
    // starts.
    void SetBalance(int32_t b) {
        vault->VaultBalance = b;
        vault->SaveBalance();
    }
    // Runs `action` (once) as soon as the safes stand dealt, checking every 10 ms.
    void WhenDealt(std::function<void()> action) {
        // Polls every 10 ms of virtual time and runs the action at the first poll after the safes
        // are dealt. A check against the deal moment can therefore be off by up to 10 ms.
        host.ScheduleCall(host.Ticks() + 10, [this, action] {
            if (vault->Dealt())
                action();
            else
                WhenDealt(action);
        });
    }
    void ClickAt(int64_t at, int x, int y) {
        // Calls VaultClick directly at the given time, without going through the host's input
        // handler.
        host.ScheduleCall(at, [this, x, y] { vault->VaultClick(x, y); });
    }
    // Points 55 pixels into a safe from its corner.
    static std::pair<int, int> SpinCentre(int i) { return {kSpinSafeX[i] + 55, kSafeY[i] + 55}; }
    static std::pair<int, int> MultiplierCentre(int i) { return {kMultiplierSafeX[i] + 55, kSafeY[i] + 55}; }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(sound.played.begin(), sound.played.end(), what));
    }
};

// --- the balance and its file -----------------------------------------------------------

struct LoadCase {
    const char* name;
    std::optional<std::vector<uint8_t>> file;  // none: no file
    int32_t gamesPlayed;
    int32_t balance;
};

class LoadBalanceTest : public VaultFlow, public ::testing::WithParamInterface<LoadCase> {};

// After a load, the balance, the machine state's copy, the shown balance and the meter all hold
// the same value.
TEST_P(LoadBalanceTest, LoadsTheStoredBalance) {
    const LoadCase c = GetParam();
    if (c.file) WriteFile(*c.file);
    s.GamesPlayed = c.gamesPlayed;
    vault->LoadBalance();
    EXPECT_EQ(vault->VaultBalance, c.balance);
    EXPECT_EQ(s.VaultBalance, c.balance) << "the reels' placements read the same balance";
    EXPECT_EQ(vault->ShownBalance, c.balance);
    EXPECT_EQ(vaultScreen.meterBalance, c.balance);
}

// The expected balances show the rules: a new player with a missing file or a low or negative
// stored balance gets 1000. Any value above the limit comes back as 25000. A negative value gives
// an old player 0, and a short or empty file gives 0 even to a new player.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadBalanceTest,
    ::testing::Values(LoadCase{"missing_new_player", std::nullopt, 20, 1000},
                      LoadCase{"missing_old_player", std::nullopt, 21, 0},
                      LoadCase{"stored", std::vector<uint8_t>{0xB8, 0x0B, 0, 0, 0, 0, 0, 0}, 5, 3000},
                      LoadCase{"small_balance_of_a_new_player", std::vector<uint8_t>{0xF4, 0x01, 0, 0, 0, 0, 0, 0}, 3, 1000},
                      LoadCase{"negative", std::vector<uint8_t>{0x9C, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, 50, 0},
                      LoadCase{"negative_new_player", std::vector<uint8_t>{0x9C, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, 2, 1000},
                      LoadCase{"short_gives_nothing", std::vector<uint8_t>{0xB8, 0x0B, 0}, 2, 0},
                      LoadCase{"empty", std::vector<uint8_t>{}, 2, 0},
                      LoadCase{"garbage_above_the_limit", std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}, 50, 25000},
                      LoadCase{"garbage_negative", std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 50, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving rewrites the balance but writes back the second field exactly as it was loaded, and the
// file stays 8 bytes long.
TEST_F(VaultFlow, SavingWritesTheBalanceAndKeepsTheReservedInteger) {
    WriteFile({0x64, 0, 0, 0, 0x2A, 0, 0, 0});
    vault->LoadBalance();
    SetBalance(4321);
    const VaultFileRead read = ReadVaultFile(File());
    EXPECT_EQ(read.record.ShownBalance, 4321);
    EXPECT_EQ(read.record.Reserved, 42);
    EXPECT_EQ(std::filesystem::file_size(File()), 8u);
}

struct BonusCase {
    int32_t before;
    int scatters;
    int32_t after;
};
class ScatterBonusTest : public VaultFlow, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(ScatterBonusTest, EveryScatterAddsTenUpToTheLimit) {
    const BonusCase c = GetParam();
    SetBalance(c.before);
    s.Window = kNoWin;
    // Scatters go at indices 0, 3, 6 and so on, one per multiple of 3, replacing kNoWin cells.
    for (int i = 0; i < c.scatters; ++i) s.Window[static_cast<size_t>(i * 3)] = Scatter;
    // The meter must be redrawn with this displayed win, not with the bonus.
    s.DisplayedWin = 77;
    vault->AddScatterBonus();
    EXPECT_EQ(vault->VaultBalance, c.after);
    EXPECT_EQ(vault->ShownBalance, c.after);
    EXPECT_EQ(Stored(), c.after);
    ASSERT_FALSE(screen.meterWins.empty());
    EXPECT_EQ(screen.meterWins.back(), 77) << "the meter panel redrawn with the displayed win";
}

// Each scatter adds 10 and the total stops at 25000. For example, 24995 + 2·10 = 25015 is held at
// 25000, while 0 scatters leave 100 unchanged.
INSTANTIATE_TEST_SUITE_P(Balances, ScatterBonusTest,
                         ::testing::Values(BonusCase{100, 0, 100}, BonusCase{100, 3, 130}, BonusCase{24990, 1, 25000},
                                           BonusCase{24995, 2, 25000}, BonusCase{25000, 5, 25000}));

TEST_F(VaultFlow, ScattersOfAPaidGameGoIntoTheBalance) {
    SetBalance(500);
    steering.paid = With(kNoWin, {1, 5, 11}, Scatter);
    s.FeaturesDisallowed = 1;  // three scatters would start the other feature
    // Plays one paid game through the cycle. The scatter bonus hook adds 3·10, taking 500 to 530.
    cycle.Prestartgame();
    EXPECT_EQ(vault->VaultBalance, 530);
    EXPECT_EQ(Stored(), 530);
}

// --- picks --------------------------------------------------------------------------------

TEST_F(VaultFlow, ClicksOnOpenedSilverOrSecondSafesBuyNothing) {
    SetBalance(1000);
    // A 25-second time-out leaves room for every scripted click up to t + 7500 before any
    // automatic pick.
    s.FeatureTimerSeconds = 25;
    WhenDealt([this] {
        // Spin safe 4 costs 400, so buying it takes the balance from 1000 to 600 and wins 15
        // spins.
        vault->SpinSafes[4] = VaultSafe{false, 15, 400, 4};
        vault->SpinSafes[5] = VaultSafe{false, 5, 100, 1};
        vault->MultiplierSafes[2] = VaultSafe{false, 12, 1500, 11};
        vault->MultiplierSafes[7] = VaultSafe{false, 2, 100, 1};
        const int64_t t = host.Ticks();
        const auto silver = MultiplierCentre(2);
        // Multiplier safe 2 costs 1500, more than the 1000 balance, so this click at t + 100 buys
        // nothing.
        ClickAt(t + 100, silver.first, silver.second);
        host.ScheduleCall(t + 150, [this] {
            EXPECT_FALSE(vault->MultiplierSafeChosen) << "a safe dearer than the balance";
            EXPECT_EQ(vault->VaultBalance, 1000);
            EXPECT_EQ(Count("coin2.ogg"), 0);
        });
        // The far corner: the click area includes both edges.
        ClickAt(t + 200, kSpinSafeX[4] + kSafeWidth, kSafeY[4] + kSafeHeight);
        host.ScheduleCall(t + 300, [this] {
            EXPECT_TRUE(vault->SpinSafeChosen);
            EXPECT_TRUE(vault->SpinSafes[4].Opened);
            EXPECT_EQ(vault->SpinsWon, 15);
            EXPECT_EQ(vault->VaultBalance, 600);
            EXPECT_EQ(vault->ShownBalance, 600);
            EXPECT_EQ(Stored(), 600) << "saved at once";
            EXPECT_EQ(vaultScreen.headers.back(), 600);
            EXPECT_EQ(vaultScreen.At(kSpinSafeX[4], kSafeY[4]), "CVSpinSafes");
            // Once the spin bank is chosen, its other safes draw silver. Multiplier safe 2 is
            // silver because 1500 exceeds 600, while the affordable safe 7 stays plain.
            EXPECT_EQ(vaultScreen.At(kSpinSafeX[5], kSafeY[5]), "CVSpinSafesSilver");
            EXPECT_EQ(vaultScreen.At(kMultiplierSafeX[2], kSafeY[2]), "CVMultiSafesSilver");
            EXPECT_EQ(vaultScreen.At(kMultiplierSafeX[7], kSafeY[7]), "CVMultiSafes");
        });
        const auto opened = SpinCentre(4);
        // Clicks on the already opened safe and then on a second spin safe. Both are ignored,
        // which the check at t + 7000 confirms.
        ClickAt(t + 5000, opened.first, opened.second);
        const auto second = SpinCentre(5);
        ClickAt(t + 6000, second.first, second.second);
        host.ScheduleCall(t + 7000, [this] {
            EXPECT_EQ(vault->SpinsWon, 15);
            EXPECT_FALSE(vault->SpinSafes[5].Opened);
            EXPECT_EQ(vault->VaultBalance, 600);
            EXPECT_EQ(Count("coin2.ogg"), 1);
        });
        const auto buy = MultiplierCentre(7);
        // The last pick buys multiplier safe 7 for 100, taking the balance from 600 to 500 and
        // starting the 15 bought games at ×2.
        ClickAt(t + 7500, buy.first, buy.second);
    });
    vault->RunVault();
    EXPECT_EQ(vault->MultiplierWon, 2);
    EXPECT_EQ(vault->VaultBalance, 500);
    EXPECT_EQ(Stored(), 500);
    EXPECT_EQ(steering.multiplierAtFreeSpin, std::vector<int>(15, 2)) << "15 free games at x 2";
    EXPECT_FALSE(vault->AutoPicked) << "every pick came within the time-out";
}

struct HurryCase {
    const char* name;
    bool clickWhileDealing;
    // The time between the first and the eighteenth safe drawn during the deal.
    int64_t dealingMs;  // from the first safe drawn to the last
};
class VaultHurry : public VaultFlow, public ::testing::WithParamInterface<HurryCase> {};

TEST_P(VaultHurry, AClickDealsTheRestAtOnceAndEndsThePauseAfterAPick) {
    const HurryCase c = GetParam();
    SetBalance(1000);
    int64_t firstSafeAt = -1, lastSafeAt = -1;
    vaultScreen.onSafe = [&] {
        // Draws after the eighteenth are redraws following picks and are not part of the deal
        // timing.
        if (vaultScreen.safesDrawn > 18) return;
        lastSafeAt = host.Ticks();
        if (vaultScreen.safesDrawn != 1) return;
        firstSafeAt = host.Ticks();
        // A click at (1, 1), away from every safe, arrives 10 ms into the deal.
        if (c.clickWhileDealing) ClickAt(firstSafeAt + 10, 1, 1);
    };
    WhenDealt([&] {
        const int64_t t = host.Ticks();
        vault->SpinSafes[1] = VaultSafe{false, 5, 100, 1};
        vault->MultiplierSafes[1] = VaultSafe{false, 2, 100, 1};
        const auto a = SpinCentre(1);
        ClickAt(t + 10, a.first, a.second);
        // Half a second into the two-second pause: a click on the other bank ends it and buys.
        const auto b = MultiplierCentre(1);
        // Clicks 500 ms after the spin pick, partway through the pause that follows it.
        ClickAt(t + 510, b.first, b.second);
    });
    vault->RunVault();
    // Dealt one at a time, the safes appear 40 ms apart, so 17 × 40 = 680 ms pass between the
    // first and the eighteenth. A click makes the rest appear 40 ms after the first.
    EXPECT_EQ(lastSafeAt - firstSafeAt, c.dealingMs);
    ASSERT_EQ(sound.coinTimes.size(), 2u);
    EXPECT_EQ(sound.coinTimes[1] - sound.coinTimes[0], 500) << "the pause ended at the click";
    EXPECT_EQ(vault->SpinsWon, 5) << "a click while dealing buys nothing";
    EXPECT_EQ(vault->MultiplierWon, 2);
    // Five bought spins, the ones from spin safe 1, are played.
    EXPECT_EQ(steering.multiplierAtFreeSpin.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Clicks, VaultHurry,
                         ::testing::Values(HurryCase{"dealt_one_by_one", false, 17 * 40},
                                           HurryCase{"click_deals_the_rest", true, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VaultFlow, WithoutAClickBothBanksArePickedAfterTheTimeOutSpinBankFirst) {
    SetBalance(1000);
    int64_t dealtAt = -1;
    std::vector<std::pair<bool, bool>> chosenAtCoin;
    sound.onCoin = [&] { chosenAtCoin.emplace_back(vault->SpinSafeChosen, vault->MultiplierSafeChosen); };
    // Records only when the deal finished; no click is ever scheduled.
    WhenDealt([&] { dealtAt = host.Ticks(); });
    vault->RunVault();
    ASSERT_EQ(sound.coinTimes.size(), 2u);
    ASSERT_GE(dealtAt, 0);
    const int64_t pickAt = sound.coinTimes[0];
    // Allows ±10 ms around the 3000 ms time-out because WhenDealt notices the deal only at its
    // next 10 ms poll.
    EXPECT_GE(pickAt - dealtAt, 3000 - 10) << "the feature time-out";
    EXPECT_LT(pickAt - dealtAt, 3000 + 10);
    // The spin bank's pick, its two-second pause, then 125 ms to the multiplier bank's.
    EXPECT_EQ(sound.coinTimes[1] - pickAt, 2000 + 125);
    EXPECT_EQ(chosenAtCoin[0], std::make_pair(false, false));
    EXPECT_EQ(chosenAtCoin[1], std::make_pair(true, false)) << "the spin bank first";
    // The flag is set while the automatic pick runs but is cleared by the end of the feature.
    EXPECT_TRUE(vault->AutoPicked == false) << "cleared when the free games end";
    EXPECT_GT(vault->SpinsWon, 0);
    EXPECT_GT(vault->MultiplierWon, 0);
    // One free game is played for each spin won.
    EXPECT_EQ(static_cast<int>(steering.multiplierAtFreeSpin.size()), vault->SpinsWon);
}

TEST_F(VaultFlow, ABankTheAutomaticPickCouldNotAffordIsLeftToThePlayer) {
    SetBalance(1000);
    int64_t dealtAt = -1;
    WhenDealt([&] {
        dealtAt = host.Ticks();
        for (int i = 1; i <= kSafesPerBank; ++i) {
            vault->SpinSafes[i] = VaultSafe{false, 5, 100, 1};
            // Every multiplier safe except safe 1 costs 5000, far more than the 900 left after the
            // spin pick.
            vault->MultiplierSafes[i] = VaultSafe{false, 30, 5000, 15};
        }
        vault->MultiplierSafes[1] = VaultSafe{false, 2, 100, 1};
        // The automatic pick draws safe 3 of the spin bank, then never safe 1 of the other.
        rng.steered.assign(1, 3);
        // Every later draw gives 2, so the automatic pick never lands on the affordable multiplier
        // safe 1.
        for (int n = 0; n < 1000; ++n) rng.steered.push_back(2);
        const auto c = MultiplierCentre(1);
        // The player's pick comes 20 s after the deal, well past the automatic pick, and it takes
        // multiplier safe 1.
        ClickAt(dealtAt + 20000, c.first, c.second);
        // Checked one second before the player's click: only the spin bank was picked
        // automatically, and a bank left open is not picked again after another time-out.
        host.ScheduleCall(dealtAt + 19000, [this] {
            EXPECT_TRUE(vault->AutoPicked);
            EXPECT_TRUE(vault->SpinSafeChosen);
            EXPECT_FALSE(vault->MultiplierSafeChosen);
            EXPECT_EQ(Count("coin2.ogg"), 1) << "no second automatic pick after another time-out";
        });
    });
    vault->RunVault();
    // Confirms that every steered draw was taken before the vault closed.
    EXPECT_TRUE(rng.steered.empty());
    EXPECT_TRUE(vault->SpinSafes[3].Opened);
    EXPECT_EQ(vault->MultiplierWon, 2) << "the player's pick";
    ASSERT_EQ(sound.coinTimes.size(), 2u);
    EXPECT_EQ(sound.coinTimes[1], dealtAt + 20000);
}

TEST_F(VaultFlow, ABankNobodyCanAffordClosesTheVaultInsteadOfWaitingForEver) {
    // After the spin pick costs 100, the 50 left cannot buy any multiplier safe at 100.
    SetBalance(150);
    WhenDealt([&] {
        for (int i = 1; i <= kSafesPerBank; ++i) {
            vault->SpinSafes[i] = VaultSafe{false, 5, 100, 1};
            vault->MultiplierSafes[i] = VaultSafe{false, 2, 100, 1};
        }
    });
    vault->RunVault();
    EXPECT_TRUE(vault->SpinSafeChosen);
    EXPECT_FALSE(vault->MultiplierSafeChosen);
    EXPECT_EQ(vault->VaultBalance, 50);
    // The vault closes with the spin bank bought but starts no free games.
    EXPECT_FALSE(vault->VaultRunning);
    EXPECT_FALSE(s.FreeGamesActive);
    EXPECT_TRUE(steering.multiplierAtFreeSpin.empty());
}

// --- the whole feature from the paid game -------------------------------------------------

struct TriggerCase {
    const char* name;
    int safesAfterPreview;
    bool opens;
};
class VaultTrigger : public VaultFlow, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(VaultTrigger, ASafeOnTheMiddleReelStartsThePreviewAndThreeOpenTheVault) {
    const TriggerCase c = GetParam();
    SetBalance(2000);
    steering.paid = With(kNoWin, {8}, CVSafe);
    ReelWindow preview = Grey();
    // Safes are placed at indices i·6 mod 15: 0, 6 and 12 for three safes, then 3 and 9 as well
    // for five.
    for (int i = 0; i < c.safesAfterPreview; ++i) preview[static_cast<size_t>(i * 6 % 15)] = CVSafe;
    steering.preview = preview;
    const int32_t played = s.GamesPlayed;
    // Plays the paid game. The safe at cell 8 starts the preview, and three safes in the preview
    // open the vault, which then runs its picks and free games.
    cycle.Prestartgame();

    EXPECT_EQ(steering.previews, 1);
    EXPECT_EQ(vault->PreviewsPlayed(), 1);
    EXPECT_FALSE(s.PreviewRunning);
    EXPECT_FALSE(s.FreeGamesActive);
    EXPECT_FALSE(vault->VaultRunning);
    EXPECT_FALSE(s.VaultBackground);
    EXPECT_EQ(vault->FeaturesPlayed(), c.opens ? 1 : 0);
    if (!c.opens) {
        // Without the vault, only the paid game is counted and the balance is left alone.
        EXPECT_EQ(s.GamesPlayed, played + 1);
        EXPECT_EQ(vault->VaultBalance, 2000);
        EXPECT_EQ(Count("coin2.ogg"), 0);
        return;
    }
    // Both picks by the time-out, then the bought games at the bought multiplier.
    const int spins = vault->SpinsWon;
    const int multiplier = vault->MultiplierWon;
    ASSERT_GT(spins, 0);
    ASSERT_GT(multiplier, 0);
    EXPECT_EQ(steering.multiplierAtFreeSpin, std::vector<int>(static_cast<size_t>(spins), multiplier));
    // Counts the paid game plus one for each bought free game.
    EXPECT_EQ(s.GamesPlayed, played + 1 + spins);
    EXPECT_LT(vault->VaultBalance, 2000);
    EXPECT_EQ(Stored(), vault->VaultBalance);
    EXPECT_EQ(screen.banners, std::vector<std::string>{"CVFeature"});
    EXPECT_EQ(vaultScreen.slides, 1);
    EXPECT_EQ(vaultScreen.safesDrawn, 3 * 18) << "dealt, then redrawn after each pick";
    EXPECT_FALSE(vaultScreen.reelsHidden);
    ASSERT_FALSE(screen.labels.empty());
    EXPECT_EQ(screen.labels.back(), " Vivu Zorod Feature Complete");
    // By the end, the extra wild count is 1 and the multiplier is back to 1 after the bought
    // games.
    EXPECT_EQ(s.ExtraWildCount, 1);
    EXPECT_EQ(s.WinMultiplier, 1);
    const std::vector<std::string> order = {"shortdial.ogg", "vault.ogg", "Bell", "feature music",
                                            "coin2.ogg",     "coin2.ogg", "Bell"};
    // Each expected sound must come after the previous match. Other sounds may sit between them,
    // but the order cannot change.
    auto at = sound.played.begin();
    for (const auto& want : order) {
        at = std::find(at, sound.played.end(), want);
        ASSERT_NE(at, sound.played.end()) << want << " in order";
        ++at;
    }
}

INSTANTIATE_TEST_SUITE_P(Previews, VaultTrigger,
                         ::testing::Values(TriggerCase{"two_safes", 2, false}, TriggerCase{"three_safes", 3, true},
                                           TriggerCase{"five_safes", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VaultFlow, NoSafeNoPreview) {
    SetBalance(2000);
    // kNoWin has no CVSafe anywhere, so no preview spin starts.
    steering.paid = kNoWin;
    cycle.Prestartgame();
    EXPECT_EQ(steering.previews, 0);
    EXPECT_EQ(vault->FeaturesPlayed(), 0);
}

TEST_F(VaultFlow, BoughtFreeGamesPlaceGoldenSafesAndExtraWildsOnTheReels) {
    SetBalance(1000);
    bool seen = false;
    // The strips of the first free game as the regeneration left them, before the spin.
    steering.beforeFreeSpin = [&](MachineState& m) {
        if (seen) return;
        seen = true;
        EXPECT_TRUE(m.VaultBackground);
        // Stops 10 to 12 and 55 to 57 of reel 3's strip hold golden safes during the first free
        // game.
        for (int stop : {10, 11, 12, 55, 56, 57}) EXPECT_EQ(m.Strips[3][stop], GoldenSafe) << stop;
        // Position 1 of every reel's strip is a Wildcard during the bought games.
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(m.Strips[r][1], Wildcard) << r;
        EXPECT_TRUE(diamond->ShowJackpot);
    };
    vault->RunVault();
    EXPECT_TRUE(seen);
    // The jackpot display, turned on during the free games, is off again once the feature ends.
    EXPECT_FALSE(diamond->ShowJackpot);
}

}  // namespace
}  // namespace tresmont
