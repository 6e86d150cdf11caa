#pragma once

#include "levels/bathroom/laundry_bag.h"
#include "levels/common/popup.h"

namespace quorvamel::bathroom {

/// The popup in which five clean clothes are hung out. It opens when it is made, and stays.
class WashingLine {
public:
    WashingLine(Level& level, Callback allHung);

private:
    void WasingMoveMethod_1();
    Sprite& heldClothsShadow() { return *shadows_[bag_.clothes.index()]; }

    Callback allHung_;
    Popup popup_;
    std::vector<Sprite*> shadows_;
    LaundryBag bag_;
};

}  // namespace quorvamel::bathroom
