/*
 * Checks the questions of sight.h against a real session whose scene holds little but one dust
 * sprite. The tests hide, cover, clip, copy or rub out that sprite, draw the scene again and
 * compare what is seen with what should be left. Many first make sure that there was something to
 * see, or bring the sprite back afterwards, because an empty answer alone would also come from a
 * scene that shows nothing at all.
 */
#include "playtest/sight.h"

#include <gtest/gtest.h>

#include "playtest/ink_renderer.h"
#include "playtest/session.h"

// What the player's sight makes of a scene. At the default window size a design point is a
// screen point.
namespace quorvamel::playtest {
namespace {

const std::string kDust = "V1_Slide_Slider_Dust";
constexpr float kApart = 10;

class Sight : public testing::Test {
protected:
    /// The scene as it is now, drawn.
    const InkFrame& frame() {
        // Draws without a step, so no time passes between two looks and only what the test changed
        // can differ. The reference is to the session's last drawn frame, so points are taken from
        // it before the next look.
        session.look();
        return session.shown();
    }
    std::vector<Vec2> dustPoints() { return inkedPoints(frame(), kDust, kApart); }

    /// Rubs the mask out wherever the brush, stamped at these points, reaches.
    void erase(RenderTexture& mask, float left, float right) {
        // Stamps 8 units apart overlap, as each reaches 19 to every side, so no gaps stay between
        // them. The rows begin and end 40 beyond the dust, more than that reach.
        std::vector<Vec2> centers;
        for (float x = left; x <= right; x += 8) {
            for (float y = dust.box().y - 40; y <= dust.box().top() + 40; y += 8)
                centers.push_back({x, y});
        }
        mask.stamp("Sv_Brush.png", centers, kBrushScale, Blend::Erase);
    }

    // At this scale the brush is 38 units wide, and its reach is half of that, 19.
    static constexpr float kBrushScale = 0.5f;  // the brush is 76 units wide
    static constexpr float kBrushReach = 38 * kBrushScale;

    static Scene& blank(Session& session) {
        session.show(std::make_unique<Scene>("Sight"));
        return session.scene();
    }

    Session session;
    // The order of these members matters: the layer is made in the session's scene, and the dust
    // in the layer. blank() first replaces the game's own scene, so that no other picture gets in
    // the way.
    Layer& layer = blank(session).addLayer();
    Sprite& dust = layer.addSprite(kDust + ".png", {.at = {400, 320}});
};

TEST_F(Sight, SeesOnlyASpriteThatIsDrawnAndWhereItIsDrawn) {
    const std::vector<Vec2> shown = dustPoints();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::ranges::all_of(shown, [&](Vec2 point) { return dust.box().contains(point); }));

