#include "playtest/walkthrough.h"

#include <map>

namespace quorvamel::playtest {
namespace {

/// The bare bed that the tiles leave, as the background shows it.
constexpr Rect kBareBed{193, 160, 520, 232};

const std::string kTiles = R"(V3_Pop_Tile_\d(_1)?)";
constexpr int kBlinks = 16;  // of 255, that a blinking slot changes by
constexpr int kGlancesAtSlots = 10;

void fishLeaves(Player& player) {
    int tried = 0;
    for (const Seen& leaf : player.look(R"(V3_Net_Dust_\d)")) {
        if (!leaf.on.empty()) continue;
        for (int move = 0; move < 200 && player.findAgain(leaf); ++move)
            player.wiggle(leaf.center() + Vec2{75, 120});
        if (++tried == 6) player.halfDone();
    }
}

void fillPool(Player& player) {
    const Vec2 whale = player.find("V3_BG")->box.center() + Vec2{0, -90};
    const std::size_t start = player.now();
    for (int move = 0; move < 200 && !player.heard(kChime, start); ++move) {
        player.wiggle(whale);
        if (move == 30) player.halfDone();
    }
}

const Walkthrough kPool(
    "V3_SwimmingPoolClean",
    {
        carrying("rubbish", R"(V3_DustbinItm_\d)", kArrow).whileSeeing("Dustbin"),
        holding("net", "V3_MoveTool_Net_1", fishLeaves),
        tappingHinted("cap", "V3_PoolCap"),
        scrubbing("mop", "V3_MoveTool_Mop", "V3_Water_Dirt", {-50, -80}),
        wiping("spiders", "V2_ToolSpider", R"(V3_Spider_\d)", {-75, 70}),
        wiping("towel", "V1_Spring_Towel_1", R"(V3_TowelDirt_\d)"),
        tappingHinted("speaker", "V3_Speaker_2_1"),
        tappingHinted("crack", "V3_Tile_Crack"),
        holding("refill", "V3_MoveTool_WaterPipe", fillPool),
        choosing("toy", "V3_Thumb_Toys_1"),
        pressingNext(),
    });

void strikeRingedTile(Player& player) {
    const std::optional<Seen> ring = player.find("round_Indicator");
    if (!ring) return;
    player.moveTo(ring->center() + Vec2{150, -50});
    player.wait(1.6);
    player.halfDone();
    player.wait(2.2);
}

/// The tile that waits to the right of the bed.
std::optional<Seen> looseTile(Player& player) {
    for (const Seen& tile : player.look(kTiles)) {
        if (tile.box.x > view().windowSize().width / 2 + 100) return tile;
    }
    return std::nullopt;
}

/// The slot for the tile in hand blinks: of the tiles in view, the one that brightens or dims
/// while the player watches.
std::optional<Seen> blinkingSlot(Player& player) {
    std::map<std::uint64_t, std::pair<int, int>> shades;  // the dimmest and the brightest seen
    for (int glance = 0; glance < kGlancesAtSlots; ++glance) {
        for (const Seen& tile : player.look(kTiles)) {
            auto [shade, isNew] = shades.try_emplace(tile.identity, tile.opacity, tile.opacity);
            shade->second = {std::min(shade->second.first, tile.opacity),
                             std::max(shade->second.second, tile.opacity)};
            if (shade->second.second - shade->second.first >= kBlinks) return tile;
        }
        player.wait(0.1);
    }
    return std::nullopt;
}

void layTile(Player& player) {
    if (!player.pickUp(*looseTile(player))) return;
    const std::optional<Seen> slot = blinkingSlot(player);
    if (!slot) return;
    player.halfDone();
    player.moveTo(slot->center());
}

const Walkthrough kCloseUp(
    "V3_SwimmingPoolSubView",
    {
        holding("hammer", "V3_MoveTool_Hummer", strikeRingedTile),
        scrubbing("scraper", "V3_MoveTool_TileBroken", "V3_Pop_TileCrack", {-50, -65}),
        // The glue shows only where it is spread, over the bare bed that the tiles have left.
        spreadingOver("glue", R"(V3_MoveTool_Glue_\d)", kBareBed, {-225, -35}),
        {"tiles", [](Player& player) { return looseTile(player).has_value(); }, layTile},
        choosing("design", "V3_Thumb_Tiles_3"),
        pressingNext(),
    });

}  // namespace
}  // namespace quorvamel::playtest
