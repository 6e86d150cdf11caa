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

// Row by row, to and fro, from the back of the room to its front.
constexpr Vec2 kProbes[] = {
    {600, 352}, {695, 335}, {779, 331}, {878, 331}, {968, 310}, {1014, 250}, {915, 258}, {815, 260},
    {715, 262}, {615, 270}, {510, 338}, {415, 335}, {320, 332}, {225, 328},  {150, 300}, {139, 235},
    {225, 255}, {320, 258}, {415, 260}, {515, 262}, {565, 190}, {665, 185},  {765, 185}, {865, 185},
    {985, 175}, {940, 112}, {845, 95},  {750, 90},  {655, 84},  {560, 95},   {465, 90},  {370, 92},
    {280, 102}, {190, 120}, {145, 165}, {290, 178}, {380, 182}, {470, 185},  {610, 135}, {204, 181},
};
constexpr EraseStyle kErase{.probes = kProbes, .needed = 35, .stampOffset = {65, -150}};

}  // namespace

std::unique_ptr<Scene> V6_KitchenFloorClean::createScene() {
    return makeScene<V6_KitchenFloorClean>("V6_KitchenFloorClean");
}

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
