/*
 * Runs the whole game in a playtest session and checks what a launch stores, loads and resets, how
 * the coin total is bounded, and what happens to sound and timers in the background. A restart
 * within a session plays the next launch, and a store filled beforehand plays an earlier one. Some
 * checks spell a stored key out instead of using its name from keys, which pins the text that
 * saved progress is found by.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "playtest/session.h"

namespace quorvamel {
namespace {

using playtest::Session;

TEST(Launch, TheFirstStoresTheDefaultsAndItsMarkerAfterThem) {
    const Session session;
    const std::pair<const char*, const char*> defaults[] = {
        {"isGamePlayFirstTime", "1"}, {"isGamePlayFirstTimeStart", "1"},
        {"isSpinEnable", "1"},        {"IsRivewDone", "0"},
        {"MusicSound", "0.1"},        {"SFXSound", "0.7"},
        {"isMusicOn", "1"},           {"isSoundOn", "1"},
        {"isAdmobEnable", "1"},       {"LevelComplate_12", "0"},
        {"IsHouseItem_12", "1"},      {"CarItemInt_1", "1"},
        {"DogHosetInt_4", "1"},       {"FlowerInt_8", "0"},
        {"ToysInt_10", "0"},          {"ToysPosX_12", "50000"},
        {"ToysPosY_1", "50000"},      {"DogItemInt_1", "2"},
        {"DogItemInt_2", "8"},        {"DogItemInt_3", "4"},
        {"TreeSeInt", "1"},           {"TileDesignInt", "1"},
    };
    // Finds the first trace line with exactly this text, or the end of the trace. A default that
    // was never stored therefore fails the comparison below, since the end does not come before
    // the marker.
    const auto storedAt = [&](const std::string& what) {
        return std::ranges::find(session.trace(), what, &playtest::TraceLine::what);
    };
    const auto marker = storedAt("isGameLaunchFirstTime1 1");
    // The test must stop here without a marker: were it the end of the trace, a default stored at
    // any time would pass as earlier.
    ASSERT_NE(marker, session.trace().end());
    for (const auto& [key, value] : defaults) {
        EXPECT_LT(storedAt(fmt::format("{} {}", key, value)), marker) << key;
    }
    // The session starts at noon UTC on 5 March 2024, which is the 6th in the Pacific.
    EXPECT_THAT(store().getInt("PrvDate"), testing::AnyOf(5'03'2024, 6'03'2024));
    EXPECT_EQ(std::tuple(decor.SliderTop, decor.SpringInt, economy.TotalGems), std::tuple(0, 0, 0));
}

TEST(Launch, WithoutItsMarkerTheDefaultsFillInOnlyWhatIsMissing) {
    // The block ends the life of this store before the session opens the same folder.
    const playtest::TemporaryFolder data;
    {
        Store saved(data.path());
        for (int level = 1; level <= kLevelCount; ++level)
            saved.setBool(keys::levelComplete(level), true);
        saved.setInt(keys::carItem(4), 9);
        // A volume of 0 is a stored value, not a missing one, and must not turn into the default
        // 0.1. Likewise car item 4 keeps its 9, while item 3, which was not saved, gets 1.
        saved.setFloat(keys::kMusicVolume, 0);
        saved.setInt(keys::kTotalGems, 340);
    }
    const Session session({.data = data.path()});
    for (int level = 1; level <= kLevelCount; ++level)
        EXPECT_TRUE(store().getBool(keys::levelComplete(level))) << level;
    EXPECT_EQ(std::tuple(decor.CarItemInt[4], decor.CarItemInt[3]), std::tuple(9, 1));
    EXPECT_EQ(std::tuple(soundSettings.MusicSound, soundSettings.SFXSound), std::tuple(0.f, 0.7f));
    EXPECT_EQ(economy.TotalGems, 340);
    EXPECT_TRUE(store().getBool(keys::kLaunchedBefore));
}

TEST(Launch, TheSecondLoadsProgressAndResetsWhatIsPerLaunch) {
    Session session;
    setCoins(340);
    store().setBool(keys::levelComplete(3), true);
    store().setInt(keys::carItem(4), 9);
    store().setBool(keys::toy(10), true);
    store().setFloat(keys::toyY(10), -12.5f);
    store().setFloat(keys::kAdScale, 0.8f);
    store().setBool(keys::kVideoCompleted, true);
    store().setInt(keys::kSecondsAfterAd, 90);
    // This lives in a global and not in the store, so the restart has to clear it explicitly.
    flow.countViewDone = 2;

    session.restart(1000);
    EXPECT_EQ(economy.TotalGems, 340);
    EXPECT_TRUE(store().getBool("LevelComplate_3"));
    EXPECT_EQ(decor.CarItemInt[4], 9);
    EXPECT_TRUE(decor.ToysInt[10]);
    EXPECT_EQ(decor.ToysPosY[10], -12.5f);
    EXPECT_EQ(store().getFloat("AdScale"), 1);
    EXPECT_FALSE(store().getBool("IsVideoComplated"));
    EXPECT_EQ(flow.countViewDone, 0);
    // Unlike the values around it, this one is carried over from the earlier launch.
    EXPECT_EQ(banner.SECOND_AFTER_AD, 90);
    // Both counters are set to one minute before the new launch, in seconds, so whatever they held
    // earlier does not count.
    EXPECT_EQ(store().getInt("AdCounter"), platform().nowMilliseconds() / 1000 - 60);
    EXPECT_EQ(store().getInt("OpenAdCounter"), store().getInt("AdCounter"));
}

// Each row gives a stored number and what a launch makes of it. The ranges differ by item: house
// item 1 keeps 10, but house item 3 turns 9 into 1. Zero stays where it is a valid choice, as for
// house item 9 and the spring, and becomes 1 elsewhere. The coin total has its own rule, by which
// -5 becomes 0.
TEST(Launch, ADecorationWithoutAPictureCountsAsTheFirst) {
    const struct {
        std::string key;
        // A reference, so that the check after the restart reads the freshly loaded value and not
        // one copied when the table was built.
        const int& global;
        int stored;
        int loaded;
    } cases[] = {
        {keys::houseItem(1), decor.IsHouseItem[1], 10, 10},
        {keys::houseItem(2), decor.IsHouseItem[2], 0, 1},
        {keys::houseItem(3), decor.IsHouseItem[3], 9, 1},
        {keys::houseItem(9), decor.IsHouseItem[9], 0, 0},
        {keys::carItem(1), decor.CarItemInt[1], 6, 1},
        {keys::dogHouseItem(4), decor.DogHosetInt[4], 8, 1},
        {keys::dogItem(3), decor.DogItemInt[3], INT_MIN, 1},
        {keys::kSliderTop, decor.SliderTop, 8, 1},
        {keys::kSpring, decor.SpringInt, 0, 0},
        {keys::kBushShape, decor.TreeSeInt, INT_MAX, 1},
        {keys::kTileDesign, decor.TileDesignInt, 0, 1},
        {keys::kTotalGems, economy.TotalGems, -5, 0},
    };
    Session session;
    for (const auto& each : cases) store().setInt(each.key, each.stored);
    session.restart();
    for (const auto& each : cases) EXPECT_EQ(each.global, each.loaded) << each.key;
}

// Adding 10 to INT_MAX - 1 stops at INT_MAX, and adding INT_MIN to 3 stops at 0.
TEST(Coins, NeverWrapOrGoBelowZero) {
    const Session session;
    setCoins(INT_MAX - 1);
    addCoins(10);
    EXPECT_EQ(store().getInt("TotalGems"), INT_MAX);
    setCoins(3);
    addCoins(INT_MIN);
    EXPECT_EQ(economy.TotalGems, 0);
}

std::pair<float, float> volumes() {
    return {audio().musicVolume(), audio().effectsVolume()};
}

TEST(Lifecycle, TheBackgroundIsSilentAndStill) {
    Session session;
    bool rang = false;
    // The timer needs half a second of play. The second spent in the background must not count
    // towards it, so it rings only after another half second in the foreground.
    session.scene().scheduleOnce("ring", 0.5, [&] { rang = true; });
    session.background();
    session.wait(1);
    EXPECT_FALSE(rang);
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f));
    session.foreground();
    EXPECT_EQ(volumes(), std::pair(0.1f, 0.7f));
    session.wait(0.5);
    EXPECT_TRUE(rang);
}

// Returning to the foreground must not bring back volumes that the player switched off, and the
// next launch must find them off as well.
TEST(Lifecycle, SoundThatIsSwitchedOffStaysOff) {
    Session session;
    GameApp::setMusicStatus(0);
    GameApp::setSoundStatus(0);
    session.background();
    session.foreground();
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f));
    session.restart();
    EXPECT_FALSE(soundSettings.isMusicOn);
    EXPECT_EQ(soundSettings.MusicSound, 0);
    EXPECT_EQ(audio().effectsVolume(), 0);
}

}  // namespace
}  // namespace quorvamel
