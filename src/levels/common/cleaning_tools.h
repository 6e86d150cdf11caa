#pragma once

#include "levels/common/erase.h"

// The household tools that several rooms use.
namespace quorvamel {

inline constexpr std::string_view kWebStickArt = "V2_ToolSpider.png";

/// How much of a tool's style is up to the level, when the tool knows its own art and grip.
struct ToolPlace {
    Vec2 rest;
    Vec2 waits = kRightward;
    float maxY = 640;
    float contactScale = 4.5;
};

/// The stick for webs. It leans, and reaches, towards the nearer side of the room.
class WebStick : public Tool {
public:
    WebStick(Level& level, const ToolPlace& place, Callback step);

private:
    void leanOutwards();
};

enum class Facing { Left, Right };

/// The vacuum cleaner: its motor runs while it is held, and dust can whirl at its nozzle.
class Vacuum : public Tool {
public:
    /// `contact` leads from the finger to the contact node.
    Vacuum(Level& level, const ToolPlace& place, Facing facing, Vec2 contact, Callback step);

    DustCloud dust;
};

/// The floor brush. Its bristles swish, and raise dust, when it is told to sweep.
class BigBrush : public Tool {
public:
    /// `dustOffset` leads from the finger to where the dust rises.
    BigBrush(Level& level, const ToolPlace& place, Vec2 grip, Vec2 dustOffset, Callback step);

    /// Sound, swish and dust, unless the last sweep is still being heard.
    void sweep();

    Particles& dust;
};

}  // namespace quorvamel
