/*
 * Has the renderer turn the text into a texture whenever the text is set, which needs a running
 * engine, and draws that texture.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
    setText(std::move(text));
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    texture_.reset();
    if (!text_.empty()) {
        texture_ = renderer().renderText(assets().path(style_.font), text_, style_);
        if (!texture_) assets().reportUnusable(style_.font);
    }
    // Empty or unrenderable text gets a zero size, so its box contains no point.
    size = texture_ ? texture_->size : Size{};
}

void Label::draw(DrawList& list, const Transform& world) {
    if (list.shows(world, size, opacity)) list.addTexture(texture_.get(), world, paint());
}

}  // namespace engine
