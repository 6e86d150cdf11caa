/*
 * Supplies the plane geometry for placing, hitting and clipping shapes, with y pointing up. Sizes
 * and boxes turn shares such as an anchor into points, and a box with no positive width or height
 * counts as empty, which is how a failed overlap is expressed. A transform is stored as the images
 * of the two unit steps and of the origin, so chaining maps, inverting them and boxing their
 * results all come down to a few vector sums.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or a step; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// A share of 0 gives `from` and 1 gives `to`; shares outside that range run on past the ends. From
// 10 to 20, a share of 0.25 gives 12.5.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these shares of the width and the height.
    constexpr Vec2 at(Vec2 shares) const { return {width * shares.x, height * shares.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    constexpr bool operator==(const Size&) const = default;
};

/// A factor per axis; one number scales both.
struct Scale {
    float x = 1;
    float y = 1;

    constexpr Scale() = default;
    // Not explicit, so a plain number can stand wherever a Scale is expected.
    constexpr Scale(double both) : Scale(both, both) {}
    constexpr Scale(double across, double up)
        : x(static_cast<float>(across)), y(static_cast<float>(up)) {}
    constexpr bool operator==(const Scale&) const = default;
};

/// An axis-aligned box that includes its edges. One without an area contains and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Does not order its corners: if `high` lies below `low`, the width or height is negative and
    // the box is empty.
    static constexpr Rect between(Vec2 low, Vec2 high) {
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 at(Vec2 shares) const { return origin() + size().at(shares); }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        // Boxes that only share an edge do meet: 0 to 10 and 10 to 20 intersect, although their
        // overlap has a width of 0 and is empty.
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() &&
               y <= other.top() && other.y <= top();
    }
    constexpr Rect overlap(const Rect& other) const {
        // For boxes that lie apart the result has a negative extent: 0 to 10 and 15 to 20 give x
        // 15 and width -5, which empty() reports.
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
    constexpr Rect united(const Rect& other) const {
        // An empty box adds nothing, wherever it lies, so a union can be gathered starting from a
        // default Rect.
        if (empty() || other.empty()) return empty() ? other : *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(top(), other.top())});
    }
    /// The point of this box that is nearest to the given one.
    constexpr Vec2 clamp(Vec2 point) const {
        // The lower edge is applied last, so it wins if the width or height is negative.
        return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, top()))};
    }
};

/// An affine map, given by where it takes the two unit steps and the origin.
struct Transform {
    Vec2 across{1, 0};
    Vec2 up{0, 1};
    Vec2 origin;

    static constexpr Transform shift(Vec2 step) { return {.origin = step}; }
    static constexpr Transform stretch(Scale scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
    // Clockwise as seen with y up: at 90 degrees the step to the right becomes (0, -1), which is
    // down, and the step up becomes (1, 0).
    static Transform turn(float clockwiseDegrees) {
        const float sine = std::sin(radians(clockwiseDegrees));
        const float cosine = std::cos(radians(clockwiseDegrees));
        return {{cosine, -sine}, {sine, cosine}, {}};
    }

    // Maps a direction or distance, which the origin must not shift; the call operator below maps
    // points.
    constexpr Vec2 step(Vec2 vector) const { return across * vector.x + up * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return step(point) + origin; }
    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // Shifting by 10 times stretching by 2 takes x 3 to 16, because the stretch comes first.
        // In the other order it would be 26.
        return {step(inner.across), step(inner.up), (*this)(inner.origin)};
    }
    // The factor by which areas grow: negative if the map mirrors, 0 if it flattens the plane to a
    // line or a point.
    constexpr float determinant() const { return across.x * up.y - across.y * up.x; }

    /// A collapsed map has no inverse; its stand-in takes every point far out of reach.
    constexpr Transform inverse() const {
        const float area = determinant();
        if (area == 0) return {{}, {}, {1e9f, 1e9f}};
        Transform result{Vec2{up.y, -across.y} / area, Vec2{-up.x, across.x} / area, {}};
        // Undoing the shift comes after undoing the steps, so the old origin has to go through the
        // inverted steps as well. For a stretch by 2 and a shift by 10 this gives -5, and 16 goes
        // back to 16 / 2 - 5 = 3.
        result.origin = -result.step(origin);
        return result;
    }

    /// The smallest axis-aligned box around the image of a box.
    Rect bounds(const Rect& box) const {
        // The two edges of the box after mapping. Their negative parts say how far the image
        // reaches left of and below the mapped corner. A 4 by 2 box at the origin, turned by 90
        // degrees, has the edges (0, -4) and (2, 0), so its bounds start at (0, -4) and measure 2
        // by 4.
        const Vec2 a = across * box.width;
        const Vec2 b = up * box.height;
        const Vec2 low = (*this)(box.origin()) + Vec2{std::min(a.x, 0.f) + std::min(b.x, 0.f),
                                                      std::min(a.y, 0.f) + std::min(b.y, 0.f)};
        // A box flattened to a slanted line would still get bounds with an area. Zero extents make
        // it empty, so that it contains and meets nothing.
        if (determinant() == 0) return {low.x, low.y, 0, 0};
        return {low.x, low.y, std::abs(a.x) + std::abs(b.x), std::abs(a.y) + std::abs(b.y)};
    }
};

struct Color {
    int red = 255;
    int green = 255;
    int blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr int kOpaque = 255;

}  // namespace engine
