/*
 * Holds the data of the house front: the level's settings, the styles of its tools and the tables
 * of rubbish, stains and roof pieces. The level makes a sprite for each row of kRubbish, so a new
 * row needs no other code, just its pictures. The parts of the house lie at z 2 or lower, below
 * kFrontZ, except the flowers, which stand one above it.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/dustbin.h"
#include "levels/common/jigsaw.h"

namespace quorvamel::house {

inline constexpr int kLevel = 1;
inline constexpr LevelInfo kInfo{.name = "V9HouseCleanView",
                                 .family = family::kHouse,
                                 .background = "V9_HouseDecorationViewBg.png",
                                 .coinGlobalZ = 1,
                                 .burstGlobalZ = 1};

/// Of everything that lies on the house or stands before it.
inline constexpr int kFrontZ = 3;

inline constexpr DustbinStyle kBin{.rest = {90, 90},
                                   .waits = kLeftward,
                                   .z = kFrontZ,
                                   .arrow = {100, 180},
                                   .drop = {92, 215},
                                   .exitWait = 0.9};

// rest is a place in the scene and binSpot is what the bin is told to expect for the piece. Both
// have the same type, so swapping them in a row of kRubbish compiles unnoticed.
struct Litter {
    int kind;
    Vec2 rest;
    Vec2 binSpot;
    std::string_view heldArt;  ///< none: its own
};

// Held art does not follow the kind one to one: kinds 2 and 3 share the can, and kinds 4 and 5 the
// bottle.
inline constexpr std::string_view kHeldPeel = "V9_HouseDustBeenDUrt_1_1.png";
inline constexpr std::string_view kHeldCan = "V9_HouseDustBeenDUrt_2_1.png";
inline constexpr std::string_view kHeldBottle = "V9_HouseDustBeenDUrt_4_1.png";

// Kinds may repeat, since the kind just picks the picture. The first row shows
// V9_HouseDustBeenDUrt_1.png at (294, 36) and gives the bin the spot (87, 134).
inline constexpr Litter kRubbish[] = {
    {1, {294, 36}, {87, 134}, kHeldPeel},
    {2, {762, 61}, {107, 150}, kHeldCan},
    {3, {458, 35}, {94, 136}, kHeldCan},
    {4, {996, 48}, {81, 140}, kHeldBottle},
    {5, {521, 90}, {114, 130}, kHeldBottle},
    {6, {985, 112}, {103, 152}},
    {7, {852, 77}, {89, 149}},
    {1, {884, 36}, {113, 139}, kHeldPeel},
    {3, {1108, 39}, {99, 124}, kHeldCan},
    {7, {658, 75}, {97, 152}},
    {7, {254, 101}, {93, 143}},
    {7, {451, 76}, {103, 166}},
    {9, {368, 37}, {71, 150}},
    {9, {609, 50}, {72, 140}},
    {9, {1074, 112}, {106, 140}},
    {9, {866, 379}, {118, 158}},
    {9, {381, 350}, {65, 149}},
    {9, {484, 563}, {78, 162}},
    {9, {882, 520}, {121, 138}},
    {8, {640, 517}, {125, 152}},
    {8, {883, 320}, {74, 152}},
    {8, {302, 135}, {73, 153}},
    {8, {233, 61}, {119, 166}},
    {8, {1033, 78}, {83, 166}},
};

inline constexpr Vec2 kStains[] = {{435, 176}, {646, 168}, {869, 178}, {464, 327}, {610, 297},
                                   {902, 311}, {498, 420}, {740, 399}, {396, 544}, {783, 527}};
inline constexpr ToolStyle kTowel{
    .art = "V1_Spring_Towel_1.png", .rest = {110, 295}, .waits = kLeftward, .drag = {.maxY = 552}};
// An x to reach, not a distance; the level works out the distance when the towel leaves.
inline constexpr float kTowelExitX = -500;

inline constexpr Vec2 kCrack{884, 326};
// The tray is listed from left to right, the holes below from right to left. One JigsawStyle takes
// both, so they should keep the same number of entries.
inline constexpr Vec2 kRoofTray[] = {{262, 140}, {466, 131}, {680, 142}, {875, 126}};
inline constexpr Vec2 kRoofHoles[] = {{845, 367}, {726, 452}, {584, 369}, {444, 456}};
inline constexpr JigsawStyle kRoofRepair{.hint = {920, 315},
                                         .board = "V9_Taris_Popup_1.png",
                                         .thumbnails = "V9_TarisPopupThumb_{}.png",
                                         .pieces = "V9_TarisPopupMain_{}.png",
                                         .tray = kRoofTray,
                                         .targets = kRoofHoles,
                                         .maxY = 557};

// Counted from 1, while kItemCounts starts at index 0: kRoofs is 2 and its count, 8, is at index
// 1. A new category needs a count here and a case in decorate().
enum Category { kWalls = 1, kRoofs, kDoorAndWindows, kFlowers };
inline constexpr int kItemCounts[] = {10, 8, 10, 8};

}  // namespace quorvamel::house
