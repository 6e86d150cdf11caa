#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

// The verbs of animation. Durations come first and are seconds; angles are clockwise degrees.
namespace engine {

/// One after the other; time left over by one step goes to the next.
Action sequenceOf(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action spawnOf(std::vector<Action> parts);
Action repeat(int times, const Action& action);
/// May be the last step of a sequence. An action that takes no time repeats once a frame.
Action forever(Action action);

template <class... Steps>
Action sequence(Steps&&... steps) {
    return sequenceOf({Action(std::forward<Steps>(steps))...});
}

template <class... Parts>
Action spawn(Parts&&... parts) {
    return spawnOf({Action(std::forward<Parts>(parts))...});
}

/// These steps, over and over.
template <class... Steps>
Action loop(Steps&&... steps) {
    return forever(sequence(std::forward<Steps>(steps)...));
}

// Eases bend an action's time and end exactly on its target.
Action expoIn(Action action);
Action expoOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action elasticOut(Action action);    ///< with a period of 0.3
Action elasticInOut(Action action);  ///< with a period of 0.3
Action steady(Action action);        ///< no ease, for tables that name one
using Ease = Action (*)(Action);

Action delay(double seconds);

// Movements add up: with each other, and with a position that is set meanwhile.
Action moveTo(double seconds, Vec2 target);
Action moveBy(double seconds, Vec2 step);
Action jumpTo(double seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(double seconds, Vec2 step, float height, int jumps = 1);
Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 target);

Action scaleTo(double seconds, Scale target);
Action rotateBy(double seconds, float degrees);
/// Turns the shorter way, so a repeated turn to 720 is a full turn each time.
Action rotateTo(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);
Action tintTo(double seconds, Color tint);
/// Shows a sprite's frames in turn and stays on the last.
Action animate(double secondsPerFrame, std::vector<std::string> frames);
/// Fills a progress timer.
Action progressTo(double seconds, float percentage);

Action show();
Action hide();
Action removeSelf();
Action sound(std::string_view name);
/// A call step that is given the node on which it runs.
Action withNode(std::function<void(Node&)> step);

}  // namespace engine
