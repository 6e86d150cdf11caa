/*
 * Lets a press on the sign of the other floor switch the choice between upper and lower. floor_
 * decides which sign shows the chosen art, so it changes before the pictures are renewed; the
 * newly chosen sign gets its picture after a short bounce.
 */
#include "levels/house/floor_toggles.h"

#include "bridge/native_bridge.h"
#include "levels/house/house_layout.h"

namespace quorvamel::house {

FloorToggles::FloorToggles(Level& level, const FloorTogglesStyle& style)
    : level_(level),
      style_(style),
      upper_(addToggle(Floor::Upper, style.upper)),
      lower_(addToggle(Floor::Lower, style.lower)) {
    level.offerPresses([this](Vec2 point) { return press(point); });
}

Sprite& FloorToggles::addToggle(Floor floor, Vec2 at) {
    return level_.game.addSprite(picture(floor), {.at = at, .z = kFrontZ, .visible = false});
}

std::string FloorToggles::picture(Floor floor) const {
    return numbered(floor == floor_ ? style_.chosenArt : style_.art, floor == Floor::Upper ? 1 : 2);
}

void FloorToggles::show() {
    upper_.visible = lower_.visible = true;
    if (!everSwitched_) level_.tapHint.showAt(style_.hint);
}

void FloorToggles::hide() {
    upper_.visible = lower_.visible = false;
}

bool FloorToggles::press(Vec2 point) {
    const Floor other = floor_ == Floor::Upper ? Floor::Lower : Floor::Upper;
    // A press on the sign already chosen is not taken and leaves the hint alone.
    if (!toggle(other).isHitBy(point)) return false;
    everSwitched_ = true;
    // Listeners run before floor_ changes, so floor() still gives them the former floor.
    switched();
    TapSound();
    // picture() compares with floor_, so the former sign now gets its plain art.
    const Floor former = std::exchange(floor_, other);
    toggle(former).setPicture(picture(former));
    level_.lockInput(0.5);
    toggle(other).run(sequence(scaleTo(0.1, 0.98), scaleTo(0.1, 1),
                               [this, other] { toggle(other).setPicture(picture(other)); }));
    return true;
}

}  // namespace quorvamel::house
