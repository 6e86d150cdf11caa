/*
 * Shows the kitchen's three areas and leads into their rooms. A press plays a short bounce, then
 * open() pushes the room's scene and queues a wait on the hub's own node; once the room has
 * popped, comeBackFrom() brings the picture up to date. HintStart() asks the store which rooms are
 * done, so it serves the first showing and a return alike.
 */
#include "levels/kitchen/hub.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/navigation.h"
#include "levels/kitchen/desk.h"
#include "levels/kitchen/floor.h"
#include "levels/kitchen/fridge.h"

namespace quorvamel {

using namespace kitchen;

namespace {

constexpr int kLevel = 8;
constexpr LevelInfo kInfo{.name = "V6KitchenCleanLvlScreen",
                          .family = family::kKitchen,
                          .background = "V6_MainBG.png",
                          .panelNumber = 1,
                          .showsTopBanner = true};

constexpr Color kWaitingFloor{180, 180, 180};
constexpr std::string_view kShutFridge = "V6_MainLevel_CloseDoor.png";

std::string cleanPicture(RoomId room) {
    return numbered("V6_MainLevelClean_{}.png", static_cast<int>(room));
}

bool isFloorsTurn() {
    return isDone(RoomId::Desk) && isDone(RoomId::Fridge);
}

}  // namespace

struct V6_KitchenCleanLvlScreen::Area {
    RoomId room;
    Vec2 at;
    Vec2 hint;
    std::unique_ptr<Scene> (*createScene)();
};

// The order matters twice: HintStart() offers the first unfinished entry, and sprite() looks at
// the room's number less one, so Fridge, number 2, must stand at index 1.
const std::array<V6_KitchenCleanLvlScreen::Area, 3> V6_KitchenCleanLvlScreen::kAreas{{
    {RoomId::Desk, {301, 308}, {362, 293}, V6_KitchenDeskClean::createScene},
    {RoomId::Fridge, {895, 314}, {958, 291}, V6_FridgeClean::createScene},
    {RoomId::Floor, {577, 23}, {630, 41}, V6_KitchenFloorClean::createScene},
}};

std::unique_ptr<Scene> V6_KitchenCleanLvlScreen::createScene() {
    return makeScene<V6_KitchenCleanLvlScreen>("V6_KitchenCleanLvlScreen");
}

V6_KitchenCleanLvlScreen::V6_KitchenCleanLvlScreen() : Level(kInfo) {
    // The press handler keeps a reference to `area`, which stays valid because kAreas is static.
    for (const Area& area : kAreas) {
        const std::string picture = numbered("V6_MainLevel_{}.png", static_cast<int>(area.room));
        areas_.push_back(&game.addSprite(picture, {.at = area.at, .opacity = kDormant}));
        onPress(*areas_.back(), [this, &area] { press(area); });
    }
    // The floor stays grey until desk and fridge are done; comeBackFrom() then tints it back to
    // white.
    if (!isFloorsTurn()) sprite(RoomId::Floor).run(tintTo(0.5, kWaitingFloor));
    onNext([this] { goToNextLevel(); });
    HintStart();
}

Sprite& V6_KitchenCleanLvlScreen::sprite(RoomId room) const {
    return *areas_[static_cast<std::size_t>(room) - 1];
}

// With the desk done and the fridge not, the search ends at the fridge. With all three done
// nothing is due, and `next` goes live instead, even when the hub has just been built.
void V6_KitchenCleanLvlScreen::HintStart() {
    showFinishedRooms();
    const auto due = std::ranges::find_if_not(kAreas, isDone, &Area::room);
    if (due == kAreas.end()) {
        Tool_Complete_Particle(keys::levelComplete(kLevel));
        next.opacity = kLive;
    } else {
        sprite(due->room).opacity = kLive;
        tapHint.showAt(due->hint);
    }
}

void V6_KitchenCleanLvlScreen::showFinishedRooms() {
    if (isDone(RoomId::Desk)) sprite(RoomId::Desk).setPicture(cleanPicture(RoomId::Desk));
    if (isDone(RoomId::Fridge)) sprite(RoomId::Fridge).setPicture(kShutFridge);
    if (isDone(RoomId::Floor)) sprite(RoomId::Floor).visible = false;
}

void V6_KitchenCleanLvlScreen::press(const Area& area) {
    // The bounce takes 0.6 s, so the lock keeps a second press from starting another room before
    // open() runs.
    lockInput(2);
    tapHint.hide();
    sprite(area.room).run(
        sequence(scaleTo(0.3, 0.95), scaleTo(0.3, 1), [this, &area] { open(area); }));
}

// press() has hidden the hint, so HintStart() has to bring it back when no room is opened.
void V6_KitchenCleanLvlScreen::open(const Area& area) {
    // A room would cover the quit popup, and stand still with no way to answer it.
    if (isAboutToQuit()) return HintStart();
    director().pushScene(area.createScene());
    // The hub stands still while it is covered, so this wait ends after the room has popped.
    game.run(sequence(delay(0.1), [this, &area] { comeBackFrom(area.room); }));
}

// shutFridge() must follow HintStart(), which has just set the shut picture. It puts the clean one
// back and swaps in the shut one, with the door's sound, after half a second.
void V6_KitchenCleanLvlScreen::comeBackFrom(RoomId room) {
    panel().catchUp();
    HintStart();
    if (room == RoomId::Fridge) shutFridge();
    if (isFloorsTurn()) sprite(RoomId::Floor).run(tintTo(1, kWhite));
}

void V6_KitchenCleanLvlScreen::shutFridge() {
    Sprite& fridge = sprite(RoomId::Fridge);
    fridge.setPicture(cleanPicture(RoomId::Fridge));
    fridge.run(sequence(delay(0.5), sound(kFridgeDoorSound),
                        [&fridge] { fridge.setPicture(kShutFridge); }));
}

}  // namespace quorvamel
