/*
 * Holds the places, tool styles and limits that the pool level is built from, all as compile-time
 * constants. The lists of points decide how many sprites of a kind there are. Several values
 * depend on one another though they stand apart, such as the mop and its erase, or the stains and
 * the furniture beneath them, and have to be changed together.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/cleaning_tools.h"
#include "levels/common/dustbin.h"
#include "levels/common/erase.h"

namespace quorvamel::pool {

inline constexpr int kLevel = 9;
// panelNumber is used twice: through the Level constructor and again when the level returns from
// the close-up.
inline constexpr LevelInfo kInfo{.name = "V3SwimmingPoolClean",
                                 .family = family::kPool,
                                 .background = "V3_BG.png",
                                 .panelNumber = 1,
                                 .setsNextName = true};

/// Anchored at the plug hole, so that it drains towards it.
inline constexpr Placement kWater{.at = {358, 197}, .anchor = {0.315f, 0.22f}};
// A tap target three times its picture's size, laid over the cap and never drawn. Its opacity only
// tells whether it takes part.
inline constexpr Placement kCapTapArea{
    .at = {356, 200}, .scale = 3, .opacity = kDormant, .visible = false};
inline constexpr Vec2 kLoungers[] = {{838, 407}, {915, 368}};

inline constexpr Vec2 kRubbish[] = {{518, 349}, {353, 314}, {392, 217}, {592, 257}};
inline constexpr DustbinStyle kBin{.rest = {964, 110}, .arrow = {972, 220}, .drop = {970, 150}};

inline constexpr ToolStyle kNet{.art = "V3_MoveTool_Net_1.png",
                                .rest = {1002, 281},
                                .rotation = -145,
                                .drag = {.maxY = 545,
                                         .grip = {-30, -70},
                                         .contact = {-75, -120},
                                         .contactScale = 5.5,
                                         .returnEase = steady}};

inline constexpr ToolStyle kMop{.art = "V3_MoveTool_Mop.png",
                                .rest = {1046, 298},
                                .anchor = {0.55f, 0.56f},
                                .drag = {.maxY = 570,
                                         .contact = {-50, -80},
                                         .contactScale = 3,
                                         .heldLoop = "vaccumeCleanSFX.mp3",
                                         .returnEase = steady}};
/// In rings, from the edge of the dirt inwards.
inline constexpr Vec2 kProbes[] = {
    {464, 367}, {393, 352}, {321, 333}, {250, 302}, {213, 262}, {240, 222}, {300, 200}, {370, 186},
    {440, 174}, {510, 169}, {580, 170}, {650, 182}, {715, 208}, {756, 250}, {735, 298}, {678, 332},
    {608, 354}, {536, 365}, {470, 324}, {400, 310}, {332, 292}, {276, 262}, {335, 234}, {405, 220},
    {475, 210}, {545, 208}, {615, 216}, {682, 238}, {688, 286}, {618, 308}, {545, 324}, {350, 262},
    {410, 266}, {465, 248}, {485, 286}, {530, 248}, {560, 284}, {595, 254}, {645, 266}, {718, 260},
};
// 38 of the 40 probes are enough, so two missed spots do not hold up the level. The stamp takes
// its offset from the mop's contact point, so that dirt goes where the mop touches; changing the
// contact moves both.
inline constexpr EraseStyle kFloorErase{
    .probes = kProbes, .needed = 38, .stampOffset = kMop.drag.contact};

inline constexpr Vec2 kSpiders[] = {{938, 389}, {948, 346}, {871, 335}, {786, 377}};
inline constexpr ToolStyle kSpiderTool{.art = kWebStickArt,
                                       .rest = {978, 200},
                                       .drag = {.maxY = 515,
                                                .grip = {-30, 30},
                                                .contact = {-75, 70},
                                                .contactScale = 4.5,
                                                .returnEase = steady}};

// The first two lie on the loungers at {915, 368} and {838, 407}, the third by the speaker that
// addStainedFurniture puts at {482, 469}. Move a stain along with its furniture.
inline constexpr Vec2 kStains[] = {{918, 371}, {843, 409}, {527, 466}};
inline constexpr ToolStyle kTowel{.art = "V1_Spring_Towel_1.png",
                                  .rest = {950, 200},
                                  .drag = {.maxY = 555, .contactScale = 2.5, .returnEase = steady}};

inline constexpr ToolStyle kPipe{.art = "V3_MoveTool_WaterPipe.png",
                                 .rest = {884, 203},
                                 .anchor = {0.05f, 0.89f},
                                 .drag = {.maxY = 583,
                                          .contact = {-80, 50},
                                          .contactScale = 1,
                                          .heldLoop = "PipeWaterSFX.mp3",
                                          .returnEase = steady}};
// Given as origin and size: it reaches from x 279 to 669 and from y 200 to 348. The pipe fills the
// pool only while it touches this area.
inline constexpr Rect kFillArea{279, 200, 390, 148};

}  // namespace quorvamel::pool
