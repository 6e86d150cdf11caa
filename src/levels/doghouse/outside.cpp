/*
 * Runs the second dog house scene: webs and spots are wiped off, then a panel opens from which the
 * parts of the house get new pictures. The web stick brings the towel, the towel brings the panel,
 * and Next comes alive with the first design applied. Pressing Next pays the reward, closes the
 * panel and only then finishes the level.
 */
#include "levels/doghouse/outside.h"

#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "levels/doghouse/outside_layout.h"

namespace quorvamel {

using namespace dog_house_outside;

namespace {

/// The house is plain on every visit, whatever was chosen before.
std::vector<Sprite*> addHouse(Node& game) {
    game.addSprite("V2_FrontHouseShadow.png", {.at = kShadow});
    std::vector<Sprite*> parts;
    // The size is read before the sprite is pushed, so the pictures run from part 1 to part 4,
    // each in design 1. housePart() relies on this order.
    for (const Placement& placement : kParts)
        parts.push_back(&game.addSprite(numbered(kPartArt, parts.size() + 1, 1), placement));
    return parts;
}

}  // namespace

std::unique_ptr<Scene> V2_DogHouseDecoration::createScene() {
    return makeScene<V2_DogHouseDecoration>("V2_DogHouseDecoration");
}

V2_DogHouseDecoration::V2_DogHouseDecoration()
    : Level(kInfo),
      rays_(addRays(game, kRays, 1.5)),
      parts_(addHouse(game)),
      webStick_(*this, kWebStick, [this] { DogDecorationMethodMove_1(); }),
      webs_(*this, webStick_, addSprites(game, "V2_FrontHoueseWeb_{}.png", kWebs, {.z = 3})),
      towel_(*this, kTowel, [this] { DogDecorationMethodMove_2(); }),
      spots_(*this, towel_, addSprites(game, "V2_FrontHoueseDirt_{}.png", kSpots, {.z = 3})),
      designs_(*this, [this](int part, int design) { applyDesign(part, design); }) {
    webStick_.leanWhileHeld(-45);
    webs_.puff(game.addParticles("SpiderParticle.plist", {.z = 3}));
    onNext([this] { pressNext(); });
    game.run(sequence(delay(0.5), [this] { webStick_.enter(); }));
}

void V2_DogHouseDecoration::DogDecorationMethodMove_1() {
    if (webs_.rub()) webStick_.leave(kExitAfterWipe, [this] { towel_.enter(); });
}

void V2_DogHouseDecoration::DogDecorationMethodMove_2() {
    if (spots_.rub()) towel_.leave(kExitAfterWipe, [this] { designs_.open(); });
}

void V2_DogHouseDecoration::applyDesign(int part, int design) {
    // The choice goes both to decor and to the user defaults under the part's key; a later choice
    // for the same part overwrites the two.
    decor.DogHosetInt[part] = design;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::dogHouseItem(part), design);
    housePart(part).setPicture(numbered(kPartArt, part, design));
    if (part == kHanging) housePart(part).run(stretch());
    next.opacity = kLive;
    burst(housePart(part).position);
    praiseHalfTheTime();
}

void V2_DogHouseDecoration::pressNext() {
    // Scrolling stops and input is locked before the button moves, so that no further design is
    // picked while it is pressed away.
    designs_.stopScrolling();
    lockInput(2);
    next.run(pressAway([this] {
        reward(housePart(kWalls).position);
        designs_.close([this] { finish(); });
    }));
}

void V2_DogHouseDecoration::finish() {
    rays_.run(fadeTo(1, kOpaque));
    Tool_Complete_Particle(keys::levelComplete(kLevel));
    goToNextLevel();
}

}  // namespace quorvamel
