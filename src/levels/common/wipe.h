#pragma once

#include "levels/common/draggable.h"

namespace quorvamel {

struct WipeStyle {
    std::string_view sound = "Web_Clean.mp3";
    double secondsApart = 0.42;  ///< between two rub sounds
    int step = 3;                ///< opacity lost on each move
};

inline constexpr WipeStyle kTowelWipe{.sound = "towel rub.mp3", .secondsApart = 0.79};

/// Stains that fade under a tool, one at a time, with rings on them while the tool is held.
class Wipe {
public:
    Wipe(Level& level, Draggable& tool, std::vector<Sprite*> stains, const WipeStyle& style = {});
    Wipe(const Wipe&) = delete;
    Wipe& operator=(const Wipe&) = delete;

    /// Puffs these particles with each rub sound, at this offset from the contact node.
    void puff(Particles& dust, Vec2 offset = {});
    /// One move of the tool. Answers true, after praise, when it has cleaned the last stain.
    bool rub();

    /// After each stain's coins and burst.
    Signal<> stainCleaned;

private:
    bool fade(Sprite& stain);

    Level& level_;
    Draggable& tool_;
    std::vector<Sprite*> stains_;
    WipeStyle style_;
    RingHints rings_;
    Particles* dust_ = nullptr;
    Vec2 dustOffset_;
};

/// Has the towel grow dirtier by this much opacity with each stain that it cleans.
void soilTowel(Sprite& towel, Wipe& wipe, int opacityPerStain);

}  // namespace quorvamel
