/*
 * Describes the washing-up as a list of loads, each with one or more dishes and the data for
 * washing them and putting them away. Nothing moves here; the functions fill in structures, and
 * makeLoads() returns them by value. Mugs, cups and saucers share smallThing(), which sets what
 * they have in common. The order of the list matters, because a cup has to be put away before its
 * saucer.
 */
#include "levels/kitchen/dishes.h"

#include "levels/common/level.h"

namespace quorvamel::kitchen {
namespace {

constexpr Vec2 kSinkRight{837, 114};
constexpr Vec2 kSinkMiddle{828, 126};
constexpr Vec2 kSoapFar{1054, 133};
constexpr Vec2 kSoapNear{1004, 133};

constexpr Vec2 kPlateBubbles[] = {{156, 63}, {94, 74},  {37, 55}, {66, 28},
                                  {116, 29}, {162, 27}, {182, 53}};
constexpr Vec2 kPotBubbles[] = {{70, 117}, {122, 108}, {172, 104}, {96, 80},  {144, 74},
                                {190, 74}, {104, 46},  {184, 44},  {124, 24}, {164, 24}};
constexpr Vec2 kPanBubbles[] = {{274, 59}, {294, 84}, {240, 90}, {186, 90}, {142, 72},
                                {212, 58}, {160, 36}, {220, 28}, {280, 32}};
constexpr Vec2 kMugBubbles[] = {{34, 53}, {30, 76}, {62, 76}, {76, 48}, {30, 26}, {60, 24}};
constexpr Vec2 kCupBubbles[] = {{36, 62}, {78, 62}, {58, 44}, {38, 28}, {76, 28}};
constexpr Vec2 kSaucerBubbles[] = {{28, 62}, {64, 62}, {46, 44}, {28, 26}, {64, 26}};

// Mugs, cups and saucers give a second pair of values, smaller for cups and saucers; plates, pot
// and pan leave Foam's default.
constexpr Foam kMugFoam{kMugBubbles, {0.85, 0.9}};
constexpr Foam kCupFoam{kCupBubbles, {0.65, 0.7}};
constexpr Foam kSaucerFoam{kSaucerBubbles, {0.65, 0.7}};

struct Plate {
    int number;
    Vec2 at;
    float heightInSink;
};

// Listed from number 5 down to 1, which is also their order in the load. heightInSink is just the
// y in the sink; the x is 800 for all five.
constexpr Plate kPlates[] = {{5, {527, 152}, 105},
                             {4, {535, 139}, 115},
                             {3, {510, 129}, 125},
                             {2, {526, 117}, 110},
                             {1, {514, 111}, 120}};

// A cup and its saucer share a spot: cup 4 and saucer 2 take the middle one, cup 3 and saucer 1
// the left. Both mugs go to the right one.
struct ShelfSpot {
    Rect zone;
    Vec2 hint;
};

constexpr ShelfSpot kLeftSpot{{60, 425, 70, 63}, {85, 451}};
constexpr ShelfSpot kMiddleSpot{{168, 425, 70, 63}, {174, 451}};
constexpr ShelfSpot kRightSpot{{341, 421, 75, 57}, {365, 443}};

// The five plates form one load and share one clean picture and one zone. The number spaces the
// stack: plate 1 comes to y 180 with z 1, plate 5 to y 200 with z 5, so a higher plate is also
// drawn in front.
Load plates() {
    Load load;
    for (const auto& [number, at, heightInSink] : kPlates) {
        load.dishes.push_back({.dirty = numbered("V6_Lvl1_DirtPlat_{}.png", number),
                               .clean = "V6_Lvl1_CleanPlat.png",
                               .at = at,
                               .maxY = 582,
                               .foam = {kPlateBubbles},
                               .inSink = {800, heightInSink},
                               .sinkSpread = 49,
                               .sinkHint = kSinkRight,
                               .soapRest = kSoapFar,
                               .place = {.zone = {25, 180, 150, 77},
                                         .at = {110, 175 + 5 * static_cast<float>(number)},
                                         .hint = {74, 198},
                                         .z = number}});
    }
    return load;
}

Dish pot() {
    return {.dirty = "V6_Lvl1_DirtPot_1.png",
            .clean = "V6_Lvl1_DirtPot_2.png",
            .at = {432, 195},
            .maxY = 555,
            .foam = {kPotBubbles},
            .inSink = {800, 150},
            .sinkHint = kSinkMiddle,
            .soapRest = kSoapNear,
            .place = {.zone = {25, 528, 135, 78},
                      .at = {124, 565},
                      .hint = {128, 563},
                      .scale = 0.5,
                      .glides = true}};
}

// art names both pictures, so a dirty and a clean one must exist under the same number. maxY is
// left at its default, and sinkHintAgain is set for these dishes alone.
Dish smallThing(int art, Vec2 at, const Foam& foam, Vec2 inSink, DishPlace place) {
    return {.dirty = numbered("V6_Lvl1_DirtItem_{}.png", art),
            .clean = numbered("V6_Lvl1_Washtem_{}.png", art),
            .at = at,
            .foam = foam,
            .inSink = inSink,
            .sinkHint = kSinkMiddle,
            .sinkHintAgain = kSinkRight,
            .soapRest = kSoapFar,
            .place = std::move(place)};
}

// Both mugs use art 5 and are shown mirrored at half size; they differ in where they lie, sink and
// end up.
Dish mug(Vec2 at, Vec2 inSink, Vec2 place) {
    return smallThing(5, at, kMugFoam, inSink,
                      {.zone = kRightSpot.zone,
                       .at = place,
                       .hint = kRightSpot.hint,
                       .scale = 0.5,
                       .mirrored = true});
}

// Starts from the ordinary mug and changes two values. Since smallThing() already set
// sinkHintAgain to the right of the sink, both hints now point to the same place.
Dish tiltedMug() {
    Dish dish = mug({601, 251}, {795, 150}, {338, 436});
    dish.rotation = -55;
    dish.sinkHint = kSinkRight;
    return dish;
}

// A cup is put away before its saucer, which then slips in behind it.
Dish cup(int art, Vec2 at, const ShelfSpot& spot, Vec2 place) {
    // The z of 1 keeps the cup in front; saucer() sets no z of its own. The cup also ends 20
    // higher than its saucer, at y 450 against 430.
    return smallThing(art, at, kCupFoam, {797, 134},
                      {.zone = spot.zone, .at = place, .hint = spot.hint, .scale = 0.65, .z = 1});
}

// On the shelf a saucer gets a picture of its own, V6_Lvl1_MoveItem_2.png for art 2, and therefore
// no scale, while a cup keeps its clean picture and shrinks to 0.65.
Dish saucer(int art, Vec2 at, const ShelfSpot& spot, Vec2 place) {
    return smallThing(art, at, kSaucerFoam, {793, 132},
                      {.zone = spot.zone,
                       .at = place,
                       .hint = spot.hint,
                       .picture = numbered("V6_Lvl1_MoveItem_{}.png", art)});
}

// The picture numbers do not follow the order of use: 1 is dirty, 3 is clean and 2 is shown once
// the pan is in its place.
Dish pan() {
    return {.dirty = "V6_Lvl1_DirtPen_1.png",
            .clean = "V6_Lvl1_DirtPen_3.png",
            .at = kPan,
            .foam = {kPanBubbles},
            .inSink = {815, 120},
            .sinkHint = kSinkMiddle,
            .soapRest = kSoapNear,
            .place = {.zone = {263, 529, 140, 70},
                      .at = {314, 555},
                      .hint = {325, 560},
                      .scale = 0.7,
                      .glides = true,
                      .picture = "V6_Lvl1_DirtPen_2.png"}};
}

// For a dish within a longer group, where praise should wait for the last one.
Load alone(Dish dish) {
    return {.dishes = {std::move(dish)}, .earnsPraise = false};
}

// Leaves earnsPraise at its default, as plates() does.
Load praised(Dish dish) {
    return {.dishes = {std::move(dish)}};
}

}  // namespace

// The vectors copy their elements out of initialiser lists, so Dish and Load have to stay
// copyable.
std::vector<Load> makeLoads() {
    // Both cups come before both saucers. The six small things count as one group for praise: the
    // first five are alone() and just the last saucer is praised().
    return {plates(),
            praised(pot()),
            alone(tiltedMug()),
            alone(mug({543, 254}, {798, 111}, {387, 436})),
            alone(cup(4, {529, 231}, kMiddleSpot, {200, 450})),
            alone(cup(3, {591, 236}, kLeftSpot, {80, 450})),
            alone(saucer(2, {512, 254}, kMiddleSpot, {192, 430})),
            praised(saucer(1, {601, 255}, kLeftSpot, {88, 430})),
            praised(pan())};
}

}  // namespace quorvamel::kitchen
