#pragma once

#include "levels/common/dustbin.h"

namespace quorvamel {

/// A dustbin in which the rubbish stays in sight: a piece vanishes on the arrow, and its copy
/// tumbles from the style's `drop`, here a point of the bin, to a spot behind the bin's front.
class FillingDustbin : public Dustbin {
public:
    FillingDustbin(Level& level, const DustbinStyle& style, Node* parent = nullptr);

    /// Adds the copy of one more piece, in the order of the pieces, and its spot in the bin.
    void expect(std::string_view picture, Vec2 spot);
    /// As take(), but the copy falls in the piece's place.
    void keep(Pieces& pieces, Callback allIn);

private:
    struct Copy {
        Sprite& sprite;
        Vec2 spot;
    };

    std::vector<Copy> copies_;
};

}  // namespace quorvamel
