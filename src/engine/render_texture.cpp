/*
 * Collects quads in a DrawList and draws them into a texture of its own, which then appears in the
 * scene like a picture. The texture is created by the first submit and again by the first one
 * after clear.
 */
#include "engine/render_texture.h"

#include "engine/engine.h"

namespace engine {
namespace {

Rect wholePixelsAround(const Quad& quad) {
    Rect box;
    for (const Vertex& corner : quad.corners) {
        // Takes the corner's pixel and one more on each side: 4.3 covers 3 to 6.
        box = box.united(
            {std::floor(corner.position.x) - 1, std::floor(corner.position.y) - 1, 3, 3});
    }
    return box.overlap(quad.clip);
}

}  // namespace

void RenderTexture::clear() {
    texture_.reset();
}

void RenderTexture::capture(Node& node) {
    Transform placing = Transform::shift(-area_.origin());
    if (node.parent() != parent()) {
        // Goes from the node's parent to the world and back into this sheet's parent, so both
        // nodes need a parent here.
        placing = placing * parent()->toWorld().inverse() * node.parent()->toWorld();
    }
    DrawList list(Rect::of(area_.size()));
    node.render(list, placing);
    submit(list);
}

void RenderTexture::stamp(std::string_view picture, std::span<const Vec2> centers, Scale stampScale,
                          Blend blend) {
    const auto art = assets().picture(picture);
    const Transform shape =
        Transform::stretch(stampScale) * Transform::shift(-art->size().center());
    DrawList list(Rect::of(area_.size()));
    for (const Vec2 center : centers) {
        list.addTexture(art->texture(), Transform::shift(center - area_.origin()) * shape,
                        {.blend = blend});
    }
    submit(list);
}

void RenderTexture::submit(DrawList& list) {
    if (!texture_) texture_ = renderer().createTarget(area_.size());
    if (!texture_) return;
    const auto quads = list.sorted();
    for (const Quad& quad : quads) {
        // Erasing adds no ink, and ink already counted stays, so the box may be larger than what
        // is visible.
        if (quad.blend != Blend::Erase)
            texture_->ink = texture_->ink.united(wholePixelsAround(quad));
    }
    renderer().drawInto(*texture_, quads);
}

void RenderTexture::draw(DrawList& list, const Transform& world) {
    if (opacity > 0)
        list.addTexture(texture_.get(), world * Transform::shift(area_.origin()), paint());
}

}  // namespace engine
