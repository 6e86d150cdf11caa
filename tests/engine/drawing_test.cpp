/*
 * Draws small scenes with the SDL renderer off screen and compares single pixels with expected
 * colours. SetUp() starts the engine with that renderer and writes a white square, which
 * addSquare() places and tints; seenAt() then draws the current state and reads one pixel back.
 * Drawing does not advance time, so a test that needs time to pass calls play() or frame() itself.
 */
#include "desktop/launch_options.h"
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb kSeenBlack{0, 0, 0};
constexpr Rgb kSeenWhite{255, 255, 255};
constexpr Rgb kSeenRed{255, 0, 0};
constexpr Rgb kSeenBlue{0, 0, 255};

// Blending rounds to whole steps of 255, so each channel may be off by 2.
MATCHER_P(IsAbout, color, "") {
    return std::ranges::equal(arg, color, [](int a, int b) { return std::abs(a - b) <= 2; });
}

/// Real pixels, drawn off screen. "square.png" is white and 40 wide.
class Drawing : public EngineTest {
protected:
    void SetUp() override {
        startWithPixels(kWindow);
        writePicture("square.png", 40, {255, 255, 255, 255}, {255, 255, 255, 255});
    }

    static Sprite& addSquare(Node& parent, Color tint, const Placement& placement) {
        Sprite& square = parent.addSprite("square.png", placement);
        square.tint = tint;
        return square;
    }

    /// What is drawn at a point of the visible area.
    static Rgb seenAt(Vec2 point) {
        // Draws afresh on each call, so a change to a node shows without a frame in between.
        current().draw();
        const Image image = renderer().readFrame();
        const Rect pixel = view().toNativeRect({point.x, point.y, 0, 0});
        // Four bytes a pixel, row after row: native pixel (50, 30) in a frame 200 wide starts at 4
        // * (30 * 200 + 50) = 24200. The point must lie inside the window, as an x past the right
        // edge would run on into the next row.
        const int index = 4 * (static_cast<int>(pixel.y) * image.width + static_cast<int>(pixel.x));
        const auto* bytes = &image.bytes.at(index);
        return {bytes[0], bytes[1], bytes[2]};
    }
};

TEST_F(Drawing, OrderIsNegativeZThenParentThenArrivalAndGlobalZAboveAll) {
    Sprite& parent = addSquare(scene(), kWhite, {.at = {50, 70}});
    // A child's position counts from its parent's lower left corner. The parent spans x 30 to 70
    // and y 50 to 90, so this child is centred on (30, 70) and overlaps it at x 40, while x 20
    // shows the child alone.
    addSquare(parent, kRed, {.at = {0, 20}, .z = -1});
    EXPECT_EQ(seenAt({40, 70}), kSeenWhite);
    EXPECT_EQ(seenAt({20, 70}), kSeenRed);

    Sprite& early = addSquare(scene(), kRed, {.at = {150, 30}, .z = 5});
    addSquare(scene(), kBlue, {.at = {150, 30}});
    EXPECT_EQ(seenAt({150, 30}), kSeenRed);
    // With equal z the later arrival, the blue square, lies on top.
    early.z = 0;
    EXPECT_EQ(seenAt({150, 30}), kSeenBlue);
    // Lands on (30 + 120, 50 - 20) = (150, 30). Its z of -9 and its parent's place no longer
    // matter once globalZ is above 0.
    addSquare(parent, kWhite, {.at = {120, -20}, .z = -9, .globalZ = 1});
    EXPECT_EQ(seenAt({150, 30}), kSeenWhite);
}

TEST_F(Drawing, ChildrenInheritVisibilityButNotOpacityOrTint) {
    Sprite& parent = addSquare(scene(), kRed, {.at = {50, 50}, .opacity = 0});
    addSquare(parent, kWhite, {.at = {20, 20}});
    EXPECT_EQ(seenAt({50, 50}), kSeenWhite);
    parent.visible = false;
    EXPECT_EQ(seenAt({50, 50}), kSeenBlack);
}

