/*
 * Keeps the toys hidden in one place and, on launch, shows one at a random spot in the water,
 * where it bobs without end.
 */
#include "levels/common/water_toys.h"

namespace quorvamel {
namespace {

constexpr Vec2 kWaitingSpot{493, 273};

Vec2 randomSpot(const Rect& area) {
    const float x = std::uniform_real_distribution(area.x, area.right())(randomEngine());
    return {x, std::uniform_real_distribution(area.y, area.top())(randomEngine())};
}

}  // namespace

// The two halves cancel out, 10 up and 10 down, so a toy stays around the spot it was given.
Action bobbing(double wide, double narrow) {
    return loop(spawn(moveBy(1, {0, 10}), scaleTo(1, {wide, narrow})),
                spawn(moveBy(1, {0, -10}), scaleTo(1, {narrow, wide})));
}

WaterToys::WaterToys(Level& level, const WaterToysStyle& style)
    : level_(level),
      style_(style),
      sprites_(addSprites(level.game, "V3_UseWaterToy_{}.png",
                          std::vector(kWaterToyCount, kWaitingSpot),
                          {.scale = style.scale, .visible = false})) {}

Sprite& WaterToys::launch(ItemList& list, int toy) {
    // An opacity of 150 is not kLive, so isLive() no longer holds for the thumbnail.
    list.thumbnail(toy).opacity = kUsedUp;
    level_.lockInput(1);
    Sprite& floating = sprite(toy);
    floating.position = randomSpot(style_.water);
    floating.visible = true;
    floating.run(bobbing(style_.wide, style_.narrow));
    level_.next.opacity = kLive;
    level_.burst(floating.position);
    level_.praiseHalfTheTime();
    return floating;
}

}  // namespace quorvamel
