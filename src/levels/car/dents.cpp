/*
 * Lets the hammer beat out the dents one at a time. While it is held, arrows mark the dents that
 * are left; when it touches one, aim takes it out of the player's hand and starts the blows. Each
 * blow fades the dent, and once it is gone the hammer goes home for the next or leaves the scene.
 */
#include "levels/car/dents.h"

#include "levels/car/car_layout.h"

namespace quorvamel::car {
namespace {

// A dent at opacity 255 goes through 192, 129 and 66 to 3. That is not above 4, so the fourth blow
// fixes it.
constexpr int kOpacityPerBlow = 63;
constexpr int kAsGoodAsFixed = 4;

}  // namespace

Dents::Dents(Level& level, Tool& hammer, std::span<Sprite* const> sprites)
    : level_(level),
      hammer_(hammer),
      sparks_(level.game.addParticles("V8_CarHummerPartical.plist", {.z = 10})) {
    for (Sprite* sprite : sprites) {
        // The size before the insertion is the new dent's index, so there may be no more sprites
        // than the three striking places.
        dents_.push_back({*sprite, kStrikingPlaces[dents_.size()],
                          ArrowHint(level.game, {.z = 10, .scale = 0.5})});
    }
    hammer.picked += [this] { showArrows(); };
    hammer.released += [this] {
        for (Dent& dent : dents_) dent.arrow.hide();
    };
}

void Dents::showArrows() {
    for (Dent& dent : dents_) {
        if (!isGone(dent.sprite)) dent.arrow.showAt(dent.sprite.position + Vec2{0, 50});
    }
}

void Dents::aim(Callback allFixed) {
    const auto dent = std::ranges::find_if(dents_, [this](const Dent& each) {
        return !isGone(each.sprite) && hammer_.touches(each.sprite);
    });
    if (dent == dents_.end()) return;
    dent->arrow.hide();
    // Dropped first, so that the finger no longer moves the hammer while it strikes.
    hammer_.drop();
    hammer_.sprite.position = dent->strikingPlace;
    hammer_.sprite.run(
        hammerBlows(35, [this, &sprite = dent->sprite, allFixed = std::move(allFixed)] {
            strike(sprite, allFixed);
        }));
}

void Dents::strike(Sprite& dent, const Callback& allFixed) {
    sparks_.restartAt(dent.position);
    audio().playEffect("Hummer.mp3");
    dent.opacity -= kOpacityPerBlow;
    if (dent.opacity > kAsGoodAsFixed) return;
    level_.CoinAdd(dent.position);
    dent.opacity = kGone;
    putHammerAway(allFixed);
}

void Dents::putHammerAway(const Callback& allFixed) {
    if (std::ranges::all_of(dents_, [](const Dent& dent) { return isGone(dent.sprite); })) {
        // Taking off the current position makes the hammer end at home + kRightward whichever dent
        // it struck last.
        const Vec2 way = hammer_.home + kRightward - hammer_.sprite.position;
        hammer_.leave({.wait = 0.5, .sound = kPanelExitSound, .by = way, .ease = steady}, allFixed);
    } else {
        hammer_.sprite.run(sequence(spawn(moveTo(0.5, hammer_.home), rotateTo(0.5, 0)),
                                    [this] { hammer_.wake(); }));
    }
}

}  // namespace quorvamel::car
