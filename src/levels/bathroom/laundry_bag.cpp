/*
 * Packs a bag with cloth pictures and backs each one with a separate draggable sprite. The bag is
 * created out of view; enter places it in the room and wakes the clothes after a pause, and put
 * ends a drag by flying the current cloth to its target. When countDone answers true after a
 * landing, the bag leaves and the caller's last callback runs.
 */
#include "levels/bathroom/laundry_bag.h"

#include "app/screen.h"

namespace quorvamel::bathroom {
namespace {

constexpr Vec2 kInView{560, 60};
constexpr Vec2 kDown{0, -800};
constexpr int kFrontZ = 10;

DragStyle clothDrag(float maxY) {
    return {.maxY = maxY,
            .contactScale = 3,
            .heldScale = 0.5,
            .heldGlobalZ = 1,
            .pulse = std::nullopt,
            .returnEase = steady,
            .releaseStopsEffects = true};
}

}  // namespace

// The picked callback holds this, so the bag must stay at the address where it was constructed.
LaundryBag::LaundryBag(Level& level, Node& parent, const BagStyle& style, Callback step)
    : clothes(level, clothDrag(style.maxY), std::move(step)),
      level_(level),
      style_(style),
      bag_(parent.addSprite("V7_ClothBag_Back.png", {.at = kInView + outOfSight(kDown)})) {
    bag_.addSprite("V7_ClothBag_Up.png", {.at = bag_.size.center(), .z = kFrontZ});
    for (std::size_t index = 0; index < style.places.size(); ++index) addCloth(index);
    clothes.picked += [this] { clothes.current().home = clothes.current().finger(); };
}

// With overTheEdge = 2 and the bag front at z 10, clothes 0 and 1 get z 11, while clothes 2 to 8
// get 7 down to 1.
void LaundryBag::addCloth(std::size_t index) {
    const std::string picture = numbered(style_.clothes, index + 1);
    // A press takes the first cloth that it hits, so the first ones lie on top.
    const int z = index < style_.overTheEdge ? kFrontZ + 1 : kFrontZ - 1 - static_cast<int>(index);
    Sprite& packed =
        bag_.addSprite(picture, {.at = style_.places[index], .z = z, .scale = style_.scaleInBag});
    clothes.add(bag_.parent()->addSprite(picture)).standInFor(packed);
}

void LaundryBag::enter(double wait) {
    audio().playEffect(kPanelEntrySound);
    bag_.position = kInView;
    bag_.run(sequence(delay(wait), [this] { clothes.wake(); }));
}

// Call this only while a cloth is held, as it works on clothes.current(). The flight takes 0.3 s,
// its longest part; then landed runs before the reward and the count.
void LaundryBag::put(Vec2 place, Callback landed, Callback emptied) {
    Draggable& cloth = clothes.current();
    cloth.drop();
    level_.lockInput(0.8);
    const auto land = [this, &cloth, place, emptied = std::move(emptied)] {
        cloth.vanish();
        level_.reward(place);
        level_.praise();
        if (clothes.countDone()) leave(emptied);
    };
    cloth.sprite.run(sequence(
        spawn(scaleTo(0.2, style_.putScale), moveTo(0.3, place), sound("ClothPutSound.mp3")),
        std::move(landed), land));
}

void LaundryBag::leave(Callback then) {
    bag_.run(sequence(delay(0.5), sound(kPanelExitSound), moveTo(0, kInView + outOfSight(kDown)),
                      delay(0.3), std::move(then)));
}

}  // namespace quorvamel::bathroom
