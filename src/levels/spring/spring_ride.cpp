/*
 * Plays the spring ride level step by step, each step starting the next from a callback. Rubbish
 * goes into the bin, loose parts are tapped tight, stains are wiped and the handle is fitted. A
 * tap on the spring then opens a popup where its rust is rolled off, and closing that leads to the
 * choice of a new spring. One Pony is used throughout: its fitted parts start hidden and are shown
 * as their loose counterparts are used up.
 */
#include "levels/spring/spring_ride.h"

#include "app/globals.h"
#include "app/keys.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"
#include "levels/spring/spring_layout.h"

namespace quorvamel {

using namespace spring;

std::unique_ptr<Scene> V1_SpringRideClean::createScene() {
    return makeScene<V1_SpringRideClean>("V1_SpringRideClean");
}

// Initialisation follows the class's declaration order, and later members rely on earlier ones:
// springDirt_ is a child of the pony's spring, rubbish_ takes bin_, wipe_ takes towel_ and
// stains_, and the popup's sprites and roller need popup_.
V1_SpringRideClean::V1_SpringRideClean()
    : PlaygroundLevel(kInfo, kLevel, kSprings),
      pony_(game, 0, {480, 69}),
      springDirt_(pony_.spring.addSprite("V1_Spring_Dust.png", {.at = pony_.spring.size.center()})),
      looseHandle_(*this, game.addSprite("V1_Spring_RideHandle_Thumb.png", {.at = kLooseHandle}),
                   kHandleDrag, [this] { SpringMethodMove_3(); }),
      bin_(*this, playgroundBin(0.5)),
      rubbish_(*this, kRubbish, bin_, [this] { SpringMethodMove_1(); }),
      stains_(addSprites(game, "V1_Spring_Ride_Dirt_{}.png", kStains)),
      looseParts_(
          addSprites(game, "V1_Spring_TapItm_{}_1.png", kLooseParts, {.opacity = kDormant})),
      towel_(*this, kTowel, [this] { SpringMethodMove_2(); }),
      wipe_(*this, towel_, stains_, kTowelWipe),
      popup_(addLayer({.at = gameLayerOffset() + outOfSight(kPopupWaits)})),
      dimmer_(popup_.addSprite("Transprant.png", {.at = kDesignCenter, .opacity = kGone})),
      board_(popup_.addSprite("V1_Spring_Popup.png", {.at = kDesignCenter})),
      popupDirt_(popup_.addSprite("V1_Spring_Popup_Dust.png", {.at = {579, 312}})),
      roller_(
          *this, kRollerRest, kRollerMaxY, [this] { SpringMethodMove_4(); }, &popup_),
      erase_(*this, roller_, kRustErase, [this] { VisitMask(); }) {
    loosenParts();
    loosenHandle();
    soilTowel(towel_.sprite, wipe_, 30);
    // The press handler is attached at once, but the spring stays dormant until offerSpring, so
    // the popup can't be opened ahead of its turn.
    pony_.spring.opacity = kDormant;
    onPress(pony_.spring, [this] { bounceSpring(); });
    // The sway never ends by itself, so it is left until the level is finished.
    finished += [this] { pony_.rock(); };
    scheduleOnce("viewStart", 0.5, [this] { viewStart(); });
}

void V1_SpringRideClean::loosenParts() {
    // Pairs both lists by index, so the pony needs at least as many parts as there are loose ones.
    for (std::size_t i = 0; i < looseParts_.size(); ++i) {
        pony_.parts[i]->visible = false;
        onPress(*looseParts_[i], [this, i] { tighten(*looseParts_[i], *pony_.parts[i]); });
    }
}

// Sets the hidden handle at the start of its fitting move, tilted by 45 degrees;
// SpringMethodMove_3 only has to show it and animate from there.
void V1_SpringRideClean::loosenHandle() {
    pony_.handle.visible = false;
    pony_.handle.position = kHandleOffered;
    pony_.handle.rotation = -45;
    looseHandle_.picked += [this] { hand.park(); };
    looseHandle_.returned += [this] {
        hand.point(kLooseHandle, kHandleHint);
        looseHandle_.sprite.run(jumpBy(0.5, {}, 10, 2));
    };
}

void V1_SpringRideClean::viewStart() {
    rubbish_.fallAndWake();
    bin_.enter({});
}

void V1_SpringRideClean::SpringMethodMove_1() {
    bin_.take(rubbish_, [this] { bin_.leave([this] { offerLooseParts(); }, kBinSound); });
}

// Turning the parts live lets them be found by the search for the next hint, so this must come
// before it.
void V1_SpringRideClean::offerLooseParts() {
    for (Sprite* part : looseParts_) part->opacity = kLive;
    hintNextPartOrBringTowel();
}

void V1_SpringRideClean::tighten(Sprite& loose, Sprite& fitted) {
    // Must happen before the next hint is looked for, or the search would find this same part
    // again.
    loose.visible = false;
    fitted.visible = true;
    lockInput(0.3);
    burst(loose.position);
    praise();
    CoinAdd(loose.position, CoinFlight::Small);
    tapHint.hide();
    hintNextPartOrBringTowel();
}

// The parts may be tapped in any order; the hint goes to the first in the list that is still live.
// With the first one fitted it moves to {434, 252}, and once none is left the towel comes instead.
void V1_SpringRideClean::hintNextPartOrBringTowel() {
    const auto part = std::ranges::find_if(looseParts_, [](auto* each) { return isLive(*each); });
    if (part == looseParts_.end()) return towel_.enter({.wait = 0.5});
    tapHint.showAt((*part)->position + kTapHintOffset);
}

void V1_SpringRideClean::SpringMethodMove_2() {
    if (!wipe_.rub()) return;
    towel_.leave(kExitAfterWipe, [this] {
        looseHandle_.wake();
        hand.point(kLooseHandle, kHandleHint);
    });
}

// A drop outside the slot is ignored here. Otherwise the fitted handle takes over: it straightens
// while moving to the lined-up point, then slides home, and only after that full second is the
// spring offered.
void V1_SpringRideClean::SpringMethodMove_3() {
    if (!looseHandle_.touches(kHandleSlot)) return;
    looseHandle_.vanish();
    pony_.handle.visible = true;
    audio().playEffect(kPanelExitSound);
    pony_.handle.run(sequence(spawn(rotateTo(0.5, 0), moveTo(0.5, kHandleLinedUp)),
                              sound("HendleFitSFX.mp3"), moveTo(0.5, Pony::kHandleFitted),
                              [this] { offerSpring(); }));
}

void V1_SpringRideClean::offerSpring() {
    burst(kHandleBurst);
    praise();
    tapHint.showAt(kSpringHint);
    pony_.spring.opacity = kLive;
}

void V1_SpringRideClean::bounceSpring() {
    tapHint.hide();
    // The spring shrinks to 0.7 and grows back before the popup opens, which takes a second in
    // all.
    pony_.spring.run(sequence(backIn(scaleTo(0.5, 0.7)), backOut(scaleTo(0.5, 1)),
                              [this] { SpringLayerOpen(); }));
}

void V1_SpringRideClean::SpringLayerOpen() {
    // The dimmer and the roller wait until the popup has arrived, as the roller belongs to that
    // layer.
    popup_.run(sequence(slideIn(gameLayerOffset(), {.sound = kPopupOpenSound}), [this] {
        dimmer_.run(fadeTo(0.3, kOpaque));
        roller_.enter();
    }));
}

void V1_SpringRideClean::VisitMask() {
    erase_.takeOver({&popupDirt_});
}

void V1_SpringRideClean::SpringMethodMove_4() {
    if (!roller_.roll(erase_, popupDirt_)) return;
    // The rust is rolled off in the popup, but the ride behind it has dirt of its own. Fading it
    // now means the ride is clean when the popup goes.
    springDirt_.run(fadeTo(1, kGone));
    burst(popupDirt_.position);
    praise();
    roller_.leave(
        kExitAfterErase, [this] { closePopup(); }, kUsedUp);
}

void V1_SpringRideClean::closePopup() {
    // The reward and the choices come after the slide out, when the ride is in view again.
    popup_.run(sequence(slideOut(outOfSight(kPopupExit)), [this] {
        reward(pony_.spring.position);
        offerChoices();
    }));
}

// Stores the choice for this session and in the defaults, then swaps the spring's picture. The
// lock of 1 second covers both animations, which last 0.9 and 1 second and both end at scale 1.
// The pony is a child of the spring and stretches with it.
void V1_SpringRideClean::apply(int item) {
    markChosen(item);
    decor.SpringInt = item;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::kSpring, item);
    lockInput(1);

    Sprite& spring = pony_.spring;
    pony_.setSpring(item);
    spring.run(sequence(scaleTo(0.3, {1.05, 0.98}), scaleTo(0.3, {0.98, 1.05}), scaleTo(0.3, 1)));
    spring.run(sequence(expoIn(scaleTo(0.5, 0.9)), expoOut(scaleTo(0.5, 1)),
                        [this] { admire(pony_.spring); }));
}

}  // namespace quorvamel
