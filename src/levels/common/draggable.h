#pragma once

#include <deque>

#include "levels/common/level.h"

namespace quorvamel {

struct DragStyle {
    float maxY = 640;            ///< the finger counts as no higher than this
    Vec2 grip;                   ///< from the finger to the sprite
    Vec2 contact;                ///< from the finger to the contact node
    float contactScale = 0;      ///< 0 leaves the contact node as large as it was
    bool jumpsToFinger = false;  ///< at the press, not only at the first move
    /// On picking, its actions stop and it takes this scale; with none, both are left alone.
    std::optional<double> heldScale = 1;
    std::optional<int> heldZ;  ///< until it is back home
    int heldGlobalZ = 0;
    std::string_view heldLoop;  ///< a sound that loops while it is held
    std::optional<Pulse> pulse = Pulse{};
    bool snapsBack = true;
    std::string_view returnSound = kToolSound;
    Ease returnEase = expoIn;
    bool releaseStopsEffects = false;  ///< implied by a held loop
};

/// A sprite that the finger can pick up while it is live, and that snaps back when let go.
class Draggable {
public:
    /// `step` runs on every move, after the sprite and the contact node have followed the finger.
    /// The sprite becomes dormant, unless it is gone, and its position is its home.
    Draggable(Level& level, Sprite& sprite, const DragStyle& style, Callback step);
    Draggable(const Draggable&) = delete;
    Draggable& operator=(const Draggable&) = delete;

    /// Makes it live and starts its pulse, or another one for this once.
    void wake() { wake(style.pulse); }
    void wake(const std::optional<Pulse>& firstPulse);
    /// Takes it out of the finger's hold for good: it is dormant and does not snap back.
    void drop();
    /// Drops it and puts it out of sight.
    void vanish();
    /// From now on a press on `handle` picks it up. The handle is out of sight while it is held,
    /// and it is parked while it is not.
    void standInFor(Sprite& handle);

    /// Where the finger is, and was before this move, in the parent's space and within reach.
    Vec2 finger() const { return reach(level_.touch().location); }
    Vec2 previousFinger() const { return reach(level_.touch().previous); }
    /// Whether the contact node meets this box or that node's.
    bool touches(const Rect& box) const { return level_.contact.box().intersects(box); }
    bool touches(const Node& node) const { return touches(node.box()); }

    Sprite& sprite;
    DragStyle style;
    Vec2 home;
    std::string heldPicture;  ///< if not empty, shown from the pick until it is back home

    Signal<> picked;
    Signal<> released;  ///< let go without being dropped, before it sets off home
    Signal<> returned;

protected:
    Level& level_;

private:
    friend class Level;

    bool tryPick(Vec2 point);
    void lift();
    void follow();
    void release();
    void arriveHome();
    void letGo();
    Vec2 reach(Vec2 world) const;
    Sprite& handle() const { return handle_ ? *handle_ : sprite; }

    Callback step_;
    Sprite* handle_ = nullptr;
    std::string restPicture_;
    int restZ_ = 0;
};

struct ToolStyle {
    std::string_view art;
    Vec2 rest;
    Vec2 waits = kRightward;  ///< from its rest to where it waits for its turn
    int z = 10;
    Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    DragStyle drag;
};

inline constexpr Exit kExitAfterWipe{.wait = 0.1};
inline constexpr Exit kExitAfterErase{.wait = 0.5};

/// A draggable that comes on stage for its step and leaves after it.
class Tool : public Draggable {
public:
    /// In the game layer, unless another parent is given.
    Tool(Level& level, const ToolStyle& style, Callback step, Node* parent = nullptr);

    /// Slides to its rest and wakes.
    void enter(const Entry& entry = {}, Callback then = {});
    /// Is dropped, shows at the given opacity, slides out and is gone.
    void leave(const Exit& exit, Callback then, int opacity = kDormant);
    /// Makes it lean while it is held, and straighten when let go.
    void leanWhileHeld(float degrees);
};

/// Draggables that make up one step and may be taken in any order.
class Pieces {
public:
    Pieces(Level& level, const DragStyle& style, Callback step);
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    Draggable& add(Sprite& sprite) { return add(sprite, style_, step_); }
    /// A piece with a style and a step of its own.
    Draggable& add(Sprite& sprite, const DragStyle& style, Callback step);
    void add(std::span<Sprite* const> sprites);

    void wake();
    void wake(const Pulse& firstPulse);
    /// Counts one more piece as done and answers whether that was the last.
    bool countDone() { return ++done_ == pieces_.size(); }

    /// The piece that is or was last held, and its place in the order of adding, from 0.
    Draggable& current() { return pieces_[index_]; }
    std::size_t index() const { return index_; }
    Draggable& operator[](std::size_t index) { return pieces_[index]; }
    auto begin() { return pieces_.begin(); }
    auto end() { return pieces_.end(); }

    // Each concerns current().
    Signal<> picked;
    Signal<> released;
    Signal<> returned;

private:
    Level& level_;
    DragStyle style_;
    Callback step_;
    std::deque<Draggable> pieces_;
    std::size_t index_ = 0;
    std::size_t done_ = 0;
};

}  // namespace quorvamel
