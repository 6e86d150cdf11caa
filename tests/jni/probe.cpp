// The inside of the game, for the Java tests: see Probe.java.
#include <malloc.h>

#include "app/globals.h"
#include "bridge/ad_sponsor.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"
#include "jni/java.h"

namespace quorvamel {
namespace {

struct RecordingListener final : RewardAdListener {
    void onRewardAdLoaded() override { heard += "loaded "; }
    void onRewardAdFailedToLoad() override { heard += "failed "; }
    void onUserEarnedReward() override { heard += "earned "; }

    std::string heard;
} listener;

// Hears every touch, wherever it lands.
struct TouchLog final : Layer {
    TouchClaim onTouchBegan(const Touch& touch) override {
        note("began", touch);
        return TouchClaim::Follow;
    }
    void onTouchEnded(const Touch& touch) override { note("ended", touch); }

    static void note(std::string_view what, const Touch& touch) {
        heard += fmt::format("{} {} {}, ", what, touch.location.x, touch.location.y);
    }

    static inline std::string heard;
};

void makeEveryRequest(JNIEnv*, jobject) {
    NativeBridge::getInstance()->ExitGame();
    AdSponsor::RateGame();
    AdSponsor::AppOpenMethod();
    AdSponsor::showVideoSponsorAds();
    PromoAds::ShowOverlayAD();
    PromoAds::showMoreApps();
    PromoAds::showRewardAds();
    PromoAds::showInterstitialAds();
    PromoAds::showBannerAdsTop();
    PromoAds::hideBannerAds();
    PromoAds::showRectangleBanner(rectangleBannerPostion::QuitPopup);
    PromoAds::hideRectangleBanner();
    PromoAds::showIconAd(91, 75, 100, 100);
    PromoAds::hideIconAd();
}

jstring askEveryQuestion(JNIEnv* env, jobject) {
    const bool network = NativeBridge::getInstance()->isNetworkConnected();
    const bool icon = PromoAds::isIconADLoaded();
    const bool interstitial = PromoAds::isInterstitalADLoaded();
    return env->NewStringUTF(
        fmt::format("{} {} {} {}", network, icon, interstitial, PromoAds::getBannerHeight())
            .c_str());
}

jboolean isAnswered(JNIEnv* env, jobject, jstring owner, jstring name) {
    return !askHostForText(java::toText(*env, owner).c_str(), java::toText(*env, name).c_str())
                .empty();
}

jstring stored(JNIEnv* env, jobject, jstring key) {
    return env->NewStringUTF(store().getString(java::toText(*env, key)).c_str());
}

jfloat effectsVolume(JNIEnv*, jobject) {
    return audio().effectsVolume();
}

jboolean isMusicPlaying(JNIEnv*, jobject) {
    return audio().isMusicPlaying();
}

jint launchWidth(JNIEnv*, jobject) {
    return static_cast<jint>(layout.CurscreenSize.width);
}

jstring rewardNews(JNIEnv* env, jobject) {
    return env->NewStringUTF(listener.heard.c_str());
}

jstring touches(JNIEnv* env, jobject) {
    return env->NewStringUTF(std::exchange(TouchLog::heard, {}).c_str());
}

void endCoolDownNow(JNIEnv*, jobject) {
    banner.nextAdmobTime = 1;
}

jint litPixels(JNIEnv*, jobject) {
    const Image frame = renderer().readFrame();
    int lit = 0;
    for (std::size_t pixel = 0; pixel + 3 < frame.bytes.size(); pixel += 4) {
        if (frame.bytes[pixel] || frame.bytes[pixel + 1] || frame.bytes[pixel + 2]) ++lit;
    }
    return lit;
}

jlong heapKilobytes(JNIEnv*, jobject) {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<jlong>((heap.uordblks + heap.hblkhd) / 1024);
}

// A scene that asks nothing of the host, so that the tests hear only what they cause.
void takeOver(JNIEnv*, jobject) {
    director().replaceAllScenes(makeScene<TouchLog>("Probe"));
    PromoAds::setRewardListener(&listener);
}

}  // namespace
}  // namespace quorvamel

extern "C" JNIEXPORT void JNICALL Java_org_quorvamel_Probe_bind(JNIEnv* env, jclass) {
    using namespace quorvamel;
    java::bind(*env, "Probe",
               {
                   {"takeOver", "()V", takeOver},
                   {"makeEveryRequest", "()V", makeEveryRequest},
                   {"askEveryQuestion", "()Ljava/lang/String;", askEveryQuestion},
                   {"isAnswered", "(Ljava/lang/String;Ljava/lang/String;)Z", isAnswered},
                   {"stored", "(Ljava/lang/String;)Ljava/lang/String;", stored},
                   {"effectsVolume", "()F", effectsVolume},
                   {"isMusicPlaying", "()Z", isMusicPlaying},
                   {"launchWidth", "()I", launchWidth},
                   {"rewardNews", "()Ljava/lang/String;", rewardNews},
                   {"touches", "()Ljava/lang/String;", touches},
                   {"endCoolDownNow", "()V", endCoolDownNow},
                   {"litPixels", "()I", litPixels},
                   {"heapKilobytes", "()J", heapKilobytes},
               });
}