TEST_F(Drawing, AFadingPictureHasNoDarkFringe) {
    writePicture("half.png", 4, {255, 255, 255, 255}, {0, 0, 0, 0});
    Layer& paper = scene().emplace<ColorLayer>({}, kWhite);
    Sprite& half = scene().addSprite("half.png", {.at = {100, 50}, .scale = 20, .opacity = 128});
    // The picture spans x 60 to 140 and turns transparent at 100. The points around 100 are where
    // scaling mixes white with transparent black, which must not darken the white paper.
    for (const float x : {70.f, 95.f, 100.f, 105.f, 130.f})
        EXPECT_THAT(seenAt({x, 50}), IsAbout(kSeenWhite)) << x;
    paper.tint = kBlue;
    // An opacity of 128 lets 128 of the white through in red and green, while blue is 255 in both
    // layers.
    EXPECT_THAT(seenAt({70, 50}), IsAbout(Rgb{128, 128, 255}));
    half.flippedX = true;
    EXPECT_EQ(seenAt({70, 50}), kSeenBlue);
}

TEST_F(Drawing, AStampErasesExactlyWhereItStandsInAnyWindowAndSqueeze) {
    for (const Size window : {Size{200, 100}, Size{400, 300}, Size{630, 270}}) {
        // The restart keeps the asset folder, so the square written by SetUp() is still there. The
        // windows give 1, 2 and 3.15 pixels to a unit, the last to catch rounding to whole pixels.
        startWithPixels(window);
        view().setDesignResolution(kWindow, View::Policy::FixedWidth);
        scene().emplace<ColorLayer>({}, kBlue);
        Layer& level = scene().addLayer({.at = {15, 5}, .scale = {1, 0.8}, .anchor = {0.5f, 0}});
        Sprite& dirt = addSquare(level, kRed, {.at = {70, 45}, .scale = 1.5});
        auto& mask = level.emplace<RenderTexture>({}, Rect{10, 5, 150, 90});
        mask.capture(dirt);
        // With the original hidden, any red that is seen comes from the mask.
        dirt.visible = false;
        mask.stamp("square.png", std::array{Vec2{60, 55}}, 0.5f, Blend::Erase);

        // In the level's units the dirt covers x 40 to 100 and y 15 to 75, and the stamp, 20 wide,
        // erases x 50 to 70 and y 45 to 65. Each point lies 2 units to one side of an edge.
        const std::pair<Vec2, Rgb> expected[] = {
            {{52, 47}, kSeenBlue}, {{68, 63}, kSeenBlue},  // the hole
            {{48, 55}, kSeenRed},  {{72, 55}, kSeenRed},   {{60, 43}, kSeenRed},
            {{60, 67}, kSeenRed},                                                  // around it
            {{98, 17}, kSeenRed},  {{102, 17}, kSeenBlue}, {{98, 13}, kSeenBlue},  // a corner
        };
        for (const auto& [point, color] : expected) {
            EXPECT_EQ(seenAt(level.toWorld()(point)), color) << point << " in " << window.width;
        }
    }
}

TEST_F(Drawing, AScrollViewClipsItsContentAndNothingElse) {
    auto& list = scene().emplace<ScrollView>({.at = {20, 10}}, ScrollView::Direction::Vertical,
                                             Size{50, 30});
    list.content().size = {50, 200};
    // At scale 4 the square is 160 wide and reaches past all four sides of the view, which spans x
    // 20 to 70 and y 10 to 40. Black just outside therefore proves the clipping.
    addSquare(list.content(), kRed, {.at = {25, 20}, .scale = 4});
    addSquare(list.content(), kBlue, {.at = {25, 180}});
    addSquare(scene(), kWhite, {.at = {150, 70}});
    for (const Vec2 inside : {Vec2{21, 11}, Vec2{69, 39}}) EXPECT_EQ(seenAt(inside), kSeenRed);
    for (const Vec2 outside : {Vec2{19, 20}, Vec2{71, 20}, Vec2{40, 9}, Vec2{40, 41}})
        EXPECT_EQ(seenAt(outside), kSeenBlack) << outside;
    EXPECT_EQ(seenAt({150, 70}), kSeenWhite);
    // The far end shifts the content by 30 - 200 = -170, which brings the blue square's centre to
    // y 10 + 180 - 170 = 20.
    list.setOffset(list.farOffset());
    EXPECT_EQ(seenAt({45, 25}), kSeenBlue);
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    using enum ProgressTimer::Fill;
    const struct {
        ProgressTimer::Fill fill;
        float percentage;
        Vec2 shown;
        Vec2 hidden;
    } cases[] = {
        {LeftToRight, 25, {-12, 0}, {-8, 0}},   {TopToBottom, 25, {0, 12}, {0, 8}},
        {Clockwise, 25, {18, 2}, {18, -2}},     {Clockwise, 62.5, {-14, -18}, {-18, -14}},
        {Clockwise, 97, {-18, 18}, {-1.5, 18}},
    };
    for (const auto& [fill, percentage, shown, hidden] : cases) {
        auto& timer = scene().emplace<ProgressTimer>({.at = kWindow.center()}, "square.png", fill);
        EXPECT_EQ(seenAt(timer.position + shown), kSeenBlack);
        timer.percentage = percentage;
        EXPECT_EQ(seenAt(timer.position + shown), kSeenWhite) << shown;
        EXPECT_EQ(seenAt(timer.position + hidden), kSeenBlack) << hidden;
        // The next timer stands at the same place and has to start on black.
        timer.remove();
    }
}

