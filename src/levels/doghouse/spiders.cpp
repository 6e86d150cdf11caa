/*
 * Puts up four dancing spiders that stay dormant until wake(), and sends each away when it is
 * tapped. shoo() counts them in gone_ and calls allGone_ with the last one, while that spider is
 * still spinning out.
 */
#include "levels/doghouse/spiders.h"

namespace quorvamel {

DancingSpiders::DancingSpiders(Level& level, Callback allGone)
    : level_(level), allGone_(std::move(allGone)) {
    add({212, 351}, loop(backOut(scaleTo(1, 1.1)), backIn(scaleTo(0.4, 0.7)), scaleTo(0.4, 1)));
    add({867, 338}, loop(expoOut(jumpBy(1.5, {}, 50)), delay(1)));
    add({418, 542}, loop(moveBy(0.8, {50, 0}), moveBy(1.1, {-50, 0})));
    add({390, 346}, loop(moveBy(0.9, {0, 80}), moveBy(0.7, {0, -80})));
}

void DancingSpiders::add(Vec2 at, Action dance) {
    Sprite& spider = level_.game.addSprite(numbered("V2_Spider_{}_1.png", spiders_.size() + 1),
                                           {.at = at, .opacity = kDormant});
    spider.run(std::move(dance));
    level_.onPress(spider, [this, &spider] { shoo(spider); });
    spiders_.push_back(&spider);
}

void DancingSpiders::wake() {
    for (Sprite* spider : spiders_) spider->opacity = kLive;
    level_.tapHint.showAt(spiders_.front()->position + Vec2{30, -30});
}

void DancingSpiders::shoo(Sprite& spider) {
    // The dance loops without end and would go on pulling at the spider while it spins and
    // shrinks.
    spider.stopActions();
    if (&spider == spiders_.front()) level_.tapHint.hide();
    level_.CoinAdd(spider.position);
    // Longer than the 0.5 seconds of shrinking, so a second tap can't count the same spider twice
    // in gone_.
    level_.lockInput(0.6);
    audio().playEffect(numbered("germ{}.mp3", randomInt(1, 2)));
    spider.run(spawn(rotateBy(0.5, 360), scaleTo(0.5, 0)));
    if (++gone_ == spiders_.size()) allGone_();
}

}  // namespace quorvamel
