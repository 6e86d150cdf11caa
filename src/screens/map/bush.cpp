/*
 * Draws the garden's place on the map from the shape and flowers kept in decor. addBush() places
 * the base and the crown, then adds the chosen flowers if the level is finished, or shears that
 * keep snipping if it isn't. Both sprites go back to the street, which tests taps against them.
 */
#include "screens/map/bush.h"

#include "app/globals.h"
#include "levels/common/node_state.h"
#include "screens/map/progress.h"

namespace quorvamel {
namespace {

constexpr double kScale = 0.7;
constexpr Vec2 kShearsRest{6391, 591};

// Row 0 of the flower table belongs to this shape, so shapes 2 to 5 use rows 0 to 3.
constexpr int kFirstTrimmedShape = 2;
constexpr int kFlowers = 8;
// clang-format off
constexpr Vec2 kFlowersByShape[][kFlowers] = {
    {{6172, 671}, {6264, 630}, {6253, 563}, {6237, 502},
     {6159, 498}, {6145, 559}, {6203, 592}, {6205, 541}},
    {{6299, 643}, {6134, 636}, {6098, 585}, {6144, 516},
     {6202, 567}, {6230, 628}, {6295, 576}, {6265, 514}},
    {{6282, 653}, {6105, 539}, {6159, 573}, {6159, 496},
     {6205, 538}, {6234, 610}, {6282, 543}, {6235, 489}},
    {{6175, 689}, {6125, 644}, {6282, 640}, {6201, 601},
     {6112, 551}, {6212, 543}, {6300, 552}, {6206, 480}},
};
// clang-format on

void addFlowers(Node& street) {
    // Shape 1 has no row: without this return its index would be 1 - 2 = -1.
    if (decor.TreeSeInt < kFirstTrimmedShape) return;
    const auto& spots = kFlowersByShape[decor.TreeSeInt - kFirstTrimmedShape];
    // Flowers count from 1 in FlowerInt and in the picture names but from 0 in the table, so
    // flower 3 stands at spots[2].
    for (int flower = 1; flower <= kFlowers; ++flower) {
        if (!decor.FlowerInt[flower]) continue;
        street.addSprite(fmt::format("V9_HouseDecorationThumb_4_{}.png", flower),
                         {.at = spots[flower - 1], .scale = 0.4});
    }
}

void addShears(Node& street) {
    Sprite& shears =
        street.addSprite("V11_TreeCutTool_1.png",
                         {.at = kShearsRest, .z = 10, .scale = kScale, .opacity = kDormant});
    Particles& leaves = shears.addParticles(
        "V11_LeafPartical.plist", {.at = {51, 139}, .z = 30, .scale = kScale, .globalZ = 1});
    // The actions keep a reference to the leaves after this function returns. That holds because
    // the leaves are a child of the shears that run those actions.
    const auto snipTo = [&leaves](Vec2 point) {
        return spawn(
            moveTo(1.5, point), [&leaves] { leaves.restart(); },
            repeat(3, animate(0.2, {"V11_TreeCutTool_1_1.png", "V11_TreeCutTool_1.png"})));
    };
    // One round takes 3 × 1.5 s of cutting, 0.3 s back to rest and a 3 s pause: 7.8 s.
    shears.run(loop(
        snipTo({6200, 635}), snipTo({6212, 479}), snipTo({6358, 583}), [&leaves] { leaves.stop(); },
        moveTo(0.3, kShearsRest), delay(3)));
}

}  // namespace

Bush addBush(Node& street) {
    const Bush bush{
        street.addSprite("V11_TreePartDown.png", {.at = {6145, 424}, .scale = kScale}),
        street.addSprite(fmt::format("V11_TreePart_{}.png", decor.TreeSeInt),
                         {.at = {6201, 583}, .scale = kScale}),
    };
    if (isLevelFinished(place::kGarden)) {
        addFlowers(street);
    } else {
        addShears(street);
    }
    return bush;
}

}  // namespace quorvamel
