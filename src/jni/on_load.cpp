/*
 * Registers the C++ functions that stand behind the host's Java classes when the JVM loads the
 * library. The templates wrap plain functions in lambdas of the shape JNI calls, and the tables
 * pair each with its Java name and signature. A missing class or method does not stop the loading,
 * because java::bind passes over it.
 */
#include "bridge/host.h"
#include "bridge/natives.h"
#include "engine/store.h"
#include "jni/game_runtime.h"
#include "jni/java.h"

namespace quorvamel {
namespace {

using namespace natives;

// The function is a template argument because a lambda that captured it could not become a plain
// function pointer. The plus sign forces that conversion, without which the constructor of
// java::Native could not deduce its parameter types.
template <void (*Native)()>
java::Native event(const char* name) {
    return {name, "()V", +[](JNIEnv*, jobject) { Native(); }};
}

template <void (*Native)(float)>
java::Native adEvent(const char* name) {
    return {name, "(F)V", +[](JNIEnv*, jobject, jfloat kind) { Native(kind); }};
}

template <std::string (*Native)()>
java::Native query(const char* name) {
    // The temporary string lives until the whole expression ends, so c_str() stays valid while
    // NewStringUTF copies it.
    return {name, "()Ljava/lang/String;",
            +[](JNIEnv* env, jobject) { return env->NewStringUTF(Native().c_str()); }};
}

// Written by hand, as no template above takes an int and a float.
void reportBannerHeight(JNIEnv*, jobject, jint kind, jfloat height) {
    bannerAdScaleGet(kind, height);
}

void bindHostActivity(JNIEnv& env) {
    java::bind(env, kHostActivity,
               {
                   {"bannerAdScaleGet", "(IF)V", reportBannerHeight},
                   event<bannerAdScaleFaild>("bannerAdScaleFaild"),
                   adEvent<admobAdReceive>("admobAdReceive"),
                   adEvent<adViewWillPresentScreen>("adViewWillPresentScreen"),
                   adEvent<adViewDidDismissScreen>("adViewDidDismissScreen"),
                   event<rewardAdShowDone>("rewardAdShowDone"),
                   event<rewardAdShowFailed>("rewardAdShowFailed"),
                   event<fulladCloseAnroid>("fulladCloseAnroid"),
                   event<openadCloseAnroid>("openadCloseAnroid"),
                   event<soundOn>("soundOn"),
                   event<soundOff>("soundOff"),
                   query<applovinIdSet>("applovinIdSet"),
                   query<ironSourceIdSet>("ironSourceIdSet"),
                   query<firebaseid>("firebaseid"),
                   query<firebasename>("firebasename"),
                   query<firebasetype>("firebasetype"),
               });
}

void bindRewardedAd(JNIEnv& env) {
    java::bind(env, "PromoRewardedAd",
               {
                   event<PromoOnRewardADLoaded>("PromoOnRewardADLoaded"),
                   event<PromoOnRewardAdFailedToLoad>("PromoOnRewardAdFailedToLoad"),
                   event<PromoOnUserEarnedReward>("PromoOnUserEarnedReward"),
               });
}

}  // namespace
}  // namespace quorvamel

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine::letWritesPastTheSizeLimitFail();
    quorvamel::bindHostActivity(*env);
    quorvamel::bindRewardedAd(*env);
    quorvamel::bindGameRuntime(*env);
    return JNI_VERSION_1_6;
}
