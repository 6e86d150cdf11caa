/*
 * Grows and shrinks a field of foam spots as a box passes over them, and lets bubbles rise from
 * the soap. A spot's tag says whether it is full: lather() works on the spots that are not,
 * rinse() on those that are. Both count finished spots in done_, so lathering has to settle before
 * rinsing begins. Settling brings every spot to the same state and starts the count afresh.
 */
#include "levels/car/foam.h"

namespace quorvamel::car {
namespace {

// An inward spiral over the body.
constexpr Vec2 kSpots[] = {
    {552, 158}, {508, 150}, {465, 152}, {435, 186}, {425, 228}, {381, 254}, {332, 275}, {306, 246},
    {276, 252}, {264, 301}, {274, 344}, {282, 402}, {293, 441}, {342, 463}, {406, 486}, {436, 533},
    {487, 538}, {544, 534}, {595, 552}, {652, 537}, {706, 531}, {743, 522}, {778, 493}, {816, 467},
    {857, 436}, {905, 408}, {945, 379}, {965, 335}, {973, 294}, {965, 250}, {918, 246}, {865, 242},
    {811, 231}, {762, 225}, {710, 218}, {653, 211}, {600, 202}, {547, 220}, {494, 217}, {466, 272},
    {413, 302}, {367, 325}, {320, 333}, {335, 387}, {364, 415}, {406, 439}, {462, 461}, {490, 487},
    {549, 477}, {604, 487}, {664, 478}, {718, 461}, {768, 434}, {808, 396}, {854, 376}, {889, 341},
    {907, 297}, {843, 299}, {789, 283}, {730, 274}, {667, 268}, {615, 264}, {568, 262}, {521, 278},
    {489, 330}, {443, 346}, {402, 376}, {460, 402}, {518, 425}, {579, 431}, {632, 430}, {688, 411},
    {734, 394}, {768, 358}, {809, 334}, {735, 322}, {674, 318}, {608, 320}, {553, 324}, {513, 372},
    {572, 384}, {631, 372}, {689, 356},
};
// There are 83 spots, so up to eight may be missed.
constexpr int kEnoughSpots = 75;
constexpr int kOpacityPerMove = 5;
/// A spot fainter than this is rinsed by the next move of the water.
constexpr int kLastOpacity = 6;
constexpr int kSpotsPerShimmer = 5;

bool isFull(const Sprite& spot) {
    return spot.tag == kFinished;
}

void fill(Sprite& spot) {
    spot.tag = kFinished;
    spot.opacity = kOpaque;
}

void clear(Sprite& spot) {
    spot.tag = kIdle;
    spot.opacity = kGone;
}

float randomWithin(float length) {
    // The length must be at least 40, or the upper bound falls below the lower one; a length of
    // 100 gives 20 to 80.
    constexpr int kMargin = 20;
    return static_cast<float>(randomInt(kMargin, static_cast<int>(length) - kMargin));
}

}  // namespace

Foam::Foam(Node& parent)
    : spots_(addSprites(parent, "V8_CarDurtFoam.png", kSpots, {.opacity = kGone})) {}

bool Foam::lather(const Rect& reach) {
    for (Sprite* spot : spots_) {
        if (isFull(*spot) || !spot->box().intersects(reach)) continue;
        spot->opacity += kOpacityPerMove;
        // The sum may overshoot, so fill() sets exactly kOpaque; its tag then keeps the spot from
        // being counted twice.
        if (spot->opacity < kOpaque) continue;
        fill(*spot);
        ++done_;
    }
    if (!settleIfEnough(fill)) return false;
    CarBubbleAnimation();
    return true;
}

bool Foam::rinse(const Rect& reach) {
    for (Sprite* spot : spots_) {
        if (!isFull(*spot) || !spot->box().intersects(reach)) continue;
        // Keeps the opacity from going below zero: 6 becomes 1, and the next move clears the spot.
        if (spot->opacity >= kLastOpacity) {
            spot->opacity -= kOpacityPerMove;
            continue;
        }
        clear(*spot);
        ++done_;
    }
    return settleIfEnough(clear);
}

bool Foam::settleIfEnough(void (*settle)(Sprite&)) {
    if (done_ < kEnoughSpots) return false;
    done_ = 0;
    for (Sprite* spot : spots_) settle(*spot);
    return true;
}

// One spot by lot out of every five swells, round after round, until the first spot is rinsed.
void Foam::CarBubbleAnimation() {
    if (!isFull(*spots_.front())) return;
    // Only whole groups of five take part: 83 spots make 16 groups, and the last three spots get
    // no swell.
    for (auto block = spots_.begin(); spots_.end() - block >= kSpotsPerShimmer;
         block += kSpotsPerShimmer) {
        block[randomInt(0, kSpotsPerShimmer - 1)]->run(
            sequence(scaleTo(0.3, 1.05), scaleTo(0.3, 1)));
    }
    // Both scalings take 0.3, so the next round begins as this one ends.
    spots_.front()->run(sequence(delay(0.6), [this] { CarBubbleAnimation(); }));
}

void ShopBubble(Sprite& soap) {
    for (int bubble = 0; bubble < 3; ++bubble) {
        const Vec2 at{randomWithin(soap.size.width), randomWithin(soap.size.height)};
        // A child of the soap, so it moves along with it; it removes itself after 0.5.
        soap.addSprite("ShopBubble_1.png", {.at = at, .z = 1})
            .run(sequence(spawn(moveBy(0.5, {0, 100}), fadeTo(0.5, 150)), removeSelf()));
    }
}

}  // namespace quorvamel::car
