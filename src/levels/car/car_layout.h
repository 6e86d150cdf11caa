/*
 * Gathers the car level's positions, styles and picture names, so that the level's code holds few
 * numbers of its own. The constants are inline, which lets car.cpp and dents.cpp include them and
 * share one definition. Some tables belong together by index and have to grow together, such as
 * the dents and the places the hammer strikes from.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/jigsaw.h"

namespace quorvamel::car {

inline constexpr int kLevel = 4;
inline constexpr LevelInfo kInfo{.name = "V8CarView",
                                 .family = family::kCar,
                                 .background = "V8_CarViewBg.png",
                                 .coinGlobalZ = 1,
                                 .burstGlobalZ = 1,
                                 .confettiGlobalZ = 1};

// The category is the key by which the level finds the part again, while the position in kParts
// sets the drawing order. firstItem chooses the opening picture: the body, category 2, and the
// stickers, category 4, start with item 0.
struct CarPart {
    int category;
    int firstItem;  ///< 0 is the shabby look, which no list offers
    Vec2 at;
};

/// From back to front: seats, body, wheels, stickers.
inline constexpr CarPart kParts[] = {
    {3, 1, {514, 492}}, {2, 0, {625, 340}}, {1, 1, {388, 253}}, {4, 0, {608, 395}}};
// Four counts, as many as there are categories in kParts.
inline constexpr int kItemCounts[] = {5, 6, 7, 9};

inline constexpr Vec2 kBodyDirt{616, 353};

inline constexpr ToolStyle kSoap{.art = "V8_CarviewTool_1.png",
                                 .rest = {1032, 522},
                                 .drag = {.maxY = 570,
                                          .contactScale = 3,
                                          .jumpsToFinger = true,
                                          .returnEase = steady,
                                          .releaseStopsEffects = true}};
// The anchor, the contact offset and kSpray form a set: changing one of them alone would move the
// jet away from the spot where the pipe washes.
inline constexpr ToolStyle kPipe{.art = "V8_CarviewTool_2.png",
                                 .rest = {1032, 520},
                                 .anchor = {0.07f, 0.9f},
                                 .drag = {.maxY = 600,
                                          .contact = {-200, 50},
                                          .contactScale = 3,
                                          .jumpsToFinger = true,
                                          .heldLoop = "PipeWaterSFX.mp3",
                                          .returnEase = steady}};
/// At the nozzle, turned and stretched so that the jet comes down on the pipe's contact point.
inline constexpr Placement kSpray{.at = {10, 271}, .scale = 1.2, .rotation = 16};
// Shared by soap and pipe. The way is counted from where the tool is when it leaves, so from x =
// 600 it ends at 2100, far to the right of its rest place at 1032.
inline constexpr Exit kWashingToolExit{.wait = 0.1, .by = {1500, 0}};

inline constexpr ToolStyle kHammer{.art = "V8_CarviewTool_3.png",
                                   .rest = {1019, 523},
                                   .drag = {.maxY = 485,
                                            .grip = {-20, 40},
                                            .contact = {-90, 70},
                                            .contactScale = 2,
                                            .jumpsToFinger = true,
                                            .returnEase = steady,
                                            .releaseStopsEffects = true}};
inline constexpr Vec2 kDents[] = {{531, 292}, {710, 427}, {956, 291}};
// Where the hammer's sprite is put to strike the dent with the same index. The places lie 89 to
// 102 to the right of the dents and 26 to 35 below them; for dent 0, {620, 257} against {531,
// 292}.
inline constexpr Vec2 kStrikingPlaces[] = {{620, 257}, {800, 400}, {1058, 265}};

inline constexpr Vec2 kCrack{588, 502};
// A position in the puzzle's popup layer, whereas kCrack above is one in the game scene.
inline constexpr Vec2 kWholeMirror{570, 407};
inline constexpr Vec2 kShardTray[] = {{205, 144}, {319, 115}, {461, 152}, {569, 123},
                                      {694, 154}, {817, 116}, {931, 142}};
// Seven targets for the seven places in kShardTray, so another shard needs an entry in both
// tables.
inline constexpr Vec2 kShardTargets[] = {{314, 441}, {355, 352}, {472, 455}, {542, 363},
                                         {737, 358}, {659, 443}, {817, 407}};
inline constexpr JigsawStyle kMirrorRepair{.hint = {685, 480},
                                           .board = "V8_MirrorPopup.png",
                                           .thumbnails = "V8_MirrorPopupThumb_{}.png",
                                           .pieces = "V8_MirrorPopupMain_{}.png",
                                           .tray = kShardTray,
                                           .targets = kShardTargets,
                                           .maxY = 510};

}  // namespace quorvamel::car
