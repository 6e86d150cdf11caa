/*
 * Runs the floor as a chain of callbacks, from rubbish to vacuum cleaner. The constructor builds
 * the props and starts the litter; its step callback forwards to Litter::move, which brings in the
 * vacuum once the bin has left. From then on the vacuum's own callback stamps and counts until the
 * erasing is done, and the room finishes when the vacuum leaves.
 */
#include "levels/kitchen/floor.h"

namespace quorvamel {

using namespace kitchen;

namespace {

constexpr Scrap kRubbish[] = {
    {1, {103, 352}}, {1, {992, 376}}, {1, {1077, 231}}, {1, {854, 147}}, {2, {323, 346}},
    {2, {268, 114}}, {3, {276, 201}}, {3, {981, 115}},  {4, {879, 249}}, {4, {422, 135}},
    {5, {103, 204}}, {5, {732, 199}}, {6, {467, 344}},  {6, {817, 360}}, {6, {579, 106}},
};
constexpr DustbinStyle kBin = binStyle({82, 23}, {91, 134}, {91, 90});

constexpr ToolPlace kVacuum{.rest = {219, 209}, .waits = kLeftward, .maxY = 570};
constexpr Vec2 kNozzle{80, -130};

// A few on each patch of the dirt's picture.
constexpr Vec2 kProbes[] = {
    {600, 352}, {695, 335}, {779, 331}, {878, 331},  {720, 290}, {815, 280}, {895, 295}, {555, 330},
    {650, 325}, {900, 240}, {955, 265}, {1014, 250}, {955, 210}, {915, 140}, {850, 160}, {785, 145},
    {725, 120}, {830, 110}, {680, 225}, {610, 250},  {620, 185}, {540, 220}, {500, 180}, {455, 220},
    {560, 105}, {500, 84},  {440, 110}, {404, 166},  {420, 320}, {355, 335}, {340, 290}, {285, 320},
    {230, 305}, {139, 235}, {205, 235}, {280, 215},  {335, 170}, {275, 140}, {150, 180}, {204, 181},
};
// There are 40 probes and 35 are needed, so five may be left over when the floor counts as done.
constexpr EraseStyle kErase{.probes = kProbes, .needed = 35, .stampOffset = {65, -150}};

}  // namespace

std::unique_ptr<Scene> V6_KitchenFloorClean::createScene() {
    return makeScene<V6_KitchenFloorClean>("V6_KitchenFloorClean");
}

// erase_ is built with a reference to vacuum_, so vacuum_ must stay declared before it in the
// class.
V6_KitchenFloorClean::V6_KitchenFloorClean()
    : Room(RoomId::Floor, "V6KitchenFloorClean", "V6_Lvl3_BG.png"),
      dirt_(game.addSprite("V6_Lvl3_FloorDirt.png", {.at = {568, 211}})),
      litter_(*this, "V6_Lvl3_DustbinItm_{}_1.png", kRubbish, kBin, 575,
              [this] { KitchenFloorMoveMethod_2(); }),
      vacuum_(*this, kVacuum, Facing::Right, kNozzle, [this] { KitchenFloorMoveMethod_1(); }),
      erase_(*this, vacuum_, kErase, [this] { VisitMask(); }) {
    shakeVacuumWhileHeld();
    viewStart();
}

// The loop has no end of its own, so the release must stop it. It can be cut off at any size,
// hence the scale is put back to 1.
void V6_KitchenFloorClean::shakeVacuumWhileHeld() {
    Sprite& body = vacuum_.sprite;
    vacuum_.picked += [&body] { body.run(loop(scaleTo(0.15, {0.98, 1.08}), scaleTo(0.15, 1))); };
    vacuum_.released += [&body] {
        body.stopActions();
        body.scale = 1;
    };
}

void V6_KitchenFloorClean::viewStart() {
    litter_.begin();
}

void V6_KitchenFloorClean::KitchenFloorMoveMethod_2() {
    litter_.move([this] { ToolEnter(); });
}

void V6_KitchenFloorClean::ToolEnter() {
    vacuum_.enter();
}

void V6_KitchenFloorClean::VisitMask() {
    erase_.takeOver({&dirt_});
}

// When blowOver returns true, the move ends after the stamp and no probe is counted.
void V6_KitchenFloorClean::KitchenFloorMoveMethod_1() {
    erase_.stamp();
    if (vacuum_.dust.blowOver(dirt_)) return;
    erase_.countProbes();
    if (!erase_.finishIfDone()) return;
    vacuum_.dust.stop();
    reward(dirt_.position, CoinFlight::Small);
    praise();
    vacuum_.leave(
        kExitAfterErase, [this] { finish(); }, kUsedUp);
}

}  // namespace quorvamel
