#pragma once

#include <span>

#include "engine/node.h"

namespace engine {

/// A sheet of pixels that covers an area of its parent's space; add it at the parent's origin.
/// What is drawn into it shows exactly where it stood, however the scene is shifted or squeezed.
class RenderTexture : public Node {
public:
    explicit RenderTexture(const Rect& area) : area_(area) {}

    void clear();
    /// Draws a node of the same scene, with its children, as it looks now.
    void capture(Node& node);
    /// Draws a picture once at each of these points of the parent's space.
    void stamp(std::string_view picture, std::span<const Vec2> centers, Scale stampScale,
               Blend blend);

    /// What has been drawn into it so far, if anything, and where that lies in the parent.
    const Texture* texture() const { return texture_.get(); }
    const Rect& area() const { return area_; }

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    void submit(DrawList& list);

    Rect area_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace engine
