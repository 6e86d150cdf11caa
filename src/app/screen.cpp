#include "app/screen.h"

#include "app/globals.h"
#include "bridge/analytics.h"

namespace quorvamel {
namespace {

constexpr float kWideScreenInset = 35;

}  // namespace

void layOutScreen() {
    const Size window = view().frameSize();
    const bool wider = window.width * kDesignSize.height > window.height * kDesignSize.width;
    view().setDesignResolution(kDesignSize,
                               wider ? View::Policy::FixedHeight : View::Policy::FixedWidth);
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

void addBlackBar(Node& layer) {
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
