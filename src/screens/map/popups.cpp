/*
 * Builds the map's two popups and plays their entrances and exits. The rating popup carries its
 * dimmer as a child and slides in and out, while the reset popup grows and shrinks in place above
 * a separate dimmer. The map learns that the rating popup has gone through a callback, and the
 * reset popup removes itself.
 */
#include "screens/map/popups.h"

#include "app/screen.h"

namespace quorvamel {
namespace {

Vec2 aboveTheScreen() {
    return gameLayerOffset() + outOfSight({0, 1500});
}

}  // namespace

RatePopup::RatePopup()
    : rateButton(addSprite("RatePopupBtn_1.png", {.at = {568, 100}})),
      closeButton(addSprite("RatePopupBtn_2.png", {.at = {893, 533}})),
      dimmer_(addSprite("Transprant.png", {.at = kDesignCenter, .z = -2, .opacity = 0})) {
    addSprite("RatePopup.png", {.at = kDesignCenter, .z = -1});
}

RatePopup& RatePopup::openOn(Node& map) {
    auto& popup = map.emplace<RatePopup>({.at = aboveTheScreen(), .z = 10});
    audio().playEffect("pop up Window open.mp3");
    // The dimmer fades in and the button starts to pulse only after landing, since both are
    // children and travel with the popup.
    popup.run(sequence(backOut(moveTo(0.5, gameLayerOffset())), [&popup] {
        popup.dimmer_.run(fadeTo(0.3, kOpaque));
        popup.rateButton.run(loop(backOut(scaleTo(0.3, 1.1)), scaleTo(0.3, 1), delay(1)));
    }));
    return popup;
}

void RatePopup::leave(double wait, Callback gone) {
    const Action slideOut = sequence(sound("pop up Window close.mp3"),
                                     backIn(moveTo(0.5, aboveTheScreen())), std::move(gone));
    // The dimmer fades out before the slide so that it isn't seen moving. The slide is captured by
    // value because it runs after leave() has returned.
    dimmer_.run(sequence(delay(wait), fadeTo(0.5, 0), [this, slideOut] { run(slideOut); }));
}

ResetPopup::ResetPopup(Node& dimmer)
    : closeButton(addSprite("ResetcloseBtn.png", {.at = {670, 210}})),
      resetButton(addSprite("ResetBtn.png", {.at = {470, 210}})),
      dimmer_(dimmer) {
    addSprite("Resetpopup.png", {.at = kDesignCenter, .z = -1});
    run(sequence(delay(0.3), scaleTo(0.1, kParticleScale)));
}

ResetPopup& ResetPopup::openOn(Node& map) {
    // The dimmer is a sibling, not a child, so the popup's growth from scale 0 doesn't affect it.
    auto& dimmer = map.emplace<ColorLayer>(
        {.z = 100, .scale = 1.5 * kParticleScale, .opacity = 210}, Color{10, 10, 10});
    return map.emplace<ResetPopup>({.at = gameLayerOffset(), .z = 100, .scale = 0}, dimmer);
}

void ResetPopup::close() {
    run(sequence(elasticInOut(scaleTo(0.3, 0)), removeSelf()));
    // Waits out the popup's 0.3 s of shrinking, so both go together.
    dimmer_.run(sequence(delay(0.3), removeSelf()));
}

}  // namespace quorvamel
