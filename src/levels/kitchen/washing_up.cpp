/*
 * Runs the washing-up as a chain of callbacks, one load at a time. A dish dragged into the sink
 * brings the soap, and a fully lathered one leads on to the next dish or, after the last, to the
 * tap. Turning the tap on rinses the whole load, and turning it off starts the putting away.
 * load_, dish_ and rinsed_ hold the progress, and dish() and piece() follow them, so they must be
 * changed before offerDish is called.
 */
#include "levels/kitchen/washing_up.h"

namespace quorvamel::kitchen {
namespace {

constexpr ToolStyle kSoap{.art = "V6_Lvl1_Soap.png",
                          .rest = {1065, 125},
                          .drag = {.maxY = 558, .releaseStopsEffects = true}};
constexpr Entry kSoapEntry{.sound = kNoSound, .ease = backOut};
constexpr Exit kSoapExit{.sound = kNoSound, .ease = backIn};

constexpr double kRubSoundSeconds = 1.28;
constexpr int kLatherPerMove = 3;
// Counted from 0, 83 strokes make 249 and the 84th makes 252, at which point lather goes straight
// to kOpaque.
constexpr int kAsGoodAsCovered = 250;

// A dish has no other children than its bubbles.
void addBubbles(Node& dish, const Foam& foam) {
    const auto [small, large, seconds] = foam.breath;
    for (int number = 0; const Vec2 point : foam.points) {
        // The delay sits inside the loop, so the third bubble waits 0.3 seconds in every round and
        // the bubbles keep shifting against each other.
        dish.addSprite("V6_Lvl1_Soap_Bubbles.png", {.at = point, .scale = large, .opacity = kGone})
            .run(loop(delay(0.1 * ++number), backOut(scaleTo(seconds, small)),
                      backIn(scaleTo(seconds, large))));
    }
}

/// One stroke of the soap. Answers whether the dish is covered.
bool lather(Node& dish) {
    // The first bubble speaks for all of them, since a stroke gives them the same opacity. A dish
    // therefore needs at least one foam point.
    const int opacity = dish.children().front()->opacity + kLatherPerMove;
    const bool covered = opacity >= kAsGoodAsCovered;
    for (const auto& bubble : dish.children()) bubble->opacity = covered ? kOpaque : opacity;
    return covered;
}

}  // namespace

WashingUp::WashingUp(Level& level, Callback done)
    : level_(level),
      done_(std::move(done)),
      sink_(level),
      soap_(level, kSoap, [this] { KitchenDeskMoveMethod_14(); }) {
    addDishes();
    soap_.sprite.addParticles("V6SoapBubble.plist", {.at = soap_.sprite.size.center()}).restart();
    sink_.turnedOn += [this] { rinse(); };
    sink_.turnedOff += [this] { afterRinsing(); };
}

// From the last to the first, so that the dish whose turn it is always lies on top.
void WashingUp::addDishes() {
    for (std::size_t index = loads_.size(); index-- > 0;) {
        const std::vector<Dish>& dishes = loads_[index].dishes;
        std::for_each(dishes.rbegin(), dishes.rend(), [this](const Dish& each) { addDish(each); });
        // Added after this load but before the earlier ones, so the front of the pan covers this
        // load and those behind it, not the ones played first.
        if (index == kFirstLoadInPan) {
            panFront_ = &level_.game.addSprite("V6_Lvl1_DirtPen_Top.png", {.at = kPan});
        }
    }
}

void WashingUp::addDish(const Dish& dish) {
    Sprite& sprite = level_.game.addSprite(dish.dirty, {.at = dish.at, .rotation = dish.rotation});
    addBubbles(sprite, dish.foam);
    const DragStyle style{.maxY = dish.maxY, .heldZ = 10, .pulse = std::nullopt};
    const auto move = [this] { rinsed_ ? KitchenDeskMoveMethod_6() : KitchenDeskMoveMethod_5(); };
    // The key is the dish's address, which stays valid because loads_ is const. The map builds the
    // Draggable in place and does not move it later.
    Draggable& added = pieces_.try_emplace(&dish, level_, sprite, style, move).first->second;
    added.picked += [this] { level_.hand.park(); };
    added.returned += [this] { pointAgain(); };
}

void WashingUp::startLoad() {
    rinsed_ = false;
    if (&load() == &loads_.back()) panFront_->opacity = kGone;
    offerDish();
}

void WashingUp::offerDish() {
    piece().wake();
    level_.hand.point(piece().home, rinsed_ ? dish().place.hint : dish().sinkHint);
}

void WashingUp::pointAgain() {
    const Vec2 sinkHint = dish().sinkHintAgain.value_or(dish().sinkHint);
    level_.hand.point(piece().home, rinsed_ ? dish().place.hint : sinkHint);
}

void WashingUp::KitchenDeskMoveMethod_5() {
    if (!piece().touches(Sink::kZone)) return;
    piece().drop();
    piece().home = dish().inSink + Vec2{static_cast<float>(randomInt(0, dish().sinkSpread)), 0};
    sink_.take(piece().sprite, piece().home, static_cast<int>(dish_));
    soap_.home = dish().soapRest;
    soap_.enter(kSoapEntry);
}

void WashingUp::KitchenDeskMoveMethod_14() {
    Sprite& soaped = piece().sprite;
    if (!soap_.touches(soaped)) return;
    level_.playRubSound("soap rub.mp3", kRubSoundSeconds);
    if (!lather(soaped)) return;
    audio().stopAllEffects();
    level_.burst(soaped.position);
    soap_.leave(kSoapExit, [this] { afterSoaping(); });
}

void WashingUp::afterSoaping() {
    // dish_ stays on the last dish, where putting away begins: three dishes are soaped as 0, 1, 2
    // and put away as 2, 1, 0.
    if (&dish() == &load().dishes.back()) return sink_.offerTap();
    ++dish_;
    offerDish();
}

void WashingUp::rinse() {
    for (const Dish& each : load().dishes) {
        Sprite& sprite = pieces_.at(&each).sprite;
        sprite.setPicture(each.clean);
        for (const auto& bubble : sprite.children())
            bubble->run(fadeTo(Sink::kRinseSeconds, kGone));
    }
}

void WashingUp::afterRinsing() {
    // Set before offerDish, which would otherwise point to the sink again.
    rinsed_ = true;
    offerDish();
    level_.burst(piece().home);
}

void WashingUp::KitchenDeskMoveMethod_6() {
    const DishPlace& place = dish().place;
    if (!piece().touches(place.zone)) return;
    piece().drop();
    Sprite& sprite = piece().sprite;
    sprite.z = place.z;
    sprite.rotation = 0;
    sprite.flippedX = place.mirrored;
    const double seconds = place.glides ? 0.5 : 0;
    // A dish that does not glide takes the same sequence with 0 seconds, so afterPuttingAway runs
    // either way.
    sprite.run(sequence(spawn(moveTo(seconds, place.at), scaleTo(seconds, place.scale)),
                        [this] { afterPuttingAway(); }));
}

void WashingUp::afterPuttingAway() {
    const DishPlace& place = dish().place;
    if (!place.picture.empty()) piece().sprite.setPicture(place.picture);
    level_.reward(place.at);
    // Counting down leaves dish_ at 0, which is why startLoad need not reset it for the next load.
    if (dish_ > 0) {
        --dish_;
        return offerDish();
    }
    if (load().earnsPraise) level_.praise();
    if (&load() == &loads_.back()) return done_();
    ++load_;
    startLoad();
}

}  // namespace quorvamel::kitchen
