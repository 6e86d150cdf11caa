/*
 * Builds the title scene inside room_ and turns taps into Play, the music switch or one of the two
 * promotion buttons. A delay running on background_ serves as the input lock: lockInput() starts
 * it, and onTouchBegan() drops touches until it ends. Play leads to the map, which learns from
 * flow.IscomeFromMS that the player came from here.
 */
#include "screens/main_screen.h"

#include "app/game_app.h"
#include "app/globals.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"
#include "dog/dog.h"
#include "screens/title_props.h"

namespace quorvamel {
namespace {

constexpr Vec2 kPlay{607, 180};
constexpr Vec2 kMusicSwitch{605, 70};

const char* musicSwitchPicture() {
    return soundSettings.isMusicOn ? "MS_SettingItem3.png" : "MS_SettingItem4.png";
}

}  // namespace

MainScreen::MainScreen()
    : room_(addLayer({.at = gameLayerOffset()})),
      background_(room_.addSprite("MainScreenBg.png", {.at = kDesignCenter})) {
    assets().releasePictures();
    flow.IscomeFromMS = true;
    announceScreen("MainScreen");
    PromoAds::hideIconAd();
    PromoAds::hideBannerAds();
    // Taps are dropped while the entrance begins: Play starts to grow after 1 s, and the music
    // switch slides in at 1.5 s, just as this lock ends.
    lockInput(1.5);
    addPuppy();
    addTitleProps(room_);
    addPlayButton();
    addMusicSwitch();
    addBlackBar(*this);
    sponsor_ = &SponsorButton::addTo(*this, {960, 560}, "MainScreenYoutubeClick");
    moreGames_ = &MoreGamesButton::addTo(*this, {55, 591});
    addIconAd(*this, 10);
}

void MainScreen::addPuppy() {
    room_.addSprite("MainScreenSofa.png", {.at = {160, 150}});
    room_.addSprite("V10_DogShadow.png", {.at = {175, 145}, .scale = 0.5});
    Dog::addTo(room_, {197, 178}, 0.5).fidgetOn(*this);
    room_.addSprite("Main_DogSnake.png", {.at = {311, 124}});
}

void MainScreen::addPlayButton() {
    play_ = &room_.addSprite("MS_Play.png", {.at = kPlay, .scale = 0, .anchor = {0.5f, 0.2f}});
    play_->run(sequence(delay(1), sound("Tool Entry & Exit 1.mp3"), backOut(scaleTo(0.5, 1.1)),
                        backIn(scaleTo(0.5, 0.7)), scaleTo(0.5, 1)));
    // This loop runs beside the entrance above. Its first delay of 5 s outlasts the entrance, 1 +
    // 3 × 0.5 = 2.5 s, so the two don't set the scale at the same time.
    play_->run(loop(delay(5), scaleTo(2, 1.1), scaleTo(2, 1)));
    playSparkles_ =
        &room_.addParticles("PlayBtnParticle.plist", {.at = kPlay + Vec2{0, 70}, .z = 20});
}

void MainScreen::addMusicSwitch() {
    musicSwitch_ =
        &room_.addSprite(musicSwitchPicture(), {.at = kMusicSwitch - Vec2{0, 1000}, .opacity = 0});
    musicSwitch_->run(
        sequence(delay(1.5), spawn(elasticOut(moveTo(0.5, kMusicSwitch)), fadeTo(0.5, kOpaque))));
}

TouchClaim MainScreen::onTouchBegan(const Touch& touch) {
    if (!background_.isRunningActions() && !flow.isCoinPopupOpn) press(touch.location);
    return TouchClaim::Ignore;
}

void MainScreen::press(Vec2 point) {
    // Only the sponsor button ends the press. The answer of the other button is not used, so Play
    // and the switch are still tested after it.
    if (sponsor_->offerPress(point)) return;
    moreGames_->offerPress(point);
    if (play_->isHitBy(point)) {
        play();
    } else if (musicSwitch_->isHitBy(point)) {
        switchMusic();
    }
}

void MainScreen::play() {
    audio().playEffect("Sparkle_2.mp3");
    // All input goes off, not just the timed lock, because the map opens only after the dip and a
    // further 0.5 s; a second tap in that time would start the sequence again.
    input().enabled = false;
    unscheduleAll();
    playSparkles_->restart();
    play_->run(sequence(dip(0.2), delay(0.5), [] { goTo(SceneId::Map); }));
}

void MainScreen::switchMusic() {
    audio().playEffect(kButtonSound);
    musicSwitch_->run(dip(0.2));
    lockInput(0.5);
    // One switch drives both settings, with the new value taken from the music setting alone. The
    // picture is set last because musicSwitchPicture() reads the setting afresh.
    const bool on = !soundSettings.isMusicOn;
    GameApp::setMusicStatus(on);
    GameApp::setSoundStatus(on);
    musicSwitch_->setPicture(musicSwitchPicture());
}

void MainScreen::onKeyReleased(Key key) {
    if (key == Key::Back) NativeBridge::getInstance()->ExitGame();
}

}  // namespace quorvamel
