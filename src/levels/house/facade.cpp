/*
 * Builds the house from sprites and changes its look, storing each chosen item under a slot
 * number. Walls and roofs go through reveal(), which wipes the new picture in over the old one and
 * stores the choice when the wipe ends. Door, windows and flowers store the choice and change
 * their pictures at once.
 */
#include "levels/house/facade.h"

#include "app/keys.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"
#include "levels/house/house_layout.h"

namespace quorvamel::house {
namespace {

// Walls and roofs are stored under their own numbers.
constexpr int kOpeningSlots[] = {5, 6, 7, 8};
// The flowers' pictures carry the number 7, but slot 7 is one of the opening slots, so they are
// stored under 9.
constexpr int kFlowerSlot = 9;

std::string pictureOf(int part, int item) {
    return numbered("V9_HouseMainItem_{}_{}.png", part, item);
}

// Writes both copies, so that the running game and the stored settings agree. A slot that decor
// does not have makes at() throw before anything is stored.
void remember(int slot, int item) {
    decor.IsHouseItem.at(static_cast<std::size_t>(slot)) = item;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::houseItem(slot), item);
}

}  // namespace

// Members are initialised in the order of their declaration, so level_ has to stay ahead of the
// parts: addPart() already uses it. The three windows share picture number 5.
Facade::Facade(Level& level)
    : level_(level),
      lowerWall_(addPart(1, {.at = {643, 208}})),
      upperWall_(addPart(2, {.at = {644, 420}})),
      upperRoof_(addPart(3, {.at = {644, 554}, .z = 2})),
      upperWindow_(addPart(5, {.at = {490, 416}, .z = 2})),
      lowerRoof_(addPart(4, {.at = {647, 335}, .z = 2})),
      door_(addPart(6, {.at = {645, 178}, .z = 2})),
      leftWindow_(addPart(5, {.at = {450, 193}, .z = 2})),
      rightWindow_(addPart(5, {.at = {845, 193}, .z = 2})),
      flowers_(addPart(7, {.at = {642, 256}, .z = kFrontZ + 1, .visible = false})) {
    level.game.addSprite("V9_HouseFrentPart.png", {.at = {645, 262}, .z = kFrontZ});
    level.game.addSprite("V9_HouseHandle.png", {.at = {604, 164}, .z = kFrontZ});
    for (const Part* opening : openings_) {
        openingBursts_.push_back(
            &level.game.addParticles("toolComplete.plist", {.at = opening->sprite.position,
                                                            .z = 30,
                                                            .scale = 0.7 * kParticleScale,
                                                            .globalZ = 1}));
    }
}

Facade::Part Facade::addPart(int number, const Placement& placement) {
    return {number, level_.game.addSprite(pictureOf(number, 1), placement)};
}

void Facade::paintWall(Floor floor, int item) {
    reveal(floor == Floor::Upper ? upperWall_ : lowerWall_, item, ProgressTimer::Fill::TopToBottom);
}

void Facade::coverRoof(Floor floor, int item) {
    reveal(floor == Floor::Upper ? upperRoof_ : lowerRoof_, item, ProgressTimer::Fill::LeftToRight);
}

// The part is captured by reference and used half a second later, so callers must pass a member,
// not a temporary. Painting the upper wall with item 3 wipes in V9_HouseMainItem_2_3.png and then
// stores 3 in slot 2.
void Facade::reveal(const Part& part, int item, ProgressTimer::Fill fill) {
    const std::string picture = pictureOf(part.number, item);
    const auto revealed = [this, &part, item, picture] {
        remember(part.number, item);
        part.sprite.setPicture(picture);
        level_.burst(part.sprite.position);
    };
    // The wipe removes itself after the part has its new picture; the other way round, the old
    // picture would show again in between.
    level_.game
        .emplace<ProgressTimer>({.at = part.sprite.position, .z = part.sprite.z}, picture, fill)
        .run(sequence(progressTo(0.5, 100), revealed, removeSelf()));
}

void Facade::fitDoorAndWindows(int item) {
    // One choice fills all four slots: item 3 puts a 3 into slots 5 to 8, although the pictures
    // need just the numbers 5 and 6.
    for (const int slot : kOpeningSlots) remember(slot, item);
    for (const Part* opening : openings_) {
        opening->sprite.setPicture(pictureOf(opening->number, item));
        opening->sprite.run(stretch());
    }
    audio().playEffect("BoxShow.mp3");
    for (Particles* burst : openingBursts_) burst->restart();
}

void Facade::plantFlowers(int item) {
    remember(kFlowerSlot, item);
    flowers_.sprite.setPicture(pictureOf(flowers_.number, item));
    flowers_.sprite.visible = true;
    flowers_.sprite.run(stretch());
    level_.burst(flowers_.sprite.position);
}

}  // namespace quorvamel::house
