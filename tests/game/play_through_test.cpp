/*
 * Plays the game from the first level to the last by touches, once for each combination of window,
 * habits, banner and sound setting, and checks where the lap ends. A Way describes one run; the
 * test body turns it into a Session and a Player, hands both to playThrough, then reads the scene,
 * the missing assets and the trace. Saved settings must be in the data folder before the Session
 * starts on it.
 */
#include "playtest/play_through.h"

#include <gmock/gmock.h>

#include "app/globals.h"
#include "app/keys.h"
#include "engine/store.h"
#include "playtest/temporary_folder.h"

namespace quorvamel::playtest {
namespace {

struct Way {
    const char* name;
    Size window;
    Habits habits;
    const char* bannerPixels = "0";
    bool muted = false;  ///< sound and music switched off before launch
};

class PlayedByTouchesAlone : public testing::TestWithParam<Way> {};

TEST_P(PlayedByTouchesAlone, EachLevelLeadsToTheNextAndTheLastToTheFirst) {
    // Declared first and so destroyed last: the folder outlives the session that works in it.
    const TemporaryFolder data;
    // The Store ends with this block, before the Session is built on the same folder.
    if (GetParam().muted) {
        // As the switches leave the store.
        Store saved(data.path());
        saved.setBool(keys::kSoundOn, false);
        saved.setFloat(keys::kEffectsVolume, 0);
        saved.setBool(keys::kMusicOn, false);
        saved.setFloat(keys::kMusicVolume, 0);
    }
    Session session({.size = GetParam().window,
                     .data = data.path(),
                     .host = {.bannerHeight = GetParam().bannerPixels}});
    Player player(session, GetParam().habits);
    playThrough(player, 1, kLevelCount);
    EXPECT_EQ(session.scene().name, "V9_HouseCleanView");
    EXPECT_EQ(director().depth(), 1U);
    EXPECT_THAT(session.missingAssets(), testing::IsEmpty());
    // A muted lap is played by sight alone.
    EXPECT_EQ(std::ranges::count(session.heard(), "sound", &TraceLine::kind) == 0,
              GetParam().muted);
}

// A 4:3 and a 20:9 window, one narrower in shape and one wider than 1136x640, which is close to
// 16:9.
constexpr Size kTablet{1024, 768};
constexpr Size kLongPhone{2400, 1080};
const Habits kFumbling{.letsGoOnce = true, .reverseOrder = true};

// The plain way at 1136x640 is `playtest play --level all`, which CTest runs as well.
INSTANTIATE_TEST_SUITE_P(WholeGame, PlayedByTouchesAlone,
                         testing::Values(Way{"OnATablet", kTablet}, Way{"OnALongPhone", kLongPhone},
                                         Way{"Fumbling", {1136, 640}, kFumbling},
                                         Way{"FumblingOnATablet", kTablet, kFumbling},
                                         Way{"FumblingOnALongPhone", kLongPhone, kFumbling},
                                         Way{"UnderABanner", {1136, 640}, {}, "60"},
                                         Way{"Muted", {1136, 640}, {}, "0", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvamel::playtest
