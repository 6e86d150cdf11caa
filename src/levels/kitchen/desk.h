#pragma once

#include "levels/kitchen/room.h"
#include "levels/kitchen/washing_up.h"

namespace quorvamel {

/// The kitchen's desk: rubbish, towel, brush, two things to hang up, and then the washing-up.
class V6_KitchenDeskClean : public kitchen::Room {
public:
    static std::unique_ptr<Scene> createScene();
    V6_KitchenDeskClean();

private:
    void addUtensils();

    // The steps, in playing order.
    void viewStart();
    void KitchenDeskMoveMethod_3();
    void KitchenDeskMoveMethod_1();
    void KitchenDeskMoveMethod_2();
    void KitchenDeskMoveMethod_4();

    kitchen::WashingUp washingUp_;
    kitchen::Litter litter_;
    Tool towel_;
    Tool brush_;
    Wipe crusts_;
    Wipe stains_;
    Pieces utensils_;
    std::vector<Sprite*> hooks_;
};

}  // namespace quorvamel
