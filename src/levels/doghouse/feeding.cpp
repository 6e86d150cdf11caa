/*
 * Plays the bowl scene as a chain of drags and animations, each step starting the next from its
 * callback. begin() brings the dustbin, whose arrival wakes the old food; binning that brings the
 * bag, and pouring from the bag ends in fed_. The level's arrow doubles as the target: picking
 * something up moves the arrow to its goal, and the two MethodMove handlers act only when the held
 * thing touches the arrow's sprite.
 */
#include "levels/doghouse/feeding.h"

#include "app/screen.h"

namespace quorvamel {
namespace {

constexpr std::string_view kFoodArt = "V2_BowlFood_{}.png";
constexpr Vec2 kBowl{207, 199};
constexpr Vec2 kFood{201, 240};
constexpr DragStyle kOldFoodDrag{
    .maxY = 600, .heldScale = {}, .heldZ = 4, .pulse = {}, .returnEase = steady};

constexpr DustbinStyle kBin{.rest = {80, 77},
                            .waits = kLeftward,
                            .arrow = {88, 177},
                            .drop = {88, 60},
                            .entry = {.sound = kNoSound, .ease = backOut}};
constexpr Vec2 kOverBin{88, 188};

constexpr ToolStyle kBag{
    .art = "V2_Tool_DogSnake.png",
    .rest = {1017, 139},
    .drag = {.maxY = 505, .grip = {0, 30}, .contact = {0, 50}, .returnEase = steady}};
constexpr Vec2 kPouringBag{279, 410};
constexpr Vec2 kBagMouth{209, 354};
constexpr double kPouringSeconds = 3;

}  // namespace

Feeding::Feeding(Level& level, Callback fed)
    : level_(level),
      fed_(std::move(fed)),
      bowl_(level.game.addSprite("V2_FoodBowl.png", {.at = kBowl})),
      oldFood_(level, level.game.addSprite(numbered(kFoodArt, 1), {.at = kFood}), kOldFoodDrag,
               [this] { MethodMove_6(); }),
      freshFood_(level.game.addSprite(numbered(kFoodArt, 2), {.at = kFood, .opacity = kGone})),
      biscuits_(level.game.addParticles("DogSnakesParticle.plist",
                                        {.at = kBagMouth, .z = 11, .scale = kParticleScale})),
      bin_(level, kBin),
      binFront_(
          level.game.addSprite("Dustbin_Front.png", {.at = kBin.rest, .z = 3, .visible = false})),
      bag_(level, kBag, [this] { MethodMove_5(); }) {
    oldFood_.picked += [this] {
        level_.arrow.showAt(kBin.arrow);
        level_.hand.park();
    };
    oldFood_.released += [this] { level_.arrow.hide(); };
    // Picking the food up parked the hand, so food that comes back unbinned needs the hint again.
    oldFood_.returned += [this] { pointToDustbin(); };
    bag_.picked += [this] { level_.arrow.showAt(bowl_.position + Vec2{0, 75}); };
    bag_.released += [this] { level_.arrow.hide(); };
}

void Feeding::begin() {
    bin_.enter([this] {
        oldFood_.wake();
        binFront_.visible = true;
        pointToDustbin();
    });
}

void Feeding::pointToDustbin() {
    level_.hand.point(kFood, kBin.rest);
}

void Feeding::MethodMove_6() {
    if (!oldFood_.touches(level_.arrow.sprite)) return;
    level_.arrow.hide();
    oldFood_.drop();
    // Held at z 4, the food was above the bin's front at z 3; at 1 it falls behind it.
    oldFood_.sprite.z = 1;
    oldFood_.sprite.run(sequence(sound(kToolSound), moveTo(0.3, kOverBin), rotateBy(0.3, 90),
                                 sound(kBinSound), spawn(moveTo(0.5, kBin.drop), scaleTo(0.5, 0.3)),
                                 fadeTo(0, kGone), [this] { oldFoodBinned(); }));
}

void Feeding::oldFoodBinned() {
    // The front is a sprite of its own and would stay standing when the bin moves off.
    binFront_.visible = false;
    bin_.thank();
    level_.praise();
    bin_.leave([this] { bag_.enter(); }, kBinSound);
}

void Feeding::MethodMove_5() {
    if (!bag_.touches(level_.arrow.sprite)) return;
    level_.arrow.hide();
    bag_.drop();
    // Move and tilt take 0.5 seconds each, so pouring starts after 1 second and stops after 4.
    // fed_ comes last, once the bag has slid out and faded.
    bag_.sprite.run(sequence(
        sound(kToolSound), moveTo(0.5, kPouringBag), sound(kPanelEntrySound),
        backOut(rotateBy(0.5, -75)), [this] { startPouring(); }, delay(kPouringSeconds),
        [this] { stopPouring(); }, delay(0.5), sound(kPanelExitSound), backIn(rotateTo(0.5, 0)),
        slideOut({.by = kLeftward, .ease = steady}), fadeTo(0, kGone), fed_));
}

void Feeding::startPouring() {
    biscuits_.restart();
    audio().loopEffect("pour_flour.mp3");
    // Fades in over the same 3 seconds that the bag waits before stopPouring(), so the bowl is
    // full when the biscuits stop.
    freshFood_.run(fadeTo(kPouringSeconds, kOpaque));
}

void Feeding::stopPouring() {
    // Ends the pouring loop, but stops the other effects with it, so it has to come before
    // praise().
    audio().stopAllEffects();
    biscuits_.stop();
    level_.burst(bowl_.position);
    level_.praise();
}

}  // namespace quorvamel
