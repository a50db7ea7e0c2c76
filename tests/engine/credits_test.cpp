/*
 * Tests CreditsBank, which moves credits between the meter and the bank, steps the bet per line
 * along a fixed ladder, and books each game's bet and win into the session and lifetime totals. It
 * also builds the payout caption and enters the double-up. Each test builds a Machine in which the
 * seeded strip generator, the recording hooks and the bank all share one MachineState. The hooks
 * record every callback in order, so tests check both which side effects happen and their order.
 * Strip regeneration is detected by replaying the expected generator calls on a twin built from
 * the same seed and comparing reel stops; any missing or extra regeneration shows up as differing
 * strips.
 */
#include "engine/credits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/number_format.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"

namespace tresmont {
namespace {

// Records every hook call in order, as "Name" or "Name:argument".
class RecordingHooks : public CreditHooks {
public:
    // Each call becomes "Name" or "Name:argument". Shown keeps the win passed to each redraw, and
    // Messages keeps each conversion error text.
    std::vector<std::string> Calls;
    std::vector<double> Shown;
    std::vector<std::string> Messages;

    // The present flag becomes the ":present" suffix; Shown lets tests check which win value a
    // redraw used.
    void DrawMeterPanel(double shownWin, bool present) override {
        Calls.push_back(present ? "DrawMeterPanel:present" : "DrawMeterPanel");
        Shown.push_back(shownWin);
    }
    void SaveProfile() override { Calls.push_back("SaveProfile"); }
    void PlayWave(const std::string& name) override { Calls.push_back("PlayWave:" + name); }
    void UpdateWinHistory() override { Calls.push_back("UpdateWinHistory"); }
    void ShowConversionError(const std::string& text) override {
        Calls.push_back("ShowConversionError");
        Messages.push_back(text);
    }
    void StopMusic() override { Calls.push_back("StopMusic"); }
    void StartCardGamble() override { Calls.push_back("StartCardGamble"); }

    // Counts exact matches only; the bool comparison adds 1 or 0 per entry.
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : Calls) n += c == call;
        return n;
    }
};

// A machine with its strips generated from a seed, and a twin that replays expected
// regenerations so a test can tell exactly which regenerations an operation ran.
struct Machine {
    // Members are initialised in declaration order, so state and rng exist before strips, and
    // strips and hooks exist before bank. RAR then generates the starting strips, which advances
    // rng the same way for every machine with this seed.
    explicit Machine(uint64_t seed = 7) : rng(seed), strips(state, rng), bank(state, strips, hooks) {
        strips.RAR();
    }
    MachineState state;
    FastRng rng;
    StripGenerator strips;
    RecordingHooks hooks;
    CreditsBank bank;
};

// Compares only the stop of reels 1 to kReels; the strips are indexed from 1.
bool SameStrips(const MachineState& a, const MachineState& b) {
    for (int reel = 1; reel <= kReels; ++reel)
        if (a.Strips[reel].Stop != b.Strips[reel].Stop) return false;
    return true;
}

// Runs `expected` on a fresh twin of a machine built with the same seed.
MachineState Replay(uint64_t seed, int32_t bet, const std::function<void(StripGenerator&)>& expected) {
    // The same seed gives the twin the same rng stream and starting strips as the machine under
    // test, up to the operation being checked.
    Machine twin(seed);
    twin.state.BetPerLine = bet;
    expected(twin.strips);
    return twin.state;
}

struct BetStepCase {
    int32_t from;
    bool up;
    int32_t to;
    // Every step is expected to regenerate reel 1 and then all reels; this counts any further full
    // regenerations.
    int extraRar;   // regenerations beyond "reel 1, then all reels"
};

class BetLadder : public ::testing::TestWithParam<BetStepCase> {};

TEST_P(BetLadder, StepsAndRegenerates) {
    const BetStepCase c = GetParam();
    Machine m(11);
    m.state.BetPerLine = c.from;
    m.bank.CBLe(c.up);
    EXPECT_EQ(m.state.BetPerLine, c.to);

    // Even steps that leave the bet unchanged, such as 1 down or 1000 up, must run the same
    // regenerations as a real step.
    const MachineState expected = Replay(11, c.from, [&](StripGenerator& g) {
        g.RandomizeReel(1);
        g.RAR();
        for (int i = 0; i < c.extraRar; ++i) g.RAR();
    });
    EXPECT_TRUE(SameStrips(m.state, expected)) << "the step ran other regenerations than expected";
}

