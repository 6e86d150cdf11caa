#pragma once

#include <span>
#include <vector>

#include "app/prelude.h"

// How a child who cannot read learns what to do next.
namespace quorvamel {

/// A hand that slides from a thing to where it belongs.
class HandHint {
public:
    explicit HandHint(Node& parent);

    void point(Vec2 from, Vec2 to);
    void park();

    Sprite& sprite;
};

/// A hand that taps.
class TapHint {
public:
    explicit TapHint(Node& parent);

    void showAt(Vec2 point);
    void hide() { sprite.visible = false; }

    Sprite& sprite;
};

/// An arrow that bobs over a bin. Its box, not the bin's, is the drop zone: it is what the child
/// aims at.
class ArrowHint {
public:
    explicit ArrowHint(Node& parent, const Placement& placement = {.z = 10});

    void show() { sprite.visible = true; }
    void showAt(Vec2 point);
    void hide() { sprite.visible = false; }
    bool meets(const Node& node) const { return sprite.box().intersects(node.box()); }

    Sprite& sprite;
};

/// Rings that turn on the spots still to be worked on, one for each spot.
class RingHints {
public:
    explicit RingHints(std::span<Sprite* const> spots);

    /// Rings every spot that is not gone.
    void showOnDirt();
    void show(std::size_t spot);
    void hide(std::size_t spot);
    void Hide_Round_Indication();

private:
    struct Ring {
        Sprite& sprite;
        const Sprite& spot;
    };

    std::vector<Ring> rings_;
};

}  // namespace quorvamel
