/*
 * Lets the player put ornaments into the tank and drag them about in the water. A choice in the
 * list calls Decoration_End_1, which drops the ornament in through sink and makes the Next button
 * live. From then on the callbacks of placed_ keep a dragged ornament inside the water and let it
 * sink on release, until close ends both list and dragging.
 */
#include "levels/bedroom/tank_decoration.h"

#include "app/globals.h"
#include "app/screen.h"

namespace quorvamel::bedroom {
namespace {

const ItemListStyle kOrnaments{.thumbnails = "V4_PopDecoThumb_{}.png",
                               .count = 6,
                               .rows = ListRows{.contentHeight = 800, .firstY = 725}};

constexpr Rect kWater = Rect::between({331, 258}, {906, 500});
constexpr DragStyle kInWater{.heldScale = std::nullopt, .pulse = std::nullopt, .snapsBack = false};
constexpr int kOrnamentZ = 1;

// The rest place moves left by three times the layout difference: a difference of 10 gives x = 49
// instead of 79.
Vec2 sidePanelRest() {
    return {79 - 3 * layout.LongdeviceScaleXDiff, 286};
}

}  // namespace

TankDecoration::TankDecoration(Level& level, Node& popup, Tank& tank)
    : level_(level),
      popup_(popup),
      tank_(tank),
      sidePanel_(addSidePanel(popup, sidePanelRest() + outOfSight(kLeftward), 5)),
      list_(level, sidePanel_, kOrnaments, [this](int item) { Decoration_End_1(item); }),
      placed_(level, kInWater, [this] { MoveMethodBedRooom_4(); }) {
    // Starts from the picked ornament's own place, so that a drag that leaves the water at once
    // does not use the place of the one held before.
    placed_.picked += [this] { lastInWater_ = placed_.current().sprite.position; };
    placed_.released += [this] { settle(); };
}

void TankDecoration::open() {
    sidePanel_.run(sequence(slideIn(sidePanelRest(), kPanelEntry), sound(kPanelEntrySound),
                            [this] { list_.tourFromEnd(); }));
}

void TankDecoration::Decoration_End_1(int item) {
    Sprite& thumbnail = list_.thumbnail(item);
    thumbnail.opacity = kDormant;
    thumbnail.run(spawn(sequence(tintTo(0.5, kGrey), tintTo(0.5, kWhite)), squash()));
    level_.lockInput(1);
    // Water and glass go to z 2, above the ornaments at 1, so that these appear behind them.
    tank_.water.z = tank_.glass.z = kOrnamentZ + 1;
    sink(item);
    level_.next.opacity = kLive;
}

void TankDecoration::sink(int item) {
    // One x serves both start and end, so the ornament falls straight. The ranges stay inside
    // kWater: x 347 to 877 within 331 to 906, and y down to 261, above the edge at 258.
    const float x = randomReal(347, 877);
    Sprite& ornament =
        popup_.addSprite(numbered(kOrnaments.thumbnails, item), {.at = {x, 388}, .z = kOrnamentZ});
    placed_.add(ornament).wake();
    ornament.run(sequence(moveTo(0.5, {x, randomReal(261, 350)}),
                          [this, &ornament] { level_.reward(ornament.position); }));
}

// It waits where it last was in the water until the finger comes back.
void TankDecoration::MoveMethodBedRooom_4() {
    // This is a reference, so the last line moves the sprite itself. Dragged from {900, 400} to
    // {950, 400}, it is outside and goes back to {900, 400}.
    Vec2& position = placed_.current().sprite.position;
    if (kWater.contains(position)) lastInWater_ = position;
    position = lastInWater_;
}

void TankDecoration::settle() {
    // The lock lasts as long as the fall.
    level_.lockInput(0.5);
    placed_.current().sprite.run(moveTo(0.5, {lastInWater_.x, randomReal(275, 285)}));
}

void TankDecoration::close(Action afterwards) {
    list_.close();
    for (Draggable& ornament : placed_) ornament.drop();
    sidePanel_.run(sequence(slideOut(outOfSight(kPanelExitLeft)), std::move(afterwards)));
}

}  // namespace quorvamel::bedroom
