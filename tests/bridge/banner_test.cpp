/*
 * Plays the ad callbacks that reach the game through natives and checks the three ways it answers
 * a banner: a layer makes room, the whole scene is squeezed, and repeated taps switch the banner
 * off for a while. The fixture starts each test in a scene named Level, in a window 1080 high,
 * which the expected scales are fractions of. A callback is followed by a frame or a wait before
 * its effect is checked.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "bridge/native_bridge.h"
#include "bridge/natives.h"
#include "playtest/session.h"

namespace quorvamel {
namespace {

constexpr int kBanner = 1;
constexpr int kInterstitial = 2;

class BannerTest : public testing::Test {
protected:
    BannerTest() { session.show(makeScene<Layer>("Level")); }

    void tapBanner(int times) {
        for (int i = 0; i < times; ++i) natives::adViewWillPresentScreen(kBanner);
        session.frame();
    }
    float squeeze() { return session.scene().scale.y; }

    playtest::Session session{{.size = {1920, 1080}}};
};

TEST_F(BannerTest, ALevelMakesRoomOnceAndKeepsItsMusicPlaying) {
    Node& layer = session.scene().addLayer();
    viewScale(layer);
    // None of these is a usable height: they hold no leading number, a negative one, or one that
    // leaves nothing of the window.
    for (const char* noBanner : {"", "px90", "-90", "1080", "5000", "99999999999999"}) {
        session.host().bannerHeight = noBanner;
        session.wait(1);
        EXPECT_EQ(layer.scale.y, 1) << noBanner;
    }
    session.host().bannerHeight = "90px";
    session.wait(1);
    // Room has been made for 90 by now, so a later height must change nothing: the scale stays at
    // 1 - 90 / 1080. Ending the sound at the same time shows that the tune is started again, and
    // just once.
    session.host().bannerHeight = "200";
    audio().end();
    const int tunes = session.count("music", "HouseBGMusic.mp3");
    session.wait(3);
    EXPECT_FLOAT_EQ(layer.worldBox().y, 0);
    EXPECT_FLOAT_EQ(layer.scale.y, 1 - 90.f / 1080);
    EXPECT_EQ(session.count("music", "HouseBGMusic.mp3"), tunes + 1);
}

TEST_F(BannerTest, TheSceneIsSqueezedOverASecondWhichARepeatDoesNotRestart) {
    natives::bannerAdScaleGet(kInterstitial, 108);
    session.wait(0.5);
    EXPECT_NEAR(squeeze(), 0.95, 1e-4);
    // The same height again, halfway through. Had the squeeze started over, the scene would not
    // have reached 0.9 by the end of the first second.
    natives::bannerAdScaleGet(kInterstitial, 108);
    session.wait(0.5);
    EXPECT_FLOAT_EQ(squeeze(), 0.9f);
    natives::bannerAdScaleFaild();
    session.wait(1);
    EXPECT_EQ(squeeze(), 1);
}

TEST_F(BannerTest, OnlyAReceivedBannerOfAPossibleHeightSqueezes) {
    // The height of a banner takes effect only once a banner is reported as received, and none of
    // the kinds below is one.
    natives::bannerAdScaleGet(kBanner, 270);
    for (const float kind : {0.f, 1.5f, 2.f, 3.f, NAN}) natives::admobAdReceive(kind);
    session.wait(1);
    EXPECT_EQ(squeeze(), 1);
    for (const float height : {NAN, INFINITY, -1.f, 1080.f}) {
        natives::bannerAdScaleGet(kBanner, 270);
        natives::admobAdReceive(kBanner);
        session.wait(1);
        // Each round first squeezes the scene to 1 - 270 / 1080 = 0.75, so that the return to 1
        // shows the bad height was taken as no banner and not merely ignored.
        EXPECT_EQ(squeeze(), 0.75f);
        natives::bannerAdScaleGet(kBanner, height);
        natives::admobAdReceive(kBanner);
        natives::bannerAdScaleGet(kInterstitial, height);
        session.wait(1);
        EXPECT_EQ(squeeze(), 1) << height;
    }
}

TEST_F(BannerTest, TheThirdTapSwitchesItOffForThreeMinutes) {
    natives::bannerAdScaleGet(kBanner, 108);
    natives::admobAdReceive(kBanner);
    tapBanner(2);
    EXPECT_TRUE(banner.isAdmobEnable);
    tapBanner(1);
    EXPECT_EQ(store().getString("nextAdmobSeconds"), "180000");
    EXPECT_EQ(session.count("host", "HostActivity.hideBannerAd"), 1);

    natives::adViewDidDismissScreen(kBanner);
    session.wait(2);
    EXPECT_EQ(squeeze(), 1) << "the squeeze under way outlasted the banner";
    // The countdown must go on in another scene. The waits of 2 and 177.9 seconds stop just short
    // of the 180, and the last one passes them.
    session.show(makeScene<Layer>("Another"));
    session.wait(177.9);
    EXPECT_FALSE(store().getBool("isAdmobEnable"));
    session.wait(1);
    EXPECT_TRUE(store().getBool("isAdmobEnable"));
    EXPECT_EQ(store().getString("nextAdmobTime"), "0");
    EXPECT_EQ(session.count("host", "HostActivity.hideBannerAppLovin"), 1);
}

TEST_F(BannerTest, TheCoolDownOutlivesARestartButTheTapsDoNot) {
    tapBanner(2);
    session.restart();
    // Two taps before the restart and two after make four, yet the banner stays on, so counting
    // began again from none.
    tapBanner(2);
    EXPECT_TRUE(banner.isAdmobEnable);
    tapBanner(1);

    // Ten of the 180 seconds are left, so a banner that arrives now is hidden at once, which makes
    // the second hide call. The next restart uses up the rest.
    session.restart(170);
    EXPECT_FALSE(banner.isAdmobEnable);
    natives::admobAdReceive(kBanner);
    session.frame();
    EXPECT_EQ(session.count("host", "HostActivity.hideBannerAd"), 2);

    session.restart(10);
    EXPECT_TRUE(banner.isAdmobEnable);
    EXPECT_EQ(store().getString("nextAdmobSeconds"), "0");
    EXPECT_EQ(store().getString("nextAdmobTime"), "0");
}

}  // namespace
}  // namespace quorvamel
