#pragma once

#include "levels/common/level.h"

namespace quorvamel {

/// Rows at fixed heights.
struct ListRows {
    float contentHeight = 0;
    float firstY = 0;
    float apart = 130;
    float shiftX = 10;  ///< from the middle of the content
};

enum class Locks {
    None,
    Standard,  ///< from item 4 on: coins for even items, a video for odd ones once one has loaded
    VideoAlways,  ///< the same, whether or not a video has loaded
};

struct ItemListStyle {
    std::string thumbnails;  ///< "{}" stands for the item's number
    int count = 0;
    int panelNumber = 1;           ///< the second number of the unlock keys
    std::optional<ListRows> rows;  ///< none: stacked according to the thumbnails' height
    Locks locks = Locks::Standard;
    double thumbnailScale = 1;
    Vec2 badgeOffset{5, -25};
    double badgeScale = 1;
};

/// The picture that item lists sit on.
Sprite& addSidePanel(Node& parent, Vec2 at, int z);
/// Moves a point of a right-hand panel outwards on a wide window.
Vec2 towardsRightEdge(Vec2 point);

/// A scrolling list of decorations on a side panel, with its locks, purchases and videos.
/// Items count from 1. It starts at its top and does not scroll until it has been toured.
class ItemList {
public:
    /// `apply` is called for a tap on a live item that is free, bought or unlocked.
    ItemList(Level& level, Sprite& sidePanel, const ItemListStyle& style,
             std::function<void(int item)> apply);
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    /// Replaces the items, reading their locks anew.
    void fill(const ItemListStyle& style);

    // Tours show that there is more than fits. They lock input, and the list scrolls afterwards.
    /// From the top to the end in 1 s.
    void tourToEnd();
    /// Shows the end for 0.5 s, then goes to the top.
    void tourFromEnd(Callback settingOff = {}, Callback done = {});

    Sprite& thumbnail(int item) const {
        return *items_.at(static_cast<std::size_t>(item - 1)).thumbnail;
    }
    /// Makes this the one item in use: it pulses grey and is dormant until another is chosen.
    void markChosen(int item);
    /// Stops the scrolling and gives every thumbnail this opacity, so that none can be tapped.
    void close(int opacity = kDormant);

    ScrollView& view;

private:
    struct Item {
        Sprite* thumbnail;
        Sprite* lock;  ///< shown for as long as the item is locked
    };

    void arrangeInRows(const ListRows& rows);
    void arrangeStacked();
    Sprite* addLock(Sprite& thumbnail, int item) const;
    bool isLocked(int item) const;
    void tap(Vec2 point);
    void tapLocked(int item);
    void buy(int item);
    void hideLock(int panel, int item, bool ofCoins);
    Sprite* lock(int item) const { return items_.at(static_cast<std::size_t>(item - 1)).lock; }

    Level& level_;
    ItemListStyle style_;
    std::function<void(int)> apply_;
    std::vector<Item> items_;
};

}  // namespace quorvamel
