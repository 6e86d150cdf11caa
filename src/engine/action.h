#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Node;
class Playback;

using Callback = std::function<void()>;

/// Something that a node does over time. An action is a value: it can be kept, copied and run on
/// any number of nodes. The verbs that make actions are in actions.h.
class Action {
public:
    /// Brings the node to where it is so many seconds after the start. The last call is for
    /// exactly the duration; an ease may ask for times a little outside it.
    using Stepper = std::function<void(double seconds)>;
    using Starter = std::function<Stepper(Playback&)>;

    /// Does nothing and takes no time.
    Action() : Action(Callback{}) {}
    Action(double duration, Starter starter);
    /// A call step. It may stop actions, remove its node or change the scene.
    Action(Callback callback);
    template <std::invocable Function>
    Action(Function function) : Action(Callback(std::move(function))) {}

    double duration() const { return duration_; }
    Stepper start(Playback& playback) const { return (*starter_)(playback); }

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

/// Durations that differ by less than this are the same; sums of frame times are not exact.
inline constexpr double kTimeSlack = 1e-6;

/// One action running on one node.
class Playback {
public:
    Playback(Node& target, Action action, std::string timerName = {});

    void advance(double seconds);
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    Node& node;
    const std::string name;  ///< of a timer; empty for an action

private:
    Action action_;
    Action::Stepper stepper_;
    double elapsed_ = 0;
    bool stopped_ = false;
};

}  // namespace engine
