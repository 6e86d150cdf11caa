/*
 * Drives the fridge as a relay: a tool's callback rubs its stains, and once rub() returns true the
 * tool leaves with a callback that brings on the next step. After the spills, presses take over:
 * the shelf opens a popup, its closing opens the food panel, and the last food offers the door.
 * Shelf and door start dormant and are set live when their turn comes.
 */
#include "levels/kitchen/fridge.h"

#include "levels/common/cleaning_tools.h"

namespace quorvamel {

using namespace kitchen;

namespace {

constexpr Vec2 kWebs[] = {{798, 330}, {531, 350}};
constexpr ToolStyle kWebStick{.art = kWebStickArt,
                              .rest = {116, 186},
                              .waits = kLeftward,
                              .drag = {.maxY = 513,
                                       .grip = {30, 30},
                                       .contact = {75, 70},
                                       .contactScale = 2,
                                       .returnEase = steady}};

constexpr Vec2 kMould[] = {{289, 498}, {298, 323}, {871, 418}, {793, 241}, {800, 41}, {414, 389},
                           {561, 40},  {526, 239}, {561, 463}, {648, 214}, {307, 73}};

// The last four stand in the door, behind its rails.
constexpr Scrap kRubbish[] = {{1, {420, 149}, 2}, {2, {546, 130}, 2}, {3, {546, 512}, 2},
                              {4, {405, 293}, 2}, {5, {774, 478}},    {6, {772, 288}},
                              {7, {860, 262}},    {5, {860, 459}}};
// The bin's z of 1 lies between the door's rubbish at 0 and the other pieces at 2.
constexpr DustbinStyle kBin = binStyle({149, 60}, {158, 176}, {160, 130}, 1);

constexpr Vec2 kSpills[] = {{326, 370}, {581, 363}, {441, 185}, {451, 22},  {832, 559},
                            {822, 231}, {846, 314}, {820, 439}, {825, 139}, {822, 10}};

constexpr Vec2 kShelfHint{515, 452};
constexpr Vec2 kDoorHint{994, 309};
constexpr Rect kDoorHandle{873, 149, 140, 240};

}  // namespace

std::unique_ptr<Scene> V6_FridgeClean::createScene() {
    return makeScene<V6_FridgeClean>("V6_FridgeClean");
}

// The three Wipes take references to webStick_, brush_ and towel_, so the tools must stay declared
// ahead of them.
V6_FridgeClean::V6_FridgeClean()
    : Room(RoomId::Fridge, "V6FridgeClean", "V6_Lvl2_BG.png"),
      door_(game.addSprite("V6_Lvl2_Door_1.png", {.at = {621, 257}, .opacity = kDormant})),
      fallenShards_(game.addSprite("V6_Lvl2_BrokenSelfPart.png", {.at = {415, 296}})),
      litter_(*this, "V6_Lvl2_DustbinItm_{}.png", kRubbish, kBin, 545,
              [this] { FridgeMoveMethod_5(); }),
      doorRails_(game.addSprite("V6_Lvl2_Door_rontPart.png", {.at = {820, 233}, .z = 1})),
      shelf_(game.addSprite("V6_Lvl2_InnerSelf_1.png",
                            {.at = {446, 461}, .z = 1, .opacity = kDormant})),
      webStick_(*this, kWebStick, [this] { FridgeMoveMethod_2(); }),
      brush_(*this, brushStyle(550), [this] { FridgeMoveMethod_3(); }),
      towel_(*this, towelStyle({114, 178}), [this] { FridgeMoveMethod_4(); }),
      mould_(*this, brush_, addSprites(game, "V6_Lvl2_BrushDirt_{}.png", kMould, {.z = 1})),
      spills_(*this, towel_, addSprites(game, "V6_Lvl2_TowelDirt_{}.png", kSpills, {.z = 1})),
      webs_(*this, webStick_, addSprites(game, "V6_Lvl2_Spider_{}.png", kWebs, {.z = 1})),
      groceries_(*this, [this] { offerDoor(); }) {
    Particles& dust = addWipingDust(game);
    webs_.puff(dust);
    mould_.puff(dust, kBrushPuff);
    spills_.puff(dust, kTowelPuff);
    webStick_.leanWhileHeld(45);
    onPress(shelf_, [this] { SelfPopup(); });
    // A press on the door counts on its handle alone, so pressDoor tests the point itself, where
    // the shelf can use onPress.
    offerPresses([this](Vec2 point) { return pressDoor(point); });
    scheduleOnce("ToolEnter", 0.5, [this] { ToolEnter(); });
}

void V6_FridgeClean::ToolEnter() {
    webStick_.enter();
}

void V6_FridgeClean::FridgeMoveMethod_2() {
    if (webs_.rub()) webStick_.leave(kExitAfterWipe, [this] { brush_.enter(); });
}

void V6_FridgeClean::FridgeMoveMethod_3() {
    if (mould_.rub()) brush_.leave(kExitAfterWipe, [this] { litter_.begin(); });
}

void V6_FridgeClean::FridgeMoveMethod_5() {
    litter_.move([this] { towel_.enter(); });
}

void V6_FridgeClean::FridgeMoveMethod_4() {
    if (!spills_.rub()) return;
    towel_.leave(kExitAfterWipe, [this] {
        shelf_.opacity = kLive;
        tapHint.showAt(kShelfHint);
    });
}

// popup_ is filled here and not reset, so the popup opens once per scene and a press on the mended
// shelf does nothing.
void V6_FridgeClean::SelfPopup() {
    // A second popup would destroy the first under the presses that it offered.
    if (popup_) return;
    tapHint.hide();
    // This runs while the popup is still up, so the whole shelf is in place when the popup shrinks
    // away. The food panel waits for `closed`.
    const auto mended = [this] { mendShelf(); };
    const auto closed = [this] {
        burst(shelf_.position);
        groceries_.DecorationPanelOpen();
    };
    popup_.emplace(*this, mended, closed);
}

void V6_FridgeClean::mendShelf() {
    fallenShards_.visible = false;
    shelf_.setPicture("V6_Lvl2_InnerSelf_2.png");
}

void V6_FridgeClean::offerDoor() {
    door_.opacity = kLive;
    tapHint.showAt(kDoorHint);
}

// Returns false for a press it has no use for: the door is not live, or the point misses the
// handle, whose rectangle is in the game node's coordinates.
bool V6_FridgeClean::pressDoor(Vec2 point) {
    if (!isLive(door_) || !kDoorHandle.contains(game.toLocal(point))) return false;
    // Dormant at once, so that a second press in the half second before shutDoor() fails the
    // isLive test and cannot queue another shutting.
    door_.opacity = kDormant;
    tapHint.hide();
    door_.run(sequence(delay(0.5), [this] { shutDoor(); }));
    return true;
}

void V6_FridgeClean::shutDoor() {
    audio().playEffect(kFridgeDoorSound);
    door_.setPicture("V6_Lvl2_Door_2.png");
    // Shelf and stored food lie at 0 or 1, so 10 puts the shut door in front of them.
    door_.z = 10;
    doorRails_.visible = false;
    groceries_.hide();
    burst(door_.position + Vec2{-50, 0});
    praise();
    door_.run(sequence(delay(0.5), [this] { finish(); }));
}

}  // namespace quorvamel
