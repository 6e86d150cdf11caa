#pragma once

#include "engine/layer.h"

namespace engine {

/// A window, positioned like a layer, onto content that the finger drags and flings.
/// At offset (0, 0) it shows the content's bottom left; other offsets are negative.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Direction direction, Size viewSize);

    /// Holds what scrolls; its size is the content size.
    Node& content() const { return content_; }
    Vec2 offset() const { return content_.position; }
    /// The offset that shows the top, or the right end.
    Vec2 farOffset() const;
    void setOffset(Vec2 offset);
    void scrollTo(double seconds, Vec2 offset);

    void render(DrawList& list, const Transform& parentToWorld) override;
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    bool touchEnabled = true;
    bool bounces = true;  ///< it can be pulled past its ends and springs back

protected:
    void update(double seconds) override;

private:
    enum class Finger { Up, Resting, Dragging };

    Vec2 alongAxis(Vec2 step) const;
    Vec2 withinEnds(Vec2 offset) const;
    void glide(float seconds);

    Direction direction_;
    Node& content_;
    Finger finger_ = Finger::Up;
    Vec2 pressPoint_;
    Vec2 dragged_;  ///< in this frame
    Vec2 velocity_;
};

}  // namespace engine
