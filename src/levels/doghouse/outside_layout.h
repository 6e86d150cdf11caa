/*
 * Holds the places, tool styles and level data of the outside scene. Part numbers count from 1 and
 * tie together the order of kParts, the picture names, the design panel and the saved keys, so
 * reordering kParts changes what each number means.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/cleaning_tools.h"

namespace quorvamel::dog_house_outside {

// Names the key under which finish() marks the level complete.
inline constexpr int kLevel = 10;
inline constexpr LevelInfo kInfo{.name = "V2DogHouseDecoration",
                                 .family = family::kDogHouse,
                                 .background = "V2_FrontBG.png",
                                 .panelNumber = 1,
                                 .setsNextName = true};

inline constexpr Vec2 kRays{512, 316};
inline constexpr Vec2 kShadow{436, 120};

/// The parts of the house, from 1: the roof, the walls, the toy and what hangs from the gable.
inline constexpr Placement kParts[] = {
    {.at = {494, 428}, .z = 3},
    {.at = {499, 317}},
    {.at = {704, 78}, .z = 3},
    {.at = {577, 551}, .z = 1, .anchor = {0.5f, 1}},
};
inline constexpr int kWalls = 2;
// Its anchor is the middle of its top edge, so the stretch after a new design pulls it from the
// point it hangs by.
inline constexpr int kHanging = 4;
// Part first, then design: the walls in design 3 are "V2_FrontHouse_UseItm_2_3.png".
inline constexpr std::string_view kPartArt = "V2_FrontHouse_UseItm_{}_{}.png";

inline constexpr Vec2 kWebs[] = {{322, 265}, {646, 302}, {509, 172}};
inline constexpr ToolStyle kWebStick{.art = kWebStickArt,
                                     .rest = {1036, 163},
                                     .drag = {.maxY = 510,
                                              .grip = {-30, 30},
                                              .contact = {-75, 70},
                                              .contactScale = 4.5,
                                              .returnEase = steady}};

// Added at z 3 like the roof, but after the house, so the spots lie on top of it.
inline constexpr Vec2 kSpots[] = {{533, 168}, {397, 162}, {569, 233}, {628, 412},
                                  {350, 283}, {368, 380}, {476, 510}, {645, 432}};
inline constexpr ToolStyle kTowel{.art = "V1_Spring_Towel_1.png",
                                  .rest = {1027, 156},
                                  .drag = {.maxY = 520,
                                           .grip = {0, 30},
                                           .contact = {0, 50},
                                           .contactScale = 4.5,
                                           .returnEase = steady}};

}  // namespace quorvamel::dog_house_outside