// Bets off the ladder move to a neighbouring rung: 300 down gives 200, 90 up gives 100, and 75
// down gives 50. 800 up stays at 800, and only 500 up to 1000 runs the extra regeneration.
INSTANTIATE_TEST_SUITE_P(
    Steps, BetLadder,
    ::testing::Values(BetStepCase{1, true, 2, 0}, BetStepCase{2, false, 1, 0}, BetStepCase{1, false, 1, 0},
                      BetStepCase{8, true, 10, 0}, BetStepCase{8, false, 5, 0}, BetStepCase{200, true, 500, 0},
                      BetStepCase{500, true, 1000, 1}, BetStepCase{1000, true, 1000, 0},
                      BetStepCase{1000, false, 500, 0}, BetStepCase{500, false, 200, 0},
                      BetStepCase{800, true, 800, 0}, BetStepCase{800, false, 500, 0},
                      BetStepCase{300, false, 200, 0}, BetStepCase{0, true, 1, 0}, BetStepCase{0, false, 0, 0},
                      BetStepCase{90, true, 100, 0}, BetStepCase{75, false, 50, 0}));

// Steps 20 times up from 1, keeping a value only when it changes, so the repeats at the top drop
// out. The result must equal kBetLadder in order. The walk down then continues from the bet
// reached, which the expectation takes to be 1000.
TEST(BetLadderWalk, UpFromOneVisitsTheWholeLadderAndDownComesBack) {
    std::vector<int32_t> up{1};
    int32_t bet = 1;
    for (int i = 0; i < 20; ++i) {
        bet = BetStepUp(bet);
        if (bet != up.back()) up.push_back(bet);
    }
    EXPECT_EQ(up, std::vector<int32_t>(kBetLadder.begin(), kBetLadder.end()));

    std::vector<int32_t> down{1000};
    for (int i = 0; i < 20; ++i) {
        bet = BetStepDown(bet);
        if (bet != down.back()) down.push_back(bet);
    }
    EXPECT_EQ(down, std::vector<int32_t>(kBetLadder.rbegin(), kBetLadder.rend()));
}

TEST(BetLadderRefusal, IgnoredDuringGameFreeGamesAndPreview) {
    // A pointer to a bool member lets one loop set each blocking flag in turn on a fresh machine.
    struct Flag {
        const char* name;
        bool MachineState::*field;
    };
    for (const Flag f : {Flag{"GameInProgress", &MachineState::GameInProgress},
                         Flag{"FreeGamesActive", &MachineState::FreeGamesActive},
                         Flag{"PreviewRunning", &MachineState::PreviewRunning}}) {
        for (bool up : {true, false}) {
            Machine m(3);
            m.state.*f.field = true;
            const MachineState before = m.state;
            m.bank.CBLe(up);
            // 8 is the bet a fresh Machine holds, so the refused step left it untouched.
            EXPECT_EQ(m.state.BetPerLine, 8) << f.name;
            EXPECT_TRUE(SameStrips(m.state, before)) << f.name << ": strips regenerated";
            EXPECT_TRUE(m.hooks.Calls.empty()) << f.name;
        }
    }
}

// The transfers between meter and bank, as one table.
struct TransferCase {
    const char* name;
    std::function<void(CreditsBank&)> op;
    double credits;
    double bank;
    double creditsAfter;
    double bankAfter;
    std::vector<std::string> calls;   // hook calls in order
    bool creditCheck;                 // the credit check's regeneration ran
};

