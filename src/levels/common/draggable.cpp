/*
 * Carries a sprite through being picked up, moved and let go. A press is offered to tryPick(),
 * which makes the piece level_.held and has lift() prepare it for the drag; follow() moves it, and
 * release() sends it home, where arriveHome() puts back its depth and picture. drop() ends the
 * hold without that return. Tool adds an entrance and an exit, and Pieces gathers several
 * draggables under one set of signals.
 */
#include "levels/common/draggable.h"

#include "app/screen.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

constexpr double kReturnSeconds = 0.5;
constexpr double kReturnLock = 0.6;

Sprite& addToolSprite(Node& parent, const ToolStyle& style) {
    return parent.addSprite(style.art, {.at = style.rest + outOfSight(style.waits),
                                        .z = style.z,
                                        .anchor = style.anchor,
                                        .rotation = style.rotation});
}

}  // namespace

Draggable::Draggable(Level& level, Sprite& sprite, const DragStyle& style, Callback step)
    : sprite(sprite), style(style), home(sprite.position), level_(level), step_(std::move(step)) {
    if (isLive(sprite)) sprite.opacity = kDormant;
    // The level keeps `this`, so the piece must stay at its address; Pieces therefore holds its
    // pieces in a deque, which does not move them as it grows at the end.
    level.offerPresses([this](Vec2 point) { return tryPick(point); });
}

void Draggable::standInFor(Sprite& handle) {
    handle_ = &handle;
    home = handle.position;
    if (isLive(handle)) handle.opacity = kDormant;
    sprite.position = kParked;
    sprite.opacity = kOpaque;
    // Otherwise the handle would vanish at the press while the parked sprite stayed away until the
    // first move.
    style.jumpsToFinger = true;
}

void Draggable::wake(const std::optional<Pulse>& firstPulse) {
    handle().opacity = kLive;
    if (firstPulse) handle().run(pulse(*firstPulse));
}

Vec2 Draggable::reach(Vec2 world) const {
    const Vec2 point = sprite.parent()->toLocal(world);
    // With a maxY of 555, a finger at 600 counts as 555; x is not limited.
    return {point.x, std::min(point.y, style.maxY)};
}

bool Draggable::tryPick(Vec2 point) {
    if (level_.held || !isLive(handle()) || !handle().isShown() || !handle().isHitBy(point))
        return false;
    TapSound();
    level_.held = this;
    sprite.tag = kHeld;
    lift();
    if (style.contactScale > 0) level_.contact.scale = style.contactScale;
    if (!style.heldLoop.empty()) audio().loopEffect(style.heldLoop);
    picked();
    return true;
}

void Draggable::lift() {
    if (style.heldScale) {
        // A pulse still running would go on changing the scale set below.
        handle().stopActions();
        sprite.scale = *style.heldScale;
    }
    if (handle_) handle_->opacity = kGone;
    if (style.jumpsToFinger) sprite.position = finger() + style.grip;
    restZ_ = std::exchange(sprite.z, style.heldZ.value_or(sprite.z));
    sprite.globalZ += style.heldGlobalZ;
    restPicture_ = sprite.picture();
    if (!heldPicture.empty()) sprite.setPicture(heldPicture);
}

void Draggable::follow() {
    sprite.position = finger() + style.grip;
    level_.contact.position = finger() + style.contact;
    // Comes last, as the step may test the contact node or drop the piece.
    if (step_) step_();
}

void Draggable::letGo() {
    // drop() may be called on a piece that is not held, and must not end another one's hold.
    if (level_.held == this) level_.held = nullptr;
    sprite.tag = kIdle;
}

void Draggable::release() {
    letGo();
    if (style.releaseStopsEffects || !style.heldLoop.empty()) audio().stopAllEffects();
    released();
    if (!style.snapsBack) return;
    // The lock lasts 0.1 longer than the slide. A pick on the way home would make lift() save the
    // held z and picture as the resting ones and raise globalZ a second time.
    level_.lockInput(kReturnLock);
    const Entry way{
        .sound = style.returnSound, .seconds = kReturnSeconds, .ease = style.returnEase};
    sprite.run(sequence(slideIn(home, way), [this] { arriveHome(); }));
}

void Draggable::arriveHome() {
    sprite.z = restZ_;
    sprite.globalZ -= style.heldGlobalZ;
    if (!heldPicture.empty()) sprite.setPicture(restPicture_);
    if (handle_) sprite.position = kParked;
    // This also brings back a handle that lift() put out of sight.
    wake();
    returned();
}

void Draggable::drop() {
    // Has to be tested before letGo() clears level_.held. The held z and picture are not put back.
    if (level_.held == this) sprite.globalZ -= style.heldGlobalZ;
    letGo();
    sprite.opacity = kDormant;
}

void Draggable::vanish() {
    drop();
    sprite.opacity = kGone;
    sprite.position = kParked;
}

Tool::Tool(Level& level, const ToolStyle& style, Callback step, Node* parent)
    : Draggable(level, addToolSprite(parent ? *parent : level.game, style), style.drag,
                std::move(step)) {
    // The sprite starts out of sight, and Draggable took that place as its home.
    home = style.rest;
}

void Tool::enter(const Entry& entry, Callback then) {
    sprite.opacity = kDormant;
    // Undoes the hide() at the end of leave(), so that a tool can enter again.
    sprite.visible = true;
    sprite.run(sequence(
        slideIn(home, entry), [this] { wake(); }, std::move(then)));
}

// It ends unseen because 1000 units from where it was used is still on screen on a wide window,
// and hidden because its parts do not fade with it.
void Tool::leave(const Exit& exit, Callback then, int opacity) {
    drop();
    sprite.opacity = opacity;
    sprite.run(sequence(slideOut(exit), fadeTo(0, kGone), hide(), std::move(then)));
}

void Tool::leanWhileHeld(float degrees) {
    picked += [this, degrees] { sprite.rotation = degrees; };
    released += [this] { sprite.run(rotateTo(0.3, 0)); };
}

Pieces::Pieces(Level& level, const DragStyle& style, Callback step)
    : level_(level), style_(style), step_(std::move(step)) {}

Draggable& Pieces::add(Sprite& sprite, const DragStyle& style, Callback step) {
    Draggable& piece = pieces_.emplace_back(level_, sprite, style, std::move(step));
    piece.picked += [this, index = pieces_.size() - 1] {
        // Set before the signal, so that its handlers can use current().
        index_ = index;
        picked();
    };
    piece.released += [this] { released(); };
    piece.returned += [this] { returned(); };
    return piece;
}

void Pieces::add(std::span<Sprite* const> sprites) {
    for (Sprite* sprite : sprites) add(*sprite);
}

void Pieces::wake() {
    for (Draggable& piece : pieces_) piece.wake();
}

void Pieces::wake(const Pulse& firstPulse) {
    for (Draggable& piece : pieces_) piece.wake(firstPulse);
}

}  // namespace quorvamel
