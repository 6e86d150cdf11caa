/*
 * Runs a puzzle in a popup, opened from a crack in the level. The press set up by offer() leads to
 * the caller's callback; open() stores the two end callbacks, grows the popup and lays out the
 * tray. From then on fit(), called for moves of the held piece, snaps pieces in, and the last one
 * counted leads through close() and leave() back to the level. Thumbnails, pieces and targets are
 * matched by index, so their order must agree.
 */
#include "levels/common/jigsaw.h"

#include "app/screen.h"

namespace quorvamel {
namespace {

constexpr float kTargetSide = 10;

DragStyle pieceStyle(float maxY) {
    return {.maxY = maxY,
            .heldGlobalZ = 1,
            .pulse = std::nullopt,
            .returnEase = steady,
            .releaseStopsEffects = true};
}

}  // namespace

Jigsaw::Jigsaw(Level& level, Sprite& crack, const JigsawStyle& style, Callback step)
    : popup(level),
      board(popup.layer.addSprite(style.board, {.at = kDesignCenter})),
      tray(popup.layer.addLayer()),
      level_(level),
      crack_(crack),
      style_(style),
      ghost_(popup.layer.addSprite(numbered(style.pieces, 1), {.visible = false})),
      thumbnails_(addSprites(tray, style.thumbnails, style.tray,
                             {.scale = style.thumbnailScale, .visible = false})),
      pieces_(level, pieceStyle(style.maxY), std::move(step)) {
    ghost_.tint = kGrey;
    ghost_.run(pulse({.first = 0.95, .seconds = 0.3}));
    addPieces();
    // Nothing behind the close-up answers while it is open.
    level.offerPresses([this](Vec2) { return isOpen_; });
}

void Jigsaw::addPieces() {
    for (int number = 0; Sprite * thumbnail : thumbnails_)
        pieces_.add(popup.layer.addSprite(numbered(style_.pieces, ++number)))
            .standInFor(*thumbnail);
    pieces_.picked += [this] {
        // Home becomes the finger's place at the pick, so a piece that misses goes back to where
        // it was taken up.
        pieces_.current().home = pieces_.current().finger();
        showGhost();
    };
    pieces_.returned += [this] { ghost_.visible = false; };
}

void Jigsaw::showGhost() {
    ghost_.setPicture(pieces_.current().sprite.picture());
    ghost_.position = style_.targets[pieces_.index()];
    ghost_.visible = true;
}

void Jigsaw::offer(Callback tapped) {
    level_.tapHint.showAt(style_.hint);
    level_.onPress(crack_, [this, tapped = std::move(tapped)] {
        level_.tapHint.hide();
        level_.lockInput(style_.pace.pressLock);
        const Pulse& dip = style_.pace.crackDip;
        crack_.run(sequence(scaleTo(dip.seconds, dip.first), scaleTo(dip.seconds, 1), tapped));
    });
}

void Jigsaw::open(Callback solved, Callback closed) {
    solved_ = std::move(solved);
    closed_ = std::move(closed);
    // Set before the popup grows and cleared after it has closed, so presses behind it are held
    // off during both movements.
    isOpen_ = true;
    level_.panel().HideSettingPanel();
    popup.open([this] {
        opened();
        layOutTray();
    });
}

void Jigsaw::layOutTray() {
    for (int number = 0; Sprite * thumbnail : thumbnails_) {
        // With the default wait the first thumbnail starts at 0.7 s and the second at 0.9 s. The
        // pieces wake after the last has settled, so none can be dragged from a half-laid tray.
        const Action appear =
            sequence(delay(style_.pace.trayWait + 0.2 * ++number), show(), scaleTo(0.2, 1));
        thumbnail->run(thumbnail == thumbnails_.back()
                           ? sequence(appear, [this] { pieces_.wake(); })
                           : appear);
    }
}

void Jigsaw::fit() {
    Draggable& piece = pieces_.current();
    const Vec2 target = style_.targets[pieces_.index()];
    // The zone reaches 10 units from the target along both axes: for {300, 200} it spans 300 to
    // 310 and 200 to 210.
    if (!piece.sprite.box().intersects({target.x, target.y, kTargetSide, kTargetSide})) return;
    piece.drop();
    // Outlasts the half-second settling, at the end of which the piece is counted.
    level_.lockInput(0.8);
    ghost_.visible = false;
    piece.sprite.position = target;
    piece.sprite.scale = 1.1;
    piece.sprite.run(
        sequence(sound("germ2.mp3"), scaleTo(0.5, 1), [this, target] { countPiece(target); }));
}

void Jigsaw::countPiece(Vec2 target) {
    level_.sparkles.scale = 0.5;  // and stays so for the rest of the level
    level_.burst(target);
    level_.CoinAdd(target);
    level_.praise();
    if (pieces_.countDone()) close();
}

void Jigsaw::close() {
    for (Draggable& piece : pieces_) piece.sprite.visible = false;
    solved_();
    tray.run(sequence(delay(style_.pace.closeWait), [this] { leave(); }));
}

void Jigsaw::leave() {
    popup.close([this] {
        level_.panel().ShowSettingPanel();
        isOpen_ = false;
        crack_.visible = false;
        level_.burst(crack_.position);
        closed_();
    });
}

}  // namespace quorvamel
