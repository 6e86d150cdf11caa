/*
 * Plays one wash from loading to clean clothes. start() sets the drum, the shaking and a timer
 * going, all as actions; the timer calls the owner, who calls tick() in return. The tick that
 * reaches zero stops the machine and returns true, which tells the owner that the wash is over.
 */
#include "levels/bathroom/washing_machine.h"

namespace quorvamel::bathroom {
namespace {

// The spinning load covers the clothes that lie in the drum, and both are behind the door's glass.
constexpr int kSpinningLoadZ = 1;
constexpr int kDoorZ = 2;

Action shake() {
    // The two halves cancel out, 10 up and 10 down, so the machine doesn't wander however long the
    // loop runs.
    return loop(spawn(moveBy(0.2, {0, 10}), scaleTo(0.2, {1.01, 0.99})),
                spawn(moveBy(0.2, {0, -10}), scaleTo(0.2, {0.99, 1.01})));
}

}  // namespace

WashingMachine::WashingMachine(Node& parent, const MachineStyle& style)
    : body_(parent.addSprite("V7_WasingMachine.png", {.at = style.at})),
      door(body_.addSprite("V7_WasingMachineDoor_1.png", {.at = style.door, .z = kDoorZ})),
      button(body_.addSprite("V7_WasingMachineButton_1.png", {.at = {269, 352}})),
      place_(style.at),
      display_(body_.emplace<Label>({.at = {178, 367}, .visible = false}, "0:00",
                                    TextStyle{.font = "BRITANIC.TTF", .size = 23})),
      spinningLoad_(body_.addSprite(style.spinningLoad,
                                    {.at = {177, 207}, .z = kSpinningLoadZ, .opacity = kGone})) {
    door.flippedX = style.opensLeft;
}

void WashingMachine::load(int cloth, Vec2 at) {
    // The number is kept with the sprite so that stop() can swap the dirty picture for the clean
    // one of the same cloth.
    clothes_.push_back(
        {cloth, body_.addSprite(numbered("V7_ClothDurt_{}.png", cloth), {.at = at, .scale = 0.6})});
}

void WashingMachine::start(Callback everySecond) {
    display_.visible = true;
    motor_ = audio().loopEffect("Washing mashine run_.mp3");
    spinningLoad_.run(fadeTo(0.5, kOpaque));
    spinningLoad_.run(spin(1.5));
    body_.run(shake());
    // The first call comes after 0.2 seconds and the others a second apart, so 30 ticks end about
    // 29.2 seconds after the start.
    body_.run(sequence(delay(0.2), loop(std::move(everySecond), delay(1))));
}

bool WashingMachine::tick() {
    --secondsLeft_;
    audio().playEffect("GamsAddSound.mp3");
    // The count drops before it is shown: the first tick turns 30 into "00:29", and the last one
    // shows "00:00" before the machine stops.
    display_.setText(fmt::format("{:02}:{:02}", secondsLeft_ / 60, secondsLeft_ % 60));
    display_.run(sequence(scaleTo(0.5, 1.05), scaleTo(0.5, 1)));
    if (secondsLeft_ > 0) return false;
    stop();
    return true;
}

void WashingMachine::stop() {
    audio().stopEffect(motor_);
    // This ends the shaking and also the timer loop that leads to tick(). The shaking may be cut
    // in mid-swing, so scale and position are set back by hand.
    body_.stopActions();
    body_.scale = 1;
    body_.position = place_;
    spinningLoad_.stopActions();
    spinningLoad_.opacity = kGone;
    for (const Cloth& cloth : clothes_)
        cloth.sprite.setPicture(numbered("V7_Cloth_{}.png", cloth.number));
}

}  // namespace quorvamel::bathroom
