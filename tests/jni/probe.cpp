// The inside of the game, for the Java tests: see Probe.java.
#include <SDL.h>
#include <malloc.h>

#include <array>

#include "app/globals.h"
#include "bridge/ad_sponsor.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"
#include "jni/java.h"

namespace quorvamel {
namespace {

// Notes each callback as one word with a space after it, in order of arrival: a load followed by a
// reward reads "loaded earned ". Nothing clears the text, so rewardNews returns everything heard
// so far.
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

    // A tap at 10.5, 20.5 leaves "began 10.5 20.5, ended 10.5 20.5, ".
    static void note(std::string_view what, const Touch& touch) {
        heard += fmt::format("{} {} {}, ", what, touch.location.x, touch.location.y);
    }

    // Static, so that touches() needs no pointer to the layer and the log outlives the scene that
    // holds it.
    static inline std::string heard;
};

// The order is fixed, and each show comes before its hide, so a listener on the host's side can
// compare the whole sequence.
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

// Puts the answers into one line, parted by spaces, with the flags as words: "true false true" and
// then the banner's height. Whoever reads it depends on this order.
jstring askEveryQuestion(JNIEnv* env, jobject) {
    const bool network = NativeBridge::getInstance()->isNetworkConnected();
    const bool icon = PromoAds::isIconADLoaded();
    const bool interstitial = PromoAds::isInterstitalADLoaded();
    return env->NewStringUTF(
        fmt::format("{} {} {} {}", network, icon, interstitial, PromoAds::getBannerHeight())
            .c_str());
}

// An empty text counts as no answer, so a host that answers with an empty text looks the same as
// one that does not know the question.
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

// Taking the text also empties the log, so each call returns only what came since the call before.
// warnings() works the same way.
jstring touches(JNIEnv* env, jobject) {
    return env->NewStringUTF(std::exchange(TouchLog::heard, {}).c_str());
}

void endCoolDownNow(JNIEnv*, jobject) {
    banner.nextAdmobTime = 1;
}

// Counts the pixels whose first three bytes are not all zero; the fourth is ignored, so opaque
// black is dark. A result of -1 means that no frame could be read, which keeps it apart from 0, a
// frame that is entirely black.
jint litPixels(JNIEnv*, jobject) {
    const Image frame = renderer().readFrame();
    if (frame.bytes.empty()) return -1;
    int lit = 0;
    // Written as a sum because the size is unsigned: size - 3 would wrap around for a very short
    // buffer. With 8 bytes the loop visits 0 and 4.
    for (std::size_t pixel = 0; pixel + 3 < frame.bytes.size(); pixel += 4) {
        if (frame.bytes[pixel] || frame.bytes[pixel + 1] || frame.bytes[pixel + 2]) ++lit;
    }
    return lit;
}

jlong heapKilobytes(JNIEnv*, jobject) {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and appear only in hblkhd, so uordblks alone would miss
    // them. The division rounds down.
    return static_cast<jlong>((heap.uordblks + heap.hblkhd) / 1024);
}

// A scene that asks nothing of the host, so that the tests hear only what they cause.
void takeOver(JNIEnv*, jobject) {
    director().replaceAllScenes(makeScene<TouchLog>("Probe"));
    // The listener lives at namespace scope, so the pointer stays valid whatever happens to the
    // scenes.
    PromoAds::setRewardListener(&listener);
}

// A picture, a text and dirt half rubbed away, still: each frame shows the same.
struct Drawings final : Layer {
    Drawings() {
        addSprite("V1_Slide_BG.png", {.at = {568, 320}});
        emplace<Label>({.at = {568, 560}}, "44", TextStyle{.font = "BRITANIC.TTF", .size = 60});
        auto& mask = emplace<RenderTexture>({.z = 2}, Rect{0, 0, 1136, 640});
        Sprite& dirt = addSprite("V1_Spring_Ride_Dirt_1.png", {.at = {568, 320}, .scale = 3});
        // The capture has to come before the removal, or there would be no dirt to take. From then
        // on the dirt exists only in the mask's texture, which makes this scene a test of what
        // survives a lost context.
        mask.capture(dirt);
        dirt.remove();
        std::vector<Vec2> rubbed;
        // Runs from 300 to 564 in steps of 4, which is 67 points, and stops at the middle of the
        // picture, so dirt remains on the right.
        for (float x = 300; x < 568; x += 4) rubbed.push_back({x, 320});
        mask.stamp("Sv_Brush.png", rubbed, Scale(2), Blend::Erase);
    }
};

void showDrawings(JNIEnv*, jobject) {
    director().replaceAllScenes(makeScene<Drawings>("Drawings"));
    audio().playMusic("BGMusic.mp3");
}

// SDL numbers its windows from 1 upwards, so the first number that answers gives the oldest window
// still open. Returns null if none below 1000 does.
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// A context of the host's own, with textures in it whose names the game's lost context used.
SDL_GLContext hostContext = nullptr;
std::array<unsigned, 16> hostTextures{};
constexpr unsigned kTexture2D = 0x0DE1;

// The cast checks nothing: Function must be the exact type of the GL function called name. Look it
// up while the context it is meant for is current, since on some platforms the address depends on
// the context.
template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// As a phone does while the app is away: the game's context is destroyed, and the host may make
// one of its own current on the same thread.
void loseContext(JNIEnv*, jobject, jboolean hostMakesItsOwn) {
    SDL_Window* window = gameWindow();
    std::array<Uint8, 4> pixel{};
    const SDL_Rect one{0, 0, 1, 1};
    // Reading makes the renderer's context current.
    SDL_RenderReadPixels(SDL_GetRenderer(window), &one, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4);
    // This deletes whatever context is current, hence the read before it: without that, it could
    // hit another context than the renderer's.
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    if (!hostMakesItsOwn) return;
    // Creating a context also makes it current, so the GL calls below act on the host's.
    hostContext = SDL_GL_CreateContext(window);
    glFunction<void(int, unsigned*)>("glGenTextures")(hostTextures.size(), hostTextures.data());
    // glGenTextures only reserves names. A texture comes into being when its name is first bound,
    // and glIsTexture, which hostContextIsWhole relies on, says no until then.
    for (const unsigned name : hostTextures)
        glFunction<void(unsigned, unsigned)>("glBindTexture")(kTexture2D, name);
}

// Whether every texture of the host's context is still there.
jboolean hostContextIsWhole(JNIEnv*, jobject) {
    // glIsTexture asks the current context, so the host's must be made current first. This needs
    // an earlier loseContext(true), which fills hostContext and hostTextures. Afterwards the
    // thread is left with no current context.
    SDL_GL_MakeCurrent(gameWindow(), hostContext);
    const bool whole = std::ranges::all_of(hostTextures, [](unsigned name) {
        return glFunction<unsigned char(unsigned)>("glIsTexture")(name) != 0;
    });
    SDL_GL_MakeCurrent(nullptr, nullptr);
    return whole;
}

jbyteArray frameBytes(JNIEnv* env, jobject) {
    const Image frame = renderer().readFrame();
    const auto size = static_cast<jsize>(frame.bytes.size());
    jbyteArray bytes = env->NewByteArray(size);
    // The bytes are copied into the Java array, so the frame may go when the function returns. An
    // empty frame gives an array of length 0.
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(frame.bytes.data()));
    return bytes;
}

