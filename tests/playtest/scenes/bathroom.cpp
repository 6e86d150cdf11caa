#include "playtest/walkthrough.h"

namespace quorvamel::playtest {
namespace {

const std::string kShower = "V7_TubTool_3";
const std::string kTubGrime = "V7_TubeShowerDirt";
/// The tub's rim, where the cleaner goes.
constexpr Rect kRim{180, 196, 700, 220};
constexpr double kLongIdle = 15;  // seconds

/// A room's menu opens by itself with the fanfare, but it can be closed again. Muted, a room in
/// which long nothing has been left to do is finished.
Step goingHome() {
    const auto isDue = [](Player& player) {
        return player.heardInThisScene("LvlFinishSFX_1.mp3") || player.idleFor() > kLongIdle;
    };
    const auto act = [](Player& player) {
        const auto button =
            player.find(player.sees("SettingItem2") ? "SettingItem2" : "SettingItem1");
        if (button) player.tap(button->center());
    };
    return {"home", isDue, act};
}

Step pullingChain() {
    const auto act = [](Player& player) {
        const std::optional<Seen> chain = player.find("V7_PotTool_4");
        if (!chain || !player.pickUp(*chain)) return;
        player.moveTo(player.finger() - Vec2{0, 90});
        player.halfDone();
        player.moveTo(player.finger() - Vec2{0, 90});
        player.letGo();
        player.wait(1.6);
    };
    return {"flush", [](Player& player) { return player.sees(kTapHint); }, act};
}

/// Keeps the water on the tub until the chime, or for as long as the chime would take.
Step showering(std::string name, double secondsToHalf) {
    const auto act = [secondsToHalf](Player& player) {
        const std::optional<Seen> shower = player.find(kShower);
        const std::optional<Seen> tub = player.find("V7_TubeBack");
        if (!shower || !tub) return;
        // It pulses about its grip and so never looks settled; its water tells that it is held,
        // or, muted, that it goes with the finger.
        const std::size_t beforePress = player.now();
        player.press(shower->center());
        if (!player.heard("Shower.mp3", beforePress) && !player.followsFinger(*shower)) return;
        const int half = static_cast<int>(secondsToHalf / Session::kFrame);
        for (int move = 0; move < 3 * half; ++move) {
            const std::size_t before = player.now();
            player.wiggle(tub->center() + Vec2{200, 290});
            // Muted, the full tub shows by the panel that slides in.
            if (player.heard(kChime, before) || player.sees("Side_Panel")) return;
            if (move == half) player.halfDone();
        }
    };
    return {std::move(name), [](Player& player) { return player.sees(kShower); }, act};
}

/// A door's box lies under the hand when it points at a button too; the fingertip is exact.
Step tappingUnderFingertip(std::string name) {
    const auto act = [](Player& player) {
        if (const std::optional<Seen> hand = player.find(kTapHint))
            player.tap(hand->box.center() + Vec2{-20, 20});
    };
    return {std::move(name), [](Player& player) { return player.sees(kTapHint); }, act};
}

std::vector<Seen> inBag(const Player& player) {
    std::vector<Seen> seen = player.look(R"(V7_ClothDurt_\d|V7_HangingClothSedow_\d_1)");
    std::erase_if(seen, [](const Seen& cloth) { return cloth.on != "V7_ClothBag_Back"; });
    return seen;
}

/// The clothes lie in a heap, so only what appears with the pick tells where this one goes.
Step unpacking(std::string name, std::string target) {
    const auto act = [target = std::move(target)](Player& player) {
        const std::vector<Seen> clothes = inBag(player);
        if (clothes.empty() || !player.pickUp(clothes.front())) return;
        const std::optional<Seen> goal = player.find(target);
        if (!goal) return;
        player.moveTo(lerp(player.finger(), goal->center(), 0.5f));
        if (clothes.size() == 3) player.halfDone();
        player.moveTo(goal->center());
    };
    return {std::move(name), [](Player& player) { return !inBag(player).empty(); }, act};
}

const Walkthrough kHub("V7_SelectionScreen", {
                                                 tapping("room", R"(V7_SelectThumb_\d_1)"),
                                                 pressingNext(),
                                             });

const Walkthrough kToilet("V7_PotScreen",
                          {
                              tapping("germs", R"(V7_PotGerms_\d)"),
                              scrubbing("seat", "V7_PotTool_1", "V7_PotBrushDirt", {0, -50}),
                              // The cleaner is poured over the dirt, which the brush then takes.
                              spreading("cleaner", "V7_PotTool_2", "V7_PotCleanerBrushDirt",
                                        {-150, 60}),
                              scrubbing("bowl", "V7_PotTool_3", "V7_Pot_Lquid", {-240, -240}),
                              pullingChain(),
                              goingHome(),
                          });

const Walkthrough kTub("V7_TubeView",
                       {
                           scrubbing("mud", "V2_Tool_Brush", R"(V7_TubeBrushDirt_\d)"),
                           // The cleaner shows only where it is poured.
                           spreadingOver("cleaner", "V7_TubTool_2", kRim, {-100, 45}),
                           showering("rinse", 2.5).whileSeeing(kTubGrime),
                           tappingHinted("hole", "V7_TubeBrokan"),
                           carrying("shards", R"(V7_TubPopupPanelPart_(\d))",
                                    "V7_PopupMoveItem_$1"),
                           showering("fill", 8).unlessSeeing("V7_TubeBrokan"),
                           choosing("toy", "V3_Thumb_Toys_1").unlessSeeing(R"(V3_UseWaterToy_\d+)"),
                           pressingNext(),
                           goingHome(),
                       });

const Walkthrough kLaundry(
    "V7_WasingView",
    {
        tappingUnderFingertip("door-or-button"),
        unpacking("hang", R"(V7_HangingClothSedow_\d)").whileSeeing("V7_HangingViewRope"),
        unpacking("load", kArrow),
        // Muted, a load that spins behind the glass tells that the wash goes on.
        goingHome().unlessSeeing(R"(V7_ClothDurt_(0|10))"),
    });

}  // namespace
}  // namespace quorvamel::playtest
