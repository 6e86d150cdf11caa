/*
 * Opens and closes a close-up by scaling its layer between 0 and 1, with the dimming timed around
 * the growth.
 */
#include "levels/common/popup.h"

#include "app/screen.h"

namespace quorvamel {

Popup::Popup(Level& level)
    : layer(level.addLayer({.at = gameLayerOffset(), .scale = 0})),
      dimmer(layer.addSprite("Transprant.png", {.at = kDesignCenter, .opacity = 0})) {
    // An anchor is a fraction of the layer's size, so a centre at x 560 on a layer 1400 wide gives
    // 0.4. Without it the popup would not grow out of the design centre.
    layer.anchor = {kDesignCenter.x / layer.size.width, kDesignCenter.y / layer.size.height};
}

void Popup::open(Callback grown) {
    layer.run(sequence(
        delay(0.5), sound(kPopupOpenSound), expoOut(scaleTo(0.5, 1)),
        [this] { dimmer.run(fadeTo(0.5, kOpaque)); }, std::move(grown)));
}

void Popup::close(Callback closed) {
    dimmer.run(sequence(delay(1), fadeTo(0.5, 0), sound(kPopupCloseSound),
                        [this, closed = std::move(closed)] { shrink(closed); }));
}

void Popup::shrink(Callback closed) {
    layer.run(sequence(expoIn(scaleTo(0.5, 0)), std::move(closed)));
}

}  // namespace quorvamel
