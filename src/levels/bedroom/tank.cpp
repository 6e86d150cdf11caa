/*
 * Builds the close-up of the dirty tank on the popup: pictures, swimming fish and rising air
 * bubbles, with the bubbles started at once. The switch begins dormant and the spray foam
 * invisible, because TankCleaning later raises the foam's opacity from there.
 */
#include "levels/bedroom/tank.h"

#include "app/screen.h"
#include "levels/common/node_state.h"

namespace quorvamel::bedroom {
namespace {

constexpr Lanes kLanes{{{{813, 365}, -350}, {{686, 301}, -200}, {{410, 325}, 300}}};

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here, so
// moving a member in the header changes when its sprite is added.
Tank::Tank(Node& popup)
    : backdrop(popup.addSprite("V4_PopBG.png", {.at = kDesignCenter})),
      powerSwitch(popup.addSprite("V4_Pop_Switch_1.png", {.at = {211, 377}, .opacity = kDormant})),
      box(popup.addSprite("V4_Pop_FishBox.png", {.at = {624, 341}})),
      fish(addSwimmingFish(popup, kLanes)),
      airBubbles(popup.addParticles("BigFishBoxBubble.plist", {.at = {626, 251}})),
      water(popup.addSprite("V4_Pop_FishBox_Water.png", {.at = {620, 330}})),
      glass(popup.addSprite("V4_Pop_FishBox_Glass.png", {.at = {618, 322}})),
      glassDirt(popup.addSprite("V4_Pop_Dirt_1.png", {.at = {621, 337}})),
      boxDirt(popup.addSprite("V4_Pop_Dirt_2.png", {.at = {625, 343}})),
      sprayBubbles(
          popup.addSprite("V4_Pop_SprayBubbles.png", {.at = {620, 350}, .opacity = kGone})) {
    airBubbles.grouped = true;
    airBubbles.restart();
}

}  // namespace quorvamel::bedroom
