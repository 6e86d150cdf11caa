/*
 * Keeps flies wandering by letting the end of one flight start the next, until the actions are
 * stopped.
 */
#include "levels/common/flies.h"

#include "app/globals.h"

namespace quorvamel {
namespace {

constexpr float kSpeed = 50;

Vec2 randomSpot() {
    const double margin = 2.5 * layout.LongdeviceScaleXDiff;
    const double x = std::uniform_real_distribution(20 - margin, 1100 + margin)(randomEngine());
    return {static_cast<float>(x), std::uniform_real_distribution(40.f, 600.f)(randomEngine())};
}

/// Sends a fly on one leg after another, head first.
void MakhiMove(Sprite& fly) {
    const Vec2 target = randomSpot();
    const Vec2 back = fly.position - target;
    // The picture heads upwards at rotation 0: for a target straight above, `back` points down,
    // atan2 gives -90 degrees, and 90 - 90 is 0.
    fly.rotation = -std::atan2(back.y, back.x) / radians(1) - 90;
    fly.flippedX = fly.rotation >= 45 || fly.rotation <= -180;
    fly.run(
        sequence(moveTo(std::trunc(back.length() / kSpeed), target), [&fly] { MakhiMove(fly); }));
}

}  // namespace

Flies::Flies(Node& parent, std::span<const Vec2> starts, const Placement& placement)
    : flies_(addSprites(parent, "V2_Makhi_1.png", starts, placement)) {
    for (Sprite* fly : flies_) {
        fly->run(forever(animate(0.1, {"V2_Makhi_1.png", "V2_Makhi_2.png", "V2_Makhi_3.png"})));
        MakhiMove(*fly);
    }
}

void Flies::driveAway(double fadeSeconds) {
    for (Sprite* fly : flies_) {
        // This also breaks the chain of legs, since the next one starts from a callback in the
        // stopped sequence.
        fly->stopActions();
        fly->run(sequence(fadeTo(fadeSeconds, kGone), hide()));
    }
}

}  // namespace quorvamel
