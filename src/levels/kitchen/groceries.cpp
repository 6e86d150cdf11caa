/*
 * Builds all ten foods up front, as shrunken thumbnails and hidden ghosts, then hands them out in
 * pages. offered_ counts the thumbnails shown so far, placed_ those that reached their slots; when
 * the two are equal, the next page opens or the panel closes and allIn_ runs. kFoods, thumbnails_
 * and slots_ share one index from 0, so foods must be added in table order.
 */
#include "levels/kitchen/groceries.h"

#include "app/globals.h"
#include "levels/kitchen/room.h"

namespace quorvamel::kitchen {
namespace {

/// How a food lies among the fridge's parts, and from where it settles onto its place.
struct Storage {
    int z;
    Vec2 settlesFrom;
};

constexpr Storage kInDoor{0, {0, 25}};
constexpr Storage kOnShelf{1, {15, -20}};

struct Food {
    Vec2 thumbnail;
    Storage storage;
    Vec2 slot;
    std::optional<Vec2> secondSlot{};
};

constexpr Food kFoods[] = {
    {{107, 383}, kInDoor, {771, 288}, Vec2{860, 262}},
    {{108, 165}, kInDoor, {784, 86}, Vec2{859, 57}},
    {{107, 383}, kInDoor, {777, 514}},
    {{107, 167}, kInDoor, {878, 485}},
    {{110, 388}, kOnShelf, {510, 527}},
    {{106, 173}, kOnShelf, {307, 536}},
    {{109, 461}, kOnShelf, {355, 154}},
    {{106, 349}, kOnShelf, {334, 304}},
    {{104, 232}, kOnShelf, {523, 179}},
    {{105, 106}, kOnShelf, {499, 315}},
};
// The sizes must add up to the number of foods, here 2 + 2 + 2 + 4 = 10. A larger sum would index
// past the thumbnails, a smaller one would leave foods unoffered.
constexpr std::size_t kPageSizes[] = {2, 2, 2, 4};

constexpr DragStyle kThumbnailDrag{
    .maxY = 535, .heldZ = 5, .pulse = std::nullopt, .returnEase = backIn};

// Takes the game layer's x offset back out, so that the panel keeps to the screen's left edge:
// with an offset of 80, x 108 becomes 28.
Vec2 atLeftEdge(Vec2 point) {
    return point - Vec2{layout.GameLayerPositionX, 0};
}

// solidify() comes first because it stops the slot's actions and would cut off the move. With {0,
// 25}, a slot at y 86 jumps to 111 and sinks back to 86.
void settle(Sprite& slot, Vec2 from) {
    solidify(slot, 0.5);
    slot.position += from;
    slot.run(moveBy(0.4, -from));
}

}  // namespace

Groceries::Groceries(Level& level, Callback allIn)
    : level_(level),
      allIn_(std::move(allIn)),
      panel_(
          level.game.addSprite("Side_Panel.png", {.at = atLeftEdge({108, 280}), .scale = {1, 0}})),
      thumbnails_(level, kThumbnailDrag, [this] { FridgeMoveMethod_6(); }) {
    for (int number = 1; number <= std::ssize(kFoods); ++number) addFood(number);
}

void Groceries::addFood(int number) {
    const Food& food = kFoods[number - 1];
    Draggable& thumbnail =
        thumbnails_.add(level_.game.addSprite(numbered("V6_Lvl2_DecoThumbItm_{}.png", number),
                                              {.at = atLeftEdge(food.thumbnail), .scale = 0}));
    const std::string picture = numbered("V6_Lvl2_DecoUseItm_{}.png", number);
    std::vector<Sprite*>& slots = slots_.emplace_back();
    slots.push_back(&addGhost(level_.game, picture, food.slot, food.storage.z));
    // The second copy gets the default z of 0, which suits the two foods that have one, as both
    // are kInDoor.
    if (food.secondSlot) slots.push_back(&addGhost(level_.game, picture, *food.secondSlot));
    for (Sprite* slot : slots) showWhileHeld(*slot, thumbnail);
}

void Groceries::DecorationPanelOpen() {
    panel_.run(
        sequence(sound(kToolSound), backOut(scaleTo(0.5, 1)), [this] { DecorationThumbOpen(); }));
}

void Groceries::DecorationThumbOpen() {
    // `end` is fixed before offered_ moves. On the second page offered_ is 2 and the size 2, so
    // thumbnails 2 and 3 grow.
    for (const std::size_t end = offered_ + kPageSizes[page_++]; offered_ < end; ++offered_) {
        Draggable& thumbnail = thumbnails_[offered_];
        thumbnail.sprite.run(
            sequence(expoOut(scaleTo(0.5, 1)), [&thumbnail] { thumbnail.wake(); }));
    }
}

void Groceries::FridgeMoveMethod_6() {
    const std::vector<Sprite*>& slots = slots_[thumbnails_.index()];
    if (!thumbnails_.current().touches(*slots.front())) return;
    thumbnails_.current().vanish();
    for (Sprite* slot : slots) settle(*slot, kFoods[thumbnails_.index()].storage.settlesFrom);
    level_.reward(slots.front()->position, CoinFlight::Small);
    if (++placed_ < offered_) return;
    // page_ already names the next page; after the fourth it is 4, and the panel closes.
    page_ < std::size(kPageSizes) ? DecorationThumbOpen() : closePanel();
}

void Groceries::closePanel() {
    level_.praise();
    panel_.run(sequence(sound(kPanelExitSound), backIn(scaleTo(0.5, 0)), allIn_));
}

void Groceries::hide() {
    for (const std::vector<Sprite*>& slots : slots_) {
        for (Sprite* slot : slots) slot->visible = false;
    }
}

}  // namespace quorvamel::kitchen
