/*
 * Runs the level map: it builds the street and its buttons, sorts out touches and starts the
 * chosen level. Two switches hold the player back: lock_ stops taps for a set time, while
 * street_->touchEnabled governs dragging the street. A touch that no button or popup claims is
 * followed, and if it lifts close to where it began, choose() takes the place under it. The chosen
 * level travels through flow, where ReplaceScene() and the reset popup's answer read it.
 */
#include "screens/map/level_screen.h"

#include "app/build_settings.h"
#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"
#include "levels/common/node_state.h"
#include "screens/map/progress.h"

namespace quorvamel {
namespace {

constexpr int kLevelsBetweenRatePrompts = 5;
constexpr Vec2 kFirstView{-400, 0};

// The prompt falls due once the count reaches 5 and no rating is stored. Opening the popup sets
// the count back to 0, so a player who closes it is not asked again until the count is back at 5.
bool isRatingDue() {
    return flow.countViewDone >= kLevelsBetweenRatePrompts && !store().getBool(keys::kRateDone);
}

}  // namespace

LevelScreen::LevelScreen() {
    assets().releasePictures();
    announceScreen("LevelScreen");
    PromoAds::hideIconAd();
    PromoAds::hideBannerAds();
    flow.V7_Complete = 0;
    addHomeButton();
    addStreet();
    moreGames_ = &MoreGamesButton::addTo(*this, {133, 584});
    addIconAd(*this, 105);
    // The flag is read and cleared in one step, so a later visit that doesn't come from the title
    // takes the other branch. Only that branch can open the rating popup.
    if (std::exchange(flow.IscomeFromMS, false)) {
        glideInFromTheEnd();
    } else {
        returnToLastTap();
        if (isRatingDue()) RatePopupOpn();
    }
    addBlackBar(*this);
}

void LevelScreen::addHomeButton() {
    Layer& overlay = addLayer({.at = gameLayerOffset(), .z = 5});
    home_ =
        &overlay.addSprite("HomeBtn.png", {.at = {55 - layout.GameLayerPositionX, 584}, .z = 5});
}

void LevelScreen::addStreet() {
    // Only its size matters; at opacity 0 it is never decoded.
    Sprite& window =
        addSprite("ls_DummyBg.png", {.at = onVisibleArea(kDesignCenter), .opacity = 0});
    street_ = &window.emplace<Street>({}, window.size);
}

void LevelScreen::glideInFromTheEnd() {
    // The street's constructor has left it at its far end with touch off. Dragging is allowed
    // after 1.05 s, while the 4 s glide is still under way.
    street_->scrollTo(4, kFirstView);
    lockInput(1.05, [this] { street_->touchEnabled = true; });
}

void LevelScreen::returnToLastTap() {
    street_->touchEnabled = true;
    // choose() stored this offset when the last place was tapped.
    street_->setOffset({flow.scroll_percentage_store, 0});
}

void LevelScreen::lockInput(double seconds, Callback then) {
    lock_.run(sequence(delay(seconds), std::move(then)));
}

bool LevelScreen::isLocked() const {
    return lock_.isRunningActions() || flow.isCoinPopupOpn;
}

// Only a touch that began on the open street is followed: a finger that rests on a popup's button
// must not tap the place behind it when it lifts.
TouchClaim LevelScreen::onTouchBegan(const Touch& touch) {
    if (isLocked()) return TouchClaim::Ignore;
    pressPoint_ = toLocal(touch.location);
    moreGames_->offerPress(touch.location);
    // The order decides who gets the touch: an open rating popup hides everything below this line,
    // and the home button is tested before the reset popup.
    if (ratePopup_) {
        pressRatePopup(touch.location);
    } else if (isLive(*home_) && home_->isHitBy(touch.location)) {
        goHome();
    } else if (resetPopup_) {
        pressResetPopup(touch.location);
    } else {
        return TouchClaim::Follow;
    }
    return TouchClaim::Ignore;
}

void LevelScreen::onTouchEnded(const Touch& touch) {
    // The lock is tested again because it may have begun since the finger went down. A finger that
    // has moved kTapReach or more was dragging the street, not tapping.
    if (isLocked() || distance(toLocal(touch.location), pressPoint_) >= kTapReach) return;
    if (const auto place = street_->placeAt(touch.location)) choose(*place);
}

void LevelScreen::goHome() {
    audio().playEffect(kButtonSound);
    lockInput(2);
    street_->touchEnabled = false;
    home_->opacity = kDormant;
    home_->run(sequence(dip(0.3), [] { goTo(SceneId::Title); }));
}

void LevelScreen::choose(const Street::Place& place) {
    lockInput(2);
    // WhichLevel is what this screen starts or resets; WhichLevelNext is what the loading screen
    // starts.
    flow.WhichLevel = flow.WhichLevelNext = place.level;
    flow.scroll_percentage_store = street_->offset().x;
    street_->touchEnabled = false;
    // A finished level doesn't start at once. The popup asks first, and the street stays still
    // until it is answered.
    if (isLevelFinished(place.level)) {
        ResetCreate();
        return;
    }
    street_->sparkleAt(place);
    audio().playEffect("particle 1.mp3");
    startLevelAfter(0.4);
}

void LevelScreen::startLevelAfter(double seconds) {
    scheduleOnce("ReplaceScene", seconds, ReplaceScene);
}

void LevelScreen::ReplaceScene() {
    flow.SubLevel = 0;
    PromoAds::showInterstitialAds();
    PromoAds::showBannerAdsTop();
    goToLevel(flow.WhichLevel);
}

void LevelScreen::RatePopupOpn() {
    flow.countViewDone = 0;
    street_->touchEnabled = false;
    ratePopup_ = &RatePopup::openOn(*this);
}

void LevelScreen::pressRatePopup(Vec2 point) {
    const bool rated = ratePopup_->rateButton.isHitBy(point);
    if (!rated && !ratePopup_->closeButton.isHitBy(point)) return;
    lockInput(1);
    audio().playEffect(kButtonSound);
    if (rated) {
        platform().openUrl(kStorePage);
        NativeBridge::getInstance()->SetUserDefaultBool(keys::kRateDone, true);
    }
    // The pointer is cleared at once, though the popup is still leaving. After a rating it needs
    // 0.1 + 0.5 + 0.5 = 1.1 s but the lock lasts 1 s, so a tap may open the reset popup before the
    // callback runs. The callback therefore leaves the street still if one is up.
    ratePopup_->leave(rated ? 0.1 : 0, [this] { street_->touchEnabled = !resetPopup_; });
    ratePopup_ = nullptr;
}

void LevelScreen::ResetCreate() {
    resetPopup_ = &ResetPopup::openOn(*this);
}

void LevelScreen::pressResetPopup(Vec2 point) {
    if (resetPopup_->closeButton.isHitBy(point)) {
        answerResetPopup(resetPopup_->closeButton, {});
    } else if (resetPopup_->resetButton.isHitBy(point)) {
        answerResetPopup(resetPopup_->resetButton, [this] {
            resetLevel(flow.WhichLevel);
            startLevelAfter(0.7);
        });
    }
}

void LevelScreen::answerResetPopup(Sprite& button, Callback answer) {
    lockInput(1);
    audio().playEffect(kButtonSound);
    // The answer runs after the button's dip and before the popup closes; an empty one just closes
    // it. The pointer is cleared as close() is called because the popup then removes itself. After
    // a reset, the 0.7 s before the level starts leaves time for the popup's 0.3 s of shrinking.
    button.run(sequence(dip(0.1, kParticleScale), std::move(answer), [this] {
        std::exchange(resetPopup_, nullptr)->close();
        street_->touchEnabled = true;
    }));
}

}  // namespace quorvamel
