#pragma once

#include "levels/common/draggable.h"

namespace quorvamel::kitchen {

/// The fridge's decoration step: ten foods, dragged page by page from a side panel to their places.
class Groceries {
public:
    /// `allIn` runs when the last food is in and the panel has gone.
    Groceries(Level& level, Callback allIn);
    Groceries(const Groceries&) = delete;
    Groceries& operator=(const Groceries&) = delete;

    void DecorationPanelOpen();
    /// Takes all food out of sight, for the shut door.
    void hide();

private:
    void addFood(int number);
    void DecorationThumbOpen();
    void FridgeMoveMethod_6();
    void closePanel();

    Level& level_;
    Callback allIn_;
    Sprite& panel_;
    Pieces thumbnails_;
    std::vector<std::vector<Sprite*>> slots_;  ///< by food; the first is the one to aim at
    std::size_t offered_ = 0;
    std::size_t placed_ = 0;
    std::size_t page_ = 0;
};

}  // namespace quorvamel::kitchen
