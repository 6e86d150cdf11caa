/*
 * Shows three rooms as thumbnails and opens the one pressed. A thumbnail's picture follows the
 * room's finished flag, and entering the room clears that flag before the scene is replaced. The
 * constructor reads the flags afresh, so progress shows when the hub is built again.
 */
#include "levels/bathroom/hub.h"

#include "app/keys.h"
#include "app/navigation.h"
#include "bridge/native_bridge.h"
#include "levels/bathroom/laundry.h"
#include "levels/bathroom/rooms.h"
#include "levels/bathroom/toilet.h"
#include "levels/bathroom/tub.h"

namespace quorvamel {

using namespace bathroom;

struct V7_SelectionScreen::Place {
    Room room;
    Vec2 at;
    std::unique_ptr<Scene> (*createScene)();
};

namespace {

constexpr LevelInfo kInfo{.name = "V7SelectionScreen",
                          .family = family::kBathroom,
                          .background = "V7_SelectionBg.png",
                          .showsTopBanner = true,
                          .hasSettingPanel = false};

bool areAllRoomsFinished() {
    return isFinished(kToilet) && isFinished(kTub) && isFinished(kLaundry);
}

}  // namespace

std::unique_ptr<Scene> V7_SelectionScreen::createScene() {
    return makeScene<V7_SelectionScreen>("V7_SelectionScreen");
}

V7_SelectionScreen::V7_SelectionScreen() : Level(kInfo) {
    addHomeButton();
    addPlace({kToilet, {983, 288}, V7_PotScreen::createScene});
    addPlace({kTub, {210, 205}, V7_TubeView::createScene});
    addPlace({kLaundry, {608, 309}, V7_WasingView::createScene});

    // Stored as soon as all three flags are set, because entering a room again clears its flag and
    // this test then fails.
    if (areAllRoomsFinished())
        NativeBridge::getInstance()->SetUserDefaultBool(keys::levelComplete(kLevel), true);
    // The count covers a room left half way through a second time, the keys an earlier visit.
    if (flow.V7_Complete >= kRoomCount || areAllRoomsFinished()) next.opacity = kLive;
    onNext([this] { goToNextLevel(); });
}

void V7_SelectionScreen::addHomeButton() {
    const Vec2 corner{55 - layout.GameLayerPositionX, 590 + layout.GameLayerPositionY};
    onButton(game.addSprite("SettingItem2.png", {.at = corner}), TapSound,
             [this] { openQuitPopup(*this); });
}

void V7_SelectionScreen::addPlace(const Place& place) {
    const auto look =
        isFinished(place.room) ? "V7_SelectThumb_{}_2.png" : "V7_SelectThumb_{}_1.png";
    // The place is captured by value: the constructor passes temporaries, which are gone by the
    // time a press runs these callbacks.
    const auto glitter = [this, place] {
        sparkles.restartAt(place.at);
        audio().playEffect("spa_glitter.mp3");
    };
    const auto enter = [place] {
        setFinished(place.room, false);
        director().replaceScene(place.createScene());
    };
    onButton(game.addSprite(numbered(look, int{place.room}), {.at = place.at}), glitter, enter);
}

// The button is captured by reference and must live as long as presses are offered; the callbacks
// are owned by the lambda.
void V7_SelectionScreen::onButton(Sprite& button, Callback atOnce, Callback then) {
    offerPresses([this, &button, atOnce = std::move(atOnce), then = std::move(then)](Vec2 point) {
        if (!button.isHitBy(point)) return false;
        // Outlasts the swell of 0.1 + 0.1 = 0.2 seconds, so a second press cannot start `then`
        // again while the first is under way.
        lockInput(2);
        atOnce();
        button.run(sequence(scaleTo(0.1, 1.1), scaleTo(0.1, 1), then));
        return true;
    });
}

}  // namespace quorvamel
