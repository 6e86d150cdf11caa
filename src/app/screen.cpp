/*
 * Fits the fixed design space to the window and converts positions between the two. The
 * measurements are taken once into the shared layout, and the position helpers that depend on the
 * window read them from there, so layOutScreen must run before those helpers. The remaining
 * functions cover the strip above the visible area and report screen names.
 */
#include "app/screen.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "bridge/analytics.h"

namespace quorvamel {
namespace {

constexpr float kWideScreenInset = 35;
// The waiting places of the art were chosen for windows up to these shapes, width to height.
constexpr float kWidestShape = 20.f / 9;
constexpr float kTallestShape = 4.f / 3;

// Keeps the direction and never shortens: -300 with a reach of 50 becomes -350, and with a reach
// of -50 it stays -300. A way of 0 stays 0, so an item that moves along one axis gains no drift on
// the other.
float lengthened(float way, float reach) {
    return way == 0 ? 0 : way + std::copysign(std::max(0.f, reach), way);
}

}  // namespace

void layOutScreen() {
    const Size window = view().frameSize();
    // Compares the two shapes by cross-multiplying, which avoids a division. A 2340 x 1080 window
    // gives 1497600 against 1226880 and so counts as wider; its height stays at 640 units and its
    // width grows to about 1387.
    const bool wider = window.width * kDesignSize.height > window.height * kDesignSize.width;
    view().setDesignResolution(kDesignSize,
                               wider ? View::Policy::FixedHeight : View::Policy::FixedWidth);
    // Has to be read after the design resolution is set, since that determines the visible size.
    const Size visible = view().windowSize();
    const bool portrait = window.width < window.height;
    layout = {
        .CurscreenSize = window,
        .Device_Resosultion_Height = window.height,
        .ViewResolutionSize = visible,
        .screenSize = portrait ? Size{kDesignSize.height, kDesignSize.width} : kDesignSize,
        .GameLayerPositionX = (visible.width - kDesignSize.width) / 2,
        .GameLayerPositionY = (visible.height - kDesignSize.height) / 2,
        .LongdeviceScaleXDiff =
            visible.width > kDesignSize.width + kWideScreenInset ? kWideScreenInset : 0,
    };
}

Vec2 gameLayerOffset() {
    return {layout.GameLayerPositionX, layout.GameLayerPositionY};
}

// Not `screenSize`: its sides swap in a portrait window, which would push items off the screen.
Vec2 onVisibleArea(Vec2 designPoint) {
    return {designPoint.x * layout.ViewResolutionSize.width / kDesignSize.width,
            designPoint.y * layout.ViewResolutionSize.height / kDesignSize.height};
}

Vec2 onTheArt(Vec2 point, Size size) {
    const Vec2 half = Vec2{size.width, size.height} * 0.5f;
    // The centre is held to the art area shrunk by half the size on each side. For a 100 x 100
    // item, x stays within -150 to 1286 and y within -62 to 702.
    return Rect::between(kArtArea.origin() + half, kArtArea.at({1, 1}) - half).clamp(point);
}

Vec2 outOfSight(Vec2 way) {
    // Comes to about 143 units, and usualY to 106. Only the part of the layer offset beyond these
    // lengthens the way.
    const float usualX = (kDesignSize.height * kWidestShape - kDesignSize.width) / 2;
    const float usualY = (kDesignSize.width / kTallestShape - kDesignSize.height) / 2;
    return {lengthened(way.x, layout.GameLayerPositionX - usualX),
            lengthened(way.y, layout.GameLayerPositionY - usualY)};
}

void addBlackBar(Node& layer) {
    // Anchored by its bottom edge to the top of the visible area, so the bar lies wholly above it
    // until a squeeze brings it into view.
    layer.addSprite("DDBlack_Part.png", {.at = layout.ViewResolutionSize.at({0.5f, 1}),
                                         .z = 10,
                                         .anchor = {0.5f, 0},
                                         .globalZ = 10});
}

void announceScreen(std::string_view name) {
    setCurrentScreen(name);
    logEvent(name);
}

}  // namespace quorvamel