TEST_F(Drawing, FreeParticlesStayBehindAndGroupedOnesFollowTheirEmitter) {
    writeFile("dot.plist",
              "<plist><dict><key>texture</key><string>square.png</string>"
              "<key>duration</key><real>0.1</real><key>endOpacity</key><integer>1</integer></"
              "dict></plist>");
    Particles& dots = scene().addParticles("dot.plist");
    dots.restartAt({50, 50});
    play(0.5);
    dots.position = {150, 50};
    EXPECT_EQ(seenAt({50, 50}), kSeenWhite);
    // Grouping also moves the particles that are already out, so the same ones now show at the
    // emitter's new place.
    dots.grouped = true;
    EXPECT_EQ(seenAt({50, 50}), kSeenBlack);
    EXPECT_EQ(seenAt({150, 50}), kSeenWhite);
    play(1);
    EXPECT_EQ(seenAt({150, 50}), kSeenBlack);
}

TEST_F(Drawing, ALabelHasItsColourInsideItsOutline) {
    std::filesystem::copy(quorvamel::defaultAssetFolder() / "BRITANIC.TTF",
                          assets().path("font.ttf"));
    scene().emplace<Label>(
        {.at = kWindow.center()}, "I",
        TextStyle{
            .font = "font.ttf", .size = 80, .color = kRed, .outline = 4, .outlineColor = kBlue});
    std::vector<Rgb> bands;
    for (int x = 70; x < 130; ++x) {
        const Rgb seen = seenAt({static_cast<float>(x), 50});
        // Pixels at the edges of the letter blend two colours and are skipped, and repeats are
        // folded together. One row through the stem then leaves five bands.
        const bool pure = seen == kSeenBlack || seen == kSeenRed || seen == kSeenBlue;
        if (pure && (bands.empty() || bands.back() != seen)) bands.push_back(seen);
    }
    EXPECT_THAT(bands,
                testing::ElementsAre(kSeenBlack, kSeenBlue, kSeenRed, kSeenBlue, kSeenBlack));
}

TEST_F(Drawing, EmptyingTheCacheFreesOnlyPicturesThatAreNotInUse) {
    Sprite& square = addSquare(scene(), kRed, {.at = {50, 50}});
    const std::weak_ptr<Picture> picture = assets().picture("square.png");
    seenAt({50, 50});
    // With the file gone the picture could not be loaded again, so red after the release proves
    // that it was kept.
    std::filesystem::remove(assets().path("square.png"));
    assets().releasePictures();
    EXPECT_EQ(seenAt({50, 50}), kSeenRed);
    square.remove();
    // A removed node lives until the end of the frame, and only then lets go of the picture.
    frame();
    EXPECT_TRUE(picture.expired());
}

TEST_F(Drawing, APictureIsDecodedOnlyOnceItShowsAndADamagedOneIsReportedOnce) {
    // 40 bytes keep the PNG signature and the size header, 33 bytes together, but cut off the
    // pixels. The size can be read and the damage appears only on decoding.
    std::filesystem::resize_file(assets().path("square.png"), 40);
    // Off screen, as the window is 200 wide; the second square is in view but fully transparent.
    // Neither may cause a decode.
    Sprite& square = addSquare(scene(), kWhite, {.at = {500, 50}});
    addSquare(scene(), kWhite, {.at = {50, 50}, .opacity = 0});
    seenAt({50, 50});
    EXPECT_THAT(warnings.lines, testing::IsEmpty());
    square.position = {50, 50};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(seenAt({50, 50}), kSeenBlack);
    EXPECT_THAT(warnings.lines, testing::ElementsAre(testing::HasSubstr("square.png")));
}

}  // namespace
}  // namespace engine
