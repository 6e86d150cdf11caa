/*
 * Checks where nodes, layers and sprites land after scaling, turning and anchoring, against fixed
 * positions and boxes.
 */
#include "engine/engine_fixture.h"

namespace engine {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, AChildIsPlacedFromItsParentsLowerLeftCornerAndTurnsClockwise) {
    Node& parent = scene().emplace<Node>({.at = {100, 50}, .scale = 2, .rotation = 90});
    parent.size = {20, 10};
    const Node& child = parent.emplace<Node>({.at = {20, 5}});
    // From the parent's centre {10, 5} the child lies {10, 0} away, doubled to {20, 0} and turned
    // to {0, -20}: {100, 30}.
    EXPECT_THAT(child.toWorld().origin, IsAt(Vec2{100, 30}));
    EXPECT_THAT(parent.box().origin(), IsAt(Vec2{90, 30}));
    EXPECT_THAT(parent.toLocal({100, 30}), IsAt(child.position));
}

TEST_F(Nodes, ALayerStandsByItsCornerAndScalesAboutItsAnchor) {
    Layer& layer = scene().addLayer({.at = {10, 20}, .scale = {1, 0.5}});
    // A height of 100 halved about its middle, y 70, starts at 45; halved about its bottom it
    // starts at 20.
    EXPECT_EQ(layer.box(), (Rect{10, 45, 200, 50}));
    layer.anchor = {0.5f, 0};
    EXPECT_EQ(layer.box(), (Rect{10, 20, 200, 50}));
}

TEST_F(Nodes, ABoxIncludesItsEdgesEvenUnseenButIsNothingAtScaleZero) {
    writePicture("small.png", 10, {}, {});
    writePicture("large.png", 40, {}, {});
    Sprite& sprite =
        scene().addSprite("small.png", {.at = {50, 50}, .opacity = 0, .visible = false});
    sprite.setPicture("large.png");
    // The new 40-wide picture reaches from 30 to 70 around 50.
    EXPECT_TRUE(sprite.isHitBy({70, 30}));
    EXPECT_FALSE(sprite.isHitBy({70.1f, 30}));
    sprite.scale = 0;
    EXPECT_FALSE(sprite.isHitBy({50, 50}));
    EXPECT_FALSE(sprite.box().intersects(scene().box()));
}

}  // namespace
}  // namespace engine
