#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const std::string kTowel = "V1_Spring_Towel_1";
const std::string kBrush = "V2_Tool_Brush";
const std::string kSoap = "V6_Lvl1_Soap";

/// The dirty dishes and pans, but not the pan's front, which is drawn over one.
const std::string kDishes = R"(V6_Lvl1_Dirt(Plat|Pot|Item|Pen)_\d+)";

/// Rubs the soap about on the dish in the sink, which is under the tap's nozzle, until the chime,
/// or until the soap is seen to go. The dish is the one nearest to where the soap goes under the
/// nozzle, for the room may be drawn smaller, as beside a banner.
Step soaping() {
    const auto act = [](Player& player) {
        const std::optional<Seen> soap = player.find(kSoap);
        const std::optional<Seen> nozzle = player.find("V6_Lvl3_NalFront");
        if (!soap || !nozzle) return;
        Vec2 rubAt = nozzle->center() - Vec2{0, 190};
        const std::vector<Seen> dishes = player.look(kDishes);
        const auto dish = std::ranges::min_element(
            dishes, {}, [&](const Seen& each) { return distance(each.center(), rubAt); });
        if (dish != dishes.end()) rubAt = dish->center();
        if (!player.pickUp(*soap)) return;
        const std::size_t before = player.now();
        const auto inHand = [&] {
            const std::optional<Seen> now = player.findAgain(*soap);
            return now && distance(now->center(), player.finger()) < 200;
        };
        for (int move = 0; move < 200 && !player.heard(kChime, before) && inHand(); ++move) {
            player.wiggle(rubAt);
            if (move == 55) player.halfDone();
        }
    };
    return {"soap", [](Player& player) { return player.sees(kSoap); }, act};
}

/// The gaps are painted on the shelf, so each shard is tried along it until it fits.
Step fittingShards() {
    static const std::string kShards = R"(V6_Lvl2_Pop_Self_Thumb_\d)";
    const auto act = [](Player& player) {
        const std::optional<Seen> shard = player.find(kShards);
        const std::optional<Seen> shelf = player.find("V6_Lvl2_Pop_Self_1");
        if (!shard || !shelf || !player.pickUp(*shard)) return;
        player.moveTo(shelf->box.at({0, 0.5f}));
        player.moveTo(shelf->box.at({1, 0.5f}));
        if (player.look(kShards).size() == 2) player.halfDone();
    };
    return {"shards", [](Player& player) { return player.sees(kShards); }, act};
}

const Walkthrough kHub("V6_KitchenCleanLvlScreen", {tapping("room", kTapHint), pressingNext()});

const Walkthrough kDesk(
    "V6_KitchenDeskClean",
    {
        carrying("rubbish", R"(V6_Lvl1_DustbinItm_\d)", kArrow).whileSeeing("Dustbin"),
        wiping("towel", kTowel, R"(V6_Lvl1_TowelDirt_\d)", {0, 10}),
        wiping("brush", kBrush, R"(V6_Lvl1_BrushDirt_\d)"),
        carrying("hang-up", R"(V6_Lvl1_PnlItemArrange_(\d)_1)", "V6_Lvl1_SetHandingItm_$1")
            .unlessSeeing(R"(V6_Lvl1_BrushDirt_\d)"),
        followingHand("dish"),
        soaping(),
        tappingHinted("tap", R"(V6_Lvl3_Tap_\d)"),
    });

const Walkthrough kFridge(
    "V6_FridgeClean",
    {
        wiping("webs", "V2_ToolSpider", R"(V6_Lvl2_Spider_\d)", {75, 70}),
        wiping("brush", kBrush, R"(V6_Lvl2_BrushDirt_\d+)"),
        carrying("rubbish", R"(V6_Lvl2_DustbinItm_\d)", kArrow).whileSeeing("Dustbin"),
        wiping("towel", kTowel, R"(V6_Lvl2_TowelDirt_\d+)", {0, 10}),
        tappingHinted("shelf", "V6_Lvl2_InnerSelf_1"),
        fittingShards(),
        carrying("food", R"(V6_Lvl2_DecoThumbItm_(\d+))", "V6_Lvl2_DecoUseItm_$1"),
        tapping("door", kTapHint),
    });

const Walkthrough kFloor(
    "V6_KitchenFloorClean",
    {
        carrying("rubbish", R"(V6_Lvl3_DustbinItm_\d_1)", kArrow).whileSeeing("Dustbin"),
        scrubbing("vacuum", "V2_Tool_VaccumCleaner", "V6_Lvl3_FloorDirt", {65, -150}),
    });

}  // namespace
}  // namespace quorvamel::playtest
