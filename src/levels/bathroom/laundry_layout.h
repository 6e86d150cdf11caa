/*
 * Holds the laundry's fixed data: machine styles, chores, the bag's contents and the targets of
 * the clothes. Index 0 means the left machine and 1 the right one throughout, and Load::machine
 * uses the same numbers.
 */
#pragma once

#include "levels/bathroom/laundry_bag.h"
#include "levels/bathroom/rooms.h"
#include "levels/bathroom/washing_machine.h"

// Whatever comes in pairs here is for the left machine and for the right one.
namespace quorvamel::bathroom::laundry {

inline constexpr LevelInfo kInfo{.name = "V7WasingView",
                                 .family = family::kBathroom,
                                 .background = "WashinView_Bg.png",
                                 .setsNextName = true,
                                 .coinGlobalZ = 1,
                                 .burstGlobalZ = 1,
                                 .confettiGlobalZ = 1};

// The bag numbers its pictures 1 to 9, so the spinning loads 0 and 10 are not among those dragged
// out of it.
inline constexpr MachineStyle kMachines[] = {
    {.at = {290, 370}, .door = {115, 164}, .opensLeft = true, .spinningLoad = "V7_ClothDurt_0.png"},
    {.at = {850, 370}, .door = {240, 164}, .spinningLoad = "V7_ClothDurt_10.png"},
};
inline constexpr Vec2 kArrows[] = {{285, 395}, {845, 395}};
inline constexpr Vec2 kCleanBursts[] = {{280, 345}, {845, 360}};

enum class Control { Door, Button };

/// A tap that the left machine asks for, and then the right one.
struct Chore {
    Control control;
    std::string_view picture;  ///< of the control after the tap
    Vec2 hints[2];
};

// The level's Asked keeps a reference to its chore, not a copy, so a chore must outlive the tap it
// asks for, as these constants do.
inline constexpr Chore kOpenDoors{
    Control::Door, "V7_WasingMachineDoor_2.png", {{323, 325}, {885, 325}}};
// The hints follow the opened doors outwards: from x 323 to 144 on the left and from 885 to 1060
// on the right.
inline constexpr Chore kShutDoors{
    Control::Door, "V7_WasingMachineDoor_1.png", {{144, 312}, {1060, 305}}};
inline constexpr Chore kSwitchOn{
    Control::Button, "V7_WasingMachineButton_2.png", {{415, 475}, {980, 475}}};
inline constexpr Chore kSwitchOff{
    Control::Button, "V7_WasingMachineButton_1.png", {{415, 475}, {980, 475}}};

// The first two places, at x 29 and 210, go with overTheEdge = 2 below; the other seven lie
// between x 117 and 146. Reordering them changes which clothes hang in front.
inline constexpr Vec2 kInTheBag[] = {{29, 141},  {210, 148}, {135, 151}, {135, 133}, {146, 152},
                                     {117, 153}, {123, 136}, {135, 146}, {130, 150}};
inline constexpr BagStyle kBag{.clothes = "V7_ClothDurt_{}.png",
                               .places = kInTheBag,
                               .overTheEdge = 2,
                               .maxY = 513,
                               .putScale = 0.6};

/// Where a cloth goes.
struct Load {
    std::size_t machine;
    Vec2 drop;
    Vec2 inDrum;  ///< in the machine's space
};

// Each row gives nearly the same spot twice, so drop and inDrum should change together. For the
// first cloth they differ by (109, 149), for the first one of the right machine by (670, 149).
inline constexpr Load kLoads[] = {
    {0, {251, 373}, {142, 224}}, {0, {276, 328}, {165, 182}}, {0, {322, 351}, {211, 206}},
    {0, {293, 360}, {178, 214}}, {0, {256, 328}, {149, 175}}, {0, {291, 361}, {168, 217}},
    {1, {835, 354}, {165, 205}}, {1, {850, 367}, {178, 219}}, {1, {840, 328}, {171, 180}},
};

}  // namespace quorvamel::bathroom::laundry
