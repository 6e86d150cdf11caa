/*
 * Shows a loading screen whose progress is a timed count to 100, not a measure of work done. The
 * title's animation starts the count, and a second timer polls for an interstitial and speeds the
 * count up once one is loaded. Reaching 100 stops the timers, calls the app-open ad method and
 * moves on to the title scene. The constructor fills bar_ and the caption pointers before counting
 * can begin, and progress_done() relies on them.
 */
#include "screens/first_loading_screen.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/ad_sponsor.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"

namespace quorvamel {
namespace {

// This screen is laid out on a 1024 x 768 grid.
constexpr Scale kGridStretch{kDesignSize.width / 1024, kDesignSize.height / 768};
constexpr float kGridLeft = 100;

// Stretches a grid point to the design size and shifts it right by kGridLeft. A grid x of 512 is
// half of 1024, so it lands 100 to the right of half the design width.
constexpr Vec2 onGrid(float x, float y) {
    return {x * kGridStretch.x + kGridLeft, y * kGridStretch.y};
}

constexpr Vec2 kBar = onGrid(512, 150);
constexpr Vec2 kCounter = onGrid(500, 233);

constexpr int kSteps = 100;
// At this pace 100 steps take 60 seconds, the longest wait when no ad arrives; at the fast pace
// they take 5.
constexpr double kSlowStep = 0.6;
constexpr double kFastStep = 0.05;

void startMenuMusic() {
    // A true flag means the music has been started before. The exchange reads and sets it in one
    // go, so showing this screen again does not restart the music.
    if (std::exchange(flow.isFirstTime, true)) return;
    audio().playMusic("BGMusic.mp3");
    audio().setMusicVolume(soundSettings.MusicSound);
}

// The review prompt is for those who have come back.
void noteLaunch() {
    // The first launch just stores the key; a later one finds it set and raises RateUsManage.
    if (store().getBool(keys::kFirstTimeRateUs)) {
        flow.RateUsManage = true;
    } else {
        NativeBridge::getInstance()->SetUserDefaultBool(keys::kFirstTimeRateUs, true);
    }
}

}  // namespace

LodingScreen_LandscapeNorbane::LodingScreen_LandscapeNorbane() {
    startMenuMusic();
    addSprite("ZUB_LS_BG.png", {.at = onGrid(512, 384), .scale = {1.5, kParticleScale}});
    addTitle();
    addBar();
    addCaptions();
}

std::unique_ptr<Scene> LodingScreen_LandscapeNorbane::createScene() {
    return makeScene<LodingScreen_LandscapeNorbane>("LodingScreen_LandscapeNorbane");
}

void LodingScreen_LandscapeNorbane::addTitle() {
    // Squeezing the width to 0 and back, with the height kept, looks like the title turning about
    // its upright axis. With the delay and the growth before it, counting starts after 2.5
    // seconds.
    const Action flip = sequence(scaleTo(0.5, {0, kGridStretch.y}), scaleTo(0.5, kGridStretch));
    addSprite("ZUB_LS_Title.png", {.at = onGrid(512, 533), .scale = kParticleScale})
        .run(sequence(delay(1), scaleTo(0.5, kGridStretch), flip, [this] { startCounting(); }));
}

void LodingScreen_LandscapeNorbane::addBar() {
    // The frame starts 1000 left of its place and slides in; the filling is added after it and so
    // lies on top.
    const Vec2 start{size.center().x + kGridLeft - 1000, kBar.y};
    addSprite("ZUB_LS_Pro_1.png", {.at = start, .scale = kParticleScale})
        .run(backInOut(moveTo(0.5, kBar)));
    bar_ =
        &emplace<ProgressTimer>({.at = kBar}, "ZUB_LS_Pro_2.png", ProgressTimer::Fill::LeftToRight);
}

void LodingScreen_LandscapeNorbane::addCaptions() {
    const TextStyle style{
        .font = "ARCO for OSX.otf", .size = 60, .outline = 3, .outlineColor = kBlue};
    // The number and the percent sign start at scale 0 and stay unseen until the first step gives
    // them their size.
    counter_ = &emplace<Label>({.at = kCounter, .scale = 0}, "0", style);
    percentSign_ = &emplace<Label>({.at = kCounter + Vec2{75, 0}, .scale = 0}, "%", style);
    loadingText_ =
        &addSprite("ZUB_LS_L_Text_1.png", {.at = onGrid(512, 75), .scale = kGridStretch});
    loadingText_->run(forever(
        animate(0.2, {"ZUB_LS_L_Text_2.png", "ZUB_LS_L_Text_3.png", "ZUB_LS_L_Text_4.png"})));
}

void LodingScreen_LandscapeNorbane::startCounting() {
    countEvery(kSlowStep);
    schedule("AdLoad", 1, [this] { AdLoad(); });
}

void LodingScreen_LandscapeNorbane::countEvery(double seconds) {
    // Used for both paces under one name, so the second call changes the interval while steps_
    // carries on. An ad found at the 3-second poll leaves about 95 steps, which then take under 5
    // seconds.
    schedule("progress_done", seconds, [this] { progress_done(); });
}

void LodingScreen_LandscapeNorbane::AdLoad() {
    // Polled once a second until an ad is there; without one, finish() ends the polling.
    if (!PromoAds::isInterstitalADLoaded()) return;
    unschedule("AdLoad");
    countEvery(kFastStep);
}

void LodingScreen_LandscapeNorbane::progress_done() {
    ++steps_;
    counter_->scale = percentSign_->scale = kParticleScale;
    counter_->setText(std::to_string(steps_));
    bar_->percentage = static_cast<float>(steps_);
    if (steps_ == kSteps) finish();
}

void LodingScreen_LandscapeNorbane::finish() {
    // Stops the count as well as the poll. Otherwise steps_ would run past 100 while the scene
    // changes.
    unscheduleAll();
    counter_->visible = percentSign_->visible = loadingText_->visible = false;
    AdSponsor::AppOpenMethod();
    noteLaunch();
    goTo(SceneId::Title);
}

}  // namespace quorvamel
