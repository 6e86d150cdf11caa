/*
 * Slides the popup in over the panel, takes presses on its two buttons and carries it off again.
 * The open state is kept twice, in open_ and in the shared flow flag, and setOpen() writes both.
 * The watch button's opacity doubles as the switch for both buttons: anything but kOpaque makes
 * them dead. Both ways of closing end in leaveAfter().
 */
#include "panel/coin_popup.h"

#include "app/globals.h"
#include "bridge/native_bridge.h"
#include "panel/press.h"

namespace quorvamel {
namespace {

// Marks the buttons dead for takesPress() while looking practically the same as full opacity.
constexpr int kButtonsDead = 254;
constexpr float kDip = 0.8f;

Vec2 waitingPlace() {
    return gameLayerOffset() + outOfSight({0, 1500});
}

Sprite& addBackdrop(Node& layer) {
    // Added before the popup picture, so it lies behind it. It is returned because it is faded
    // later, while the picture just moves with the layer.
    Sprite& dimmer = layer.addSprite("Transprant.png",
                                     {.at = kDesignCenter, .scale = 2 * kPanelScale, .opacity = 0});
    layer.addSprite("MoreCoin_Popup.png", {.at = kDesignCenter, .scale = kPanelScale});
    return dimmer;
}

}  // namespace

CoinPopup::CoinPopup(Node& panel)
    : layer_(panel.addLayer({.at = waitingPlace(), .z = 100})),
      dimmer_(addBackdrop(layer_)),
      watchButton_(
          layer_.addSprite("MoreCoin_WatchAdButton.png", {.at = {568, 210}, .scale = kPanelScale})),
      closeButton_(
          layer_.addSprite("Popup_CloseBtn.png", {.at = {760, 465}, .scale = kPanelScale})) {}

// The flow flag outlives the popup; left set, it would send the next panel's touches to a popup
// that is not showing.
CoinPopup::~CoinPopup() {
    if (open_) setOpen(false);
}

void CoinPopup::open() {
    // What is left of the last showing would pulse twice, or carry this one off again.
    for (Node* node : layer_.inDrawingOrder()) node->stopActions();
    watchButton_.opacity = kOpaque;
    // Stopping a dip halfway would leave the button shrunken, so its scale is put back.
    closeButton_.scale = kPanelScale;
    setOpen(true);
    audio().playEffect("pop up Window open.mp3");
    layer_.run(sequence(backOut(moveTo(0.5, gameLayerOffset())), [this] { settleIn(); }));
}

void CoinPopup::settleIn() {
    dimmer_.run(fadeTo(0.3, kOpaque));
    watchButton_.run(loop(backOut(scaleTo(0.5, 1.1)), backIn(scaleTo(0.4, 1))));
}

bool CoinPopup::pressWatch(Vec2 point, Callback then) {
    if (!takesPress(watchButton_, point)) return false;
    TapSound();
    watchButton_.run(sequence(pressDip(kDip), std::move(then)));
    return true;
}

bool CoinPopup::pressClose(Vec2 point, Callback then) {
    if (!takesPress(closeButton_, point) || closeButton_.isRunningActions()) return false;
    TapSound();
    // The closing delay keeps the button busy through the 0.5-second fade, so a second press in
    // that time is refused.
    closeButton_.run(sequence(
        pressDip(kDip), std::move(then), [this] { leaveAfter(0); }, delay(0.51)));
    return true;
}

void CoinPopup::closeAfterReward() {
    watchButton_.opacity = kButtonsDead;
    leaveAfter(3.5);
}

Vec2 CoinPopup::coinSource() const {
    return watchButton_.position + Vec2{100, 35};
}

bool CoinPopup::takesPress(const Node& button, Vec2 point) const {
    return watchButton_.opacity == kOpaque && button.isHitBy(point);
}

void CoinPopup::leaveAfter(double seconds) {
    // The flag falls once the layer has gone, so touches stay with the popup during the fade and
    // the flight. The buttons come alive again at that point, ready for the next showing.
    const Action flyOff =
        sequence(sound("pop up Window close.mp3"), moveTo(0.5, waitingPlace()), [this] {
            setOpen(false);
            watchButton_.opacity = kOpaque;
        });
    dimmer_.run(sequence(delay(seconds), fadeTo(0.5, 0), [this, flyOff] { layer_.run(flyOff); }));
}

void CoinPopup::setOpen(bool open) {
    flow.isCoinPopupOpn = open_ = open;
}

}  // namespace quorvamel
