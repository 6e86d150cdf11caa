/*
 * Holds the toilet room's positions, tool styles and erase settings. Each tool's EraseStyle takes
 * its stampOffset from that tool's drag contact, so moving a contact moves its stamps too. The
 * bottle and the scrubber share the bowl's probes, and all three erase steps share one threshold.
 */
#pragma once

#include "levels/bathroom/rooms.h"
#include "levels/common/erase.h"

namespace quorvamel::bathroom::toilet {

inline constexpr LevelInfo kInfo{.name = "V7PotScreen",
                                 .family = family::kBathroom,
                                 .background = "V7_PotView_Bg.png",
                                 .setsNextName = true};

// The dirty, swirling and clean water all lie here, so one can fade into another without a jump.
inline constexpr Vec2 kWater{661, 300};
inline constexpr Vec2 kSeat{651, 252};
inline constexpr Vec2 kRewardPoint{665, 300};

// The room gives these flies z 5 and the low ones z 2, with the handle between them at z 3.
inline constexpr Vec2 kHighFlies[] = {{157, 228}, {213, 217}, {309, 456},
                                      {816, 472}, {266, 113}, {988, 514}};
inline constexpr Vec2 kLowFlies[] = {{241, 260}, {1047, 297}};

// The first 21 probes go round the outer edge of the seat and the last 12 round the inner one, so
// rubbing just one edge cannot reach the 25 needed.
inline constexpr Vec2 kSeatProbes[] = {
    {487, 94},  {439, 174}, {419, 253}, {419, 310}, {419, 386}, {458, 469}, {529, 490},
    {597, 500}, {691, 506}, {775, 494}, {859, 477}, {857, 403}, {899, 341}, {861, 276},
    {897, 201}, {841, 164}, {845, 94},  {779, 83},  {747, 21},  {665, 37},  {548, 20},
    {534, 124}, {485, 210}, {469, 300}, {489, 381}, {557, 449}, {647, 466}, {744, 454},
    {809, 394}, {831, 300}, {819, 196}, {765, 116}, {647, 71},
};
inline constexpr Vec2 kBowlProbes[] = {
    {569, 126}, {524, 176}, {568, 180}, {507, 216}, {524, 253}, {487, 287}, {525, 314},
    {499, 367}, {548, 384}, {565, 434}, {605, 419}, {639, 449}, {679, 426}, {722, 443},
    {739, 406}, {787, 401}, {778, 361}, {805, 327}, {784, 284}, {808, 239}, {758, 221},
    {782, 176}, {727, 189}, {744, 131}, {692, 174}, {702, 127}, {672, 93},  {651, 156},
    {618, 103}, {554, 244}, {602, 190}, {784, 234}, {595, 144},
};
// Both probe lists have 33 points, so eight may be missed. A shorter list has to keep at least
// this many.
inline constexpr int kProbesNeeded = 25;

// The value of waits is an offset, not a position. PotScreen passes it to putAway as the way out,
// so the brush goes 800 to the right of its home.
inline constexpr ToolStyle kBrush{.art = "V7_PotTool_1.png",
                                  .rest = {1035, 430},
                                  .waits = {800, 0},
                                  .z = 5,
                                  .drag = {.maxY = 540,
                                           .contact = {0, -50},
                                           .contactScale = 2,
                                           .jumpsToFinger = true,
                                           .releaseStopsEffects = true}};
inline constexpr EraseStyle kBrushErase{
    .probes = kSeatProbes, .needed = kProbesNeeded, .stampOffset = kBrush.drag.contact};

// The contact lies 150 to the left of the bottle and 60 above it, so the liquid appears beside the
// bottle and not under it.
inline constexpr ToolStyle kBottle{.art = "V7_PotTool_2.png",
                                   .rest = {1040, 347},
                                   .waits = {800, 0},
                                   .z = 5,
                                   .drag = {.maxY = 537,
                                            .contact = {-150, 60},
                                            .contactScale = 2,
                                            .jumpsToFinger = true,
                                            .releaseStopsEffects = true}};
inline constexpr EraseStyle kBottleErase{
    .probes = kBowlProbes, .needed = kProbesNeeded, .stampOffset = kBottle.drag.contact};

inline constexpr ToolStyle kScrubber{.art = "V7_PotTool_3.png",
                                     .rest = {773, 396},
                                     .waits = {1000, 0},
                                     .z = 5,
                                     .drag = {.maxY = 597,
                                              .grip = {-130, -120},
                                              .contact = {-240, -240},
                                              .contactScale = 6,
                                              .releaseStopsEffects = true}};
// Added to the finger's position at each pick: a press at (700, 400) puts the scrubber at (620,
// 500).
inline constexpr Vec2 kScrubberPressOffset{-80, 100};
inline constexpr EraseStyle kScrubberErase{.probes = kBowlProbes,
                                           .needed = kProbesNeeded,
                                           .stampOffset = kScrubber.drag.contact,
                                           .stampScale = 2};

inline constexpr Entry kToolEntry{.sound = kPanelEntrySound, .seconds = 0.3};

inline constexpr Vec2 kHandle{1040, 635};
// The handle rests at y 635, higher than the maxY of all three tools (540, 537 and 597), so its
// drag has no upper limit.
inline constexpr DragStyle kHandleDrag{
    .maxY = std::numeric_limits<float>::max(), .pulse = std::nullopt, .releaseStopsEffects = true};
// Measured downwards from the point where the finger took hold, and the pull has to exceed it.
inline constexpr float kFlushPull = 150;
// The hint travels 120 downwards, 30 to the right of the handle, to show the direction of the
// pull.
inline constexpr Vec2 kPullHintTop{1070, 270};
inline constexpr Vec2 kPullHintBottom{1070, 150};

}  // namespace quorvamel::bathroom::toilet
