/*
 * Catches pieces that are dragged to the level's arrow and lets them tumble into the bin. take()
 * tests the current piece; once a caught one is down, landing() gives the thanks and counts it,
 * and the last one brings the praise and allIn.
 */
#include "levels/common/dustbin.h"

#include "app/screen.h"

namespace quorvamel {

Dustbin::Dustbin(Level& level, const DustbinStyle& style, Node* parent)
    : sprite((parent ? *parent : level.game)
                 .addSprite(style.art, {.at = style.rest + outOfSight(style.waits), .z = style.z})),
      level_(level),
      style_(style) {}

void Dustbin::serve(Pieces& pieces) {
    pieces.picked += [this] { level_.arrow.showAt(style_.arrow); };
    pieces.released += [this] { level_.arrow.hide(); };
}

void Dustbin::enter(Callback then) {
    sprite.run(sequence(slideIn(style_.rest, style_.entry), std::move(then)));
}

void Dustbin::leave(Callback then, std::string_view sound) {
    sprite.run(sequence(slideOut({.wait = style_.exitWait, .sound = sound, .by = style_.waits}),
                        hide(), std::move(then)));
}

void Dustbin::take(Pieces& pieces, Callback allIn) {
    Draggable& piece = pieces.current();
    if (!catches(piece)) return;
    piece.sprite.run(
        sequence(tumble(style_.drop, 0.3), fadeTo(0, kGone), landing(pieces, std::move(allIn))));
}

bool Dustbin::catches(Draggable& piece) {
    if (!level_.arrow.meets(piece.sprite)) return false;
    // drop() does not fire `released`, which otherwise hides the arrow.
    level_.arrow.hide();
    piece.drop();
    audio().playEffect(kBinSound);
    return true;
}

Action Dustbin::tumble(Vec2 to, double scale) {
    // The jump has no travel of its own; it only adds an arc 100 high to the straight move.
    return spawn(jumpBy(0.5, {}, 100), moveTo(0.5, to), scaleTo(0.5, scale), rotateBy(0.5, 360));
}

void Dustbin::thank() {
    level_.burst(sprite.position);
    sprite.run(squash(0.2));
    level_.lockInput(0.4);
    level_.CoinAdd(sprite.position + style_.coinOffset, style_.coinFlight);
}

// The count is made at the landing, not at the catch, so allIn waits for the last tumble. The
// callback keeps a reference to `pieces`, which must outlive it.
Callback Dustbin::landing(Pieces& pieces, Callback allIn) {
    return [this, &pieces, allIn = std::move(allIn)] {
        thank();
        if (!pieces.countDone()) return;
        level_.praise();
        allIn();
    };
}

}  // namespace quorvamel