    // Each way is a switch that is also turned back, which shows that it was this one that hid the
    // dust. The window is 1136 wide, so a sprite at 1500 is beyond its right side.
    const std::vector<std::pair<std::string, std::function<void(bool)>>> ways = {
        {"hidden", [&](bool hide) { dust.visible = !hide; }},
        {"in a hidden layer", [&](bool hide) { layer.visible = !hide; }},
        {"at no opacity", [&](bool hide) { dust.opacity = hide ? 0 : kOpaque; }},
        {"out of the window", [&](bool hide) { dust.position.x = hide ? 1500 : 400; }},
    };
    for (const auto& [way, hide] : ways) {
        hide(true);
        EXPECT_TRUE(dustPoints().empty()) << way;
        hide(false);
        EXPECT_EQ(dustPoints(), shown) << way;
    }
}

TEST_F(Sight, SeesOnlyWhatAScrollListLeavesInView) {
    auto& list =
        session.scene().emplace<ScrollView>({}, ScrollView::Direction::Vertical, Size{300, 200});
    const Rect view = list.worldBox();
    Sprite& entry = list.content().addSprite(kDust + ".png", {.at = {150, 200}});
    const std::vector<Vec2> points = inkedPoints(frame(), kDust, kApart);
    // If the entry fitted into the list, nothing would be clipped and the checks below would pass
    // without testing anything.
    ASSERT_FALSE(entry.worldBox().overlap(view) == entry.worldBox()) << "the entry sticks out";
    // Both sprites have the same picture, so a point is put down to the entry only if it lies
    // outside the box of the first dust.
    const auto inList = [&](Vec2 point) { return !dust.box().contains(point); };
    EXPECT_TRUE(std::ranges::any_of(points, inList));
    EXPECT_TRUE(std::ranges::all_of(
        points, [&](Vec2 point) { return !inList(point) || view.contains(point); }));
}

TEST_F(Sight, SeesAMasksCopyForAsLongAsItShows) {
    const std::vector<Vec2> shown = dustPoints();
    auto& mask = session.scene().emplace<RenderTexture>({}, Rect::of(view().windowSize()));
    mask.capture(dust);
    // With the sprite hidden, the points that are left can come only from the copy in the mask.
    dust.visible = false;
    const std::vector<Vec2> copied = dustPoints();
    EXPECT_NEAR(static_cast<double>(copied.size()), static_cast<double>(shown.size()),
                0.05 * static_cast<double>(shown.size()));

    mask.visible = false;
    EXPECT_TRUE(dustPoints().empty()) << "a hidden mask";
    // The mask has to show again before it is rubbed out, or the last check would pass merely
    // because it is hidden.
    mask.visible = true;
    erase(mask, dust.box().x - 40, dust.box().right() + 40);
    EXPECT_TRUE(dustPoints().empty()) << "all rubbed out";
}

TEST_F(Sight, SeesWhatIsLeftOfAHalfRubbedMask) {
    auto& mask = session.scene().emplace<RenderTexture>({}, Rect::of(view().windowSize()));
    mask.capture(dust);
    dust.visible = false;
    const float middle = dust.box().center().x;
    const auto onTheLeft = [&](Vec2 point) { return point.x < middle; };
    ASSERT_TRUE(std::ranges::any_of(dustPoints(), onTheLeft));

    // The brush reaches beyond the middle, and softly.
    erase(mask, dust.box().x - 40, middle);
    const std::vector<Vec2> left = dustPoints();
    // The last stamps are centred at the middle at the furthest and reach 19 beyond it, so ink
    // further right than that has to be left.
    EXPECT_TRUE(
        std::ranges::any_of(left, [&](Vec2 point) { return point.x > middle + kBrushReach; }));
    EXPECT_TRUE(std::ranges::none_of(left, onTheLeft));
}

TEST_F(Sight, SeesInAMaskOnlyThePicturesAskedFor) {
    Sprite& cover = layer.addSprite("Sv_Brush.png", {.at = dust.position, .scale = 2});
    auto& mask = session.scene().emplace<RenderTexture>({}, Rect::of(view().windowSize()));
    // The copy holds the dust with the brush over it. Hiding the layer leaves the mask as the only
    // thing that shows either of them.
    mask.capture(layer);
    layer.visible = false;
    const std::vector<Vec2> points = dustPoints();
    EXPECT_FALSE(points.empty());
    // Only the inner 40 by 40 units are checked, well within a brush that is 152 wide at this
    // scale, because its edge is soft and may let dust through.
    const Rect covered =
        cover.box().overlap({cover.box().center().x - 20, cover.box().center().y - 20, 40, 40});
    EXPECT_TRUE(std::ranges::none_of(points, [&](Vec2 point) { return covered.contains(point); }));
}

// A tool held over the dirt hides it without clearing it, while where the dirt has gone what lay
// beneath it shows.
TEST_F(Sight, TellsDirtCoveredFromDirtGone) {
    layer.addSprite("V7_PotView_Bg.png", {.at = {568, 320}, .z = -1});
    // A second patch that stays in view to the end: inkMap() needs some ink in the frame to tell
    // what is drawn above the dirt from what lies beneath it.
    layer.addSprite(kDust + ".png", {.at = {800, 320}});
    const std::optional<Vec2> middle = [&]() -> std::optional<Vec2> {
        const std::vector<Seen> seen = look(frame(), kDust);
        if (seen.empty()) return std::nullopt;
        return seen.front().aim;
    }();
    ASSERT_TRUE(middle);
    Sprite& cover = layer.addSprite("V7_TubeViewBg.png", {.at = *middle, .z = 1, .scale = 0.05});
    const auto inkAt = [&](Vec2 point) {
        const std::vector<int> ink = inkMap(frame(), kDust);
        for (std::size_t square = 0; square < ink.size(); ++square) {
            const Vec2 away = inkMapPoint(square) - point;
            if (std::max(std::abs(away.x), std::abs(away.y)) <= InkFrame::kUnitsPerCell / 2)
                return ink[square];
        }
        // No square holds the point. The value differs from the -1, 0 and above of inkMap(), so a
        // miss fails the checks.
        return -2;
    };
    const std::vector<Vec2> uncovered = [&] {
        std::vector<Vec2> points = inkedPoints(frame(), kDust, kApart);
        std::erase_if(points, [&](Vec2 point) {
            return !dust.box().contains(point) || cover.box().contains(point);
        });
        return points;
    }();
    ASSERT_FALSE(uncovered.empty());
    EXPECT_EQ(inkAt(cover.box().center()), -1);
    EXPECT_GT(inkAt(uncovered.front()), 0);

    // Now neither place has ink. The cover is drawn after the second patch, so its square still
    // reads -1, while the background is drawn before it and reads 0. Without that patch both would
    // read 0.
    dust.visible = false;
    EXPECT_EQ(inkAt(cover.box().center()), -1) << "still covered";
    EXPECT_EQ(inkAt(uncovered.front()), 0) << "gone";
}

/// A sprite whose drawing puts nothing into the frame.
class Undrawn : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(DrawList&, const Transform&) override {}
};

