/*
 * Records finger and key events in a queue and plays them to a scene's nodes, the frontmost first.
 * While recording, finger_ tells whether the finger is down at the end of the queue, which keeps
 * presses, moves and releases in a valid order. On delivery, the nodes that claim a press become
 * the followers, and only they hear the rest of that touch.
 */
#include "engine/input.h"

namespace engine {
namespace {

std::vector<Node*> fromTheTop(Node& scene) {
    std::vector<Node*> nodes = scene.inDrawingOrder();
    std::ranges::reverse(nodes);
    return nodes;
}

}  // namespace

void Input::press(Vec2 point) {
    // A second press before the release is ignored, since only one finger is tracked.
    if (finger_) return;
    finger_ = point;
    queue_.push_back({Event::Kind::Press, point});
}

void Input::move(Vec2 point) {
    if (!finger_ || *finger_ == point) return;
    finger_ = point;
    // Neighbouring moves merge into the latest one, so a burst between two frames costs one event.
    if (!queue_.empty() && queue_.back().kind == Event::Kind::Move) queue_.pop_back();
    queue_.push_back({Event::Kind::Move, point});
}

void Input::release() {
    if (finger_) queue_.push_back({Event::Kind::Release, *finger_});
    finger_.reset();
}

void Input::releaseKey(Key key) {
    queue_.push_back({Event::Kind::Key, {}, key});
}

void Input::deliver(Node& scene) {
    bool moved = false;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        // A second move stays at the front, and everything behind it waits too, so the order
        // holds. Of press, move, release, press, move, the first four are delivered now.
        if (event.kind == Event::Kind::Move && std::exchange(moved, true)) return;
        queue_.pop_front();
        handle(event, scene);
    }
}

void Input::handle(const Event& event, Node& scene) {
    switch (event.kind) {
        case Event::Kind::Press:
            touch_ = {event.point, event.point};
            begin(scene);
            break;
        case Event::Kind::Move:
            // The old location becomes the previous one, so their difference is the step since the
            // last delivered event.
            touch_ = {event.point, touch_.location};
            tellFollowers(&Node::onTouchMoved);
            break;
        case Event::Kind::Release:
            tellFollowers(&Node::onTouchEnded);
            abandonTouch();
            break;
        case Event::Kind::Key:
            for (Node* node : fromTheTop(scene)) {
                if (enabled && !node->isRemoved()) node->onKeyReleased(event.key);
            }
            break;
    }
}

void Input::begin(Node& scene) {
    for (Node* node : fromTheTop(scene)) {
        // Checked anew for each node, because a handler before it may have switched input off or
        // removed nodes from the list being walked.
        if (!enabled || node->isRemoved()) continue;
        const TouchClaim claim = node->onTouchBegan(touch_);
        if (claim != TouchClaim::Ignore) followers_.push_back(node);
        if (claim == TouchClaim::Swallow) return;
    }
}

void Input::tellFollowers(void (Node::*handler)(const Touch&)) {
    for (Node* node : followers_) {
        if (enabled && !node->isRemoved()) (node->*handler)(touch_);
    }
}

void Input::forgetRemovedNodes() {
    // Followers are bare pointers, so this must run before removed nodes are destroyed.
    std::erase_if(followers_, std::mem_fn(&Node::isRemoved));
}

}  // namespace engine