std::string warningsHeard;

jstring warnings(JNIEnv* env, jobject) {
    return env->NewStringUTF(std::exchange(warningsHeard, {}).c_str());
}

// A static is initialised once, so a second bind does not put the sink on top of itself and note
// each warning twice. The lambda can use passOn without capturing it for the same reason, and
// hands on messages of every level, warnings included.
void hearWarnings() {
    static LogSink passOn =
        setLogSink([](LogLevel level, std::string_view tag, std::string_view text) {
            if (level == LogLevel::Warning) warningsHeard += fmt::format("{}\n", text);
            passOn(level, tag, text);
        });
}

}  // namespace
}  // namespace quorvamel

// Java finds this function by its name alone: the package org.quorvamel, the class Probe, the
// method bind. In the table, each signature must fit the C++ function's parameters after the first
// two, as (Z)V fits loseContext: one boolean in, nothing out.
extern "C" JNIEXPORT void JNICALL Java_org_quorvamel_Probe_bind(JNIEnv* env, jclass) {
    using namespace quorvamel;
    hearWarnings();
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
                   {"showDrawings", "()V", showDrawings},
                   {"loseContext", "(Z)V", loseContext},
                   {"hostContextIsWhole", "()Z", hostContextIsWhole},
                   {"frameBytes", "()[B", frameBytes},
                   {"warnings", "()Ljava/lang/String;", warnings},
               });
}
