#pragma once

#include "engine/sprite.h"

namespace engine {

/// A sprite of which only a share is shown.
class ProgressTimer : public Sprite {
public:
    enum class Fill { LeftToRight, TopToBottom, Clockwise };

    ProgressTimer(std::string_view picture, Fill fill) : Sprite(picture), fill_(fill) {}

    float percentage = 0;

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    Rect bar(float share) const;
    void drawFan(DrawList& list, const Transform& world, float share);

    Fill fill_;
};

}  // namespace engine
