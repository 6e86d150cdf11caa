/*
 * Collects the quads of a frame or target. Each add method reduces its shape to four corners and
 * passes them to one place, which stamps them with the current clip and drawing node, so both must
 * be set beforehand.
 */
#include "engine/draw_list.h"

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {box.at({0, 0}), box.at({1, 0}), box.at({1, 1}), box.at({0, 1})};
}

}  // namespace

bool DrawList::shows(const Transform& world, Size size, int opacity) const {
    return opacity > 0 && !world.bounds(Rect::of(size)).overlap(clip).empty();
}

void DrawList::addTexture(const Texture* texture, const Transform& world, const Paint& paint) {
    // A null texture in a quad means plain colour, so a picture that failed to load has to stop
    // here.
    if (texture) addPart(*texture, texture->ink, world, paint);
}

void DrawList::addPart(const Texture& texture, const Rect& part, const Transform& world,
                       const Paint& paint) {
    if (!part.empty()) add(&texture, cornersOf(part), world, paint);
}

void DrawList::addTriangle(const Texture& texture, const std::array<Vec2, 3>& corners,
                           const Transform& world, const Paint& paint) {
    // Repeating the last corner folds the quad into a triangle.
    add(&texture, {corners[0], corners[1], corners[2], corners[2]}, world, paint);
}

void DrawList::addColor(Size size, const Transform& world, const Paint& paint) {
    add(nullptr, cornersOf(Rect::of(size)), world, paint);
}

void DrawList::add(const Texture* texture, const std::array<Vec2, 4>& corners,
                   const Transform& world, const Paint& paint) {
    Quad& quad = quads_.emplace_back(
        Quad{texture, {}, paint.tint, paint.opacity, paint.blend, clip, paint.globalZ, drawing});
    // Corners are in the texture's units: x = 16 of a width of 64 becomes 0.25. Plain colour has
    // no texture to measure, so it divides by 1.
    const Size size = texture ? texture->size : Size{1, 1};
    std::ranges::transform(corners, quad.corners.begin(), [&](Vec2 corner) {
        return Vertex{world(corner), {corner.x / size.width, corner.y / size.height}};
    });
}

std::span<const Quad> DrawList::sorted() {
    if (!std::ranges::is_sorted(quads_, {}, &Quad::globalZ)) {
        // Stable, so quads with the same globalZ keep the order in which they were added.
        std::ranges::stable_sort(quads_, {}, &Quad::globalZ);
    }
    return quads_;
}

}  // namespace engine
