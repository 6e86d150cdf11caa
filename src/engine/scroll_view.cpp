/*
 * Scrolls a content node by changing its position along one axis. Touches move it directly and
 * note the distance; update turns that into a speed while the finger is down, and lets glide carry
 * on or spring back once it is up. Offsets at rest lie between farOffset and 0.
 */
#include "engine/scroll_view.h"

#include "engine/actions.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8;  // a wobbling tap must not scroll
constexpr float kPullPastEnd = 0.35f;
constexpr float kFriction = 3.5f;  // per second
constexpr float kSpring = 18;      // per second
constexpr float kRestSpeed = 20;
constexpr float kTopSpeed = 4000;

}  // namespace

ScrollView::ScrollView(Direction direction, Size viewSize)
    : direction_(direction), content_(emplace<Node>({.anchor = {0, 0}})) {
    size = content_.size = viewSize;
}

Vec2 ScrollView::alongAxis(Vec2 step) const {
    return direction_ == Direction::Horizontal ? Vec2{step.x, 0} : Vec2{0, step.y};
}

Vec2 ScrollView::farOffset() const {
    // A view 300 wide onto content 1000 wide gives -700. Until the content gets its own size, this
    // is 0 and nothing scrolls.
    return alongAxis({size.width - content_.size.width, size.height - content_.size.height});
}

Vec2 ScrollView::withinEnds(Vec2 offset) const {
    return Rect::between(farOffset(), {}).clamp(offset);
}

void ScrollView::setOffset(Vec2 offset) {
    content_.stopActions();
    content_.position = withinEnds(offset);
    velocity_ = {};
}

void ScrollView::scrollTo(double seconds, Vec2 offset) {
    // Ends any earlier scroll and the fling; with no speed left and both ends in range, glide
    // leaves the content to the new action.
    setOffset(content_.position);
    content_.run(moveTo(seconds, withinEnds(offset)));
}

void ScrollView::render(DrawList& list, const Transform& parentToWorld) {
    const Rect outer = list.clip;
    list.clip = outer.overlap((parentToWorld * toParent()).bounds(Rect::of(size)));
    if (!list.clip.empty()) Layer::render(list, parentToWorld);
    // Restored so that what is drawn after this view is not cut to its window.
    list.clip = outer;
}

TouchClaim ScrollView::onTouchBegan(const Touch& touch) {
    if (!touchEnabled || !isShown() || !isHitBy(touch.location)) return TouchClaim::Ignore;
    content_.stopActions();
    velocity_ = {};
    finger_ = Finger::Resting;
    pressPoint_ = touch.location;
    return TouchClaim::Follow;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Once passed, the drag goes on even if the finger returns to where it was pressed.
    if (alongAxis(touch.location - pressPoint_).length() >= kDragThreshold) {
        finger_ = Finger::Dragging;
    }
    if (finger_ != Finger::Dragging || !touchEnabled) return;
    dragged_ = alongAxis(toLocal(touch.location) - toLocal(touch.previous));
    const Vec2 wanted = offset() + dragged_;
    if (!bounces || withinEnds(wanted) == wanted) {
        content_.position = withinEnds(wanted);
    } else {
        content_.position += dragged_ * kPullPastEnd;
    }
}

void ScrollView::onTouchEnded(const Touch&) {
    finger_ = Finger::Up;
}

void ScrollView::update(double seconds) {
    const auto time = static_cast<float>(seconds);
    if (time <= 0) return;
    if (finger_ == Finger::Up) {
        glide(time);
    } else {
        constexpr Rect kSpeeds{-kTopSpeed, -kTopSpeed, 2 * kTopSpeed, 2 * kTopSpeed};
        // Averages with the last speed: 10 units in 1/60 second are 600 per second, which lifts 0
        // to 300. A finger held still halves the speed each frame, so a pause before lifting ends
        // the fling.
        velocity_ = kSpeeds.clamp(lerp(velocity_, dragged_ / time, 0.5f));
    }
    dragged_ = {};
}

void ScrollView::glide(float seconds) {
    const Vec2 end = withinEnds(offset());
    if (end != offset()) {
        velocity_ = {};
        const bool home = distance(end, offset()) < 0.5f;
        // Closes in exponentially: after 1/60 second about 74 of 100 units remain. The jump below
        // 0.5 lets it actually arrive.
        content_.position = home ? end : lerp(end, offset(), std::exp(-kSpring * seconds));
    } else if (velocity_.length() > kRestSpeed) {
        content_.position = withinEnds(offset() + velocity_ * seconds);
        velocity_ = velocity_ * std::exp(-kFriction * seconds);
    }
}

}  // namespace engine
