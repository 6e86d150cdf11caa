/*
 * Lets toys be launched from a list and pushed about, and stores each place as it changes. A
 * launch stores the place and marks the toy as present, while a push is clamped during the move
 * and stored on release. Both go through storePlace, so memory and saved data stay alike.
 */
#include "levels/pool/pool_toys.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

/// Stored places are measured from its lower left corner.
constexpr Rect kLandingArea = Rect::between({264, 215}, {692, 322});
// Wider than the landing area, so stored places can be negative: a toy at x 228 is stored as -36.
constexpr Rect kPushingArea = Rect::between({228, 205}, {758, 381});
constexpr DragStyle kPush{
    .heldScale = std::nullopt, .heldZ = 2, .pulse = std::nullopt, .snapsBack = false};
constexpr Vec2 kSidePanel{964, 304};

void storePlace(int toy, Vec2 position) {
    const Vec2 place = position - kLandingArea.origin();
    decor.ToysPosX[toy] = place.x;
    decor.ToysPosY[toy] = place.y;
    NativeBridge::getInstance()->SetUserDefaultFloat(keys::toyX(toy), place.x);
    NativeBridge::getInstance()->SetUserDefaultFloat(keys::toyY(toy), place.y);
}

}  // namespace

PoolToys::PoolToys(Level& level)
    : level_(level),
      toys_(level, {.water = kLandingArea}),
      pushed_(level, kPush, [this] { keepOnWater(); }),
      sidePanel_(
          addSidePanel(level.game, towardsRightEdge(kSidePanel) + outOfSight(kRightward), 5)),
      list_(level, sidePanel_, kWaterToyList, [this](int toy) { launch(toy); }) {
    // Toys count from 1 and pieces from 0. Adding them in order is what lets putDown find the toy
    // as index + 1.
    for (int toy = 1; toy <= kWaterToyCount; ++toy) pushed_.add(toys_.sprite(toy)).wake();
    pushed_.released += [this] { putDown(); };
}

void PoolToys::openPanel() {
    sidePanel_.run(sequence(slideIn(towardsRightEdge(kSidePanel), kPanelEntry),
                            [this] { list_.tourFromEnd(); }));
}

void PoolToys::launch(int toy) {
    storePlace(toy, toys_.launch(list_, toy).position);
    decor.ToysInt[toy] = true;
    NativeBridge::getInstance()->SetUserDefaultBool(keys::toy(toy), true);
}

void PoolToys::keepOnWater() {
    Sprite& toy = pushed_.current().sprite;
    toy.position = kPushingArea.clamp(toy.position);
}

void PoolToys::putDown() {
    Sprite& toy = pushed_.current().sprite;
    // Back below heldZ, so that the next toy picked up passes above this one.
    toy.z = 1;
    storePlace(static_cast<int>(pushed_.index()) + 1, toy.position);
}

void PoolToys::closePanel(Callback then) {
    list_.view.touchEnabled = false;
    // Input is locked while Next and the panel play their exits, and `then` follows the last of
    // them.
    level_.lockInput(2);
    level_.next.run(pressAway([this, then = std::move(then)] {
        sidePanel_.run(sequence(sound(kToolSound), slideOut(outOfSight(kPanelExitRight)), then));
    }));
}

}  // namespace quorvamel
