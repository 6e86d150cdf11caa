#pragma once

#include <optional>

#include "levels/common/motions.h"

// What is washed up at the kitchen's desk.
namespace quorvamel::kitchen {

/// The bubbles that cover a soaped dish.
struct Foam {
    std::span<const Vec2> points;  ///< in the dish's own space
    Pulse breath{};                ///< a bubble starts out at its second scale
};

/// Where a clean dish belongs, and how it stands there.
struct DishPlace {
    Rect zone;
    Vec2 at;
    Vec2 hint;
    double scale = 1;
    int z = 0;
    bool mirrored = false;
    bool glides = false;    ///< it takes half a second to get there
    std::string picture{};  ///< if it looks different there
};

struct Dish {
    std::string dirty;
    std::string clean;
    Vec2 at;
    float rotation = 0;
    float maxY = 550;
    Foam foam;
    Vec2 inSink;
    int sinkSpread = 0;  ///< it lands up to this much farther right
    Vec2 sinkHint;
    std::optional<Vec2> sinkHintAgain{};  ///< after it was let go, if that differs
    Vec2 soapRest;
    DishPlace place;
};

/// Dishes that are soaped one by one, rinsed together and put away in the opposite order.
struct Load {
    std::vector<Dish> dishes;
    bool earnsPraise = true;
};

/// In playing order: the plates, the pot, the six small things in the pan, and the pan.
std::vector<Load> makeLoads();

/// From this load on, the dishes stand behind the front wall of the pan.
inline constexpr std::size_t kFirstLoadInPan = 2;
inline constexpr Vec2 kPan{507, 234};

}  // namespace quorvamel::kitchen
