/*
 * Brings five cleaning tools into the room one after the other and handles their work. The first
 * three wipe sets of spots, while the vacuum and the big brush fade one large layer each. A
 * finished tool usually calls in the next, but after the towel and after the big brush a signal
 * passes control to the level, which calls ToolEnter() again when the story returns to cleaning.
 */
#include "levels/bedroom/room_tools.h"

#include "levels/bedroom/chores.h"

namespace quorvamel::bedroom {
namespace {

constexpr ToolPlace kWebBrush{.rest = {1015, 213}, .maxY = 516, .contactScale = 2};
constexpr ToolStyle kBrush{.art = "V2_Tool_Brush.png",
                           .rest = {1015, 167},
                           .drag = {.maxY = 527,
                                    .grip = {0, 30},
                                    .contact = {0, 50},
                                    .contactScale = 2,
                                    .returnEase = steady,
                                    .releaseStopsEffects = true}};
constexpr ToolStyle kTowel{.art = "V1_Spring_Towel_1.png",
                           .rest = {1006, 181},
                           .drag = {.maxY = 520,
                                    .grip = {0, 30},
                                    .contact = {0, 50},
                                    .contactScale = 2.5,
                                    .returnEase = steady}};

constexpr ToolPlace kVacuum{.rest = {950, 288}, .maxY = 415, .contactScale = 3};
constexpr Vec2 kNozzle{-130, -130};

constexpr ToolPlace kBigBrush{.rest = {977, 372}, .maxY = 462, .contactScale = 3};
constexpr Vec2 kBigBrushAnchor{0.5f, 0.75f};
constexpr Vec2 kBigBrushGrip{0, 80};
constexpr Vec2 kBristles{0, -150};

}  // namespace

// Each Wipe is given its tool and its spots, so the tools have to be built first.
RoomTools::RoomTools(Level& level, Room& room)
    : level_(level),
      room_(room),
      webBrush_(level, kWebBrush, [this] { MoveMethodBedRooom_5(); }),
      webs_(level, webBrush_, room.webs),
      brush_(level, kBrush, [this] { MoveMethodBedRooom_6(); }),
      brushDirt_(level, brush_, room.brushDirt),
      towel_(level, kTowel, [this] { MoveMethodBedRooom_7(); }),
      stains_(level, towel_, room.towelStains),
      vacuum_(level, kVacuum, Facing::Left, kNozzle, [this] { MoveMethodBedRooom_8_2(); }),
      bigBrush_(level, kBigBrush, kBigBrushGrip, kBristles, [this] { MoveMethodBedRooom_8_3(); }) {
    bigBrush_.sprite.anchor = kBigBrushAnchor;
    Particles& fluff = level.game.addParticles("SpiderParticle.plist");
    // One particle system serves all three wipes.
    for (Wipe* wipe : {&webs_, &brushDirt_, &stains_}) wipe->puff(fluff);
}

void RoomTools::ToolEnter() {
    const std::array<Tool*, 5> order{&webBrush_, &brush_, &towel_, &vacuum_, &bigBrush_};
    // The counter is the index of the next tool, so it must stop at 5; later calls do nothing.
    // With a count of 3, the call after the fish box brings the vacuum.
    if (toolsEntered_ == order.size()) return;
    order[toolsEntered_++]->enter();
}

void RoomTools::MoveMethodBedRooom_5() {
    if (webs_.rub()) webBrush_.leave(kExitAfterWipe, [this] { ToolEnter(); });
}

void RoomTools::MoveMethodBedRooom_6() {
    if (brushDirt_.rub()) brush_.leave(kExitAfterWipe, [this] { ToolEnter(); });
}

void RoomTools::MoveMethodBedRooom_7() {
    if (stains_.rub()) towel_.leave(kExitAfterWipe, [this] { stainsGone(); });
}

void RoomTools::MoveMethodBedRooom_8_2() {
    Sprite& dirt = room_.carpetDirt;
    // blowOver() is called on each move, before the other tests, so that the dust follows the
    // nozzle on and off the dirt. The move of arrival itself fades nothing.
    const bool justArrived = vacuum_.dust.blowOver(dirt);
    // fadeAway() stands last because it changes the dirt: it may run only when the vacuum really
    // touches it.
    if (justArrived || !vacuum_.touches(dirt) || !fadeAway(dirt)) return;
    vacuum_.dust.stop();
    retire(level_, vacuum_, dirt.position, [this] { ToolEnter(); });
}

// It works over the box of the carpet's dirt, which is drawn wide enough to hold the floor's too.
void RoomTools::MoveMethodBedRooom_8_3() {
    // exchange() stores the new state and returns the old one, so work needs two moves in a row
    // over the dirt. Arriving from outside, the first move only records the contact and the second
    // one sweeps.
    const bool wasOverDirt = std::exchange(bigBrushOverDirt_, bigBrush_.touches(room_.carpetDirt));
    if (!wasOverDirt || !bigBrushOverDirt_) return;
    bigBrush_.sweep();
    // The contact is tested against the carpet's dirt, but it is the floor's dirt that fades. The
    // carpet's sprite must therefore stay in place after the vacuum has faded it.
    if (!fadeAway(room_.floorDirt)) return;
    bigBrush_.dust.stop();
    retire(level_, bigBrush_, room_.floorDirt.position, [this] { floorClean(); });
}

}  // namespace quorvamel::bedroom