TEST(Transfers, Table) {
    // The orders differ: a borrow plays the wave first, F10 plays it last, and key B and the
    // overflow update the win history before saving.
    const std::vector<std::string> borrowCalls = {"PlayWave:Cash", "SaveProfile", "DrawMeterPanel:present"};
    const std::vector<std::string> fastCashCalls = {"SaveProfile", "DrawMeterPanel:present", "PlayWave:Cash"};
    const std::vector<std::string> keyBCalls = {"UpdateWinHistory", "SaveProfile", "DrawMeterPanel:present"};
    const std::vector<std::string> menuCalls = {"SaveProfile", "DrawMeterPanel:present"};
    const std::vector<std::string> overflowCalls = {"UpdateWinHistory", "SaveProfile", "DrawMeterPanel:present"};
    auto borrow = [](CreditsBank& b) { b.Borrow(); };
    auto fastCash = [](CreditsBank& b) { b.FastCash2Click(); };
    auto keyB = [](CreditsBank& b) { b.BankExcessAbove500000(); };
    auto menu = [](CreditsBank& b) { b.FastBankexcesscredits1Click(); };
    auto update = [](CreditsBank& b) { b.UpdateCredits(true); };

    // Worked numbers: a borrow adds 500000 to the meter and takes it from the bank (100 gives
    // 500100 and -500000). Key B moves only the excess above 500000 (750000 leaves 500000 and adds
    // 250000 to 5). On overflow, 1000000000001 leaves 100000000000 on the meter and adds
    // 900000000001 to the bank's 7.
    const std::vector<TransferCase> cases = {
        {"borrow takes the bank below zero", borrow, 100, 0, 500100, -500000, borrowCalls, false},
        {"F10 plays the wave last", fastCash, 0, 1000000, 500000, 500000, fastCashCalls, false},
        {"key B with 120000 does nothing", keyB, 120000, 5, 120000, 5, {}, false},
        {"key B with 400000 does nothing", keyB, 400000, 5, 400000, 5, {}, false},
        {"key B with exactly 500000 does nothing", keyB, 500000, 5, 500000, 5, {}, false},
        {"key B with 750000 banks 250000", keyB, 750000, 5, 500000, 250005, keyBCalls, true},
        {"key B with 500001 banks 1", keyB, 500001, -10, 500000, -9, keyBCalls, true},
        {"menu bank with 20001 moves nothing", menu, 20001, 0, 20001, 0, {}, false},
        {"menu bank with 20002 moves 2", menu, 20002, 0, 20000, 2, menuCalls, false},
        {"menu bank below 20000 moves nothing", menu, 100, 0, 100, 0, {}, false},
        {"menu bank of the largest 32-bit amount", menu, 20000.0 + 2147483647.0, 0, 20000, 2147483647.0, menuCalls,
         false},
        {"no overflow at the limit", update, 999999999999.0, 0, 999999999999.0, 0, {"DrawMeterPanel:present"}, false},
        {"overflow keeps every credit", update, 1000000000001.0, 7, 100000000000.0, 900000000008.0, overflowCalls,
         true},
    };

    // Every case uses seed 5 with the default bet 8, matching the Replay(5, 8, ...) twin used for
    // the credit check.
    for (const auto& c : cases) {
        Machine m(5);
        m.state.Credits = c.credits;
        m.state.Bank = c.bank;
        const MachineState before = m.state;
        c.op(m.bank);
        EXPECT_EQ(m.state.Credits, c.creditsAfter) << c.name;
        EXPECT_EQ(m.state.Bank, c.bankAfter) << c.name;
        EXPECT_EQ(m.hooks.Calls, c.calls) << c.name;
        if (c.creditCheck) {
            const MachineState expected = Replay(5, 8, [](StripGenerator& g) { g.CreditCheckRegeneration(); });
            EXPECT_TRUE(SameStrips(m.state, expected)) << c.name << ": credit check regeneration expected";
        } else {
            EXPECT_TRUE(SameStrips(m.state, before)) << c.name << ": no regeneration expected";
        }
    }
}

// 2e12 credits leave 1e11 on the meter and 1.9e12 in the bank. The one redraw that follows carries
// the displayed win, 42.
TEST(Transfers, OverflowRunsBeforeTheRedraw) {
    Machine m;
    m.state.Credits = 2e12;
    m.state.DisplayedWin = 42;
    m.bank.UpdateCredits(true);
    EXPECT_EQ(m.state.Credits, 100000000000.0);
    EXPECT_EQ(m.state.Bank, 2e12 - 1e11);
    ASSERT_EQ(m.hooks.Shown.size(), 1u);
    EXPECT_EQ(m.hooks.Shown[0], 42);
}

// An excess outside the 32-bit integer range shows an integer conversion message and moves
// nothing. The message holds the excess: 2147483648 is one past the largest 32-bit value, 5E20
// keeps exponent form, and -3e9 less 20000 gives -3000020000.
TEST(Transfers, MenuBankAmountBeyond32BitsShowsTheConversionMessageAndMovesNothing) {
    struct Case {
        double credits;
        const char* message;
    };
    for (const Case c : {Case{20000.0 + 2147483648.0, "'2147483648' is not a valid integer value"},
                         Case{5e20, "'5E20' is not a valid integer value"},
                         Case{-3e9, "'-3000020000' is not a valid integer value"}}) {
        Machine m;
        m.state.Credits = c.credits;
        m.state.Bank = 9;
        m.bank.FastBankexcesscredits1Click();
        EXPECT_EQ(m.state.Credits, c.credits);
        EXPECT_EQ(m.state.Bank, 9);
        EXPECT_EQ(m.hooks.Calls, std::vector<std::string>{"ShowConversionError"});
        ASSERT_EQ(m.hooks.Messages.size(), 1u);
        EXPECT_EQ(m.hooks.Messages[0], c.message);
    }
}

