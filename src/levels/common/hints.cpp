/*
 * Drives the hand, arrow and ring pictures that point out the next action, by starting and
 * stopping looped actions on sprites created once in the constructors. Hints that move or turn
 * stop their old actions before they are shown again.
 */
#include "levels/common/hints.h"

#include "levels/common/motions.h"
#include "levels/common/node_state.h"

namespace quorvamel {

HandHint::HandHint(Node& parent)
    : sprite(parent.addSprite("Indication_Hand.png", {.at = kParked, .z = 50})) {}

void HandHint::point(Vec2 from, Vec2 to) {
    sprite.stopActions();
    sprite.position = from;
    // The zero-second move jumps back, so the hand is seen to travel one way only.
    sprite.run(loop(moveTo(1, to), moveTo(0, from)));
}

void HandHint::park() {
    sprite.stopActions();
    sprite.position = kParked;
}

TapHint::TapHint(Node& parent)
    : sprite(parent.addSprite("head_click1.png", {.z = 10, .visible = false})) {
    sprite.run(forever(animate(0.5, {"head_click1.png", "head_click2.png"})));
}

void TapHint::showAt(Vec2 point) {
    sprite.position = point;
    sprite.visible = true;
}

ArrowHint::ArrowHint(Node& parent, const Placement& placement)
    : sprite(parent.addSprite("common_ArrowIndication.png", placement)) {
    // Sets the bob going before the arrow is hidden, so a bare show() later reveals it already
    // moving.
    showAt(placement.at);
    hide();
}

// The bob starts afresh, or the arrow would settle anywhere up to 30 units below its point.
void ArrowHint::showAt(Vec2 point) {
    sprite.stopActions();
    sprite.position = point;
    sprite.run(loop(moveBy(0.4, {0, 30}), backIn(moveBy(0.5, {0, -30}))));
    show();
}

RingHints::RingHints(std::span<Sprite* const> spots) {
    for (const Sprite* spot : spots) {
        // The ring shares the spot's parent, so the spot's position can be used for it unchanged.
        rings_.push_back(
            {spot->parent()->addSprite("round_Indicator.png", {.z = 15, .visible = false}), *spot});
    }
}

void RingHints::showOnDirt() {
    for (std::size_t spot = 0; spot < rings_.size(); ++spot) {
        if (!isGone(rings_[spot].spot)) show(spot);
    }
}

void RingHints::show(std::size_t spot) {
    Sprite& ring = rings_[spot].sprite;
    ring.stopActions();
    ring.position = rings_[spot].spot.position;
    ring.visible = true;
    // Neighbouring rings turn opposite ways: spots 0 and 2 get 1, spot 1 gets -1.
    ring.run(spin(4.5, spot % 2 == 0 ? 1 : -1));
}

void RingHints::hide(std::size_t spot) {
    rings_[spot].sprite.stopActions();
    rings_[spot].sprite.visible = false;
}

void RingHints::Hide_Round_Indication() {
    for (std::size_t spot = 0; spot < rings_.size(); ++spot) hide(spot);
}

}  // namespace quorvamel
