/*
 * Checks how a window's shape turns into the visible area, the centring offset and the distances
 * that carry things out of sight. Each shape gets a session of its own, so the layout is worked
 * out afresh for it.
 */
#include "app/screen.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "playtest/session.h"

namespace quorvamel {
namespace {

TEST(Screen, CentresTheDesignSpaceInEveryWindowShape) {
    // The design space of 1136 x 640 is scaled to fit, and the spare length is split evenly. A
    // window of 2160 x 1080 shows 1280 x 640, so the offset is (1280 - 1136) / 2 = 72. The widths
    // 1171 and 1172 sit on either side of the point where the side inset of 35 sets in.
    const struct {
        Size window;
        Size visible;
        Vec2 offset;
        float inset;
    } shapes[] = {
        {{1136, 640}, {1136, 640}, {0, 0}, 0},    {{2272, 1280}, {1136, 640}, {0, 0}, 0},
        {{2160, 1080}, {1280, 640}, {72, 0}, 35}, {{1024, 768}, {1136, 852}, {0, 106}, 0},
        {{1920, 1200}, {1136, 710}, {0, 35}, 0},  {{1171, 640}, {1171, 640}, {17.5, 0}, 0},
        {{1172, 640}, {1172, 640}, {18, 0}, 35},  {{568, 1136}, {1136, 2272}, {0, 816}, 0},
    };
    for (const auto& [window, visible, offset, inset] : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        const playtest::Session session({.size = window});
        EXPECT_EQ(layout.CurscreenSize, window);
        EXPECT_EQ(layout.ViewResolutionSize, visible);
        EXPECT_EQ(layout.screenSize.width, window.width < window.height ? 640 : 1136);
        EXPECT_EQ(gameLayerOffset(), offset);
        EXPECT_EQ(layout.LongdeviceScaleXDiff, inset);
        EXPECT_EQ(onVisibleArea(kDesignCenter), visible.center());
    }
}

TEST(Screen, WaysOutOfSightGrowOnlyBeyondTheUsualWindows) {
    // The extra is half of what the visible area has beyond a limit: 4000 x 1000 shows a width of
    // 2560, and (2560 - 1422.2) / 2 = 568.9, where 1422.2 is the width shown at 2400 x 1080.
    // Upright, 600 x 1800 shows a height of 3408, and (3408 - 852) / 2 = 1278.
    const struct {
        Size window;
        Vec2 right, up;
    } shapes[] = {
        {{1136, 640}, {1000, 0}, {0, 1500}},        {{1024, 768}, {1000, 0}, {0, 1500}},
        {{2400, 1080}, {1000, 0}, {0, 1500}},       {{4000, 1000}, {1000 + 568.9f, 0}, {0, 1500}},
        {{600, 1800}, {1000, 0}, {0, 1500 + 1278}},
    };
    for (const auto& [window, right, up] : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        const playtest::Session session({.size = window});
        EXPECT_NEAR(outOfSight({1000, 0}).x, right.x, 0.1);
        EXPECT_NEAR(outOfSight({-1000, 0}).x, -right.x, 0.1);
        EXPECT_NEAR(outOfSight({0, 1500}).y, up.y, 0.1);
        // A direction that is not asked for stays at 0, so things leave in a straight line.
        EXPECT_EQ(outOfSight({1000, 0}).y, 0);
    }
}

}  // namespace
}  // namespace quorvamel
