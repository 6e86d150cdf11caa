/*
 * Builds the shared animations out of basic actions; nothing moves until a caller runs the result
 * on a node.
 */
#include "levels/common/motions.h"

#include "app/screen.h"

namespace quorvamel {
namespace {

Action soundIfAny(std::string_view name) {
    return name.empty() ? Action() : sound(name);
}

}  // namespace

Action slideIn(Vec2 place, const Entry& entry) {
    return sequence(delay(entry.wait), soundIfAny(entry.sound),
                    entry.ease(moveTo(entry.seconds, place)));
}

// The move is relative, while slideIn() goes to a fixed place, so a node leaves from wherever it
// stands.
Action slideOut(const Exit& exit) {
    return sequence(delay(exit.wait), soundIfAny(exit.sound), exit.ease(moveBy(0.5, exit.by)));
}

Exit outOfSight(Exit exit) {
    exit.by = outOfSight(exit.by);
    return exit;
}

Action pulse(const Pulse& style) {
    return loop(scaleTo(style.seconds, style.first), scaleTo(style.seconds, style.second));
}

// The first two steps stretch one axis as they shrink the other. A rest of 2 gives 1.96 by 2.1,
// then 2.1 by 1.96, then 2.
Action squash(double secondsPerStep, double rest) {
    return sequence(scaleTo(secondsPerStep, {0.98 * rest, 1.05 * rest}),
                    scaleTo(secondsPerStep, {1.05 * rest, 0.98 * rest}),
                    scaleTo(secondsPerStep, rest));
}

Action stretch() {
    return sequence(backIn(scaleTo(0.5, {1, 1.1})), backOut(scaleTo(0.5, 1)));
}

Action spin(double seconds, float direction) {
    return forever(rotateBy(seconds, 360 * direction));
}

Action blink(int dim, int bright) {
    return loop(fadeTo(0.5, dim), fadeTo(0.5, bright));
}

Action pressAway(Callback then) {
    return sequence(scaleTo(0.3, 0.2), expoOut(scaleTo(0.5, 1)), std::move(then), hide());
}

// Each blow ends at the fixed angle of -10, so the four relative swings cannot add up to a drift.
Action hammerBlows(float swing, Callback blow) {
    return repeat(
        4, sequence(backOut(rotateBy(0.5, swing)), backIn(rotateTo(0.3, -10)), std::move(blow)));
}

}  // namespace quorvamel
