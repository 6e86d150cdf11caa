/*
 * Fixes the numbers for the tile close-up: where each tool rests and how it is dragged, which
 * points the scraper and the glue have to cover, and where the new tiles lie and belong. Scraping
 * and gluing share one set of probe points and one threshold, so a change there alters both steps.
 * Each of the two takes its stamp offset from its own tool's contact point, which keeps the erased
 * spot under the tool.
 */
#pragma once

#include "app/globals.h"
#include "levels/common/erase.h"
#include "levels/common/item_list.h"

namespace quorvamel::tile_close_up {

inline constexpr LevelInfo kInfo{.name = "V3SwimmingPoolSubView",
                                 .family = family::kPool,
                                 .background = "V3_BG2.png",
                                 .panelNumber = 2,
                                 .setsNextName = true,
                                 .showsTopBanner = true};

/// The middle of the cracked tiles, and of the glue under the new ones.
inline constexpr Vec2 kBed{453, 276};

// Listed from left to right, like the slots in kNewTiles.
inline constexpr Vec2 kPieces[] = {{295, 314}, {436, 270}, {592, 253}};
inline constexpr ToolStyle kHammer{.art = "V3_MoveTool_Hummer.png",
                                   .rest = {1087, 147},
                                   .anchor = {0.95f, 0.05f},
                                   .drag = {.maxY = 505,
                                            .grip = {70, -40},
                                            .contact = {-150, 50},
                                            .contactScale = 1,
                                            .returnEase = steady}};
/// From a piece to where the hammer swings.
inline constexpr Vec2 kHammerStance{250, -20};

/// Three rows along the tiles.
inline constexpr Vec2 kProbes[] = {
    {213, 300}, {244, 323}, {279, 354}, {259, 287}, {315, 347}, {347, 341}, {378, 334}, {410, 328},
    {442, 322}, {473, 315}, {505, 309}, {536, 303}, {568, 296}, {600, 290}, {631, 284}, {663, 277},
    {280, 317}, {372, 298}, {408, 291}, {444, 284}, {532, 266}, {560, 261}, {590, 255}, {620, 249},
    {650, 243}, {292, 279}, {323, 273}, {354, 267}, {385, 260}, {416, 254}, {447, 248}, {477, 242},
    {508, 236}, {539, 230}, {570, 223}, {601, 217}, {632, 211}, {346, 322}, {503, 288}, {318, 323},
};
// There are 40 probes, so two may be missed and the step still completes. Keep this at or below
// the size of kProbes.
inline constexpr int kProbesNeeded = 38;

// The contact offset also serves kScraping as its stamp offset, so moving it shifts the cleared
// area as well.
inline constexpr ToolStyle kScraper{
    .art = "V3_MoveTool_TileBroken.png",
    .rest = {953, 191},
    .drag = {.maxY = 538, .contact = {-50, -65}, .contactScale = 2, .returnEase = steady}};
/// It clears no more than it counts, or the tiles could all be gone while the step goes on.
inline constexpr EraseStyle kScraping{
    .probes = kProbes, .needed = kProbesNeeded, .stampOffset = kScraper.drag.contact};
// Within five units of the scraper's contact point at {-50, -65}; adjust the two together.
inline constexpr Vec2 kChipsOffset{-50, -60};

inline constexpr ToolStyle kGlue{.art = "V3_MoveTool_Glue_1.png",
                                 .rest = {915, 219},
                                 .drag = {.maxY = 538,
                                          .grip = {-50, 0},
                                          .contact = {-225, -35},
                                          .contactScale = 1.5,
                                          .returnEase = steady}};
// Uses the scraper's probes because the glue goes over the same bed. Only the offset and the size
// of the stamp differ.
inline constexpr EraseStyle kGluing{.probes = kProbes,
                                    .needed = kProbesNeeded,
                                    .stampOffset = kGlue.drag.contact,
                                    .stampScale = 0.64};

// The picture and place of a tile waiting to be dragged, then the picture and place of the slot it
// is meant for.
struct NewTile {
    std::string_view art;
    Vec2 rest;
    std::string_view slotArt;
    Vec2 slot;
};

// The first two tiles use one picture for both states; the third has a separate one for its slot.
inline constexpr NewTile kNewTiles[] = {
    {"V3_Pop_Tile_1.png", {948, 125}, "V3_Pop_Tile_1.png", {305, 313}},
    {"V3_Pop_Tile_2.png", {953, 123}, "V3_Pop_Tile_2.png", {448, 283}},
    {"V3_Pop_Tile_3.png", {948, 121}, "V3_Pop_Tile_3_1.png", {592, 255}},
};
inline constexpr DragStyle kTileDrag{.maxY = 543, .contactScale = 1, .returnEase = steady};

inline constexpr Vec2 kSidePanel{964, 304};
// The panel number comes from kInfo, so the level and its list can't disagree. The first row sits
// at 850 of 900, which leaves 50 beyond it.
inline const ItemListStyle kDesigns{.thumbnails = "V3_Thumb_Tiles_{}.png",
                                    .count = 7,
                                    .panelNumber = kInfo.panelNumber,
                                    .rows = ListRows{.contentHeight = 900, .firstY = 850}};

}  // namespace quorvamel::tile_close_up
