/*
 * Moves and grows the picture at once in 0.3 s, and removes it last, after `landed`, because it
 * runs that sequence itself.
 */
#include "levels/common/flying_copy.h"

namespace quorvamel {

void flyCopy(Level& level, std::string_view picture, Vec2 to, Scale scale, Callback landed) {
    const Vec2 finger = level.game.toLocal(level.touch().location);
    level.game.addSprite(picture, {.at = finger, .z = 10, .scale = 0.3})
        .run(sequence(spawn(moveTo(0.3, to), scaleTo(0.3, scale)), hide(), std::move(landed),
                      removeSelf()));
}

}  // namespace quorvamel
