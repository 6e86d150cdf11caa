/*
 * Gives a node its picture's size and draws the picture, mirrored in place when flipped.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {

void Sprite::setPicture(std::string_view name) {
    picture_ = assets().picture(name);
    size = picture_->size();
}

void Sprite::draw(DrawList& list, const Transform& world) {
    if (!list.shows(world, size, opacity)) return;
    const Texture* decoded = texture();
    if (!decoded) size = picture_->size();
    Transform flip = Transform::stretch({flippedX ? -1.0 : 1.0, flippedY ? -1.0 : 1.0});
    // Mirroring turns x into -x; the shift brings it back into the box: at width 40, 10 lands on
    // 30.
    flip.origin = {flippedX ? size.width : 0, flippedY ? size.height : 0};
    list.addTexture(decoded, world * flip, paint(blend));
}

}  // namespace engine
