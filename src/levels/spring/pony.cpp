/*
 * Builds the ride as a tree of sprites: the body stands on the spring, and the handle and small
 * parts sit on the body. Whatever moves, scales or turns the spring therefore carries the rest
 * along.
 */
#include "levels/spring/pony.h"

#include "levels/common/level.h"

namespace quorvamel {
namespace {

constexpr std::string_view kSpringArt = "V1_Spring_RideSpring_{}.png";
constexpr Vec2 kParts[] = {{189, 126}, {133, 129}, {421, 370}};

Action sway(float back, float forth) {
    return loop(backOut(rotateBy(0.8, -back)), backIn(rotateBy(0.8, back)),
                backOut(rotateBy(0.8, forth)), backIn(rotateBy(0.8, -forth)));
}

}  // namespace

Pony::Pony(Node& parent, int springNumber, Vec2 at, Scale scale)
    : spring(parent.addSprite(numbered(kSpringArt, springNumber),
                              {.at = at, .scale = scale, .anchor = {0.6f, 0.2f}})),
      // Above whatever else is put on the spring.
      body(spring.addSprite("V1_Spring_Ride.png",
                            {.at = {77, 222}, .z = 1, .anchor = {0.35f, 0.2f}})),
      handle(body.addSprite("V1_Spring_RideHandle_Use.png", {.at = kHandleFitted})),
      parts(addSprites(body, "V1_Spring_TapItm_{}_2.png", kParts)) {
    body.addSprite("V1_Spring_RideHandle_Top.png", {.at = {251, 360}});
}

void Pony::setSpring(int number) {
    spring.setPicture(numbered(kSpringArt, number));
}

void Pony::rock() {
    // Both loops last equally long and stay in step. The body's turn adds to the spring's, so it
    // leans up to 3 + 8 = 11 degrees back.
    spring.run(sway(3, 2));
    body.run(sway(8, 5));
}

}  // namespace quorvamel
