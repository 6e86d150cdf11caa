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
inline constexpr Vec2 kDogAtHome{543, 277};
inline constexpr Vec2 kRays{605, 252};
inline constexpr Vec2 kPhoto{1027, 525};
inline constexpr Vec2 kBall{1009, 142};

inline constexpr Vec2 kSmell{636, 318};
inline constexpr Vec2 kFumes{320, 450};
inline constexpr Vec2 kFarFlies[] = {{157, 228}, {213, 217}, {309, 456},
                                     {816, 472}, {266, 113}, {988, 514}};
inline constexpr Vec2 kNearFlies[] = {{241, 260}, {1047, 297}};
inline constexpr ToolStyle kSpray{
    .art = "V2_ToolSpray_1.png",
    .rest = {991, 138},
    .drag = {.maxY = 525, .contact = {-100, 50}, .heldLoop = "HV_spray.mp3", .returnEase = steady}};
inline constexpr Vec2 kSprayNozzle{46, 162};

inline constexpr Vec2 kWebs[] = {{1107, 258}, {981, 265}, {828, 313},
                                 {213, 338},  {414, 344}, {480, 497}};
inline constexpr ToolPlace kWebStick{.rest = {1004, 166}, .maxY = 515};

inline constexpr Vec2 kFloorDirt{569, 52};
inline constexpr ToolPlace kVacuum{.rest = {967, 258}, .maxY = 408};
inline constexpr Vec2 kVacuumContact{-130, -130};

inline constexpr Vec2 kWallDirt{650, 488};
inline constexpr ToolStyle kBrush{.art = "V2_Tool_Brush.png",
                                  .rest = {988, 145},
                                  .drag = {.maxY = 533,
                                           .grip = {0, 30},
                                           .contact = {0, 50},
                                           .contactScale = 4.5,
                                           .returnEase = steady,
                                           .releaseStopsEffects = true}};
/// Left of the door, over it and right of it. Most keep off the dirt's lower edge, because the
/// brush clears farther down than it counts.
inline constexpr Vec2 kProbes[] = {
    {114, 540},  {95, 473},   {73, 410},   {78, 323},   {92, 247},   {150, 264}, {140, 310},
    {120, 390},  {185, 470},  {195, 575},  {240, 615},  {260, 555},  {260, 465}, {235, 390},
    {215, 335},  {320, 585},  {345, 535},  {425, 595},  {455, 550},  {530, 530}, {605, 528},
    {700, 585},  {700, 515},  {715, 440},  {715, 360},  {705, 290},  {775, 285}, {835, 345},
    {800, 440},  {795, 515},  {825, 585},  {850, 475},  {865, 300},  {945, 305}, {995, 290},
    {985, 345},  {1060, 295}, {1114, 305}, {1075, 355}, {1100, 420}, {945, 590}, {1000, 445},
    {1021, 390}, {950, 402},  {953, 470},  {892, 557},  {1018, 521}, {888, 420},
};
inline constexpr EraseStyle kBrushing{
    .probes = kProbes, .needed = 45, .stampScale = 2, .stampsFromFinger = true};

}  // namespace quorvamel::dog_house_inside
