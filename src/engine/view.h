#pragma once

#include "engine/geometry.h"

namespace engine {

/// How the window's pixels map to design units.
class View {
public:
    enum class Policy { FixedWidth, FixedHeight };

    explicit View(Size frameSize) : frame_(frameSize), visible_(frameSize) {}

    /// Keeps one side of the design size and lets the other follow the window's shape.
    void setDesignResolution(Size design, Policy policy) {
        visible_ = policy == Policy::FixedWidth
                       ? Size{design.width, design.width * frame_.height / frame_.width}
                       : Size{design.height * frame_.width / frame_.height, design.height};
    }

    Size frameSize() const { return frame_; }
    /// In pixels until the design resolution is set, then the visible area in design units.
    Size windowSize() const { return visible_; }

    /// A pixel counted from the window's top left, as a point of the visible area.
    Vec2 toDesign(Vec2 pixel) const {
        return visible_.at({pixel.x / frame_.width, 1 - pixel.y / frame_.height});
    }

    /// The pixels that a native view needs to cover a box: x is the left, y the top.
    Rect toNativeRect(const Rect& box) const {
        const float across = frame_.width / visible_.width;
        const float up = frame_.height / visible_.height;
        return {box.x * across, frame_.height - box.top() * up, box.width * across,
                box.height * up};
    }

private:
    Size frame_;
    Size visible_;
};

}  // namespace engine