// UpdateCredits(false) draws nothing. UpdateCredits(true) redraws with DisplayedWin (17), and
// UpdatePayout redraws with its argument (55); neither uses Win (99).
TEST(Meters, UpdateCreditsAndUpdatePayoutRedrawWithTheRightWin) {
    Machine m;
    m.state.DisplayedWin = 17;
    m.state.Win = 99;
    m.bank.UpdateCredits(false);
    EXPECT_TRUE(m.hooks.Calls.empty());
    m.bank.UpdateCredits(true);
    m.bank.UpdatePayout(55);
    EXPECT_EQ(m.hooks.Calls, (std::vector<std::string>{"DrawMeterPanel:present", "DrawMeterPanel:present"}));
    EXPECT_EQ(m.hooks.Shown, (std::vector<double>{17, 55}));
}

struct BookingCase {
    const char* name;
    double credits;
    double win;
    int32_t betPerLine;
    double creditsAfter;
    double bankAfter;
    bool borrowed;
};

// The bet is 25 credits per line, so 8 per line costs 200. Previous win plus credits at or below
// the bet borrows 500000 first: 200 gives 200 + 500000 - 200 = 500000. With 25000 per line, the
// bet of 625000 is still taken after the borrow, leaving -125000.
TEST(Booking, Table) {
    const std::vector<BookingCase> cases = {
        {"exactly the bet borrows first", 200, 0, 8, 500000, -500000, true},
        {"one short of the bet borrows", 199, 0, 8, 499999, -500000, true},
        {"one above the bet does not borrow", 201, 0, 8, 1, 0, false},
        {"the previous win counts before the check", 0, 1000, 8, 800, 0, false},
        {"the bet is taken even when the borrow is not enough", 0, 0, 25000, 500000 - 625000, -500000, true},
        {"one credit a line", 26, 0, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        Machine m;
        m.state.Credits = c.credits;
        m.state.Win = c.win;
        // Half the win is used so the test can tell whether DisplayedWin is cleared on its own
        // rather than copied from Win.
        m.state.DisplayedWin = c.win / 2;
        m.state.BetPerLine = c.betPerLine;
        m.state.SessionBet = 1000;
        m.state.SessionNet = -10;
        m.state.LifetimeBet = 5000;
        m.state.LifetimeNet = 70;
        const double bet = 25.0 * c.betPerLine;
        m.bank.BookBetAndWin();
        EXPECT_EQ(m.state.Credits, c.creditsAfter) << c.name;
        EXPECT_EQ(m.state.Bank, c.bankAfter) << c.name;
        EXPECT_EQ(m.state.Win, 0) << c.name;
        EXPECT_EQ(m.state.DisplayedWin, 0) << c.name;
        EXPECT_EQ(m.state.SessionBet, 1000 + bet) << c.name;
        EXPECT_EQ(m.state.SessionNet, -10 + c.win - bet) << c.name;
        EXPECT_EQ(m.state.LifetimeBet, 5000 + bet) << c.name;
        EXPECT_EQ(m.state.LifetimeNet, 70 + c.win - bet) << c.name;
        EXPECT_EQ(m.hooks.Count("PlayWave:Cash"), c.borrowed ? 1u : 0u) << c.name;
        EXPECT_EQ(m.hooks.Count("SaveProfile"), c.borrowed ? 1u : 0u) << c.name;
    }
}

// SessionBet stops at 2147483647. LifetimeBet starts from zero on a fresh machine, so it gets
// exactly the 200 booked.
TEST(Booking, SessionBetStopsAtItsTopInsteadOfWrapping) {
    Machine m;
    m.state.Credits = 1e9;
    m.state.SessionBet = 2147483600;   // 200 more would pass the 32-bit top
    m.bank.BookBetAndWin();
    EXPECT_EQ(m.state.SessionBet, 2147483647);
    EXPECT_EQ(m.state.LifetimeBet, 200);
}

// LimitBetForPaidGame reports true only above 800 per line. Booking then leaves the bet at 800 and
// charges 25 × 800.
TEST(Booking, PaidBetIsLimitedTo800PerLineAndStaysThere) {
    struct Case {
        int32_t bet;
        int32_t after;
    };
    for (const Case c : {Case{1000, 800}, Case{801, 800}, Case{800, 800}, Case{500, 500}, Case{1, 1}}) {
        Machine m;
        m.state.Credits = 1e6;
        m.state.BetPerLine = c.bet;
        EXPECT_EQ(m.bank.LimitBetForPaidGame(), c.bet > 800);
        m.bank.BookBetAndWin();
        EXPECT_EQ(m.state.BetPerLine, c.after);
        EXPECT_EQ(m.state.Credits, 1e6 - 25.0 * c.after);
    }
}

class PayoutCaptionTest : public ::testing::Test {
protected:
    // Saves the current format settings and pins the defaults, so currency signs and separators in
    // the captions are fixed; TearDown restores the saved settings.
    void SetUp() override {
        saved_ = CurrentFormatSettings();
        SetCurrentFormatSettings(FormatSettings{});   // pinned: "$", ",", "."
    }
    void TearDown() override { SetCurrentFormatSettings(saved_); }
    FormatSettings saved_;
};

// A fresh machine has no session bet booked, so no caption is produced even with a net result and
// games played.
TEST_F(PayoutCaptionTest, LeftUnchangedBeforeTheFirstPaidGame) {
    Machine m;
    m.state.SessionNet = 500;
    m.state.GamesPlayed = 10;
    EXPECT_FALSE(m.bank.PayoutCaption().has_value());
}

TEST_F(PayoutCaptionTest, Texts) {
    struct Case {
        int32_t sessionBet;
        double sessionNet;
        int64_t creditValue;
        int32_t games;
        int32_t lastFeature;
        const char* caption;
    };
    // Payout is (bet + net) / bet: (1000 - 50) / 1000 gives 95.00%. The money is net × credit
    // value / 10000: -50 × 200 gives -$1.00. Last feature is games played minus LastFeatureGame:
    // 1234 - 1200 gives 34.
    const Case cases[] = {
        {1000, -50, 200, 1234, 1200, "[Payout: 95.00% [-$1.00] , Last feature: 34, Played: 1,234]"},
        {200, 300, 200, 5, 0, "[Payout: 250.00% [$6.00] , Last feature: 5, Played: 5]"},
        {3, -2, 10000, 1000000, 999999, "[Payout: 33.33% [-$2.00] , Last feature: 1, Played: 1,000,000]"},
        {200, -200, 5, 2, 2, "[Payout: 0.00% [-$0.10] , Last feature: 0, Played: 2]"},
    };
    for (const Case& c : cases) {
        Machine m;
        m.state.SessionBet = c.sessionBet;
        m.state.SessionNet = c.sessionNet;
        m.state.CreditValue = c.creditValue;
        m.state.GamesPlayed = c.games;
        m.state.LastFeatureGame = c.lastFeature;
        const auto caption = m.bank.PayoutCaption();
        ASSERT_TRUE(caption.has_value());
        EXPECT_EQ(*caption, c.caption);
    }
}

TEST_F(PayoutCaptionTest, FollowsTheBookingOfAFirstGame) {
    Machine m;
    m.state.Credits = 1000;
    m.state.Win = 0;
    EXPECT_FALSE(m.bank.PayoutCaption().has_value());
    // Booking takes the 200 bet from 1000 credits, so the session net of -200 against a bet of 200
    // gives 0.00%.
    m.bank.BookBetAndWin();
    m.state.GamesPlayed = 1;
    EXPECT_EQ(m.bank.PayoutCaption().value(), "[Payout: 0.00% [-$4.00] , Last feature: 1, Played: 1]");
}

// Entry needs no gamble already running, no free games and a win above zero. Entering stops the
// music and then starts the card gamble. The second click on the last machine finds GambleActive
// already set.
TEST(DoubleUpEntry, OnlyWithAWinOutsideFreeGamesAndNotTwice) {
    struct Case {
        bool gambleActive;
        bool freeGames;
        double win;
        bool enters;
    };
    const Case cases[] = {
        {false, false, 100, true}, {true, false, 100, false}, {false, true, 100, false},
        {false, false, 0, false},  {false, false, -5, false},
    };
    for (const Case& c : cases) {
        Machine m;
        m.state.GambleActive = c.gambleActive;
        m.state.FreeGamesActive = c.freeGames;
        m.state.Win = c.win;
        m.bank.ButtonDoubleUpClick();
        EXPECT_EQ(m.state.GambleActive, c.gambleActive || c.enters);
        const std::vector<std::string> expected =
            c.enters ? std::vector<std::string>{"StopMusic", "StartCardGamble"} : std::vector<std::string>{};
        EXPECT_EQ(m.hooks.Calls, expected);
    }
    Machine m;
    m.state.Win = 10;
    m.bank.ButtonDoubleUpClick();
    m.bank.ButtonDoubleUpClick();
    EXPECT_EQ(m.hooks.Count("StartCardGamble"), 1u) << "the win is taken into the double-up once";
}

}  // namespace
}  // namespace tresmont
