/*
 * Puts the store, the clock, the sound volumes and a few host calls behind one singleton, made on
 * first use. The cool-down is kept twice, in `banner` and in the store, and one helper writes both
 * so that they agree. The banner's squeeze passes through the store: GameAdsScaleSet saves the
 * scale, and resetGameAdsScale reads it back to animate whichever scene is running.
 */
#include "bridge/native_bridge.h"

#include <ctime>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/keys.h"
#include "bridge/host.h"

namespace quorvamel {
namespace {

// Both values are in milliseconds, the end as wall time. They are stored as text because such a
// time is beyond the range of a 32-bit int.
void setCoolDownTimer(std::int64_t length, std::int64_t end) {
    banner.nextAdmobSeconds = length;
    banner.nextAdmobTime = end;
    store().setString(keys::kCoolDownLength, std::to_string(length));
    store().setString(keys::kCoolDownEnd, std::to_string(end));
    store().flush();
}

}  // namespace

NativeBridge* NativeBridge::getInstance() {
    static NativeBridge instance;
    return &instance;
}

void NativeBridge::SetUserDefaultInt(std::string_view key, int value) {
    store().setInt(key, value);
    store().flush();
}

void NativeBridge::SetUserDefaultBool(std::string_view key, bool value) {
    store().setBool(key, value);
    store().flush();
}

void NativeBridge::SetUserDefaultFloat(std::string_view key, float value) {
    store().setFloat(key, value);
    store().flush();
}

// 5 March 2024 gives 5'000'000 + 30'000 + 2024 = 5032024: a leading zero of the day is lost, and
// the numbers do not sort by date, so compare them only for equality.
int NativeBridge::getDate() const {
    const std::time_t now = getCurrentTime() / 1000;
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_mday * 1'000'000 + (date.tm_mon + 1) * 10'000 + date.tm_year + 1900;
}

// Half an hour gives 0.5 * 60 * 60'000 = 1'800'000 ms.
void NativeBridge::startSpinTimer(float hours) {
    const auto length = static_cast<std::int64_t>(hours * 60 * 60'000);
    setCoolDownTimer(length, getCurrentTime() + length);
}

void NativeBridge::stopSpinTimer() {
    setCoolDownTimer(0, 0);
}

void NativeBridge::GameAdsScaleSet(float scale, int source) {
    const float stored = GetUserDefaultFloat(keys::kAdScale);
    logDebug("banner", fmt::format("Cur View Scale {:f}", stored));
    // A repeated report costs neither a flush nor a new animation. A missing key reads as zero, so
    // a first report of 1 still gets through.
    if (stored == scale) return;
    SetUserDefaultFloat(keys::kAdScale, scale);
    logDebug("banner", fmt::format("set View Scale {:f} = {}", scale, source));
    // Must follow the store's update, since it takes the scale from there.
    resetGameAdsScale();
}

void NativeBridge::resetGameAdsScale(double seconds) {
    Scene* scene = director().runningScene();
    if (!scene) return;
    // A squeeze still under way would outlast a quicker one and undo it.
    scene->stopActions();
    scene->run(scaleTo(seconds, {1, GetUserDefaultFloat(keys::kAdScale)}));
}

void NativeBridge::SoundOff() {
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
}

void NativeBridge::SoundOn() {
    if (soundSettings.isMusicOn) audio().setMusicVolume(soundSettings.MusicSound);
    if (soundSettings.isSoundOn) audio().setEffectsVolume(soundSettings.SFXSound);
}

void NativeBridge::ExitGame() {
    callHost({kHostActivity, "AlertDialougeBox", "(I)V"}, {0});
}

bool NativeBridge::isNetworkConnected() const {
    return askHostWhether(kHostActivity, "NetworkisConnected");
}

void viewScale(Node& layer) {
    GameApp::GetBannerHeight(layer);
    // The loop begins with its delay, hence the direct call before it.
    layer.run(loop(delay(1), withNode(GameApp::GetBannerHeight)));
}

void TapSound() {
    audio().playEffect("Tap Button.mp3");
}

// In a window 1000 high, a banner of 100 leaves 0.9. Zero, negative heights and those of 1000 or
// more give 1, so the game is never squeezed to nothing, and a window of height 0 is never divided
// by.
float shareBesideBanner(float bannerHeight) {
    const float window = layout.Device_Resosultion_Height;
    return bannerHeight > 0 && bannerHeight < window ? 1 - bannerHeight / window : 1;
}

}  // namespace quorvamel
