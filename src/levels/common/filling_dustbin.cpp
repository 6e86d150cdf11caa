/*
 * Shows rubbish piling up in a bin by swapping the caught piece for a hidden copy that sits
 * between the bin and its front picture.
 */
#include "levels/common/filling_dustbin.h"

namespace quorvamel {

FillingDustbin::FillingDustbin(Level& level, const DustbinStyle& style, Node* parent)
    : Dustbin(level, style, parent) {
    sprite.addSprite("Dustbin_Front.png", {.at = sprite.size.center(), .z = 1});
    level.arrow.sprite.scale = 0.5;
}

void FillingDustbin::expect(std::string_view picture, Vec2 spot) {
    copies_.push_back({sprite.addSprite(picture, {.at = style_.drop, .visible = false}), spot});
}

void FillingDustbin::keep(Pieces& pieces, Callback allIn) {
    if (!catches(pieces.current())) return;
    pieces.current().vanish();
    level_.lockInput(0.8);
    // Copies are matched to pieces by index alone; with too few expect() calls, at() throws.
    const Copy& copy = copies_.at(pieces.index());
    copy.sprite.visible = true;
    copy.sprite.run(sequence(tumble(copy.spot, 0.7), landing(pieces, std::move(allIn))));
}

}  // namespace quorvamel
