#pragma once

#include "levels/common/jigsaw.h"

namespace quorvamel::bathroom {

/// The close-up in which six shards from a sliding panel fill the bath tub's hole.
class TubRepair {
public:
    TubRepair(Level& level, Sprite& hole);

    /// Points at the hole, and calls once it has been tapped.
    void offer(Callback tapped) { jigsaw_.offer(std::move(tapped)); }
    /// `mended` runs while the close-up still hides the room, `closed` when it is gone.
    void open(Callback mended, Callback closed);

private:
    void TubeMoveMethod_1() { jigsaw_.fit(); }
    Sprite& addToBoard(std::string_view picture, Vec2 at);
    void showWhole(Callback mended);

    Level& level_;
    Jigsaw jigsaw_;
    Sprite& hole_;
    Sprite& leak_;
};

}  // namespace quorvamel::bathroom
