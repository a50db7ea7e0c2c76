// The vault feature in the real program's controller on virtual time: the balance kept
// across runs and shown on the meters, clicks reaching the safes instead of the button
// bar, and keys that would cover the vault screen.
#include <Qt>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "features/vault_feature.h"
#include "records/store_folder.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

struct VaultApp : AppFixture {
    TCVFeature& Vault() { return *form->Vault(); }
    void WhenDealt(std::function<void()> action) {
        host.ScheduleCall(host.Ticks() + 10, [this, action] {
            if (Vault().Dealt())
                action();
            else
                WhenDealt(action);
        });
    }
};

TEST_F(VaultApp, TheBalanceLastsAcrossRunsAndShowsOnTheMeters) {
    ASSERT_TRUE(Create());
    EXPECT_EQ(Vault().VaultBalance, 1000) << "a new player's vault dollars";
    EXPECT_EQ(form->MeterSources().ShownBalance, 1000);
    Vault().VaultBalance = 4321;
    Vault().SaveBalance();
    EXPECT_EQ(form->MeterSources().ShownBalance, 4321);
    form.reset();

    ASSERT_TRUE(Create());
    EXPECT_EQ(Vault().VaultBalance, 4321);
    EXPECT_EQ(S().VaultBalance, 4321);
    EXPECT_EQ(form->MeterSources().ShownBalance, 4321);
    EXPECT_TRUE(std::filesystem::exists(DataFileName(TestStoreFolder(), kVaultFile)));
}

TEST_F(VaultApp, ClicksOnTheVaultScreenBuySafesAndNeverPressTheButtonBar) {
    StartPlaying();
    Vault().VaultBalance = 1000;
    Vault().SaveBalance();
    const double bet = S().LifetimeBet;
    bool checked = false;
    WhenDealt([&] {
        Vault().SpinSafes[7] = VaultSafe{false, 8, 200, 2};
        Vault().MultiplierSafes[9] = VaultSafe{false, 3, 200, 2};
        form->PressedButtons.clear();
        // The bottom row of safes reaches into the button bar's rows.
        form->DXDrawMouseDown(kSpinSafeX[7] + 60, 515);
        form->FormKeyDown(Qt::Key_Space, false, false, false);
        form->FormKeyDown(Qt::Key_F2, false, false, false);
        form->FormKeyPress('R');
        EXPECT_FALSE(form->MainMenuShown());
        form->DXDrawMouseDown(kMultiplierSafeX[9] + 60, 515);
        EXPECT_TRUE(form->PressedButtons.empty());
        EXPECT_EQ(Vault().VaultBalance, 600);
        checked = true;
    });
    S().Window.fill(sym::CVSafe);
    Vault().RunVault();
    EXPECT_TRUE(checked);
    EXPECT_EQ(Vault().SpinsWon, 8);
    EXPECT_EQ(Vault().MultiplierWon, 3);
    EXPECT_EQ(S().LifetimeBet, bet) << "no paid game started from the vault screen";
    EXPECT_EQ(form->Screen().Panels.LabelFree.Text, " Vivu Zorod Feature Complete");
    EXPECT_FALSE(S().FreeGamesActive);
    EXPECT_FALSE(S().VaultFeatureRunning);
    EXPECT_TRUE(form->Screen().ReelSurfaceVisible);
}

}  // namespace
}  // namespace tresmont::testing
