#pragma once

#include <span>
#include <vector>

#include "engine/backends.h"

namespace engine {

/// How a shape is coloured and where it sorts.
struct Paint {
    Color tint;
    int opacity = kOpaque;
    Blend blend = Blend::Normal;
    int globalZ = 0;
};

/// Collects the quads of one drawing, leaving out what would not be seen.
class DrawList {
public:
    explicit DrawList(const Rect& area) : clip(area) {}

    /// Whether anything of this box would show: a reason not to decode its picture if not.
    bool shows(const Transform& world, Size size, int opacity) const;

    void addTexture(const Texture* texture, const Transform& world, const Paint& paint);
    /// Only the given part, in the texture's own units.
    void addPart(const Texture& texture, const Rect& part, const Transform& world,
                 const Paint& paint);
    void addTriangle(const Texture& texture, const std::array<Vec2, 3>& corners,
                     const Transform& world, const Paint& paint);
    void addColor(Size size, const Transform& world, const Paint& paint);

    /// The quads from back to front.
    std::span<const Quad> sorted();

    // Both apply to what is added from now on.
    Rect clip;
    const void* drawing = nullptr;

private:
    void add(const Texture* texture, const std::array<Vec2, 4>& corners, const Transform& world,
             const Paint& paint);

    std::vector<Quad> quads_;
};

}  // namespace engine