/// A mask that is drawn some way off the area that it covers.
class AwayMask : public RenderTexture {
public:
    using RenderTexture::RenderTexture;

protected:
    void draw(DrawList& list, const Transform& world) override {
        RenderTexture::draw(list, world * Transform::shift({0, -300}));
    }
};

// Each of these sprites is in the scene graph, not hidden and at full opacity, but shows nothing.
TEST_F(Sight, SeesNothingOfASpriteThatTheFrameDoesNotShow) {
    const Rect box = dust.box();
    const std::vector<std::pair<std::string, std::function<Sprite&()>>> ways = {
        {"covered",
         [&]() -> Sprite& {
             return layer.addSprite("V1_Slide_BG.png", {.at = box.center(), .z = 1});
         }},
        {"undrawn",
         [&]() -> Sprite& {
             dust.visible = false;
             return layer.emplace<Undrawn>({.at = box.center()}, kDust + ".png");
         }},
        {"a progress bar at 0",
         [&]() -> Sprite& {
             dust.visible = false;
             return layer.emplace<ProgressTimer>({.at = box.center()}, kDust + ".png",
                                                 ProgressTimer::Fill::LeftToRight);
         }},
    };
    // The added sprite is hidden at the end of each round, so the next one starts with the dust
    // alone. Finding exactly one picture then shows that the dust can be seen again and that the
    // added sprite does not count.
    for (const auto& [way, add] : ways) {
        Sprite& added = add();
        EXPECT_TRUE(look(frame(), kDust).empty()) << way;
        EXPECT_TRUE(dustPoints().empty()) << way;
        added.visible = false;
        dust.visible = true;
        EXPECT_EQ(look(frame(), kDust).size(), 1u) << way;
    }
}

TEST_F(Sight, SeesNothingOfAPictureThatCannotBeRead) {
    Sprite& unread = layer.addSprite("V1_Unreadable_Dust.png", {.at = {700, 320}});
    // Takes the size of the dust, so that it is not missed merely for having no extent.
    unread.size = dust.size;
    EXPECT_TRUE(look(frame(), "V1_Unreadable_Dust").empty());
    EXPECT_TRUE(inkedPoints(frame(), "V1_Unreadable_Dust", kApart).empty());
}

TEST_F(Sight, SeesAMasksCopyWhereTheMaskIsDrawn) {
    auto& mask = session.scene().emplace<AwayMask>({}, Rect::of(view().windowSize()));
    mask.capture(dust);
    dust.visible = false;
    const std::vector<Vec2> points = dustPoints();
    ASSERT_FALSE(points.empty());
    // The mask draws its copy 300 units lower than the sprite stood, so the points have to follow
    // the drawing and not the place of capture.
    const Rect away{dust.box().x, dust.box().y - 300, dust.box().width, dust.box().height};
    EXPECT_TRUE(std::ranges::all_of(points, [&](Vec2 point) { return away.contains(point); }));
}

}  // namespace
}  // namespace quorvamel::playtest
