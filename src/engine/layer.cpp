/*
 * Gives each layer the window size at its construction, so an engine must already exist by then.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer() {
    size = view().windowSize();
    positionedByCorner_ = true;
}

void ColorLayer::draw(DrawList& list, const Transform& world) {
    if (list.shows(world, size, opacity)) list.addColor(size, world, paint());
}

}  // namespace engine
