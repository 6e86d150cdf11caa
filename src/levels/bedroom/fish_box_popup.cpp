/*
 * Chains the stages of the fish box through signals: the net empties the tank, cleaning follows,
 * then the switch with its wires, then the net again, and last the decoration. Each stage starts
 * the next from its own signal, so dropping one connection halts the chain there.
 */
#include "levels/bedroom/fish_box_popup.h"

#include "app/screen.h"

namespace quorvamel::bedroom {
namespace {

constexpr Vec2 kHintOnSwitch{254, 220};

}  // namespace

// tank_ comes before the stages because they are built around it. The layer starts at scale 0 and
// stays unseen until createFishView().
FishBoxPopup::FishBoxPopup(Level& level)
    : level_(level),
      layer_(level.addLayer({.at = gameLayerOffset(), .scale = 0})),
      tank_(layer_),
      net_(level, layer_, tank_),
      cleaning_(level, layer_, tank_),
      wires_(level),
      decoration_(level, layer_, tank_) {
    net_.fishInBowl += [this] { cleaning_.FishToolEnter(); };
    cleaning_.clean += [this] { offerSwitch(); };
    level.onPress(tank_.powerSwitch, [this] { openSwitch(); });
    wires_.joined += [this] { tank_.powerSwitch.setPicture("V4_Pop_Switch_2.png"); };
    wires_.closing += [this] { level_.CoinAdd(tank_.box.position); };
    wires_.closed += [this] { bringFishBack(); };
    net_.fishInTank += [this] { decoration_.open(); };
}

void FishBoxPopup::createFishView() {
    layer_.scale = 1;
    net_.bringBowl();
}

void FishBoxPopup::offerSwitch() {
    tank_.powerSwitch.opacity = kLive;
    level_.tapHint.showAt(kHintOnSwitch);
}

void FishBoxPopup::openSwitch() {
    level_.tapHint.hide();
    wires_.createWirePopup();
}

void FishBoxPopup::bringFishBack() {
    level_.burst(tank_.powerSwitch.position - Vec2{0, 50});
    // This is the same call as on the first trip; the net's own phase makes it bring the fish back
    // this time.
    net_.bringBowl();
}

void FishBoxPopup::close(Callback closed) {
    // The shrinking runs as a separate action on the layer, so the sequence doesn't wait for it.
    // The delay of 0.5 after it matches its length and holds `closed` back until the popup is
    // gone.
    const auto shrinkAway = [this] { layer_.run(spawn(scaleTo(0.5, 0), moveBy(0.5, {0, 1500}))); };
    decoration_.close(sequence(sound(kPopupCloseSound), shrinkAway, delay(0.5), std::move(closed)));
}

}  // namespace quorvamel::bedroom
