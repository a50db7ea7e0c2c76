/*
 * Tests FreeGames, which after each game decides whether scatters start the feature or add free
 * games, and which also cuts a series short, turns autoplay off after a feature and answers owner
 * menu queries. The fixture builds it on an EngineRig seeded with 5 and hands it screen, sound and
 * Later hooks. SetUp attaches a RecordingFeature that points at the rig's state s, so the feature
 * can see GameInProgress when it starts. Tests set fields of s directly and check what the series
 * asked of the feature and the hooks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_rig.h"
#include "engine/free_games.h"
#include "platform/virtual_host.h"

namespace tresmont {
namespace {

// Notes what the triggers ask of the feature object.
struct RecordingFeature : SeriesFeature {
    MachineState* s = nullptr;
    std::vector<int> added;
    int started = 0;
    bool inProgressAtStart = true;
    // Captures GameInProgress at the moment the feature starts, so a test can check the game was
    // already ended.
    void RunCashDiamond() override {
        ++started;
        inProgressAtStart = s->GameInProgress;
    }
    void AddFreeGames(int count, std::string_view, std::string_view suffix) override {
        // Every added-games request is expected to carry this suffix.
        EXPECT_EQ(suffix, " Extra Free Games Won");
        added.push_back(count);
    }
};

struct Later : LaterFeatureHooks {
    bool autoplayOff = false;
    int vivuZorod = 0;
    bool AutoplayOffAfterFeature() const override { return autoplayOff; }
    void VivuZorodCheck() override { ++vivuZorod; }
};

struct Series : ::testing::Test, testing::EngineRig<FastRng> {
    Series() : EngineRig(5) {}
    SeriesScreen screen;
    SeriesSound sound;
    Later later;
    RecordingFeature feature;
    // Declared after the hooks it takes, so they are already constructed when it is initialised.
    FreeGames series{services, screen, sound, later};

    void SetUp() override {
        // Attaches the recording feature before any test calls FeatureTriggers.
        feature.s = &s;
        series.SetFeature(&feature);
    }
};

TEST_F(Series, ThreeOrMoreScattersInAPaidGameStartTheFeatureAsAnEndedGame) {
    s.GameInProgress = true;  // a game that won nothing still holds it
    s.ScatterCount = 3;
    series.FeatureTriggers();
    EXPECT_EQ(feature.started, 1);
    EXPECT_FALSE(feature.inProgressAtStart);

    s.ScatterCount = 2;
    series.FeatureTriggers();
    EXPECT_EQ(feature.started, 1) << "two scatters start nothing";
    // Two because both paid-game calls ran the check, including the one with only two scatters.
    EXPECT_EQ(later.vivuZorod, 2) << "the Vivu Zorod check follows every paid game";
}

TEST_F(Series, NothingStartsWhileAGambleRunsOrFeaturesAreDisallowed) {
    s.ScatterCount = 5;
    s.GambleBusy = true;
    series.FeatureTriggers();
    s.GambleBusy = false;
    s.FeaturesDisallowed = 1;
    series.FeatureTriggers();
    EXPECT_EQ(feature.started, 0);
    EXPECT_EQ(later.vivuZorod, 0);
}

TEST_F(Series, RetriggersAddGamesOnlyWithThirtyFiveOrFewerLeft) {
    struct Case {
        bool diamond, vault;
        int scatters, left;
        std::vector<int> added;
    };
    // 3, 4 and 5 scatters add 8, 12 and 16 games. 36 games left or only 2 scatters add none, and
    // the vault background retriggers like the diamond, while neither flag adds nothing.
    const Case cases[] = {
        {true, false, 3, 35, {8}},   {true, false, 4, 35, {12}},  {true, false, 5, 10, {16}},
        {true, false, 3, 36, {}},    {true, false, 2, 10, {}},    {false, true, 4, 1, {12}},
        {false, false, 5, 10, {}},   {false, true, 3, 36, {}},
    };
    for (const Case& c : cases) {
        feature.added.clear();
        s.FreeGamesActive = true;
        s.DiamondActive = c.diamond;
        s.VaultBackground = c.vault;
        s.ScatterCount = c.scatters;
        s.FreeGamesLeft = c.left;
        series.FeatureTriggers();
        EXPECT_EQ(feature.added, c.added) << c.scatters << " scatters, " << c.left << " left";
        EXPECT_EQ(feature.started, 0) << "a free game never starts another feature";
    }
    EXPECT_EQ(later.vivuZorod, 0) << "no Vivu Zorod check during free games";
}

TEST_F(Series, F7MakesTheCurrentFreeGameTheLast) {
    // 12 or 2 left become 1, 1 stays 1, and 0 stays 0.
    for (const auto& [left, after] : std::vector<std::pair<int, int>>{{12, 1}, {2, 1}, {1, 1}, {0, 0}}) {
        s.FreeGamesLeft = left;
        series.CutShort();
        EXPECT_EQ(s.FreeGamesLeft, after) << left;
    }
}

// Autoplay stops only when the option is on and no feature is active; the auto timer is then
// enabled.
TEST_F(Series, AutoplayStopsAfterAFeatureOnlyWithTheOption) {
    s.AutoplayOn = true;
    series.AutoplayAfterFeature();
    EXPECT_TRUE(s.AutoplayOn) << "option off";

    later.autoplayOff = true;
    s.FreeGamesActive = true;
    series.AutoplayAfterFeature();
    EXPECT_TRUE(s.AutoplayOn) << "a feature is still active";

    s.FreeGamesActive = false;
    series.AutoplayAfterFeature();
    EXPECT_FALSE(s.AutoplayOn);
    EXPECT_TRUE(cycle.AutoTimer().Enabled()) << "the task-bar button flashes while minimised";
}

// ToggleDisallowFeatures returns the new state and flips FeaturesDisallowed between 1 and 0.
TEST_F(Series, OwnerMenuItems) {
    EXPECT_EQ(series.FeatureStatus(), "Feature is not current");
    s.FreeGamesActive = true;
    EXPECT_EQ(series.FeatureStatus(), "Feature is current");
    EXPECT_TRUE(series.ToggleDisallowFeatures());
    EXPECT_EQ(s.FeaturesDisallowed, 1);
    EXPECT_FALSE(series.ToggleDisallowFeatures());
    EXPECT_EQ(s.FeaturesDisallowed, 0);
}

}  // namespace
}  // namespace tresmont
