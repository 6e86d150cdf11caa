/*
 * Handles the two sets of things that are dragged into place by hand: toys, each with its own
 * spot, and blocks, which go into a shared box. Both classes keep the dragged sprites in a Pieces
 * and have separate sprites at the destination. A drop that hits hides the dragged sprite and
 * animates the one at the destination. The last drop of a set praises the player and fires
 * putAway, which tells the owner to go on.
 */
#include "levels/toyroom/playthings.h"

namespace quorvamel::toyroom {
namespace {

// Longer than what follows a drop, 0.45 seconds for a toy and 0.3 for a block.
constexpr double kDropLock = 0.6;

// Places are in the room's space, except shadowAtHome, which is relative to the toy on its shelf.
struct Toy {
    Vec2 lies;
    float rotation;
    Vec2 home;
    Vec2 shadowAtHome;
};

constexpr Toy kToys[] = {
    {{716, 223}, 90, {225, 299}, {72, 15}}, {{846, 136}, -180, {224, 499}, {64, 10}},
    {{747, 66}, 0, {146, 498}, {47, 8}},    {{558, 134}, 0, {81, 496}, {37, 9}},
    {{1021, 143}, 0, {128, 266}, {69, 26}}, {{644, 79}, 0, {46, 267}, {54, 13}},
};
constexpr DragStyle kToyDrag{
    .maxY = 565, .heldScale = 0.8, .heldZ = 5, .pulse = Pulse{0.7, 0.8}, .returnEase = steady};

constexpr Vec2 kCubs[] = {{599, 272}, {794, 269}, {880, 252}, {983, 63},
                          {473, 89},  {256, 71},  {315, 70},  {708, 276}};
// One slot for each of the eight blocks, so a slot is left for every drop.
constexpr Vec2 kCubSlots[] = {{290, 118}, {232, 120}, {255, 104}, {172, 116},
                              {202, 100}, {143, 97},  {246, 143}, {180, 133}};
constexpr Vec2 kCubFall{0, -100};
constexpr Vec2 kArrowOverBox{396, 212};
constexpr DragStyle kCubDrag{
    .maxY = 588, .heldScale = 0.6, .heldZ = 5, .pulse = Pulse{0.5, 0.6}, .returnEase = steady};

/// It turns upright in the hand, and goes back to lying as it lies now when let go.
void standUpWhileHeld(Draggable& piece) {
    Sprite& sprite = piece.sprite;
    piece.picked += [&sprite] { sprite.run(backOut(rotateTo(0.3, 0))); };
    // The angle is captured when this runs, not when the piece is let go. Callers must set the
    // sprite's rotation first, as Cubs does with its random one.
    piece.released += [&sprite, lying = sprite.rotation] { sprite.run(rotateTo(0.5, lying)); };
}

void addShadow(Sprite& toy, int number, Vec2 at) {
    toy.addSprite(numbered("V5_Toy_Shadow_{}.png", number), {.at = at, .z = -1});
}

}  // namespace

Toys::Toys(Level& level) : level_(level), toys_(level, kToyDrag, [this] { ToyMethodMove_5(); }) {
    for (int number = 0; const Toy& toy : kToys) {
        const std::string art = numbered("V5_Toy_{}.png", ++number);
        Sprite& home = level.game.addSprite(art, {.at = toy.home, .scale = 0.9, .visible = false});
        addShadow(home, number, toy.shadowAtHome);
        home.run(blink(100, 200));
        // Must grow in step with toys_.add below, because place() uses the index of the current
        // toy to look up its home.
        places_.push_back(&home);

        Sprite& loose =
            level.game.addSprite(art, {.at = toy.lies, .scale = 0.8, .rotation = toy.rotation});
        addShadow(loose, number, loose.size.center() - Vec2{0, 40});
        standUpWhileHeld(toys_.add(loose));
    }
    // The blinking home is a hint for the toy in hand, so only that toy's place is shown.
    toys_.picked += [this] { place().visible = true; };
    toys_.released += [this] { place().visible = false; };
}

void Toys::ToyMethodMove_5() {
    Sprite& home = place();
    if (!toys_.current().touches(home)) return;
    toys_.current().vanish();
    // Ends the blinking started in the constructor, which would otherwise keep working against the
    // fade to full opacity. It has to come before the new actions, or it would stop them too.
    home.stopActions();
    home.run(fadeTo(0.3, kOpaque));
    level_.burst(home.position);
    level_.lockInput(kDropLock);
    // Wobbles around 0.8 and settles at 0.9, the scale the toy has on the shelf. The coin follows
    // at the end.
    home.run(sequence(scaleTo(0.15, {0.75, 0.85}), scaleTo(0.15, {0.85, 0.75}), scaleTo(0.15, 0.9),
                      [this, &home] { level_.CoinAdd(home.position); }));
    if (!toys_.countDone()) return;
    level_.praise();
    putAway();
}

Cubs::Cubs(Level& level, Sprite& box)
    : level_(level),
      box_(box),
      slots_(addSprites(box, "V5_Cub_{}.png", kCubSlots, {.scale = 0.5, .visible = false})),
      cubs_(level, kCubDrag, [this] { ToyMethodMove_6(); }) {
    box.addSprite("V5_CubBox_2.png", {.at = box.size.center()});
    for (Sprite* cub : addSprites(level.game, "V5_Cub_{}.png", kCubs, {.scale = 0.6})) {
        // Each block gets a random tilt of 0 to 75 degrees, set before standUpWhileHeld remembers
        // it.
        cub->rotation = static_cast<float>(randomInt(0, 75));
        cub->addSprite("V5_Cub_Shadow.png", {.at = {78, 9}, .z = -1});
        standUpWhileHeld(cubs_.add(*cub));
    }
    cubs_.picked += [this] { level_.arrow.showAt(kArrowOverBox); };
    cubs_.released += [this] { level_.arrow.hide(); };
}

void Cubs::ToyMethodMove_6() {
    Draggable& cub = cubs_.current();
    // The arrow over the box is the drop target, not the box itself, so it may be hidden only
    // after this test.
    if (!cub.touches(level_.arrow.sprite)) return;
    level_.arrow.hide();
    cub.vanish();
    level_.burst(box_.position);
    fillSlot(cub.sprite);
    level_.lockInput(kDropLock);
    if (!cubs_.countDone()) return;
    level_.praise();
    putAway();
}

// Takes the first slot still invisible and gives it the dropped block's picture, so the box fills
// in slot order whichever block comes first.
void Cubs::fillSlot(const Sprite& cub) {
    const auto empty = std::ranges::find(slots_, false, &Sprite::visible);
    if (empty == slots_.end()) return;
    Sprite& slot = **empty;
    slot.setPicture(cub.picture());
    slot.visible = true;
    // Subtracting the fall raises the slot by 100, and the move brings it back: {290, 118} starts
    // from {290, 218}. The slot is already visible by then, so the next search passes over it even
    // during the fall.
    slot.position -= kCubFall;
    slot.run(sequence(moveBy(0.3, kCubFall), [this] { level_.CoinAdd(box_.position); }));
}

}  // namespace quorvamel::toyroom
