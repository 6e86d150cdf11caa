/*
 * Runs the tap and keeps the depth order of dishes, water and front edge. A press flips running_
 * before it turns the water on or off, so offerTap() can choose its hint by that flag. Turning on
 * locks input for the rinse, after which offerTap() asks for the press that ends it.
 */
#include "levels/kitchen/sink.h"

namespace quorvamel::kitchen {
namespace {

constexpr std::string_view kTapOff = "V6_Lvl3_Tap_1.png";
constexpr std::string_view kTapOn = "V6_Lvl3_Tap_2.png";
constexpr Vec2 kTurnOnHint{903, 268};
constexpr Vec2 kTurnOffHint = kTurnOnHint + Vec2{30, 0};

// The five plates lie at 1 to 5.
constexpr int kBottomZ = 1;
// The first dish lies at 1 and the fifth at 5, so the front edge at 6 covers them; a sixth would
// reach the edge's own level.
constexpr int kAboveDishesZ = 6;
constexpr int kWaterZ = 9;
constexpr int kAboveWaterZ = 10;

}  // namespace

Sink::Sink(Level& level)
    : level_(level),
      water_(level.game.addParticles("TapWaterPart.plist", {.at = {801, 313}})),
      front_(level.game.addSprite("V6_Lvl1_BGFront.png", {.at = {825, 6}})),
      tap_(level.game.addSprite(kTapOff, {.at = {892, 296}, .opacity = kDormant})),
      nozzle_(level.game.addSprite("V6_Lvl3_NalFront.png", {.at = {802, 319}})) {
    level.onPress(tap_, [this] {
        level_.tapHint.hide();
        running_ = !running_;
        running_ ? turnOn() : turnOff();
    });
}

void Sink::take(Node& dish, Vec2 at, int dishesBelow) {
    dish.position = at;
    dish.z = kBottomZ + dishesBelow;
    front_.z = kAboveDishesZ;
}

void Sink::offerTap() {
    tap_.opacity = kLive;
    level_.tapHint.showAt(running_ ? kTurnOffHint : kTurnOnHint);
}

void Sink::turnOn() {
    // The water, at 9, must fall in front of the dishes but behind the nozzle and the front edge,
    // so both rise to 10.
    nozzle_.z = front_.z = kAboveWaterZ;
    water_.z = kWaterZ;
    tap_.setPicture(kTapOn);
    audio().loopEffect("PipeWaterSFX.mp3");
    water_.restart();
    turnedOn();
    level_.runLocked(sequence(delay(kRinseSeconds), [this] { offerTap(); }));
}

void Sink::turnOff() {
    nozzle_.z = kBottomZ;
    water_.z = 0;
    front_.z = kAboveDishesZ;
    tap_.setPicture(kTapOff);
    // This silences all effects, not just the water. turnedOff comes later, so a sound that a
    // listener starts is not cut.
    audio().stopAllEffects();
    water_.stop();
    turnedOff();
}

}  // namespace quorvamel::kitchen
