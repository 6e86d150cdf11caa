/*
 * Holds the places, drag limits and erase settings of the spring ride level, including its popup
 * with the rusty spring. Some lists are matched by index with sprites made elsewhere, so their
 * order matters as much as their values.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/erase.h"
#include "levels/common/playground.h"
#include "levels/common/popup.h"

namespace quorvamel::spring {

inline constexpr int kLevel = 3;
inline constexpr LevelInfo kInfo{.name = "V1SpringRideClean",
                                 .family = family::kPlayground,
                                 .background = "V1_Spring_BG.png",
                                 .panelNumber = 2};

inline constexpr Litter kRubbish[] = {
    {1, {405, 409}}, {1, {453, 195}, -20},    {1, {589, 47}},  {1, {727, 53}}, {1, {201, 61}},
    {2, {210, 32}},  {2, {367, 46}, 15},      {3, {297, 83}},  {3, {678, 30}}, {3, {573, 93}},
    {4, {470, 62}},  {4, {291, 28}, 0, true}, {5, {469, 120}},
};

// In the order of Pony's parts: tapping entry i here shows part i on the pony. Reordering one list
// alone would fit the wrong part.
inline constexpr Vec2 kLooseParts[] = {{469, 269}, {414, 272}, {704, 515}};
// Added to a loose part's place, so the hint for the first one shows at {489, 249}.
inline constexpr Vec2 kTapHintOffset{20, -20};

inline constexpr Vec2 kStains[] = {{562, 545}, {750, 400}, {580, 232}, {340, 227},
                                   {500, 340}, {780, 197}, {534, 413}, {640, 367}};
inline constexpr ToolStyle kTowel{
    .art = "V1_Spring_Towel_1.png", .rest = {964, 230}, .z = 0, .drag = {.maxY = 550}};

inline constexpr Vec2 kLooseHandle{217, 109};
inline constexpr DragStyle kHandleDrag{
    .maxY = 580, .heldScale = std::nullopt, .pulse = std::nullopt};
inline constexpr Vec2 kHandleHint{512, 501};
// The loose handle must touch this area to be fitted. The hint point {512, 501} lies inside it, so
// following the hand leads to a hit.
inline constexpr Rect kHandleSlot{496, 481, 33, 44};
inline constexpr Vec2 kHandleBurst{506, 496};
// The handle's way into its holder, in the pony's space.
inline constexpr Vec2 kHandleOffered{194, 317};
// From here only a short push is left, 25 across and 2 up, to Pony::kHandleFitted at {211, 360}.
inline constexpr Vec2 kHandleLinedUp{186, 358};

inline constexpr Vec2 kSpringHint{479, 104};

// The popup waits off to the side but leaves vertically, so its entry and exit follow different
// paths.
inline constexpr Vec2 kPopupWaits{1500, 0};
inline constexpr Exit kPopupExit{.wait = 0.3, .sound = kPopupCloseSound, .by = {0, 1500}};
inline constexpr Vec2 kRollerRest{854, 224};
inline constexpr float kRollerMaxY = 527;
inline constexpr Vec2 kProbes[] = {
    {654, 484}, {643, 453}, {603, 437}, {564, 428}, {532, 428}, {542, 453}, {590, 457}, {517, 388},
    {548, 397}, {588, 399}, {544, 369}, {579, 372}, {595, 397}, {629, 379}, {623, 386}, {657, 405},
    {651, 360}, {641, 334}, {660, 301}, {644, 270}, {606, 252}, {569, 248}, {521, 255}, {553, 280},
    {515, 322}, {559, 315}, {607, 318}, {576, 343}, {514, 198}, {526, 147}, {582, 145}, {634, 153},
    {663, 173}, {550, 205}, {591, 206}, {631, 205}, {658, 232}, {560, 174}, {610, 177}, {498, 169},
    {526, 275}, {603, 279}, {538, 340},
};
// Needs 40 of the 43 probes, so three may be missed.
inline constexpr EraseStyle kRustErase{
    .probes = kProbes, .needed = 40, .stampOffset = Roller::kWheelOffset};

// The thumbnails are the ride's own spring pictures at half size, so the number of a chosen item
// is also the one Pony::setSpring takes. Seven rows 150 apart fill the height of 1050, running
// from 965 to 965 - 6 * 150 = 65.
inline const ItemListStyle kSprings{
    .thumbnails = "V1_Spring_RideSpring_{}.png",
    .count = 7,
    .panelNumber = kInfo.panelNumber,
    .rows = ListRows{.contentHeight = 1050, .firstY = 965, .apart = 150, .shiftX = 5},
    .thumbnailScale = 0.5,
    .badgeOffset = {10, -70},
    .badgeScale = 1.5};

}  // namespace quorvamel::spring
