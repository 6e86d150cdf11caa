#pragma once

#include "levels/common/draggable.h"

namespace quorvamel::bathroom {

struct BagStyle {
    std::string_view clothes;      ///< "{}" stands for the cloth's number
    std::span<const Vec2> places;  ///< in the bag's space
    double scaleInBag = 1;
    std::size_t overTheEdge = 0;  ///< so many of the first clothes hang in front of the bag
    float maxY = 0;
    double putScale = 1;  ///< of a cloth that has been put where it belongs
};

/// A bag out of which clothes are dragged in any order. It waits out of view.
class LaundryBag {
public:
    /// `step` runs on every move of a held cloth.
    LaundryBag(Level& level, Node& parent, const BagStyle& style, Callback step);

    /// Comes into view; so many seconds later its clothes can be picked.
    void enter(double wait);
    /// Flies the held cloth to its place, calls `landed` and pays. After the last cloth the bag
    /// leaves and `emptied` follows.
    void put(Vec2 place, Callback landed, Callback emptied);

    Pieces clothes;

private:
    void addCloth(std::size_t index);
    void leave(Callback then);

    Level& level_;
    BagStyle style_;
    Sprite& bag_;
};

}  // namespace quorvamel::bathroom
