/*
 * Keeps the fixed data of level 12 in one place: the level's settings, positions, picture names,
 * how the shears are dragged and where the flowers sit. Nothing runs here. The tables depend on
 * each other by size, since a shape needs its row of flower spots and a flower its column.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/draggable.h"
#include "levels/common/item_list.h"

namespace quorvamel::bush {

inline constexpr int kLevel = 12;
inline constexpr LevelInfo kInfo{.name = "V11TreeCutView",
                                 .family = family::kGarden,
                                 .background = "V11_TreeCutViewBg.png",
                                 .setsNextName = true,
                                 .coinsPerAward = 10,
                                 .coinGlobalZ = 1,
                                 .burstGlobalZ = 1,
                                 .confettiGlobalZ = 1};

inline constexpr Vec2 kTrunk{523, 180};
inline constexpr Vec2 kBush{603, 400};

/// Shape 1 is the untrimmed bush.
inline constexpr int kFirstShape = 2;
// Four shapes counted from kFirstShape have the numbers 2 to 5. The rows of kFlowerSpots start at
// 0, so shape 5 belongs to row 3, and a fifth thumbnail would need a fifth row.
inline const ItemListStyle kShapes{
    .thumbnails = "V11_TreePenalThumb_{}.png", .count = 4, .locks = Locks::None};

inline constexpr std::string_view kOpenShears = "V11_TreeCutTool_1.png";
inline constexpr std::string_view kClosedShears = "V11_TreeCutTool_1_1.png";
inline constexpr DragStyle kShearsDrag{.maxY = 540,
                                       .grip = {-80, 0},
                                       .contact = {-190, 50},
                                       .jumpsToFinger = true,
                                       .releaseStopsEffects = true};

// Sets the width of kFlowerSpots as well. Raising it alone still compiles and leaves
// value-initialised spots at the end of each row; lowering it alone does not compile.
inline constexpr int kFlowerCount = 8;
inline constexpr double kFlowerScale = 0.6;
/// A flower is its own thumbnail.
inline const ItemListStyle kFlowers{
    .thumbnails = "V9_HouseDecorationThumb_4_{}.png", .count = kFlowerCount, .panelNumber = 2};

/// A row for each shape, from the first.
inline constexpr Vec2 kFlowerSpots[][kFlowerCount] = {
    {{556, 521},
     {692, 469},
     {682, 373},
     {655, 283},
     {546, 279},
     {518, 369},
     {595, 414},
     {608, 339}},
    {{744, 493},
     {504, 464},
     {449, 394},
     {507, 294},
     {588, 382},
     {633, 471},
     {730, 403},
     {702, 298}},
    {{719, 492},
     {455, 341},
     {537, 388},
     {533, 273},
     {609, 337},
     {648, 447},
     {725, 353},
     {654, 261}},
    {{564, 541},
     {473, 469},
     {728, 478},
     {600, 421},
     {472, 334},
     {613, 327},
     {744, 338},
     {612, 247}},
};

}  // namespace quorvamel::bush
