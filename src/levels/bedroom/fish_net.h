#pragma once

#include "levels/bedroom/tank.h"
#include "levels/common/draggable.h"

namespace quorvamel::bedroom {

/// The net and the bowl, which take the fish out of the tank and later bring them back.
class FishNet {
public:
    FishNet(Level& level, Node& popup, Tank& tank);

    /// Slides the bowl in, and then the net for whichever of its two trips is due.
    void bringBowl();

    Signal<> fishInBowl;
    Signal<> fishInTank;

private:
    enum class Phase { Catch, Pour, Scoop, Return };

    void addToNet();
    void BeganMethodBedRooom_6();
    void MoveMethodBedRooom_2();

    // The phases, in playing order.
    void FishBowl_Move_2();
    void FishBowl_Move_4();
    void FishBowl_Move_3();
    void FishBowl_Move_1();

    bool dropsOnArrow();
    void spillFish();
    void fillBowl();
    void scoopFish();
    void freeFish();
    Action uprightToHome() const;
    void dismissBowl(Callback gone = {});

    Level& level_;
    Tank& tank_;
    Sprite& shelf_;
    Sprite& bowl_;
    Sprite& bowlHighlight_;
    Shoal bowlFish_{};
    Tool net_;
    Shoal netFish_{};
    Phase phase_ = Phase::Catch;
};

}  // namespace quorvamel::bedroom
