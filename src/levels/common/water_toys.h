#pragma once

#include "levels/common/item_list.h"

namespace quorvamel {

inline constexpr int kWaterToyCount = 10;

/// The list from which the pool and the bath tub get their toys.
inline const ItemListStyle kWaterToyList{.thumbnails = "V3_Thumb_Toys_{}.png",
                                         .count = kWaterToyCount,
                                         .rows = ListRows{.contentHeight = 1300, .firstY = 1230}};

/// How a toy rides the water: up while it widens, down while it narrows, without end.
Action bobbing(double wide, double narrow);

struct WaterToysStyle {
    Rect water;  ///< where a toy may land
    double scale = 1;
    double wide = 1.05;
    double narrow = 0.98;
};

/// The ten toys, hidden in the game layer until their thumbnails are tapped.
class WaterToys {
public:
    WaterToys(Level& level, const WaterToysStyle& style);

    /// Uses up the toy's thumbnail, sets the toy bobbing at a spot drawn by lot and lights Next.
    Sprite& launch(ItemList& list, int toy);
    /// Toys count from 1.
    Sprite& sprite(int toy) const { return *sprites_.at(static_cast<std::size_t>(toy - 1)); }

private:
    Level& level_;
    WaterToysStyle style_;
    std::vector<Sprite*> sprites_;
};

}  // namespace quorvamel
