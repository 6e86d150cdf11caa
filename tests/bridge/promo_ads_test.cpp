/*
 * Checks the promo ads on their way to the host and back. One test sets a host with a fixed answer
 * to see how replies are read; the others use a session, whose trace shows the calls going out,
 * and play the callbacks through natives.
 */
#include "bridge/promo_ads.h"

#include <gmock/gmock.h>

#include "app/globals.h"
#include "bridge/natives.h"
#include "playtest/session.h"

namespace quorvamel {
namespace {

struct FixedHost : Host {
    HostAnswer call(const HostMethod&, std::span<const int>) override { return answer; }

    HostAnswer answer;
};

struct Listener final : RewardAdListener {
    MOCK_METHOD(void, onRewardAdLoaded, (), (override));
    MOCK_METHOD(void, onRewardAdFailedToLoad, (), (override));
    MOCK_METHOD(void, onUserEarnedReward, (), (override));
};

TEST(PromoAds, OnlyAnExactYesCountsAsLoaded) {
    FixedHost host;
    setHost(&host);
    for (const std::string text : {"YES", "yes", "YES ", "YESS", ""}) {
        host.answer = text;
        EXPECT_EQ(PromoAds::isIconADLoaded(), text == "YES") << text;
        EXPECT_EQ(PromoAds::isInterstitalADLoaded(), text == "YES") << text;
    }
    // The host is a local object, so it is taken away before it ends. Without any host, the answer
    // must be no.
    setHost(nullptr);
    EXPECT_FALSE(PromoAds::isIconADLoaded());
}

TEST(PromoAds, TheIconsRectangleIsInPixelsFromTheTopLeft) {
    const playtest::Session session({.size = {2400, 1080}});
    PromoAds::showIconAd(91, 75, 100, 100);
    // A pixel scale of 1080 / 640 = 1.6875 applies, and the given point is the centre. The left
    // edge is (91 - 50) x 1.6875 = 69, the top is (640 - 125) x 1.6875 = 869 and a side of 100
    // becomes 168, all with the fraction dropped.
    EXPECT_EQ(session.trace().back().what, "PromoAdsBridge.showIconAd 69 869 168 168");
}

TEST(PromoAds, OnlyTheLatestListenerHearsAndALoadedVideoCountsWithoutOne) {
    playtest::Session session({.host = {.rewardLoaded = false}});
    Listener first;
    Listener second;
    EXPECT_CALL(first, onUserEarnedReward).Times(0);
    EXPECT_CALL(second, onUserEarnedReward).Times(1);
    EXPECT_CALL(second, onRewardAdLoaded).Times(0);
    PromoAds::setRewardListener(&first);
    PromoAds::setRewardListener(&second);
    natives::PromoOnUserEarnedReward();
    session.frame();
    // The session starts with no video loaded, so the reward reaches the second listener but does
    // not set the flag. Once a video has loaded, the same callback sets it even with no listener.
    EXPECT_FALSE(economy.LockManage);

    PromoAds::removeRewardListener();
    natives::PromoOnRewardADLoaded();
    natives::PromoOnUserEarnedReward();
    session.frame();
    EXPECT_TRUE(economy.LockManage);
}

}  // namespace
}  // namespace quorvamel
