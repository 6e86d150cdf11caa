/*
 * Holds the tub room's positions, tool styles, erase probes and water levels. The tools share one
 * waiting offset and, after the first, one entry. The brush and the bottle also share an exit,
 * while the shower's way out is worked out in the level. The figures for the water depend on each
 * other, as do the probes and the numbers needed.
 */
#pragma once

#include "levels/bathroom/rooms.h"
#include "levels/common/erase.h"
#include "levels/common/water_toys.h"

namespace quorvamel::bathroom::tub {

inline constexpr LevelInfo kInfo{.name = "V7TubeView",
                                 .family = family::kBathroom,
                                 .background = "V7_TubeViewBg.png",
                                 .panelNumber = 1,
                                 .setsNextName = true,
                                 .coinGlobalZ = 1,
                                 .burstGlobalZ = 1};

// The back and the front of the tub both use this point; the water and the toys are drawn between
// them.
inline constexpr Vec2 kTubCenter{530, 214};
/// The tub's front and what is on it: above the water and the toys, below the erase masks.
inline constexpr int kFrontZ = 1;
inline constexpr Vec2 kScrubReward{526, 195};
inline constexpr Vec2 kRinseReward{526, 225};
inline constexpr Vec2 kFillReward{520, 320};

inline constexpr Vec2 kToolsWait{800, 0};
// The first tool comes after a full second, the later ones after 0.3 s.
inline constexpr Entry kFirstToolEntry{.wait = 1, .sound = kNoSound, .ease = steady};
inline constexpr Entry kToolEntry{.wait = 0.3, .sound = kNoSound, .ease = steady};
// Moves the brush and the bottle 1500 to the right, well past the 800 at which they waited.
inline constexpr Exit kToolExit{.wait = 0.5, .by = {1500, 0}};

// The brush's erase takes over exactly three mud sprites by index, so a change in their number has
// to be made there too.
inline constexpr Vec2 kMud[] = {{283, 248}, {427, 249}, {725, 212}};
inline constexpr ToolStyle kBrush{.art = "V2_Tool_Brush.png",
                                  .rest = {980, 265},
                                  .waits = kToolsWait,
                                  .drag = {.maxY = 520,
                                           .grip = {0, 30},
                                           .contact = {0, 50},
                                           .contactScale = 4.5,
                                           .returnEase = steady,
                                           .releaseStopsEffects = true}};
/// The contact node rides 50 above the stamps, so these keep to the upper part of the mud.
inline constexpr Vec2 kMudProbes[] = {
    {217, 302}, {241, 292}, {263, 286}, {290, 300}, {318, 290}, {222, 270}, {250, 264}, {278, 268},
    {306, 264}, {336, 266}, {232, 242}, {260, 238}, {288, 232}, {314, 240}, {338, 244}, {366, 270},
    {394, 272}, {422, 274}, {450, 274}, {478, 272}, {504, 266}, {364, 244}, {390, 246}, {416, 236},
    {442, 246}, {466, 240}, {490, 244}, {513, 250}, {402, 258}, {456, 258}, {680, 252}, {706, 258},
    {732, 260}, {758, 258}, {782, 250}, {669, 226}, {694, 232}, {719, 234}, {744, 234}, {769, 232},
    {794, 226}, {682, 204}, {706, 208}, {730, 208}, {754, 208}, {778, 204}, {716, 186}, {742, 176},
};
// Of the 48 probes 45 are needed, so only three may be missed. No stampOffset is given, unlike for
// the bottle.
inline constexpr EraseStyle kBrushErase{.probes = kMudProbes, .needed = 45, .stampScale = 2};

inline constexpr ToolStyle kBottle{.art = "V7_TubTool_2.png",
                                   .rest = {990, 310},
                                   .waits = kToolsWait,
                                   .z = 15,
                                   .drag = {.maxY = 555,
                                            .contact = {-100, 45},
                                            .contactScale = 2,
                                            .returnEase = steady,
                                            .releaseStopsEffects = true}};
// The points follow the rim as a loop: along the lower edge from x 206 to 843, dipping to y 247,
// then back along the upper edge, which reaches y 374.
inline constexpr Vec2 kRimProbes[] = {
    {206, 331}, {219, 308}, {270, 295}, {282, 270}, {310, 264}, {338, 260}, {366, 256}, {394, 253},
    {423, 251}, {451, 249}, {479, 248}, {508, 247}, {536, 247}, {564, 247}, {593, 248}, {621, 249},
    {650, 251}, {678, 254}, {706, 257}, {734, 260}, {762, 265}, {790, 271}, {817, 279}, {843, 290},
    {860, 312}, {841, 332}, {815, 343}, {788, 350}, {760, 356}, {732, 361}, {704, 365}, {675, 368},
    {647, 370}, {619, 372}, {591, 373}, {562, 374}, {534, 374}, {505, 374}, {477, 373}, {449, 372},
    {420, 370}, {392, 368}, {363, 365}, {335, 361}, {307, 356}, {280, 351}, {252, 343}, {226, 332},
};
// With 40 of 48 probes needed, eight may be missed, which is more lenient than the brush.
inline constexpr EraseStyle kBottleErase{
    .probes = kRimProbes, .needed = 40, .stampOffset = kBottle.drag.contact};

// The contact lies 200 to the left of the shower and 200 below it. That point, not the picture,
// has to reach the grime or the tub.
inline constexpr ToolStyle kShower{.art = "V7_TubTool_3.png",
                                   .rest = {1090, 570},
                                   .waits = kToolsWait,
                                   .z = 15,
                                   .anchor = {0.35f, 0.1f},
                                   .drag = {.maxY = 587,
                                            .contact = {-200, -200},
                                            .contactScale = 4,
                                            .heldLoop = "Shower.mp3",
                                            .returnEase = steady}};
/// The opacity at which the grime counts as rinsed off.
inline constexpr int kRinsed = 5;

// The start of the filling. Eight rises of (0, 10) lead from here to (534, 306), and the water is
// then set to kFullWater, so a change to one of these four constants usually calls for another.
inline constexpr Vec2 kEmptyWater{534, 226};
inline constexpr Vec2 kFullWater{523, 305};
inline constexpr Vec2 kRise{0, 10};
// Each rise takes 2 s, so the filling lasts at least 16 s.
inline constexpr int kRises = 8;

// Where the panel stands when open; it is created out of sight to the left of this.
inline constexpr Vec2 kSidePanel{90, 280};
// The band is 480 wide and 37 high, and its lower edge lies 15 above the position of the full
// water.
inline constexpr WaterToysStyle kToys{
    .water = Rect::between({290, 320}, {770, 357}), .scale = 0.7, .wide = 0.75, .narrow = 0.68};

}  // namespace quorvamel::bathroom::tub
