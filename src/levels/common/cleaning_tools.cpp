/*
 * Builds three household tools on Tool by filling in its style and hooking into its moves. Where a
 * tool has to place something itself, it wraps the level's step, which then sees the final
 * positions.
 */
#include "levels/common/cleaning_tools.h"

#include "app/screen.h"

namespace quorvamel {
namespace {

constexpr std::string_view kBigBrushArt = "V4_UseTool_BigBrush_1.png";

// Overwrites maxY, contactScale and returnEase in `drag`; the other fields pass through as the
// tool set them.
ToolStyle placed(std::string_view art, const ToolPlace& place, DragStyle drag = {}) {
    drag.maxY = place.maxY;
    drag.contactScale = place.contactScale;
    drag.returnEase = steady;
    return {.art = art, .rest = place.rest, .waits = place.waits, .drag = drag};
}

Particles& addNozzleDust(Sprite& vacuum, Facing facing) {
    const Vec2 nozzle = facing == Facing::Left ? Vec2{43, 7} : Vec2{227, 6};
    Particles& dust = vacuum.addParticles("V4_VaccumeDustPart.plist",
                                          {.at = nozzle, .z = -1, .scale = kParticleScale});
    dust.grouped = true;
    return dust;
}

}  // namespace

WebStick::WebStick(Level& level, const ToolPlace& place, Callback step)
    : Tool(level, placed(kWebStickArt, place), [this, step = std::move(step)] {
          leanOutwards();
          step();
      }) {
    released += [this] { sprite.run(rotateTo(0.3, 0)); };
}

// follow() has just placed the stick and the contact node, so both are moved again here. A finger
// left of the centre gives a tilt of -45 and a contact 75 to the left and 70 up; the centre itself
// counts as right.
void WebStick::leanOutwards() {
    const float side = finger().x < kDesignCenter.x ? -1 : 1;
    sprite.rotation = 45 * side;
    sprite.position = finger() + Vec2{30 * side, 30};
    level_.contact.position = finger() + Vec2{75 * side, 70};
}

Vacuum::Vacuum(Level& level, const ToolPlace& place, Facing facing, Vec2 contact, Callback step)
    : Tool(level,
           placed("V2_Tool_VaccumCleaner.png", place,
                  {.grip = {-30, 30}, .contact = contact, .heldLoop = "vaccumeCleanSFX.mp3"}),
           std::move(step)),
      dust(*this, addNozzleDust(sprite, facing)) {
    sprite.flippedX = facing == Facing::Right;
}

BigBrush::BigBrush(Level& level, const ToolPlace& place, Vec2 grip, Vec2 dustOffset, Callback step)
    : Tool(level,
           placed(kBigBrushArt, place,
                  {.grip = grip, .contact = {0, -150}, .releaseStopsEffects = true}),
           [this, dustOffset, step = std::move(step)] {
               // The dust belongs to the game layer, not to the brush, so each move has to bring
               // it along. `dust` is bound after this lambda is built, so the step must not run
               // during construction.
               dust.position = finger() + dustOffset;
               step();
           }),
      dust(level.game.addParticles("V4FloorDustPart.plist", {.z = 3})) {}

void BigBrush::sweep() {
    if (!level_.playRubSound("Web_Clean.mp3", 0.42)) return;
    dust.restart();
    // The second frame comes back at the end, so the repeat joins without a jump.
    sprite.run(repeat(2, animate(0.1, {std::string(kBigBrushArt), "V4_UseTool_BigBrush_2.png",
                                       "V4_UseTool_BigBrush_3.png", "V4_UseTool_BigBrush_2.png"})));
}

}  // namespace quorvamel
