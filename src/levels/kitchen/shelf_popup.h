#pragma once

#include "levels/common/draggable.h"
#include "levels/common/popup.h"

namespace quorvamel::kitchen {

/// The close-up in which the fridge's shelf is put together from five shards.
class ShelfPopup {
public:
    /// It opens at once. `mended` runs with the last shard, `closed` when it has shrunk away.
    ShelfPopup(Level& level, Callback mended, Callback closed);
    ShelfPopup(const ShelfPopup&) = delete;
    ShelfPopup& operator=(const ShelfPopup&) = delete;

private:
    void raiseShards();
    void FridgeMoveMethod_1();
    void finish();

    Level& level_;
    Callback mended_;
    Callback closed_;
    Popup popup_;
    Sprite& frame_;
    Sprite& shelf_;
    std::vector<Sprite*> gaps_;
    Pieces shards_;
};

}  // namespace quorvamel::kitchen
