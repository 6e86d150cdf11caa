/*
 * Supplies the two halves of a playground level: rubbish that drops into view for the dustbin, and
 * a closing choice from a side panel. A subclass decides when offerChoices() brings the panel in,
 * and its apply() gets the chosen item. Next then leads through finish() to the following level.
 */
#include "levels/common/playground.h"

#include "app/keys.h"
#include "app/screen.h"

namespace quorvamel {
namespace {

constexpr Vec2 kFall{0, 500};
constexpr Vec2 kSidePanel{1024, 304};

// The fade stops at kDormant, which looks solid but is not live, so a landed piece needs wake()
// before it can be picked up.
Action falling(const Draggable& piece) {
    return spawn(moveTo(0.5, piece.home), fadeTo(0.5, kDormant));
}

}  // namespace

FallingRubbish::FallingRubbish(Level& level, std::span<const Litter> litter, Dustbin& bin,
                               Callback step)
    : Pieces(level, {.maxY = 600, .heldZ = 3}, std::move(step)) {
    for (const Litter& piece : litter) {
        // A piece with its rest at y 120 waits at y 620. Its home is set to the rest, which is
        // where falling() sends it.
        Sprite& sprite = level.game.addSprite(
            numbered("V1_DustbinItm_{}.png", piece.art),
            {.at = piece.rest + kFall, .rotation = piece.rotation, .opacity = kGone});
        sprite.flippedX = piece.mirrored;
        add(sprite).home = piece.rest;
    }
    bin.serve(*this);
}

void FallingRubbish::fall() {
    for (Draggable& piece : *this) piece.sprite.run(falling(piece));
}

void FallingRubbish::fallAndWake() {
    for (Draggable& piece : *this)
        piece.sprite.run(sequence(falling(piece), [&piece] { piece.wake(); }));
}

PlaygroundLevel::PlaygroundLevel(const LevelInfo& info, int number, const ItemListStyle& choices)
    : Level(info),
      rays(addRays(game, {518, 295}, 1.2)),
      number_(number),
      sidePanel_(addSidePanel(game, towardsRightEdge(kSidePanel) + outOfSight(kRightward), 16)),
      choices_(*this, sidePanel_, choices, [this](int item) { apply(item); }),
      thumbnailScale_(choices.thumbnailScale) {
    onNext([this] { finish(); });
}

void PlaygroundLevel::offerChoices() {
    sidePanel_.run(
        sequence(slideIn(towardsRightEdge(kSidePanel)), [this] { choices_.tourToEnd(); }));
}

void PlaygroundLevel::markChosen(int item) {
    choices_.markChosen(item);
    // The dip is taken from the list's own scale: a thumbnail at 0.5 shrinks to 0.4 and returns to
    // 0.5.
    choices_.thumbnail(item).run(
        sequence(backIn(scaleTo(0.3, 0.8 * thumbnailScale_)), scaleTo(0.3, thumbnailScale_)));
}

void PlaygroundLevel::admire(const Node& decorated) {
    next.opacity = kLive;
    burst(decorated.position);
    praiseHalfTheTime();
}

void PlaygroundLevel::finish() {
    choices_.close();
    CoinAdd(sidePanel_.position, CoinFlight::Small);
    // Listeners of finished are called before goToNextLevel(), while the level is still the one in
    // charge.
    next.run(pressAway([this] {
        sidePanel_.run(slideOut());
        rays.run(fadeTo(1, kOpaque));
        Tool_Complete_Particle(keys::levelComplete(number_));
        finished();
        goToNextLevel();
    }));
}

}  // namespace quorvamel
