/*
 * Plays an action by passing its stepper the time elapsed, replaced by the exact duration on the
 * last step.
 */
#include "engine/action.h"

namespace engine {

Action::Action(double duration, Starter starter)
    : duration_(duration), starter_(std::make_shared<const Starter>(std::move(starter))) {}

Action::Action(Callback callback)
    : Action(0, [callback = std::move(callback)](Playback&) -> Stepper {
          // Refers to the callback inside the shared starter, which the Playback's own copy of the
          // action keeps alive.
          return [&callback](double) {
              if (callback) callback();
          };
      }) {}

Playback::Playback(Node& target, Action action, std::string timerName)
    : node(target), name(std::move(timerName)), action_(std::move(action)) {}

void Playback::advance(double seconds) {
    if (stopped_) return;
    // Started at the first advance, so the starter sees the node as it is then.
    if (!stepper_) stepper_ = action_.start(*this);
    elapsed_ += seconds;
    const bool over = elapsed_ >= action_.duration() - kTimeSlack;
    stepper_(over ? action_.duration() : elapsed_);
    if (over) stop();
}

}  // namespace engine
