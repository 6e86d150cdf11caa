/*
 * Builds actions that change a node over time, typically a length plus a closure that is started
 * on a node and then called with the time. Gradual changes go through tween, which turns time into
 * a share of the length; movement adds travel on top. Instant changes go through withNode, whose
 * length is 0.
 */
#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace engine {
namespace {

/// `begin` looks at the node when the action starts and returns what to do at each share of it.
template <class Begin>
Action tween(double seconds, Begin begin) {
    return {seconds, [seconds, begin](Playback& playback) {
                return [seconds, apply = begin(playback.node)](double time) mutable {
                    // A length of 0 gives share 1 at once, where 0 / 0 would put NaN into the
                    // node.
                    apply(seconds > 0 ? static_cast<float>(time / seconds) : 1.f);
                };
            }};
}

/// Takes the node along `path(start, share)`, shifted by whatever else moves it meanwhile.
template <class Path>
Action travel(double seconds, Path path) {
    return tween(seconds, [path](Node& node) {
        return [&node, path, start = node.position, last = node.position,
                drift = Vec2{}](float share) mutable {
            // Must come before last is overwritten: the difference is what others moved the node
            // since. If a move from 0 by 10 is half done and something pushed the node by 3, it
            // stands at 5 + 3 = 8.
            drift += node.position - last;
            last = node.position = path(start, share) + drift;
        };
    });
}

Vec2 hop(float share, float height, int jumps) {
    // Phase runs from 0 to 1 within each hop. With 2 jumps, share 0.25 gives phase 0.5 and the
    // full height; share 1 gives phase 0, back on the ground.
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
    return {0, 4 * height * phase * (1 - phase)};
}

int mixByte(int from, int to, float share) {
    const float mixed = std::lerp(static_cast<float>(from), static_cast<float>(to), share);
    // The cast drops the fraction, so halfway from 0 to 255 is 127.
    return std::clamp(static_cast<int>(mixed), 0, 255);
}

}  // namespace

Action delay(double seconds) {
    return {seconds, [](Playback&) { return [](double) {}; }};
}

Action moveTo(double seconds, Vec2 target) {
    return travel(seconds, [=](Vec2 start, float share) { return lerp(start, target, share); });
}

Action moveBy(double seconds, Vec2 step) {
    return travel(seconds, [=](Vec2 start, float share) { return start + step * share; });
}

Action jumpTo(double seconds, Vec2 target, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float share) {
        return lerp(start, target, share) + hop(share, height, jumps);
    });
}

Action jumpBy(double seconds, Vec2 step, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float share) {
        return start + step * share + hop(share, height, jumps);
    });
}

Action bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return travel(seconds, [=](Vec2 start, float share) {
        // Repeated lerps trace a cubic curve; at share 0.5 the ends weigh 1/8 each and the
        // controls 3/8 each.
        const Vec2 middle = lerp(control1, control2, share);
        return lerp(lerp(lerp(start, control1, share), middle, share),
                    lerp(middle, lerp(control2, target, share), share), share);
    });
}

Action scaleTo(double seconds, Scale target) {
    return tween(seconds, [target](Node& node) {
        return [&node, target, from = node.scale](float share) {
            node.scale = {std::lerp(from.x, target.x, share), std::lerp(from.y, target.y, share)};
        };
    });
}

Action rotateBy(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.rotation](float share) {
            node.rotation = from + degrees * share;
        };
    });
}

Action rotateTo(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Whole turns are dropped first, then a target more than half a turn away shifts by 360.
        // From 350 to 10 differs by -340, so the node turns 20 degrees on and keeps 370 as its
        // rotation.
        const float from = std::fmod(node.rotation, 360.f);
        float to = degrees;
        if (degrees - from > 180) to -= 360;
        if (degrees - from < -180) to += 360;
        return [&node, from, to](float share) { node.rotation = std::lerp(from, to, share); };
    });
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity](float share) {
            node.opacity = mixByte(from, opacity, share);
        };
    });
}

Action tintTo(double seconds, Color tint) {
    return tween(seconds, [tint](Node& node) {
        return [&node, tint, from = node.tint](float share) {
            node.tint = {mixByte(from.red, tint.red, share), mixByte(from.green, tint.green, share),
                         mixByte(from.blue, tint.blue, share)};
        };
    });
}

Action animate(double secondsPerFrame, std::vector<std::string> frames) {
    std::vector<Action> steps;
    for (std::string& frame : frames) {
        // Every picture gets its delay, the last one too: 4 frames at 0.1 seconds take 0.4. On a
        // node that is no Sprite the cast throws std::bad_cast.
        steps.push_back(withNode([frame = std::move(frame)](Node& node) {
            dynamic_cast<Sprite&>(node).setPicture(frame);
        }));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequenceOf(std::move(steps));
}

Action progressTo(double seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) {
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [&timer, percentage, from = timer.percentage](float share) {
            timer.percentage = std::lerp(from, percentage, share);
        };
    });
}

Action withNode(std::function<void(Node&)> step) {
    return {0, [step = std::move(step)](Playback& playback) {
                // Refers to the step instead of copying it, so the closure that owns it must
                // outlive this one.
                return [&step, &playback](double) { step(playback.node); };
            }};
}

Action show() {
    return withNode([](Node& node) { node.visible = true; });
}

Action hide() {
    return withNode([](Node& node) { node.visible = false; });
}

Action removeSelf() {
    return withNode([](Node& node) { node.remove(); });
}

Action sound(std::string_view name) {
    // Keeps its own copy, as the characters behind the view may be gone when the sound plays.
    return [name = std::string(name)] { audio().playEffect(name); };
}

}  // namespace engine
