/*
 * Cleans the tank with three tools in a row: the spray turns the box dirt into foam, the towel
 * wipes the foam off and the roller takes the dirt from the glass. Moving a tool fades a layer a
 * little, and once the layer is done finishWith retires the tool. FishToolEnter then brings in the
 * next one, or, after the roller, clean is emitted.
 */
#include "levels/bedroom/tank_cleaning.h"

#include "levels/bedroom/chores.h"

namespace quorvamel::bedroom {
namespace {

constexpr ToolStyle kSpray{.art = "V4_UseSpray_1.png",
                           .rest = {1020, 321},
                           .z = 3,
                           .drag = {.maxY = 392, .grip = {0, 60}}};
constexpr Vec2 kSprayHead{65, 146};
constexpr Vec2 kSprayStroke{0, 25};
constexpr int kFullFoam = 240;

constexpr ToolStyle kTowel{
    .art = "V1_Spring_Towel_1.png", .rest = {1043, 276}, .z = 3, .drag = {.maxY = 550}};

constexpr Vec2 kRollerRest{1024, 276};
constexpr float kRollerMaxY = 523;

}  // namespace

TankCleaning::TankCleaning(Level& level, Node& popup, Tank& tank)
    : level_(level),
      tank_(tank),
      spray_(
          level, kSpray, [this] { FishCleaningTool_Move_1(); }, &popup),
      mist_(spray_.sprite.addParticles("FishBoxSprayPart.plist", {.at = {12, 192}, .z = -1})),
      sprayHead_(spray_.sprite.addSprite("V4_UseSpray_2.png", {.at = kSprayHead})),
      towel_(
          level, kTowel, [this] { FishCleaningTool_Move_2(); }, &popup),
      roller_(
          level, kRollerRest, kRollerMaxY, [this] { FishCleaningTool_Move_3(); }, &popup) {
    spray_.sprite.addSprite("V4_UseSpray_3.png", {.at = spray_.sprite.size.center()});
    spray_.picked += [this] { pumpSpray(); };
    spray_.released += [this] { EndMethodBedRooom_6(); };
}

// The counter advances as a tool is handed out, so three calls bring three different tools and a
// further call does nothing.
void TankCleaning::FishToolEnter() {
    const std::array<Tool*, 3> order{&spray_, &towel_, &roller_};
    if (toolsEntered_ == order.size()) return;
    order[toolsEntered_++]->enter({.sound = kNoSound});
}

void TankCleaning::pumpSpray() {
    // One round takes 1.2 s: 0.5 s out, 0.5 s back and a 0.2 s pause. The two moves cancel out, so
    // the head does not drift as the loop repeats.
    sprayHead_.run(loop(
        moveBy(0.5, kSprayStroke), sound("HV_spray.mp3"), [this] { mist_.restart(); },
        moveBy(0.5, -kSprayStroke), delay(0.2)));
}

void TankCleaning::EndMethodBedRooom_6() {
    // The loop can be stopped in mid-stroke, so the head is put back; otherwise the next pumping
    // would start from a shifted place.
    sprayHead_.stopActions();
    sprayHead_.position = kSprayHead;
}

void TankCleaning::FishCleaningTool_Move_1() {
    // Dirt and foam change by the same step. The move that finds the foam at 240 or more fades
    // nothing further but sets both to their end values.
    if (tank_.sprayBubbles.opacity < kFullFoam) {
        tank_.boxDirt.opacity -= kFadePerMove;
        tank_.sprayBubbles.opacity += kFadePerMove;
        return;
    }
    tank_.boxDirt.opacity = kGone;
    tank_.sprayBubbles.opacity = kOpaque;
    sprayHead_.stopActions();
    finishWith(spray_, [this] { FishToolEnter(); });
}

void TankCleaning::FishCleaningTool_Move_2() {
    if (fadeAway(tank_.sprayBubbles)) finishWith(towel_, [this] { FishToolEnter(); });
}

void TankCleaning::FishCleaningTool_Move_3() {
    if (fadeAway(tank_.glassDirt)) finishWith(roller_, [this] { clean(); });
}

void TankCleaning::finishWith(Tool& tool, Callback next) {
    // The lambda owns next and can therefore run after finishWith has returned. Effects stop
    // first, so that a sound started by next is not cut off.
    retire(level_, tool, tank_.box.position, [next = std::move(next)] {
        audio().stopAllEffects();
        next();
    });
}

}  // namespace quorvamel::bedroom
