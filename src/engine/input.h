#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace engine {

/// Queues what the one finger and the keys do, and hands it to a scene once a frame.
class Input {
public:
    // Points are in design units of the visible area.
    void press(Vec2 point);
    void move(Vec2 point);
    /// Also stands for a cancelled touch.
    void release();
    void releaseKey(Key key);

    /// Delivers what has come, but at most one move: dirt fades per move, and a fast mouse must
    /// not clean faster than a finger.
    void deliver(Node& scene);
    /// Keeps the rest of the current touch from everyone.
    void abandonTouch() { followers_.clear(); }
    void forgetRemovedNodes();

    /// The dispatcher switch: while it is off, input is dropped.
    bool enabled = true;

private:
    struct Event {
        enum class Kind { Press, Move, Release, Key } kind;
        Vec2 point;
        Key key = Key::Other;
    };

    void handle(const Event& event, Node& scene);
    void begin(Node& scene);
    void tellFollowers(void (Node::*handler)(const Touch&));

    std::deque<Event> queue_;
    std::optional<Vec2> finger_;  ///< as of the end of the queue
    Touch touch_;
    std::vector<Node*> followers_;
};

}  // namespace engine
