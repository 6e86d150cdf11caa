/*
 * Carries the game from launch to exit and holds the switches for music and effects. Launch lays
 * out the screen, fills missing store keys, loads the store into the shared globals, and then
 * brings up ads, analytics and the first scene. The defaults have to come before loading and ad
 * setup, because both read keys that the defaults supply. Going to the background stops animation
 * and sound, and coming back starts them again.
 */
#include "app/game_app.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/saved_game.h"
#include "app/screen.h"
#include "bridge/ad_network.h"
#include "bridge/analytics.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"

namespace quorvamel {
namespace {

void resetLaunchKeys() {
    store().setFloat(keys::kAdScale, 1);
    store().setBool(keys::kVideoCompleted, false);
    store().setInt(keys::kStartNewDay, 0);
    store().flush();
}

/// Stores a switch with its volume, and answers that volume.
float storeSwitch(std::string_view switchKey, bool on, std::string_view volumeKey, float volume) {
    store().setBool(switchKey, on);
    // Off stores 0 and on stores the given constant, so no earlier volume comes back: music goes
    // from 0.1 to 0 and then to 0.1 again.
    store().setFloat(volumeKey, on ? volume : 0);
    store().flush();
    return store().getFloat(volumeKey);
}

}  // namespace

GameApp::~GameApp() {
    audio().end();
}

WindowSettings GameApp::windowSettings() {
    return {.title = "quorvamel", .colorBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

bool GameApp::onLaunch() {
    current().frameInterval = 1.0 / 60;
    layOutScreen();
    resetLaunchKeys();
    storeFirstLaunchDefaults();
    loadSavedGame();
    audio().setEffectsVolume(soundSettings.isSoundOn ? soundSettings.SFXSound : 0);
    AdNetwork::getInstance()->restore();
    startAnalytics();
    // The scene catalog must be set by now, because goTo calls straight into it.
    goTo(SceneId::FirstLoading);
    return true;
}

void GameApp::onBackground() {
    current().stopAnimation();
    NativeBridge::getInstance()->SoundOff();
}

void GameApp::onForeground() {
    current().startAnimation();
    NativeBridge::getInstance()->SoundOn();
}

void GameApp::setMusicStatus(float on) {
    soundSettings.isMusicOn = on != 0;
    soundSettings.MusicSound =
        storeSwitch(keys::kMusicOn, on != 0, keys::kMusicVolume, kMusicVolume);
    audio().setMusicVolume(soundSettings.MusicSound);
}

void GameApp::setSoundStatus(float on) {
    soundSettings.isSoundOn = on != 0;
    soundSettings.SFXSound =
        storeSwitch(keys::kSoundOn, on != 0, keys::kEffectsVolume, kEffectsVolume);
    audio().setEffectsVolume(soundSettings.SFXSound);
}

void GameApp::GetBannerHeight(Node& layer) {
    if (!audio().isMusicPlaying()) audio().playMusic("HouseBGMusic.mp3");
    // A vertical scale other than 1 marks a layer that has been squeezed already, so a repeated
    // call does not shrink it twice.
    if (layer.scale.y != 1) return;
    layer.anchor = {0.5f, 0};
    layer.scale.y = shareBesideBanner(static_cast<float>(PromoAds::getBannerHeight()));
}

}  // namespace quorvamel
