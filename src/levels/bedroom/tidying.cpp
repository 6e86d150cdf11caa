/*
 * Runs the jobs done by hand, in two stretches that the owner starts separately. bringToyBox leads
 * from the toys to the trash and ends with trashGone; offerTapItems leads from the vase and the
 * picture to the three things to carry and ends with arranged. All pieces are created in the
 * constructor, but a group is woken only when its turn comes, by the end of the step before it.
 */
#include "levels/bedroom/tidying.h"

#include "levels/bedroom/chores.h"

namespace quorvamel::bedroom {
namespace {

constexpr Pulse kFirstPulse{.first = 1.1};

constexpr Vec2 kToys[] = {{655, 150}, {302, 414}, {619, 391}, {971, 231}};
// Measured inside the toy box, since the boxed toys are children of its sprite. The order is that
// of kToys: toy 0 belongs in slot 0.
constexpr Vec2 kToySlots[] = {{183, 124}, {104, 115}, {102, 104}, {126, 120}};
constexpr Vec2 kToyFall{0, -50};
constexpr DustbinStyle kToyBox{.art = "V4_ToyBox_1.png",
                               .rest = {158, 74},
                               .waits = kLeftward,
                               .arrow = {135, 171},
                               .coinOffset = {0, 50},
                               .coinFlight = CoinFlight::Big};

// The picture numbers for lying about and for being held can differ: {2, 1, ...} lies there as
// picture 2 and is carried as held picture 1.
struct Trash {
    int restArt;
    int heldArt;
    Vec2 rest;
};

constexpr Trash kTrash[] = {
    {1, 1, {280, 222}}, {2, 1, {432, 81}},   {2, 1, {789, 128}}, {2, 1, {1051, 138}},
    {2, 1, {862, 372}}, {3, 3, {362, 122}},  {4, 4, {235, 91}},  {4, 4, {928, 81}},
    {5, 5, {788, 55}},  {5, 5, {1020, 249}}, {6, 6, {341, 56}},  {6, 6, {915, 281}},
};
constexpr DustbinStyle kBin{.rest = {69, 78},
                            .waits = kLeftward,
                            .arrow = {78, 179},
                            .drop = {78, 145},
                            .coinFlight = CoinFlight::Big,
                            .entry = {.sound = kNoSound}};

// The sprites come back in the order of kTrash, which addTrash relies on to find the held picture
// by index.
std::vector<Sprite*> scatterTrash(Node& game) {
    std::vector<Sprite*> sprites;
    for (const Trash& trash : kTrash)
        sprites.push_back(
            &game.addSprite(numbered("V4_DustbinItm_{}.png", trash.restArt), {.at = trash.rest}));
    return sprites;
}

}  // namespace

// toyBox_ has to be declared before boxedToys_, because the boxed toys are added to its sprite
// while the members are being initialised.
Tidying::Tidying(Level& level, Room& room)
    : level_(level),
      room_(room),
      trashSprites_(scatterTrash(level.game)),
      toySprites_(addSprites(level.game, "V4_ToyThumb_{}.png", kToys)),
      toyBox_(level, kToyBox),
      boxedToys_(addSprites(toyBox_.sprite, "V4_ToyMove_{}.png", kToySlots, {.visible = false})),
      bin_(level, kBin),
      toys_(level, {.maxY = 548, .heldZ = 3}, [this] { MoveMethodBedRooom_9(); }),
      trash_(level, {.maxY = 580, .heldZ = 3}, [this] { MoveMethodBedRooom_10(); }),
      arrangeItems_(level, {.maxY = 565, .heldZ = 3}, [this] { MoveMethodBedRooom_11(); }) {
    addToys();
    addTrash();
    level.onPress(room.vase, [this] { raiseVase(); });
    level.onPress(room.picture, [this] { straightenPicture(); });
    addArrangeItems();
}

void Tidying::addToys() {
    // Added after the boxed toys, which already exist once the constructor body runs, so it comes
    // later among the box's children.
    toyBox_.sprite.addSprite("V4_ToyBox_2.png", {.at = toyBox_.sprite.size.center()});
    toys_.add(toySprites_);
    toyBox_.serve(toys_);
}

void Tidying::addTrash() {
    for (std::size_t i = 0; i < trashSprites_.size(); ++i)
        trash_.add(*trashSprites_[i]).heldPicture =
            numbered("V4_Move_DustbinItm_{}.png", kTrash[i].heldArt);
    bin_.serve(trash_);
}

void Tidying::addArrangeItems() {
    // The held pictures are numbered from 1 in the order of room_.arrangeItems, so reordering that
    // list would pair items with the wrong pictures.
    for (int number = 0; Sprite * item : room_.arrangeItems)
        arrangeItems_.add(*item).heldPicture = numbered("V4_ArrangeItm_Move_{}.png", ++number);
    arrangeItems_.picked += [this] { BeganMethodBedRooom_5(); };
    arrangeItems_.released += [this] { EndMethodBedRooom_5(); };
}

void Tidying::bringToyBox() {
    toyBox_.enter([this] { toys_.wake(kFirstPulse); });
}

// The carried toy vanishes and its twin in the box, found by the same index, takes over. The twin
// is lifted by 50 and then falls by 50, so toy 0 goes from y = 174 to its slot at 124.
void Tidying::MoveMethodBedRooom_9() {
    if (!toyBox_.catches(toys_.current())) return;
    toys_.current().vanish();
    Sprite& boxed = *boxedToys_[toys_.index()];
    boxed.visible = true;
    boxed.position -= kToyFall;
    boxed.run(sequence(moveBy(0.5, kToyFall), toyBox_.landing(toys_, [this] { bringDustbin(); })));
}

// The steps are nested so that the bin enters only after the toy box has left, and the trash wakes
// only once the bin is there.
void Tidying::bringDustbin() {
    toyBox_.leave([this] { bin_.enter([this] { trash_.wake(kFirstPulse); }); });
}

void Tidying::MoveMethodBedRooom_10() {
    bin_.take(trash_, [this] { bin_.leave([this] { trashGone(); }); });
}

void Tidying::offerTapItems() {
    for (Sprite* item : {&room_.vase, &room_.picture}) {
        item->opacity = kLive;
        item->run(pulse());
    }
    // The hint starts at the vase, yet both items are live and can be tapped in either order.
    level_.tapHint.showAt(room_.vase.position + Vec2{30, -35});
}

void Tidying::raiseVase() {
    BeganMethodBedRooom_4(room_.vase);
    room_.vase.setPicture("V4_TapItem_1_2.png");
    // This has to follow BeganMethodBedRooom_4, which hides the hint. If the picture was tapped
    // first, it is no longer live and the hint stays hidden.
    if (isLive(room_.picture)) level_.tapHint.showAt(room_.picture.position + Vec2{30, -50});
}

void Tidying::straightenPicture() {
    BeganMethodBedRooom_4(room_.picture);
    room_.picture.run(rotateTo(0.5, 0));
}

// Shared by both taps. The pulse may be stopped while the item is enlarged, hence the reset of the
// scale to 1. The arranging wakes once neither item is live, whichever was tapped last.
void Tidying::BeganMethodBedRooom_4(Sprite& item) {
    item.stopActions();
    item.scale = 1;
    level_.tapHint.hide();
    level_.runLocked(sequence(delay(0.5), [this, &item] {
        level_.burst(item.position);
        setting->play_vocal();
    }));
    if (!isLive(room_.vase) && !isLive(room_.picture)) arrangeItems_.wake();
}

// The place shows only while its item is held; EndMethodBedRooom_5 hides it again on release.
void Tidying::BeganMethodBedRooom_5() {
    arrangePlace().visible = true;
}

// An item is tested against the place with its own index only, so carrying it over another item's
// place does nothing. The last one to be placed emits arranged.
void Tidying::MoveMethodBedRooom_11() {
    Sprite& place = arrangePlace();
    if (!arrangeItems_.current().touches(place)) return;
    arrangeItems_.current().vanish();
    place.stopActions();
    place.run(fadeTo(0.3, kOpaque));
    level_.reward(place.position);
    if (arrangeItems_.countDone()) arranged();
}

void Tidying::EndMethodBedRooom_5() {
    arrangePlace().visible = false;
}

}  // namespace quorvamel::bedroom
