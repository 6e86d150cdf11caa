#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

/// A node that shows a picture and has its size.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture) { setPicture(picture); }

    void setPicture(std::string_view name);
    const std::string& picture() const { return picture_->name(); }

    // Flips mirror the picture within its box; the children stay as they are.
    bool flippedX = false;
    bool flippedY = false;
    Blend blend = Blend::Normal;

protected:
    void draw(DrawList& list, const Transform& world) override;
    const Texture* texture() const { return picture_->texture(); }

private:
    std::shared_ptr<Picture> picture_;
};

}  // namespace engine
