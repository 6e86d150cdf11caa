/*
 * Follows the game from launch through the loading screen to the title, checking when scenes
 * arrive and which taps count. Both suites use the same fixture under two names: loading tests let
 * the launch run, while title tests mostly open that scene directly. Waits are in game seconds and
 * matter, since buttons ignore taps that come too early.
 */
#include "screens/menus_fixture.h"

namespace quorvamel::playtest {
namespace {

using FirstLoading = MenusTest;
using Title = MenusTest;

TEST_F(FirstLoading, CountsFastOnceTheInterstitialHasLoaded) {
    session.wait(10);
    EXPECT_NEAR(arrivalOf("MainScreen"), 8.45, 0.05);
    EXPECT_EQ(session.count("host", "HostActivity.AppOpenMethod"), 1);
    EXPECT_EQ(session.count("music", "BGMusic.mp3"), 1);
}

// Loading then takes 62.5 s instead of 8.45 s. Had the title never come, arrivalOf would give -1
// and fail the check.
TEST_F(FirstLoading, ReachesTheTitleWithoutAnInterstitial) {
    session.host().interstitialLoaded = false;
    session.wait(64);
    EXPECT_NEAR(arrivalOf("MainScreen"), 62.5, 0.05);
}

// Builds its own session on a named folder, declared first so that it outlives the session, to let
// a second Store read the same data.
TEST(Launch, AllowsTheReviewPromptFromTheSecondTimeOn) {
    const TemporaryFolder data;
    Session session({.data = data.path()});
    session.wait(9);
    EXPECT_FALSE(flow.RateUsManage);
    // A second reader sees only what has been flushed.
    EXPECT_TRUE(Store(data.path()).getBool(keys::kFirstTimeRateUs));
    session.restart();
    session.wait(9);
    EXPECT_TRUE(flow.RateUsManage);
}

TEST_F(FirstLoading, BackClosesTheGameWhereTheTitleOnlyAsks) {
    session.back();
    EXPECT_TRUE(director().hasEnded());

    // The game has ended by now, so the title needs a new launch.
    session.restart();
    open(SceneId::Title);
    session.back();
    EXPECT_FALSE(director().hasEnded());
    EXPECT_EQ(session.count("host", "HostActivity.AlertDialougeBox"), 1);
}

TEST_F(Title, TakesPlayOnceAndOnlyAfterItsButtonsHaveArrived) {
    open(SceneId::Title);
    session.wait(1.3);
    tap("MS_Play");
    EXPECT_EQ(session.count("sound", "Sparkle_2.mp3"), 0);

    // Brings the title to about 2.8 s, when its buttons respond. Of the three taps only the first
    // may count: one scene change, and the music still on.
    session.wait(1.5);
    tap("MS_Play");
    tap("MS_Play");
    tap("MS_SettingItem3");
    session.wait(1);
    EXPECT_EQ(session.count("scene", "LevelScreen"), 1);
    EXPECT_TRUE(soundSettings.isMusicOn);
}

TEST_F(Title, OneSwitchSilencesMusicAndEffectsUntilItIsTappedAgain) {
    open(SceneId::Title);
    session.wait(2.5);
    tap("MS_SettingItem3");
    tap("MS_SettingItem4");  // too soon
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 0);

    session.restart();
    // Loading takes about 8.45 s, which leaves some 2.5 s for the title's buttons to arrive.
    session.wait(11);
    EXPECT_EQ(audio().musicVolume(), 0);
    tap("MS_SettingItem4");
    EXPECT_TRUE(player.sees("MS_SettingItem3"));
    EXPECT_GT(audio().musicVolume(), 0);
    EXPECT_GT(audio().effectsVolume(), 0);
}

TEST_F(Title, ShowsThePromotionsThatTheHostHas) {
    open(SceneId::Title);
    session.wait(2);
    EXPECT_FALSE(player.sees("AD_icon"));
    tap("YoutubeButton");
    tap("more_games_button");
    EXPECT_EQ(session.count("event", "MainScreenYoutubeClick"), 1);
    EXPECT_EQ(session.count("host", "HostActivity.showVideoSponsorAdsMethod"), 1);
    EXPECT_EQ(session.count("host", "PromoAdsBridge.moreApps"), 1);

    session.host().iconAdLoaded = true;
    // Opened again so that the title comes up with the icon already loaded.
    open(SceneId::Title);
    EXPECT_TRUE(player.sees("AD_icon"));
}

TEST_F(Title, ThePuppyIsBackInShapeAfterMinutesOfFidgeting) {
    const auto pose = [this] {
        std::vector<float> angles;
        for (const Node* node : session.scene().inDrawingOrder()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (sprite && matches(sprite->picture(), "V10_Dog(Face|Ear_.).png")) {
                angles.push_back(sprite->rotation);
            }
        }
        return angles;
    };
    // Each also holds for an empty list, so it is the Not check at 6.1 s that proves the face and
    // ears were found.
    const auto atRest = testing::Each(testing::FloatNear(0, 0.01f));
    open(SceneId::Title);
    session.wait(6.1);
    EXPECT_THAT(pose(), testing::Not(atRest));
    // At about 183 s every angle must be back within 0.01 of zero, so small errors must not add up
    // over the repeated movements.
    session.wait(177);
    EXPECT_THAT(pose(), atRest);
}

}  // namespace
}  // namespace quorvamel::playtest
