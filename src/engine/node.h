#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace engine {

class Layer;
class Particles;
class Sprite;

/// Where the finger is and was, in the space of the visible area.
struct Touch {
    Vec2 location;
    Vec2 previous;
};

/// What a node makes of a press.
enum class TouchClaim {
    Ignore,
    Follow,   ///< it wants the moves and the release
    Swallow,  ///< the same, and no node below it hears the touch
};

enum class Key { Back, Other };

/// How a node starts out in its parent.
struct Placement {
    Vec2 at;
    int z = 0;
    Scale scale;
    Vec2 anchor{0.5f, 0.5f};
    float rotation = 0;
    int opacity = kOpaque;
    bool visible = true;
    int globalZ = 0;
};

/// A member of the scene graph. It owns its children, its actions and its timers.
///
/// Children inherit transform and visibility, but not opacity, tint or global z.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Vec2 position;  ///< of the anchor, from the parent's lower-left corner
    Scale scale;
    float rotation = 0;
    Vec2 anchor{0.5f, 0.5f};
    Size size;
    int opacity = kOpaque;
    Color tint;
    bool visible = true;
    int tag = 0;
    int z = 0;        ///< among siblings; below 0 is behind the parent
    int globalZ = 0;  ///< across the whole scene

    template <std::derived_from<Node> T>
    T& add(std::unique_ptr<T> child, const Placement& placement = {}) {
        T& added = *child;
        adopt(std::move(child), placement);
        return added;
    }
    /// Constructs a child from the arguments.
    template <std::derived_from<Node> T, class... Arguments>
    T& emplace(const Placement& placement, Arguments&&... arguments) {
        return add(std::make_unique<T>(std::forward<Arguments>(arguments)...), placement);
    }
    Sprite& addSprite(std::string_view picture, const Placement& placement = {});
    /// The system waits, stopped.
    Particles& addParticles(std::string_view file, const Placement& placement = {});
    Layer& addLayer(const Placement& placement = {});

    /// Takes this node out of its parent. It lives to the end of the frame.
    void remove();
    bool isRemoved() const { return removed_; }
    Node* parent() const { return parent_; }
    /// Unlike its address, which a later node may take, never another node's in this run.
    std::uint64_t serial() const { return serial_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// This node and all below it, hidden ones too, from back to front.
    std::vector<Node*> inDrawingOrder();

    /// The bounding box in the parent's space, whatever the opacity and visibility.
    Rect box() const { return toParent().bounds(Rect::of(size)); }
    Rect worldBox() const { return toWorld().bounds(Rect::of(size)); }
    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse()(world); }
    /// Whether the box contains a point of the visible area.
    bool isHitBy(Vec2 world) const;
    /// Whether this node and all above it are visible.
    bool isShown() const;

    /// Starts an action beside those that already run.
    void run(Action action);
    void stopActions();
    bool isRunningActions() const;

    // Timers go by name, and a new one replaces its namesake. They do not count as actions.
    /// Calls at every interval; at an interval of 0, in every frame.
    void schedule(std::string name, double interval, Callback callback);
    void scheduleOnce(std::string name, double seconds, Callback callback);
    void unschedule(std::string_view name);
    void unscheduleAll();

    /// Moves the actions and timers of this whole tree on. What starts meanwhile waits a frame.
    void advance(double seconds);
    /// Adds this tree to a drawing, with its parent's space mapped by `parentToWorld`.
    virtual void render(DrawList& list, const Transform& parentToWorld);

    // Nodes hear input from the top down.
    virtual TouchClaim onTouchBegan(const Touch&) { return TouchClaim::Ignore; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onKeyReleased(Key) {}

protected:
    virtual void update(double /*seconds*/) {}
    virtual void draw(DrawList&, const Transform& /*world*/) {}
    Paint paint(Blend blend = Blend::Normal) const { return {tint, opacity, blend, globalZ}; }

    bool positionedByCorner_ = false;

private:
    void adopt(std::unique_ptr<Node> child, const Placement& placement);
    void startTimer(std::string name, Action action);
    void collect(std::vector<Node*>& nodes);
    template <class OnChild, class OnSelf>
    void traverse(OnChild onChild, OnSelf onSelf);

    static inline std::atomic<std::uint64_t> lastSerial_ = 0;
    const std::uint64_t serial_ = ++lastSerial_;
    Node* parent_ = nullptr;
    unsigned arrival_ = 0;
    unsigned arrivals_ = 0;
    bool removed_ = false;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace engine
