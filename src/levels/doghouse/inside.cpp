/*
 * Runs the inside cleaning as one chain in which finishing a job brings the next. The spray clears
 * the smell, the spiders are tapped away, then web stick, vacuum and brush do their work, and the
 * feeding ends with the dog coming home and Next coming alive. The MethodMove handlers run from
 * their tools and either rub a Wipe or an Erase or fade a dirt sprite through thinOut(). Most
 * handovers sit in the callback of leave().
 */
#include "levels/doghouse/inside.h"

#include "app/screen.h"
#include "levels/doghouse/inside_layout.h"
#include "levels/doghouse/outside.h"

namespace quorvamel {

using namespace dog_house_inside;

namespace {

constexpr int kAsGoodAsGone = 10;

/// Puts up all that only stands there, and returns the dog.
Sprite& furnish(Node& game) {
    game.addSprite("V2_BGBack.png", kGarden);
    game.addSprite("V2_PhotoFrame.png", {.at = kPhoto});
    game.addSprite("V2_Ball.png", {.at = kBall});
    return game.addSprite("V2_Dog.png", kWaitingDog);
}

/// One move's worth of cleaning; answers whether that was the last.
bool thinOut(Sprite& dirt) {
    // Opacity is the progress counter. From 12, one call leaves 11 and answers false; the next
    // reaches 10, hides the sprite, silences the effects and answers true.
    if (--dirt.opacity > kAsGoodAsGone) return false;
    dirt.opacity = kGone;
    audio().stopAllEffects();
    return true;
}

}  // namespace

std::unique_ptr<Scene> V2_DogInnerView::createScene() {
    return makeScene<V2_DogInnerView>("V2_DogInnerView");
}

// Members are built in the order of their declaration, and some need earlier ones: webs_ takes
// webStick_, brushing_ takes brush_, and mist_ hangs on the spray's sprite, so it moves along with
// it.
V2_DogInnerView::V2_DogInnerView()
    : Level(kInfo),
      dog_(furnish(game)),
      rays_(addRays(game, kRays, 1)),
      floorDirt_(game.addSprite("V2_FloorDirt.png", {.at = kFloorDirt})),
      wallDirt_(game.addSprite("V2_InWallDirt.png", {.at = kWallDirt})),
      feeding_(*this, [this] { welcomeDog(); }),
      webStick_(*this, kWebStick, [this] { MethodMove_2(); }),
      webs_(*this, webStick_, addSprites(game, "V2_InSpiderWeb_{}.png", kWebs)),
      spiders_(*this, [this] { webStick_.enter(); }),
      smell_(game.addSprite("V2_InSmell.png", {.at = kSmell})),
      fumes_(game.addParticles("SmellParticle.plist", {.at = kFumes, .scale = kParticleScale})),
      flies_{Flies(game, kFarFlies), Flies(game, kNearFlies, {.z = 2})},
      spray_(*this, kSpray, [this] { MethodMove_1(); }),
      mist_(spray_.sprite.addParticles("SmellSprayParticle.plist",
                                       {.at = kSprayNozzle, .scale = kParticleScale})),
      vacuum_(*this, kVacuum, Facing::Left, kVacuumContact, [this] { MethodMove_3(); }),
      brush_(*this, kBrush, [this] { MethodMove_4(); }),
      brushing_(*this, brush_, kBrushing, [this] { brushing_.takeOver({&wallDirt_}); }) {
    fumes_.restart();
    spray_.picked += [this] { mist_.restart(); };
    spray_.released += [this] { mist_.stop(); };
    webs_.puff(game.addParticles("SpiderParticle.plist", {.z = 1}));
    onNext([this] { next.run(pressAway([this] { goOutside(); })); });
    game.run(sequence(delay(0.5), [this] { spray_.enter(); }));
}

void V2_DogInnerView::MethodMove_1() {
    if (!spray_.touches(smell_)) return;
    --fumes_.opacity;
    if (thinOut(smell_)) clearAir();
}

void V2_DogInnerView::clearAir() {
    CoinAdd(smell_.position);
    fumes_.stop();
    for (Flies& swarm : flies_) swarm.driveAway(0.5);
    mist_.stop();
    burst(kDesignCenter);
    praise();
    spray_.leave({.sound = kNoSound, .ease = steady}, [this] { spiders_.wake(); });
}

void V2_DogInnerView::MethodMove_2() {
    if (webs_.rub()) webStick_.leave(kExitAfterWipe, [this] { vacuum_.enter(); });
}

void V2_DogInnerView::MethodMove_3() {
    vacuum_.dust.blowOver(floorDirt_);
    // The order of the tests matters: thinOut() lowers the opacity with each call, so it may run
    // only while the vacuum touches the dirt.
    if (!vacuum_.touches(floorDirt_) || !thinOut(floorDirt_)) return;
    vacuum_.dust.stop();
    reward(floorDirt_.position);
    praise();
    vacuum_.leave(kExitAfterWipe, [this] { brush_.enter(); });
}

void V2_DogInnerView::MethodMove_4() {
    if (brush_.touches(wallDirt_)) playRubSound("Web_Clean.mp3", 0.42);
    if (!brushing_.rub()) return;
    reward(wallDirt_.position);
    praise();
    brush_.leave(
        kExitAfterErase, [this] { feeding_.begin(); }, kUsedUp);
}

void V2_DogInnerView::welcomeDog() {
    // Lifts the dog from z -1, behind the background, to the front; the scaling below then grows
    // it from 0.4 to full size.
    dog_.z = 2;
    dog_.position = kDogAtHome;
    dog_.run(scaleTo(0.2, 1));
    rays_.run(fadeTo(1, kOpaque));
    // Comes before the fanfare, which it would otherwise cut off.
    audio().stopAllEffects();
    fanfare();
    next.opacity = kLive;
}

// Level 10 is not marked complete here; V2_DogHouseDecoration::finish() does that at the end of
// the second scene.
void V2_DogInnerView::goOutside() {
    logEnd();
    director().replaceScene(V2_DogHouseDecoration::createScene());
}

}  // namespace quorvamel
