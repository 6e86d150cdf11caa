/*
 * Builds actions out of other actions: in a row, side by side, endlessly or with bent time. Each
 * builder works out a duration and returns a start function, which makes a stepper that is called
 * with the time since the start. Sequences and endless loops share the relay, which turns that
 * time into each step's own. Their steppers and those of a spawn refer to actions held by the
 * outer one, which must therefore outlive them.
 */
#include <limits>
#include <numbers>
#include <optional>

#include "engine/actions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays one action after another along a single time line.
class Relay {
public:
    explicit Relay(Playback& playback) : playback_(playback) {}

    /// Brings the current action up to this time and answers whether it is over.
    bool play(const Action& action, double time) {
        // A step may stop the playback; answering false then also ends the caller's loop.
        if (playback_.isStopped()) return false;
        if (!stepper_) stepper_ = action.start(playback_);
        // An ease such as back can bend time to before the start, which counts as the start here.
        const double elapsed = std::max(0.0, time - start_);
        const bool over = elapsed >= action.duration() - kTimeSlack;
        // The last call gets the exact duration, however late the frame comes, so the action lands
        // on its target.
        stepper_(over ? action.duration() : elapsed);
        if (!over) return false;
        stepper_ = nullptr;
        // Moves on by the duration, not to the current time, so nothing is lost: with steps of 0.3
        // and 0.5 seconds, a call at 0.4 ends the first and gives the second 0.1.
        start_ += action.duration();
        return true;
    }

private:
    Playback& playback_;
    Action::Stepper stepper_;
    double start_ = 0;
};

Action eased(Action action, double (*curve)(double)) {
    const double duration = action.duration();
    return {duration, [action = std::move(action), curve, duration](Playback& playback) {
                return [step = action.start(playback), curve, duration](double time) {
                    // From the end on, the curve is bypassed, which avoids rounding there and a
                    // division by zero for an action without length.
                    step(time >= duration ? duration : curve(time / duration) * duration);
                };
            }};
}

double expo(double t) {
    // Subtracting 1 and dividing by 1023 makes the curve run exactly from 0 to 1, as 2 to the 10th
    // is 1024.
    return (std::exp2(10 * t) - 1) / 1023;
}

double back(double t) {
    constexpr double kPull = 1.70158;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

double elastic(double t) {
    constexpr double kPeriod = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

template <double (*In)(double)>
double out(double t) {
    // Plays the curve backwards and upside down: back(0.5) is about -0.088, so out<back>(0.5) is
    // about 1.088.
    return 1 - In(1 - t);
}

template <double (*In)(double)>
double inOut(double t) {
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

}  // namespace

Action sequenceOf(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return {duration, [steps = std::move(steps)](Playback& playback) {
                return [&steps, relay = Relay(playback), next = 0U](double time) mutable {
                    while (next < steps.size() && relay.play(steps[next], time)) ++next;
                };
            }};
}

Action spawnOf(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return {duration, [parts = std::move(parts), duration](Playback& playback) {
                std::vector<Action::Stepper> steppers;
                steppers.reserve(parts.size());
                for (const Action& part : parts) steppers.push_back(part.start(playback));
                return [&parts, &playback, steppers, duration](double time) mutable {
                    for (std::size_t i = 0; i < parts.size() && !playback.isStopped(); ++i) {
                        // The longest parts follow an ease past their end and back.
                        const double end = parts[i].duration();
                        // A shorter part gets its end once and is then dropped: of parts of 0.2
                        // and 0.5 seconds, a call at 0.3 gives the first 0.2 and the second 0.3.
                        const bool over = end < duration && std::max(0.0, time) >= end - kTimeSlack;
                        if (steppers[i]) steppers[i](over ? end : time);
                        if (over) steppers[i] = nullptr;
                    }
                };
            }};
}

Action repeat(int times, const Action& action) {
    // Zero times gives an empty sequence that takes no time.
    return sequenceOf(std::vector(static_cast<std::size_t>(times), action));
}

Action forever(Action action) {
    return {kEndless, [action = std::move(action)](Playback& playback) {
                // Without the check of the duration in the loop below, an action that takes no
                // time would be over on every pass and the call would never return.
                return [&action, relay = Relay(playback)](double time) mutable {
                    while (relay.play(action, time) && action.duration() > kTimeSlack) continue;
                };
            }};
}

Action expoIn(Action action) {
    return eased(std::move(action), expo);
}

Action expoOut(Action action) {
    return eased(std::move(action), out<expo>);
}

Action backIn(Action action) {
    return eased(std::move(action), back);
}

Action backOut(Action action) {
    return eased(std::move(action), out<back>);
}

Action backInOut(Action action) {
    return eased(std::move(action), inOut<back>);
}

Action elasticOut(Action action) {
    return eased(std::move(action), out<elastic>);
}

Action elasticInOut(Action action) {
    return eased(std::move(action), inOut<elastic>);
}

Action steady(Action action) {
    return action;
}

}  // namespace engine
