/*
 * Turns progress and the choices in decor into what the map shows. A level in kRebuilders, once
 * finished, is drawn from separate parts; otherwise a place has one picture, whose variant depends
 * on what is finished. isRebuilt() and addFinishedLooks() consult the same table and the same
 * flag, so the street hides a picture exactly when its parts are added. The pool uses both ways: a
 * variant picture with tiles and toys on top.
 */
#include "screens/map/looks.h"

#include <map>

#include "app/globals.h"
#include "dog/dog.h"
#include "levels/spring/pony.h"
#include "screens/map/progress.h"

namespace quorvamel {
namespace {

// The variant of the place's picture for each set of finished rooms; 0 is the dirty one.
constexpr int kBathroomVariants[] = {0, 1, 2, 4, 3, 5, 6, 7};
// Indexed by the bits of finishedRooms(). Finishing rooms 1, 2 and 3 in turn gives the sets 1, 3
// and 7 and so variants 2, 3 and 1. Sets without room 1, and rooms 1 and 3 without 2, still show
// the dirty picture.
constexpr int kKitchenVariants[] = {0, 2, 0, 3, 0, 0, 0, 1};

struct HousePart {
    int artSet;
    int slot;  ///< in IsHouseItem
    Vec2 at;
    int z;
};

// Art set 5 serves slots 5, 7 and 8: they draw on the same pictures, but each slot keeps its own
// choice.
constexpr HousePart kHouseParts[] = {
    {1, 1, {1489, 389}, 0}, {2, 2, {1490, 601}, 0}, {3, 3, {1490, 697}, 2}, {5, 5, {1358, 575}, 2},
    {4, 4, {1491, 503}, 2}, {6, 6, {1491, 359}, 2}, {5, 7, {1321, 377}, 2}, {5, 8, {1660, 377}, 2},
};

constexpr double kDogHouseScale = 0.6426;
// The order is the numbering: addDogHouse() counts the entries from 1 to find both the choice and
// the picture, so moving an entry changes which part it places.
constexpr Placement kDogHouseParts[] = {
    {.at = {5429, 609}, .z = 3, .scale = kDogHouseScale},
    {.at = {5426, 536}, .scale = kDogHouseScale},
    {.at = {5563, 381}, .z = 3, .scale = kDogHouseScale},
    {.at = {5487, 684}, .z = 1, .scale = kDogHouseScale, .anchor = {0.5f, 1}},
};

constexpr int kPoolToys = 10;

int pictureVariant(int level) {
    switch (level) {
        case place::kBathroom:
            return kBathroomVariants[finishedRooms(level)];
        case place::kKitchen:
            return kKitchenVariants[finishedRooms(level)];
        case place::kBedroom:
        case place::kToyRoom:
        case place::kPool:
            return isLevelFinished(level) ? 1 : 0;
        default:
            // Rebuilt levels come here too: their single picture shows only while they are
            // unfinished, so they need no other variant.
            return 0;
    }
}

void addHouse(Node& street) {
    const auto add = [&street](const std::string& picture, Vec2 at, int z) {
        street.addSprite(picture, {.at = at, .z = z, .scale = 0.8696});
    };
    const auto chosen = [](int artSet, int slot) {
        return fmt::format("V9_HouseMainItem_{}_{}.png", artSet, decor.IsHouseItem[slot]);
    };
    for (const HousePart& part : kHouseParts) add(chosen(part.artSet, part.slot), part.at, part.z);
    add("V9_HouseFrentPart.png", {1491, 443}, 3);
    add("V9_HouseHandle.png", {1450, 345}, 3);
    // Slot 9 may be empty: 0 means that nothing is drawn there.
    if (decor.IsHouseItem[9] != 0) add(chosen(7, 9), {1488, 437}, 3);
}

void addSlide(Node& street) {
    constexpr double kScale = 0.5782;
    const int top = std::max(decor.SliderTop, 1);  // 0 until one is chosen
    street.addSprite("V1_Slide_Slider.png", {.at = {2149, 579}, .scale = kScale})
        .addSprite("V1_Slide_Slider_SetStick.png", {.at = {193, 189}});  // the ladder's mended rung
    street.addSprite(fmt::format("V1_Slide_UseTop_{}.png", top),
                     {.at = {2109, 721}, .scale = kScale});
}

void addSpringRide(Node& street) {
    Pony(street, decor.SpringInt, {2468, 249}, 0.5526).rock();
}

void addCar(Node& street) {
    const auto chosen = [](int part) {
        return fmt::format("V8_CarMainItem_{}_{}.png", part, decor.CarItemInt[part]);
    };
    // The other parts are children of the body, so their positions are in its own coordinates and
    // they shrink with its scale. Part 3 goes behind it.
    Sprite& body = street.addSprite(chosen(2), {.at = {3232, 346}, .scale = 0.767});
    body.addSprite(chosen(3), {.at = {265, 372}, .z = -1});
    body.addSprite(chosen(1), {.at = {139, 130}});
    body.addSprite(chosen(4), {.at = {360, 274}});
}

void addDogHouse(Node& street) {
    street.addSprite("V2_FrontHouseShadow.png", {.at = {5380, 400}, .scale = kDogHouseScale});
    for (int part = 1; const Placement& placement : kDogHouseParts) {
        street.addSprite(
            fmt::format("V2_FrontHouse_UseItm_{}_{}.png", part, decor.DogHosetInt[part]),
            placement);
        ++part;
    }
}

void addPoolToy(Node& street, int toy) {
    // Shrinks the toy's saved position and shifts it to the pool on the map. A toy saved at (300,
    // 190) lands at (300 / 1.5 + 4610, 190 / 1.9 + 360) = (4810, 460).
    const Vec2 at{static_cast<float>(decor.ToysPosX[toy] / 1.5 + 4610),
                  static_cast<float>(decor.ToysPosY[toy] / 1.9 + 360)};
    // The moves of +10 and -10 cancel, so the toy bobs without drifting. Its starting scale of 0.6
    // is seen only in the first round; later ones swing between the two stretched shapes.
    street.addSprite(fmt::format("V3_UseWaterToy_{}.png", toy), {.at = at, .scale = 0.6})
        .run(loop(spawn(moveBy(1, {0, 10}), scaleTo(1, {0.75, 0.68})),
                  spawn(moveBy(1, {0, -10}), scaleTo(1, {0.68, 0.75}))));
}

void fillPool(Node& street) {
    street.addSprite(fmt::format("V3_Tile_Design_{}.png", decor.TileDesignInt),
                     {.at = {4688, 300}, .scale = 0.35});
    for (int toy = 1; toy <= kPoolToys; ++toy) {
        // Toys count from 1, and one that wasn't used is skipped, so its position is not read.
        if (decor.ToysInt[toy]) addPoolToy(street, toy);
    }
}

const std::map<int, void (*)(Node&)> kRebuilders{
    {place::kHouse, addHouse}, {place::kSlide, addSlide},       {place::kSpringRide, addSpringRide},
    {place::kCar, addCar},     {place::kDogHouse, addDogHouse},
};

}  // namespace

std::string placePicture(int level) {
    // With rooms 1 and 2 of the bathroom finished, the set is 3, the variant 4 and the picture
    // LS_Level_7_4.png. Variant 0 has no suffix.
    const int variant = pictureVariant(level);
    return variant == 0 ? fmt::format("LS_Level_{}.png", level)
                        : fmt::format("LS_Level_{}_{}.png", level, variant);
}

bool isRebuilt(int level) {
    return kRebuilders.contains(level) && isLevelFinished(level);
}

void addFinishedLooks(Node& street) {
    if (isLevelFinished(place::kPool)) fillPool(street);
    // The map is sorted by level, so the parts are added in level order whatever the order of the
    // table.
    for (const auto& [level, rebuild] : kRebuilders) {
        if (isLevelFinished(level)) rebuild(street);
    }
}

Sprite& addPuppyOnSofa(Node& street) {
    Sprite& sofa = street.addSprite("LS_Sofa.png", {.at = {5652, 253}, .z = 5, .scale = 0.556});
    sofa.addSprite("LS_SofaGrass.png", {.at = {362, 101}, .scale = 1.856});
    sofa.addSprite("V10_DogShadow.png", {.at = {333, 205}});
    Dog& dog = Dog::addTo(sofa, {386, 265});
    for (int category = 1; category <= Dog::kCategories; ++category) {
        // If the dress-up is unfinished, forgetUnfinishedChoices() has already put the usual
        // outfit here, provided it ran first.
        dog.wear(category, decor.DogItemInt[category]);
    }
    return sofa;
}

}  // namespace quorvamel
