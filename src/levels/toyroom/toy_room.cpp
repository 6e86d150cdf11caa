/*
 * Runs the toy room as a chain of steps in which the end of one brings on the next. ToolEnter()
 * hands out the tools in a fixed order, and a tool's move callback works its dirt and sends the
 * tool off when the dirt is gone. After the third tool the chain leaves the tools for the toys,
 * the blocks and the table, and raiseTable() rejoins it with the vacuum. The last brush leads to
 * the toy house, and placing that house ends the level.
 */
#include "levels/toyroom/toy_room.h"

#include "app/keys.h"
#include "app/screen.h"
#include "levels/toyroom/toy_room_layout.h"

namespace quorvamel {

using namespace toyroom;

std::unique_ptr<Scene> V5_ToyRoomClean::createScene() {
    return makeScene<V5_ToyRoomClean>("V5_ToyRoomClean");
}

// Members are built in the order of the class declaration, which is also the drawing order, so the
// initialisers must follow it. Wipes and erases take references to tools and dirt, so those have
// to be declared before them.
V5_ToyRoomClean::V5_ToyRoomClean()
    : Level(kInfo),
      floorDirt_(game.addSprite("V5_FloorDirt.png", {.at = {600, -8}})),
      carpetDirt_(game.addSprite("V5_Carpet_Dirt.png", {.at = {839, 107}})),
      cubBox_(game.addSprite("V5_CubBox_1.png", {.at = {371, 129}})),
      toyTable_(game.addSprite("V5_ToyTable.png", {.at = {87, 137}})),
      brushDirt_(game.addSprite("V5_BrushDirt.png", {.at = {115, 151}})),
      lampLight_(game.addSprite("V5_Light.png", {.at = {744, 348}, .opacity = kGone})),
      cubs_(*this, cubBox_),
      table_(game.addSprite("V5_Table_1.png", {.at = {1047, 223}, .opacity = kDormant})),
      stains_(addSprites(game, "V5_TowelDirt_{}.png", kStains)),
      toys_(*this),
      webs_(addSprites(game, "V5_Spider_{}.png", kWebs)),
      housePlace_(game.addSprite(kHouseArt, {.at = {782, 180}, .visible = false})),
      house_(*this, game.addSprite(kHouseArt, {.at = kHouseStart, .scale = 0.6}), kHouse,
             [this] { ToyMethodMove_7(); }),
      webStick_(*this, kWebStick, [this] { ToyMethodMove_1(); }),
      webWipe_(*this, webStick_, webs_, kWebWipe),
      towel_(*this, kTowel, [this] { ToyMethodMove_2(); }),
      stainWipe_(*this, towel_, stains_, kStainWipe),
      brush_(*this, kBrush, [this] { ToyMethodMove_3(); }),
      brushWipe_(*this, brush_, {&brushDirt_}, kStainWipe),
      vacuum_(*this, kVacuum, Facing::Right, kVacuumContact, [this] { ToyMethodMove_4(); }),
      carpetErase_(*this, vacuum_, kCarpetErase, [this] { carpetErase_.takeOver({&carpetDirt_}); }),
      bigBrush_(*this, kBigBrush, kBigBrushGrip, kBigBrushDust, [this] { sweepFloor(); }),
      floorErase_(*this, bigBrush_, kFloorErase, [this] { VisitMask(); }) {
    webStick_.leanWhileHeld(45);
    webWipe_.puff(game.addParticles("SpiderParticle.plist"));
    // These two links carry the chain while no tool is out: toys put away wake the blocks, and
    // blocks put away offer the table.
    toys_.putAway += [this] { cubs_.wake(); };
    cubs_.putAway += [this] { offerTable(); };
    onPress(table_, [this] { raiseTable(); });
    addHouse();
    onNext([this] { goToNextLevel(); });
    game.scheduleOnce("ToolEnter", 0.5, [this] { ToolEnter(); });
}

void V5_ToyRoomClean::addHouse() {
    housePlace_.run(blink(150, 250));
    // The house is shifted after house_ has been built; bringHouse() later slides it to
    // house_.home.
    house_.sprite.position += outOfSight(kLeftward);
    house_.sprite.run(pulse(*kHouse.pulse));
    house_.picked += [this] { housePlace_.visible = true; };
    house_.released += [this] { housePlace_.visible = false; };
}

void V5_ToyRoomClean::ToolEnter() {
    const std::array<Tool*, 5> order{&webStick_, &towel_, &brush_, &vacuum_, &bigBrush_};
    // toolsEntered_ is the index of the next tool, so a call after the fifth does nothing.
    if (toolsEntered_ == order.size()) return;
    order[toolsEntered_++]->enter();
}

void V5_ToyRoomClean::ToyMethodMove_1() {
    if (webWipe_.rub()) webStick_.leave(kExitAfterWipe, [this] { ToolEnter(); });
}

void V5_ToyRoomClean::ToyMethodMove_2() {
    if (stainWipe_.rub()) towel_.leave(kExitAfterWipe, [this] { ToolEnter(); });
}

void V5_ToyRoomClean::ToyMethodMove_3() {
    // Wakes the toys instead of calling ToolEnter(), so the vacuum waits until raiseTable() asks
    // for it.
    if (brushWipe_.rub()) brush_.leave(kExitAfterWipe, [this] { toys_.wake(); });
}

void V5_ToyRoomClean::offerTable() {
    tapHint.showAt(kHintOnTable);
    table_.opacity = kLive;
}

void V5_ToyRoomClean::raiseTable() {
    tapHint.hide();
    table_.run(sequence(spawn(jumpBy(0.5, {}, 50), rotateBy(0.5, -90)), [this] {
        // The second picture replaces one that was turned by -90 degrees, so the rotation goes
        // back to 0 in the same step; otherwise the new table would lie on its side.
        table_.rotation = 0;
        table_.setPicture("V5_Table_2.png");
        burst(table_.position);
        praise();
        ToolEnter();
    }));
}

void V5_ToyRoomClean::ToyMethodMove_4() {
    carpetErase_.stamp();
    // While the dust blows over the floor dirt, the carpet is still stamped but no probes are
    // counted, and the step cannot finish on such a move.
    if (vacuum_.dust.blowOver(floorDirt_)) return;
    carpetErase_.countProbes();
    if (carpetErase_.finishIfDone()) finishErase(vacuum_, carpetDirt_, [this] { ToolEnter(); });
}

// The mask lies above the room, so what stands in the dirt is drawn into it once more.
void V5_ToyRoomClean::VisitMask() {
    floorErase_.takeOver({&floorDirt_});
    floorErase_.cover({&cubBox_, &toyTable_});
    for (Sprite* toy : toys_.places()) floorErase_.cover({toy});
}

void V5_ToyRoomClean::sweepFloor() {
    floorErase_.stamp();
    if (floorErase_.countProbes()) bigBrush_.sweep();
    if (floorErase_.finishIfDone()) finishErase(bigBrush_, floorDirt_, [this] { bringHouse(); });
}

// Shared ending of the carpet and floor steps: coins set out from the dirt, and `then` goes along
// with the leaving tool to start the next step.
void V5_ToyRoomClean::finishErase(Tool& tool, const Node& dirt, Callback then) {
    reward(dirt.position, CoinFlight::Small);
    praise();
    tool.leave(kExitAfterErase, std::move(then), kUsedUp);
}

void V5_ToyRoomClean::bringHouse() {
    // The house turns kLive at the end of the slide, not while it is still coming in.
    house_.sprite.run(sequence(slideIn(house_.home, {.ease = steady}), fadeTo(0, kLive)));
}

void V5_ToyRoomClean::ToyMethodMove_7() {
    if (!house_.touches(housePlace_)) return;
    house_.vanish();
    // The blink must stop first, or it would go on changing the opacity set on the next line.
    housePlace_.stopActions();
    housePlace_.opacity = kOpaque;
    burst(housePlace_.position);
    praise();
    runLocked(sequence(delay(0.5), [this] { finish(); }));
}

void V5_ToyRoomClean::finish() {
    // Completion is recorded under the key for kLevel before the next button goes live.
    Tool_Complete_Particle(keys::levelComplete(kLevel));
    next.opacity = kLive;
    lampLight_.run(fadeTo(0.5, kOpaque));
}

}  // namespace quorvamel
