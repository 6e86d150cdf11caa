/*
 * Runs a small puzzle inside a popup: the shards rise from below, and one dropped on its own gap
 * makes that gap's picture visible. The constructor opens the popup, whose callback raises the
 * shards; the last one placed leads to finish(). kGaps and kShards are matched by index, so the
 * shard from (772, 127) belongs at (334, 428).
 */
#include "levels/kitchen/shelf_popup.h"

#include "app/screen.h"

namespace quorvamel::kitchen {
namespace {

constexpr Vec2 kGaps[] = {{334, 428}, {424.5, 429}, {526, 430}, {597, 456}, {668, 421}};
constexpr Vec2 kShards[] = {{772, 127}, {212, 127}, {913, 129}, {628, 115}, {419, 121}};
constexpr Vec2 kRise{0, 500};
constexpr DragStyle kShardDrag{
    .maxY = 570, .heldZ = 5, .pulse = std::nullopt, .returnSound = kPanelExitSound};

}  // namespace

ShelfPopup::ShelfPopup(Level& level, Callback mended, Callback closed)
    : level_(level),
      mended_(std::move(mended)),
      closed_(std::move(closed)),
      popup_(level),
      frame_(popup_.layer.addSprite("V6_Lvl2_Popup.png", {.at = kDesignCenter})),
      shelf_(popup_.layer.addSprite("V6_Lvl2_Pop_Self_1.png", {.at = {568, 428}})),
      gaps_(addSprites(popup_.layer, "V6_Lvl2_Pop_Self_Use_{}.png", kGaps, {.opacity = kGone})),
      shards_(level, kShardDrag, [this] { FridgeMoveMethod_1(); }) {
    shards_.add(
        addSprites(popup_.layer, "V6_Lvl2_Pop_Self_Thumb_{}.png", kShards, {.opacity = kGone}));
    // Stopping frame_ cancels a hint that is still due, and park() deals with a hand that is
    // already pointing.
    shards_.picked += [this] {
        frame_.stopActions();
        level_.hand.park();
    };
    popup_.open([this] { raiseShards(); });
}

void ShelfPopup::raiseShards() {
    for (Draggable& shard : shards_) {
        // A shard whose place is at y 127 starts at -373 and rises by the same 500; it wakes on
        // arrival.
        shard.sprite.position -= kRise;
        shard.sprite.opacity = kDormant;
        shard.sprite.run(sequence(expoOut(moveBy(0.5, kRise)), [&shard] { shard.wake(); }));
    }
    // On the frame, so that a child who is quicker than the hint can call it off.
    frame_.run(sequence(delay(1), [this] { level_.hand.point(kShards[0], kGaps[0]); }));
}

void ShelfPopup::FridgeMoveMethod_1() {
    Sprite& gap = *gaps_[shards_.index()];
    if (!shards_.current().touches(gap)) return;
    shards_.current().vanish();
    gap.opacity = kOpaque;
    level_.burst(gap.position);
    if (shards_.countDone()) finish();
}

void ShelfPopup::finish() {
    level_.praise();
    // Called before the popup closes, so the fridge changes behind it.
    mended_();
    for (Sprite* gap : gaps_) gap->run(fadeTo(0.5, kGone));
    shelf_.setPicture("V6_Lvl2_Pop_Self_2.png");
    popup_.close(closed_);
}

}  // namespace quorvamel::kitchen
