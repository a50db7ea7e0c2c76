/*
 * Tests the console's bank page and autoplay shutoff through ConsoleFixture. Each case sets
 * credits and bank in the shared state S(), queues the answers the scripted dialogs will give, and
 * presses a console button by its caption. It then checks the state, the recorded dialog texts,
 * the console's labels, or a controller created again.
 */
#include "console/console_bank.h"
#include "tests/console/console_rig.h"

namespace tresmont::testing {
namespace {

using ConsoleBankTest = ConsoleFixture;

// Only whole texts that are plain decimals pass. Surrounding spaces, a sign and a fraction are
// allowed, while separators, exponents, nan, inf and trailing letters give no value.
TEST(ParseAmount, OnlyWholeTextsThatAreNumbers) {
    EXPECT_EQ(ParseAmount("250"), 250);
    EXPECT_EQ(ParseAmount(" 20000000001 "), 20000000001.0);
    EXPECT_EQ(ParseAmount("-5"), -5);
    EXPECT_EQ(ParseAmount("12.5"), 12.5);
    for (const char* bad : {"", "abc", "12abc", "1,000", "1e5", "nan", "inf", "--1"})
        EXPECT_FALSE(ParseAmount(bad).has_value()) << bad;
}

TEST_F(ConsoleBankTest, TellerDialogsWithScriptedAnswers) {
    struct Case {
        const char* what;
        const char* button;
        std::optional<std::string> answer;
        double credits, bank;
        double creditsAfter, bankAfter;
        const char* error;   // "" for none
    };
    // A text answer or a cancel leaves both balances alone and shows no error box. Borrowing 1500
    // with 100 credits and 5000 banked gives 1600 credits and 3500 banked, so the bank balance
    // falls by the amount borrowed and may go below zero, as in the limit row.
    const Case cases[] = {
        {"bank exactly the credits", "Bank My Wins", "50000", 50000, 0, 0, 50000, ""},
        {"bank more than the credits", "Bank My Wins", "50001", 50000, 0, 50000, 0, kBankTooMuch},
        {"bank a text", "Bank My Wins", "lots", 50000, 0, 50000, 0, ""},
        {"bank cancelled", "Bank My Wins", std::nullopt, 50000, 0, 50000, 0, ""},
        {"bank a negative amount", "Bank My Wins", "-1000", 50000, 0, 50000, 0, kNegativeAmount},
        {"borrow", "Borrow Credits from Bank", "1500", 100, 5000, 1600, 3500, ""},
        {"borrow past the limit", "Borrow Credits from Bank", "20000000001", 100, 5000, 100, 5000, ""},
        {"borrow the limit", "Borrow Credits from Bank", "20000000000", 0, 0, 20000000000.0, -20000000000.0, ""},
        {"borrow a text", "Borrow Credits from Bank", "1O0", 100, 5000, 100, 5000, ""},
        {"borrow cancelled", "Borrow Credits from Bank", std::nullopt, 100, 5000, 100, 5000, ""},
        {"borrow a negative amount", "Borrow Credits from Bank", "-300000", 100, 5000, 100, 5000, kNegativeAmount},
    };
    MakeConsole();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        S().Credits = c.credits;
        S().Bank = c.bank;
        // Each row has one scripted answer, and errors and titles are cleared, so every row sees
        // only its own dialog.
        scripted.answers = {c.answer};
        scripted.errors.clear();
        scripted.titles.clear();
        Click(c.button);
        EXPECT_EQ(S().Credits, c.creditsAfter);
        EXPECT_EQ(S().Bank, c.bankAfter);
        if (*c.error) EXPECT_EQ(scripted.errors, std::vector<std::string>{c.error});
        else EXPECT_TRUE(scripted.errors.empty());
        ASSERT_EQ(scripted.titles.size(), 1u);
        const std::string& title = scripted.titles[0];
        // The title must begin with "Teller ", and the number after those 7 characters must lie in
        // 1 to 87.
        ASSERT_EQ(title.rfind("Teller ", 0), 0u);
        const int teller = std::stoi(title.substr(7));
        EXPECT_GE(teller, 1);
        EXPECT_LE(teller, 87);
    }
    // The last row is a borrow, so these are the borrow dialog's prompt and its proposal of 0.
    EXPECT_EQ(scripted.prompts.back(), "How many credits would you like to borrow?");
    EXPECT_EQ(scripted.proposals.back(), "0");
}

TEST_F(ConsoleBankTest, BankProposesAllButTenThousandAndTheStatisticsAndProfileFollow) {
    MakeConsole();
    S().Credits = 64000;
    S().Bank = 0;
    scripted.answers = {std::nullopt};
    Click("Bank My Wins");
    // The proposal keeps 10000 credits back: 64000 − 10000 = 54000.
    EXPECT_EQ(scripted.proposals.back(), "54000");
    EXPECT_EQ(scripted.prompts.back(), "How many credits would you like to bank?");
    scripted.answers = {"54000"};
    Click("Bank My Wins");
    EXPECT_EQ(console->Value(QStringLiteral("Bank Balance:"))->text().toStdString(), console->Texts().BankBalance);
    // Banking 54000 leaves 10000 credits, shown as $200.00 at 0.02 a credit.
    EXPECT_EQ(console->Texts().MachineCredits, "$200.00");
    // Saved: a controller made afresh reads the bank back.
    form->SetConsole(nullptr);
    console.reset();
    form.reset();
    ASSERT_TRUE(Create());
    EXPECT_EQ(S().Bank, 54000);
    EXPECT_EQ(S().Credits, 10000);
}

TEST_F(ConsoleBankTest, ResetBankAndTheAutoplayShutoff) {
    MakeConsole();
    S().Bank = -700000;
    // A declined confirmation leaves the bank at -700000; the warning text is recorded either way.
    scripted.confirms = {false};
    Click("Reset My Bank");
    EXPECT_EQ(S().Bank, -700000);
    EXPECT_EQ(scripted.warnings.back(), kResetBankWarning);
    scripted.confirms = {true};
    Click("Reset My Bank");
    EXPECT_EQ(S().Bank, 0);

    // In dollars the amount typed is divided by the credit value (0.02).
    S().AutoplayCutoff = 100000;
    scripted.answers = {"250"};
    Click("Cha&nge");
    EXPECT_EQ(scripted.titles.back(), "Autoplay Shutoff:");
    EXPECT_EQ(scripted.prompts.back(), "Autoplay Shutoff:");
    // 250 dollars / 0.02 = 12500 credits; the unparsable answer that follows leaves it unchanged.
    EXPECT_EQ(S().AutoplayCutoff, 12500);
    scripted.answers = {"not a number"};
    Click("Cha&nge");
    EXPECT_EQ(S().AutoplayCutoff, 12500);
    form->Options().ToggleShowWinsInDollars();   // now in credits
    scripted.answers = {"3000"};
    Click("Cha&nge");
    EXPECT_EQ(S().AutoplayCutoff, 3000);
    EXPECT_EQ(console->Value(QStringLiteral("Autoplay Shutoff"))->text(), QStringLiteral("3,000"));
    // Credits are whole: a fraction typed in credits is rounded like an amount in dollars.
    scripted.answers = {"2500.4"};
    Click("Cha&nge");
    EXPECT_EQ(S().AutoplayCutoff, 2500);
    S().BestWin = 777;
    Click("Set to cur&rent highscore");
    EXPECT_EQ(S().AutoplayCutoff, 777);
    // "Return to game" keeps the label only when it is a plain whole number.
    EXPECT_TRUE(console->Bank().KeepShutoffLabel("4500"));
    EXPECT_EQ(S().AutoplayCutoff, 4500);
    EXPECT_FALSE(console->Bank().KeepShutoffLabel("4,500"));
    EXPECT_EQ(S().AutoplayCutoff, 4500);
}

}  // namespace
}  // namespace tresmont::testing
