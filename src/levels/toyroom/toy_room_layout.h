/*
 * Holds the places, tool styles and erase settings from which the toy room is built and tuned. The
 * room's constructor passes them to its sprites, tools, wipes and erases, so most tuning of the
 * level happens here without touching the step logic. Tool offsets and probe points depend on the
 * art, and have to be adjusted together with it.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/cleaning_tools.h"
#include "levels/common/wipe.h"

namespace quorvamel::toyroom {

// Goes into the key under which completion is saved, so another number would record the level
// under another key.
inline constexpr int kLevel = 6;
inline constexpr LevelInfo kInfo{.name = "V5ToyRoomClean",
                                 .family = family::kToyRoom,
                                 .background = "V5_BG.png",
                                 .panelNumber = 1};

// Shared by the five tools as their place before they enter, far to the left of the room.
inline constexpr Vec2 kToolsWait{-1500, 0};

// The places go with the numbered pictures of the set, so reordering them changes which web hangs
// where.
inline constexpr Vec2 kWebs[] = {{732, 360}, {1017, 233}, {877, 399}, {700, 205}, {351, 420}};
inline constexpr WipeStyle kWebWipe{.step = 1};
inline constexpr ToolStyle kWebStick{.art = kWebStickArt,
                                     .rest = {103, 145},
                                     .waits = kToolsWait,
                                     .drag = {.maxY = 508,
                                              .grip = {30, 30},
                                              .contact = {75, 70},
                                              .contactScale = 3,
                                              .returnEase = steady}};

inline constexpr Vec2 kStains[] = {{452, 167}, {249, 390}, {509, 391}, {777, 448}};
// Borrows sound and pacing from the common towel wipe and sets its own step. The towel and the
// brush both use it, so a change here alters two steps of the level.
inline constexpr WipeStyle kStainWipe{
    .sound = kTowelWipe.sound, .secondsApart = kTowelWipe.secondsApart, .step = 1};
inline constexpr ToolStyle kTowel{.art = "V1_Spring_Towel_1.png",
                                  .rest = {111, 123},
                                  .waits = kToolsWait,
                                  .drag = {.maxY = 553, .contactScale = 2.5, .returnEase = steady}};
inline constexpr ToolStyle kBrush{
    .art = "V2_Tool_Brush.png",
    .rest = {883, 111},
    .waits = kToolsWait,
    .drag = {.maxY = 558, .contactScale = 2.5, .returnEase = steady, .releaseStopsEffects = true}};

// Set 20 to the right of and 12 below the table sprite, which stands at {1047, 223}; move the two
// together.
inline constexpr Vec2 kHintOnTable{1067, 211};

inline constexpr ToolPlace kVacuum{.rest = {219, 209}, .waits = kToolsWait, .maxY = 412};
/// Above the nozzle, so that probes are counted where the dirt is seen to go.
inline constexpr Vec2 kVacuumContact{65, -130};
// Forty points spread over the carpet, from x 565 to 1089 and y 25 to 229.
inline constexpr Vec2 kCarpetProbes[] = {
    {565, 187}, {618, 197},  {684, 214},  {750, 229}, {802, 211}, {853, 194}, {911, 173},
    {979, 158}, {1043, 148}, {1089, 115}, {1063, 72}, {996, 63},  {926, 42},  {842, 35},
    {748, 76},  {667, 113},  {616, 140},  {636, 156}, {686, 171}, {737, 185}, {803, 166},
    {865, 138}, {923, 124},  {999, 102},  {957, 79},  {890, 70},  {851, 88},  {794, 109},
    {750, 127}, {741, 152},  {796, 133},  {845, 120}, {895, 102}, {933, 96},  {693, 139},
    {791, 44},  {703, 91},   {882, 25},   {595, 163}, {927, 148},
};
// With 35 of the 40 probes needed, five may be missed, so the player need not hunt for the last
// specks. The stamp lies 20 below kVacuumContact at the same x.
inline constexpr EraseStyle kCarpetErase{
    .probes = kCarpetProbes, .needed = 35, .stampOffset = {65, -150}};

inline constexpr ToolPlace kBigBrush{.rest = {200, 205}, .waits = kToolsWait, .maxY = 460};
inline constexpr Vec2 kBigBrushGrip{0, -20};
inline constexpr Vec2 kBigBrushDust{20, -165};
// Forty points again, in a low, wide strip: x 82 to 1116, y 9 to 88.
inline constexpr Vec2 kFloorProbes[] = {
    {180, 55},  {235, 60},  {312, 66},  {397, 73}, {479, 88}, {547, 72}, {592, 51}, {647, 32},
    {720, 18},  {504, 48},  {431, 33},  {352, 31}, {265, 30}, {204, 16}, {538, 19}, {608, 14},
    {1008, 13}, {1064, 24}, {1116, 32}, {136, 47}, {162, 16}, {82, 32},  {680, 25}, {463, 35},
    {1089, 33}, {568, 34},  {392, 25},  {313, 18}, {223, 32}, {427, 78}, {465, 58}, {494, 22},
    {427, 13},  {647, 17},  {753, 9},   {851, 18}, {943, 10}, {968, 17}, {253, 12}, {473, 12},
};
// Allows five missed probes, as the carpet does. The stamp falls 15 lower than the dust offset and
// 20 to its left.
inline constexpr EraseStyle kFloorErase{
    .probes = kFloorProbes, .needed = 35, .stampOffset = {0, -180}};

inline constexpr std::string_view kHouseArt = "V5_LastToyHouse.png";
inline constexpr Vec2 kHouseStart{202, 93};
// The pulse runs from 0.6, the scale at which the house is created, up to the held scale of 0.7.
// addHouse() dereferences it, so it has to stay set.
inline constexpr DragStyle kHouse{
    .maxY = 542, .heldScale = 0.7, .pulse = Pulse{0.6, 0.7}, .returnEase = steady};

}  // namespace quorvamel::toyroom
