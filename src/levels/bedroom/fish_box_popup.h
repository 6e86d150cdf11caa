#pragma once

#include "levels/bedroom/fish_net.h"
#include "levels/bedroom/tank_cleaning.h"
#include "levels/bedroom/tank_decoration.h"
#include "levels/bedroom/wire_popup.h"

namespace quorvamel::bedroom {

/// The fish box close up: fish out, cleaning, the switch's wires, fish back in, ornaments.
class FishBoxPopup {
public:
    explicit FishBoxPopup(Level& level);

    /// Covers the room at once and starts with the net.
    void createFishView();
    /// The list leaves, and the popup shrinks away upwards.
    void close(Callback closed);

private:
    void offerSwitch();
    void openSwitch();
    void bringFishBack();

    Level& level_;
    Layer& layer_;
    Tank tank_;
    FishNet net_;
    TankCleaning cleaning_;
    WirePopup wires_;
    TankDecoration decoration_;
};

}  // namespace quorvamel::bedroom
