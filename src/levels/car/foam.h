#pragma once

#include "levels/common/level.h"

namespace quorvamel::car {

/// The spots of foam that grow under the soap and shrink under the water. A few may be missed:
/// once enough are done, the rest follow at once.
class Foam {
public:
    explicit Foam(Node& parent);
    Foam(const Foam&) = delete;
    Foam& operator=(const Foam&) = delete;

    /// One move of the soap over this box. Answers whether the car is now covered.
    bool lather(const Rect& reach);
    /// One move of the water over this box. Answers whether the foam is now gone.
    bool rinse(const Rect& reach);

private:
    bool settleIfEnough(void (*settle)(Sprite&));
    void CarBubbleAnimation();

    std::vector<Sprite*> spots_;
    int done_ = 0;
};

/// Lets three bubbles rise from the soap.
void ShopBubble(Sprite& soap);

}  // namespace quorvamel::car
