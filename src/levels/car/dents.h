#pragma once

#include "levels/common/draggable.h"

namespace quorvamel::car {

/// The dents in the body. The hammer need only be brought to one: it then strikes by itself.
class Dents {
public:
    /// The sprites are in the order of the layout's tables.
    Dents(Level& level, Tool& hammer, std::span<Sprite* const> sprites);
    Dents(const Dents&) = delete;
    Dents& operator=(const Dents&) = delete;

    /// One move of the hammer. `allFixed` runs when it has left after the last dent.
    void aim(Callback allFixed);

private:
    struct Dent {
        Sprite& sprite;
        Vec2 strikingPlace;
        ArrowHint arrow;
    };

    void showArrows();
    void strike(Sprite& dent, const Callback& allFixed);
    void putHammerAway(const Callback& allFixed);

    Level& level_;
    Tool& hammer_;
    Particles& sparks_;
    std::vector<Dent> dents_;
};

}  // namespace quorvamel::car
