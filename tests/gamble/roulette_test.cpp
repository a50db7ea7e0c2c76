/*
 * Drives the roulette gamble end to end on the rig. StartRoulette opens the table on the current
 * win, and a click or PlaceBet sets the bet and runs the spin. The tests then read the win, the
 * screen calls, the timed sound log and the gamble file. Time comes from the virtual host, so
 * every wait shows up as an exact tick difference in the sound log, and the scripted source draws
 * whatever pocket the test sets. A finished or abandoned gamble leaves GambleActive set, so any
 * case that starts another gamble clears it first.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/game_closing.h"
#include "tests/gamble/gamble_rig.h"

namespace tresmont::testing {
namespace {

using Roulette = GambleRig;

// A click in the middle of a bet's area stays away from the overlapping edges that the rules tests
// probe.
std::pair<int, int> Centre(int32_t bet) {
    const GambleArea a = BetArea(bet);
    return {(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2};
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads in host byte order, unlike the record test's byte-wise reader; the two agree on
// little-endian hosts.
int32_t Int32At(const std::vector<uint8_t>& b, size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// On a win of 100, a hit pays win x factor (35 for a single pocket, 3 for a dozen or column, 2 for
// even money) and a miss pays 0; both zero pockets lose every outside bet.
TEST_F(Roulette, BetsPayByTheirFactorOrLoseEverything) {
    struct Case {
        const char* what;
        int32_t bet, draw;   // draw 1..38: 37 zero, 38 double zero
        double win;
    };
    const Case cases[] = {
        {"17 hits", 17, 17, 3500},          {"17 misses", 17, 18, 0},
        {"zero hits", 46, 37, 3500},        {"double zero hits", 47, 38, 3500},
        {"red on zero", 42, 37, 0},         {"black on double zero", 43, 38, 0},
        {"2nd dozen on 13", 38, 13, 300},   {"even on 36", 41, 36, 200},
        {"top column on 3", 48, 3, 300},    {"19 to 36 on double zero", 45, 38, 0},
    };
    // Win and GambleActive are reset each time, because a finished spin leaves the paid win in
    // place and the gamble taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.Win = 100;
        s.GambleActive = false;
        pocket = c.draw;
        gamble->StartRoulette();
        ASSERT_TRUE(gamble->GambleScreenActive);
        const auto [x, y] = Centre(c.bet);
        gamble->GambleClick(x, y);
        EXPECT_EQ(gamble->Bet, c.bet);
        // The win, the displayed win and FinalWin all equal the payout once the click returns, and
        // by then the table screen has closed.
        EXPECT_EQ(s.Win, c.win);
        EXPECT_EQ(s.DisplayedWin, c.win);
        EXPECT_EQ(gamble->FinalWin, c.win);
        EXPECT_EQ(gamble->AmountGambled, 100);
        EXPECT_FALSE(gamble->Spinning);
        EXPECT_FALSE(s.GambleBusy);
        EXPECT_FALSE(gamble->GambleScreenActive);
    }
}

TEST_F(Roulette, TheSpinFromChipToPayout) {
    // 23 is odd, so the odd bet doubles the win of 100 to 200, and 23 needs a two-word call-out.
    pocket = 23;
    gamble->StartRoulette();
    EXPECT_TRUE(s.GambleActive);
    // Clearing drops the table drawing, so only the spin's own calls are counted.
    screen.calls.clear();
    const int64_t start = host.Ticks();
    const auto [x, y] = Centre(roulette::kOdd);
    gamble->GambleClick(x, y);

    // The chip, then 7 revolutions of 4 frames, slowing down: 4 x 10 ms x (1 + ... + 7).
    EXPECT_EQ(screen.Count("chip 44"), 1u);
    // Frame 0 comes once per revolution, so seven of them means seven revolutions.
    EXPECT_EQ(screen.Count("wheel 0"), 7u);
    // Ten flashes of the drawn pocket, odd ones white outside.
    EXPECT_EQ(screen.Count("flash 23 odd"), 5u);
    EXPECT_EQ(screen.Count("flash 23 even"), 5u);
    // The player's own table never shows the recommendation while the wheel turns.
    EXPECT_EQ(std::count_if(screen.calls.begin(), screen.calls.end(),
                            [](const std::string& c) { return c.find("recommends") != std::string::npos; }),
              0);
    EXPECT_EQ(s.Win, 200);
    EXPECT_EQ(game.highScoreChecks, 1);

    // Each entry pairs a host tick with a log line, which lets the gaps between sounds be checked.
    const auto log = TimedSoundLog();
    std::vector<std::string> texts;
    for (auto& [t, text] : log) texts.push_back(text);
    const std::vector<std::string> expected = {"wave Spin",        "wave roulettestart", "wave rouletteend",
                                               "play voice/twenty.ogg", "play voice/three.ogg", "wave Congrats"};
    EXPECT_EQ(texts, expected);
    // 'RouletteEnd' on the last but one revolution: after 4 x 10 x (1+2+3+4+5) ms.
    EXPECT_EQ(log[2].first - start, 600);
    // The wheel stops at 4 x 10 x 28 = 1120 ms, and the call-out starts right there.
    EXPECT_EQ(log[3].first - start, 4 * 10 * 28);
    // The 550 ms between 'twenty' and 'three' is the call-out's pause step for 23.
    EXPECT_EQ(log[4].first - log[3].first, 550);
    // Flashes (10 x 100 ms), then the payout; the game screen 2.2 s after it.
    EXPECT_EQ(log[5].first - log[4].first, 1000);
    EXPECT_EQ(host.Ticks() - log[5].first, 2200);
    EXPECT_EQ(game.restores, 2);
}

// Only voice lines are kept, each shifted by the first one's time, so a case checks the words and
// the pauses between them but not the spin's length.
TEST_F(Roulette, CallOutOfEachKindOfNumberThroughTheSoundLog) {
    struct Case {
        int32_t draw;
        std::vector<std::pair<int64_t, std::string>> voice;   // offset from the first voice line
    };
    const Case cases[] = {
        {37, {{0, "play voice/zero.ogg"}}},
        {38, {{0, "play voice/doublezero.ogg"}}},
        {7, {{0, "play voice/seven.ogg"}}},
        {20, {{0, "play voice/twenty.ogg"}}},
        {23, {{0, "play voice/twenty.ogg"}, {550, "play voice/three.ogg"}}},
        {30, {{0, "play voice/thirty.ogg"}}},
        {36, {{0, "play voice/thirty.ogg"}, {620, "play voice/six.ogg"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        MarkSoundLog();
        s.Win = 100;
        s.GambleActive = false;
        pocket = c.draw;
        gamble->StartRoulette();
        // PlaceBet stands in for a click; red suits every draw, since only the call-out is
        // checked.
        gamble->PlaceBet(roulette::kRed);
        std::vector<std::pair<int64_t, std::string>> voice;
        for (auto& [t, text] : TimedSoundLog())
            if (text.find("voice/") != std::string::npos) voice.emplace_back(t, text);
        ASSERT_FALSE(voice.empty());
        const int64_t first = voice.front().first;
        for (auto& v : voice) v.first -= first;
        EXPECT_EQ(voice, c.voice);
    }
}

TEST_F(Roulette, VoiceOffAndMissingVoiceFilesAreSilence) {
    s.PlayVoiceovers = 0;
    pocket = 36;
    gamble->StartRoulette();
    gamble->PlaceBet(36);
    // No voice line may appear anywhere in the log.
    for (const auto& line : SoundLog()) EXPECT_EQ(line.find("voice"), std::string::npos) << line;
    EXPECT_EQ(s.Win, 3500);

    s.PlayVoiceovers = 1;
    s.GambleActive = false;
    audio.missing = {"voice/seven.ogg"};
    MarkSoundLog();
    pocket = 7;
    gamble->StartRoulette();
    gamble->PlaceBet(7);
    // The first spin's 3500 is gambled again: 3500 x 35.
    EXPECT_EQ(s.Win, 3500 * 35);
    const auto log = SoundLog();
    // A file the audio layer cannot open is logged as silent, and the spin still pays.
    EXPECT_NE(std::find(log.begin(), log.end(), "open voice/seven.ogg (missing: silent)"), log.end());
}

TEST_F(Roulette, UltrafastTurnsTheWheelOnceWithoutTheStartSound) {
    s.UltrafastMode = 1;
    pocket = 5;
    gamble->StartRoulette();
    screen.calls.clear();
    gamble->PlaceBet(5);
    // Ultrafast mode turns the wheel just once.
    EXPECT_EQ(screen.Count("wheel 0"), 1u);
    const auto log = SoundLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "wave roulettestart"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "wave rouletteend"), 0);
    EXPECT_EQ(s.Win, 3500);
}

TEST_F(Roulette, RefusalsAndTheExitButton) {
    struct Case {
        const char* what;
        std::function<void(MachineState&)> set;
    };
    const Case refused[] = {
        {"twice for the same win", [](MachineState& m) { m.GambleActive = true; }},
        {"during free games", [](MachineState& m) { m.FreeGamesActive = true; }},
        {"without a win", [](MachineState& m) { m.Win = 0; }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // Each refusal changes one field and afterwards puts all three back, so the next case
        // starts from the rig's own state.
        MachineState before = s;
        c.set(s);
        screen.calls.clear();
        gamble->StartRoulette();
        EXPECT_FALSE(gamble->GambleScreenActive);
        // A refused start draws nothing at all.
        EXPECT_TRUE(screen.calls.empty());
        s.GambleActive = before.GambleActive;
        s.FreeGamesActive = before.FreeGamesActive;
        s.Win = before.Win;
    }
    gamble->StartRoulette();
    ASSERT_TRUE(gamble->GambleScreenActive);
    gamble->GambleClick(100, 100);   // the felt: nothing
    EXPECT_TRUE(gamble->GambleScreenActive);
    gamble->GambleClick(750, 580);   // exit
    EXPECT_FALSE(gamble->GambleScreenActive);
    // Leaving by the exit keeps the win exactly as it was.
    EXPECT_EQ(s.Win, 100);
    EXPECT_TRUE(s.GambleActive);    // the win was taken to the table: no second try
    // No spin is recorded: history slot 1 stays empty.
    EXPECT_EQ(gamble->Record.HistBet[1], 0);
}

TEST_F(Roulette, TableShowsTheRecommendationAndTheBestWinMarker) {
    s.BestWin = 3000;   // 100 x 35 would beat it
    gamble->StartRoulette();
    ASSERT_FALSE(screen.calls.empty());
    // The recording screen shows Recommendation - 1, so a recommendation of 1 reads as 0. 'best'
    // appears because a straight win of 100 x 35 = 3500 would pass BestWin.
    EXPECT_EQ(screen.calls.back(), "table recommends 0 best");
    EXPECT_EQ(gamble->Recommendation, 1);
}

TEST_F(Roulette, EverySpinIsRecordedAndSurvivesARestart) {
    pocket = 17;
    gamble->StartRoulette();
    gamble->PlaceBet(17);
    // The file is written after each spin, at the full 65200 bytes.
    auto b = ReadAll(GambleFile());
    ASSERT_EQ(b.size(), 65200u);
    EXPECT_EQ(Int32At(b, 0), 17);     // recent drawn
    EXPECT_EQ(Int32At(b, 60), 17);    // recent bet
    double amount, final;
    std::memcpy(&amount, b.data() + 136, 8);
    std::memcpy(&final, b.data() + 8136, 8);
    EXPECT_EQ(amount, 100);
    EXPECT_EQ(final, 3500);
    EXPECT_EQ(Int32At(b, 16136), 17);
    EXPECT_EQ(Int32At(b, 20136), 17);
    // The time is the recording game's TimeStamp, cut by the length byte at 24136.
    EXPECT_EQ(std::string(b.begin() + 24137, b.begin() + 24137 + b[24136]), "12/24/2026 10:15:30 PM");
    EXPECT_EQ(Int32At(b, 65136 + 4 * stats::kStraightBets), 1);
    EXPECT_EQ(Int32At(b, 65136 + 4 * stats::kStraightWon), 1);
    EXPECT_EQ(Int32At(b, 132), 1);
    // The console was told once the spin was over.
    EXPECT_GE(game.historyRefreshes, 2);
    EXPECT_EQ(gamble->History.Rows[0].Bet, "17");

    s.GambleActive = false;
    pocket = 38;
    gamble->StartRoulette();
    // Black on the drawn double zero loses and counts as a red/black loss.
    gamble->PlaceBet(roulette::kBlack);
    // Restart builds a new gamble over the same file, so everything checked below was read back
    // from disk, newest spin first.
    Restart();
    EXPECT_EQ(gamble->Record.RecentDrawn[1], roulette::kDoubleZero);
    EXPECT_EQ(gamble->Record.RecentDrawn[2], 17);
    EXPECT_EQ(gamble->Record.HistBet[1], roulette::kBlack);
    EXPECT_EQ(gamble->Record.Statistics[stats::kRedBlackLost], 1);
    EXPECT_EQ(gamble->History.Rows[0].Drawn, "00");
}

TEST_F(Roulette, ShutdownDuringTheWheelEndsTheSpin) {
    gamble->StartRoulette();
    // 100 ms into the wheel the host sets ShuttingDown. The spin then throws GameClosing before
    // 400 ms of host time have passed.
    host.ScheduleCall(host.Ticks() + 100, [this] { s.ShuttingDown = true; });
    EXPECT_THROW(gamble->PlaceBet(17), GameClosing) << "closing unwinds out of the turning wheel";
    // The throw leaves the win at 100 and writes no history entry.
    EXPECT_EQ(s.Win, 100);
    EXPECT_LT(host.Ticks(), 400);
    EXPECT_EQ(gamble->Record.HistBet[1], 0);
}

}  // namespace
}  // namespace tresmont::testing
