/*
 * Shows one of two pictures while a touch lasts and tells the handler of each stage; dragging off
 * the button brings back the normal picture.
 */
#include "engine/button.h"

namespace engine {

Button::Button(std::string_view normal, std::string_view pressed, Handler handler)
    : Sprite(normal), normal_(normal), pressed_(pressed), handler_(std::move(handler)) {}

TouchClaim Button::onTouchBegan(const Touch& touch) {
    if (!isShown() || !isHitBy(touch.location)) return TouchClaim::Ignore;
    react(Event::Pressed, true);
    return TouchClaim::Swallow;
}

void Button::onTouchMoved(const Touch& touch) {
    react(Event::Moved, isHitBy(touch.location));
}

void Button::onTouchEnded(const Touch&) {
    react(Event::Released, false);
}

void Button::react(Event event, bool down) {
    // The picture changes first, so one that the handler sets stays.
    setPicture(down ? pressed_ : normal_);
    if (handler_) handler_(event);
}

}  // namespace engine
