#pragma once

#include "levels/common/draggable.h"

namespace quorvamel {

struct EraseStyle {
    /// Points on the dirt. The mask's pixels are never read: the step is done when the contact
    /// node has met enough of these.
    std::span<const Vec2> probes;
    int needed = 0;
    Vec2 stampOffset;  ///< from the finger
    Scale stampScale;
    /// Back from where the finger is, even above the tool's reach, not from where it was.
    bool stampsFromFinger = false;
};

/// Dirt that a tool rubs away where it passes. One object serves one step; its mask lies at z 2
/// in the tool's parent.
class Erase {
public:
    /// `visitMask` runs on the tool's first pick and is to call cover() or takeOver().
    Erase(Level& level, Draggable& tool, const EraseStyle& style, Callback visitMask);
    Erase(const Erase&) = delete;
    Erase& operator=(const Erase&) = delete;

    /// Draws a copy of these nodes into the mask, in this order.
    void cover(std::initializer_list<Node*> nodes);
    /// The same, and hides the nodes themselves.
    void takeOver(std::initializer_list<Node*> nodes);

    /// One move of the tool: stamp(), countProbes(), and finishIfDone().
    bool rub();
    /// Cuts this move's trail out of the mask.
    void stamp();
    /// Counts the probe points that the contact node meets for the first time, where it is and
    /// along the trail stamped since the last count; says if any.
    bool countProbes();
    /// Once enough are counted: stops all effects, clears the mask and answers true.
    bool finishIfDone();

private:
    void followStamps(std::span<const Vec2> centers);

    Level& level_;
    Draggable& tool_;
    EraseStyle style_;
    RenderTexture& mask_;
    std::vector<Vec2> uncounted_;
    std::vector<Rect> trail_;  ///< the contact node's box at each stamp not yet counted
    bool drawn_ = false;
};

/// Particles that fly for as long as a tool's contact node stays over its dirt.
class DustCloud {
public:
    /// It stops by itself when the tool is let go.
    DustCloud(Draggable& tool, Particles& particles);
    DustCloud(const DustCloud&) = delete;
    DustCloud& operator=(const DustCloud&) = delete;

    /// Starts or stops it for this move, and answers whether it has just started.
    bool blowOver(const Node& dirt);
    void stop();

private:
    Draggable& tool_;
    Particles& particles_;
    bool blowing_ = false;
};

/// The power roller: its wheel spins and its motor runs while it is held.
class Roller : public Tool {
public:
    Roller(Level& level, Vec2 rest, float maxY, Callback step, Node* parent = nullptr);

    /// From the finger to the wheel.
    static constexpr Vec2 kWheelOffset{-50, 50};

    /// One move over the dirt. When that finishes the erase, wheel and dust stop and it says so.
    bool roll(Erase& erase, const Node& dirt);

private:
    Sprite& wheel_;
    DustCloud dust_;
};

}  // namespace quorvamel
