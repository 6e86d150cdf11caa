/*
 * Shows a share of a picture, either as a cut rectangle or as a fan of triangles around the centre
 * that grows clockwise from the top.
 */
#include "engine/progress_timer.h"

namespace engine {
namespace {

/// Where a clock hand from the centre leaves the box.
Vec2 edgePoint(Size size, float degrees) {
    const Vec2 hand = Transform::turn(degrees).step({0, 1});
    // Stretches the hand until its longer component is 0.5, the edge of a unit box. At 45 degrees
    // both become 0.5, which is the corner whatever the real proportions.
    const float reach = 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
    return size.at(Vec2{0.5f, 0.5f} + hand * reach);
}

}  // namespace

void ProgressTimer::draw(DrawList& list, const Transform& world) {
    const float share = std::min(percentage / 100, 1.f);
    if (share <= 0 || !list.shows(world, size, opacity) || !texture()) return;
    if (fill_ == Fill::Clockwise) {
        drawFan(list, world, share);
    } else {
        list.addPart(*texture(), bar(share), world, paint());
    }
}

Rect ProgressTimer::bar(float share) const {
    if (fill_ == Fill::LeftToRight) return Rect::between({}, size.at({share, 1}));
    return Rect::between(size.at({0, 1 - share}), size.at({1, 1}));
}

void ProgressTimer::drawFan(DrawList& list, const Transform& world, float share) {
    constexpr float kEighth = 45;  // every corner of the box lies on a multiple of it
    const float sweep = 360 * share;
    // A triangle must not span a corner, or it would cut it off. 30 percent sweeps 108 degrees:
    // two full slices and one of 18.
    for (int slice = 0; static_cast<float>(slice) * kEighth < sweep; ++slice) {
        const float from = static_cast<float>(slice) * kEighth;
        const float to = std::min(from + kEighth, sweep);
        list.addTriangle(*texture(), {size.center(), edgePoint(size, from), edgePoint(size, to)},
                         world, paint());
    }
}

}  // namespace engine
