/*
 * Holds the positions, drag limits and erase settings that the slide level is built from. Most
 * places are in the level's own space, while contact, grip and stamp offsets are relative to a
 * tool.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/erase.h"
#include "levels/common/playground.h"

namespace quorvamel::slide {

inline constexpr int kLevel = 2;
inline constexpr LevelInfo kInfo{.name = "V1SliderClean",
                                 .family = family::kPlayground,
                                 .background = "V1_Slide_BG.png",
                                 .panelNumber = 1};

// Shared by the broken top and the new one, so the replacement lands exactly where the old top
// was.
inline constexpr Vec2 kTop{492, 541};
inline constexpr Vec2 kTopHint{510, 528};

inline constexpr Vec2 kWebs[] = {{398, 289}, {525, 191}};
inline constexpr ToolStyle kWebBrush{
    .art = "V1_Slide_SpiderTool.png",
    .rest = {991, 251},
    .z = 1,
    .rotation = -55,
    .drag = {.maxY = 514, .grip = {-30, 30}, .contact = {-75, 70}}};

inline constexpr Litter kRubbish[] = {
    {1, {483, 594}}, {1, {444, 346}},    {1, {286, 175}},          {1, {438, 139}}, {1, {228, 31}},
    {1, {586, 29}},  {1, {852, 167}},    {1, {642, 496}, 90},      {1, {800, 44}},  {2, {156, 121}},
    {2, {406, 31}},  {2, {819, 75}},     {3, {473, 368}},          {3, {657, 351}}, {3, {895, 68}},
    {3, {648, 50}},  {3, {523, 85}, 15}, {4, {240, 152}, 0, true}, {4, {97, 42}},   {4, {330, 39}},
    {4, {943, 124}}, {5, {149, 58}},     {5, {705, 156}},
};
inline constexpr Vec2 kBrokenParts[] = {{598, 81}, {431, 72}};

inline constexpr Vec2 kLooseStick{270, 142};
// Where the hand leads to, close to the fixed stick at {436, 221} in the level's constructor. Move
// both together.
inline constexpr Vec2 kStickHint{446, 223};

inline constexpr Vec2 kRollerRest{967, 223};
inline constexpr float kRollerMaxY = 520;
inline constexpr Vec2 kProbes[] = {
    {563, 361}, {593, 347}, {615, 316}, {631, 279}, {646, 242}, {660, 205}, {673, 169},
    {686, 130}, {700, 93},  {671, 365}, {700, 341}, {724, 296}, {741, 257}, {755, 218},
    {771, 184}, {789, 152}, {808, 124}, {654, 311}, {677, 264}, {688, 223}, {702, 188},
    {719, 137}, {747, 100}, {688, 312}, {714, 255}, {731, 204}, {757, 159}, {782, 99},
    {643, 337}, {577, 324}, {605, 293}, {758, 124}, {720, 107},
};
// Needs 31 of the 33 probes, so two missed spots don't hold up the level. The stamp follows the
// roller's wheel, not the middle of its sprite.
inline constexpr EraseStyle kDustErase{
    .probes = kProbes, .needed = 31, .stampOffset = Roller::kWheelOffset};

// The content height is seven rows of 120. Starting from 780, the rows reach 780 - 6 * 120 = 60,
// which leaves 60 at either end; a change of count needs a new height and first row.
inline const ItemListStyle kTops{
    .thumbnails = "V1_Slide_Top_Thumb_{}.png",
    .count = 7,
    .panelNumber = kInfo.panelNumber,
    .rows = ListRows{.contentHeight = 840, .firstY = 780, .apart = 120},
    .badgeOffset = {1, -30}};

}  // namespace quorvamel::slide
