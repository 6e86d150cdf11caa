/*
 * Holds the places, tool styles and level data from which V2_DogInnerView builds its scene.
 * Several values depend on each other: a tool's contact offset decides where it meets the dirt,
 * and kProbes has to match both the wall dirt and the brush. Scenery and dirt are placed in the
 * game node's coordinates, while kSprayNozzle counts within the spray's sprite.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/cleaning_tools.h"

namespace quorvamel::dog_house_inside {

inline constexpr LevelInfo kInfo{.name = "V2DogInnerView",
                                 .family = family::kDogHouse,
                                 .background = "V2_InBG.png",
                                 .panelNumber = 1,
                                 .setsNextName = true};

// The garden and the waiting dog lie behind the background and show through its doorway.
inline constexpr Placement kGarden{.at = {556, 394}, .z = -1};
inline constexpr Placement kWaitingDog{.at = {414, 316}, .z = -1, .scale = 0.4};
// welcomeDog() puts the dog here straight from {414, 316}, without a walk in between.
inline constexpr Vec2 kDogAtHome{543, 277};
inline constexpr Vec2 kRays{605, 252};
inline constexpr Vec2 kPhoto{1027, 525};
inline constexpr Vec2 kBall{1009, 142};

inline constexpr Vec2 kSmell{636, 318};
inline constexpr Vec2 kFumes{320, 450};
inline constexpr Vec2 kFarFlies[] = {{157, 228}, {213, 217}, {309, 456},
                                     {816, 472}, {266, 113}, {988, 514}};
// This swarm is set up with z 2 and the far one with the default, so these two flies pass in
// front.
inline constexpr Vec2 kNearFlies[] = {{241, 260}, {1047, 297}};
// The contact is set 100 to the left and 50 up, and the smell thins only while the spray touches
// it there.
inline constexpr ToolStyle kSpray{
    .art = "V2_ToolSpray_1.png",
    .rest = {991, 138},
    .drag = {.maxY = 525, .contact = {-100, 50}, .heldLoop = "HV_spray.mp3", .returnEase = steady}};
// The mist is attached to the spray's sprite, so this point has to be found anew when the art
// changes.
inline constexpr Vec2 kSprayNozzle{46, 162};

inline constexpr Vec2 kWebs[] = {{1107, 258}, {981, 265}, {828, 313},
                                 {213, 338},  {414, 344}, {480, 497}};
inline constexpr ToolPlace kWebStick{.rest = {1004, 166}, .maxY = 515};

inline constexpr Vec2 kFloorDirt{569, 52};
inline constexpr ToolPlace kVacuum{.rest = {967, 258}, .maxY = 408};
// Down and to the left, to go with a vacuum that is built with Facing::Left.
inline constexpr Vec2 kVacuumContact{-130, -130};

inline constexpr Vec2 kWallDirt{650, 488};
// The rubbing sound is started by MethodMove_4() and not by a held loop, so releaseStopsEffects is
// what ends it when the finger lifts.
inline constexpr ToolStyle kBrush{.art = "V2_Tool_Brush.png",
                                  .rest = {988, 145},
                                  .drag = {.maxY = 533,
                                           .grip = {0, 30},
                                           .contact = {0, 50},
                                           .contactScale = 4.5,
                                           .returnEase = steady,
                                           .releaseStopsEffects = true}};
/// Left of the door, over it and right of it. The brush clears round the finger but counts round
/// its contact node, so each point stands that much above its dirt: whatever clears that dirt
/// counts the point.
inline constexpr Vec2 kProbes[] = {
    {114, 540},  {95, 473},  {73, 410},  {78, 323},   {92, 247},   {150, 264},  {145, 370},
    {150, 440},  {180, 515}, {150, 585}, {200, 580},  {250, 615},  {265, 555},  {255, 485},
    {215, 425},  {290, 435}, {250, 370}, {300, 345},  {330, 530},  {330, 590},  {400, 595},
    {470, 595},  {545, 585}, {620, 565}, {700, 600},  {690, 530},  {705, 455},  {700, 385},
    {705, 320},  {785, 355}, {780, 420}, {770, 515},  {775, 605},  {845, 600},  {850, 490},
    {865, 360},  {950, 600}, {950, 345}, {1040, 325}, {1114, 330}, {1100, 405}, {1085, 465},
    {1021, 390}, {950, 402}, {953, 470}, {892, 557},  {1018, 521}, {888, 420},
};
// There are 48 points and 45 are needed, so up to three may be missed. If points are taken out
// until fewer than 45 remain, the brush can no longer finish unless needed is lowered too.
inline constexpr EraseStyle kBrushing{
    .probes = kProbes, .needed = 45, .stampScale = 2, .stampsFromFinger = true};

}  // namespace quorvamel::dog_house_inside
