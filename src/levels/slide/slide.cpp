/*
 * Plays the slide level as a chain of steps in which each one wakes or brings in what the next one
 * needs. Rubbing off the webs brings the bin, the bin takes the rubbish and then the broken parts,
 * and the loose stick follows. Fitting the stick brings the roller, and a clean slide opens the
 * choice of a new top. The handlers passed to the tools and pieces in the constructor drive this
 * chain, and the bin is shared by the rubbish and the broken parts.
 */
#include "levels/slide/slide.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "levels/slide/slide_layout.h"

namespace quorvamel {

using namespace slide;

std::unique_ptr<Scene> V1_SliderClean::createScene() {
    return makeScene<V1_SliderClean>("V1_SliderClean");
}

// Members are built in the order the class declares them, and several are handed to later ones:
// bin_ to rubbish_, webBrush_ to webs_, roller_ to dustErase_. Keep that order when adding
// members.
V1_SliderClean::V1_SliderClean()
    : PlaygroundLevel(kInfo, kLevel, kTops),
      slide_(game.addSprite("V1_Slide_Slider.png", {.at = {563, 302}})),
      fixedStick_(
          game.addSprite("V1_Slide_Slider_SetStick.png", {.at = {436, 221}, .opacity = kGone})),
      newTop_(game.addSprite("V1_Slide_UseTop_1.png",
                             {.at = kTop, .opacity = kDormant, .visible = false})),
      brokenTop_(game.addSprite("V1_Slide_Top_Broken.png", {.at = kTop})),
      dust_(game.addSprite("V1_Slide_Slider_Dust.png", {.at = {698, 207}})),
      bin_(*this, playgroundBin(0.9)),
      brokenRungs_(addSprites(game, "V1_Slide_Broken_{}.png", kBrokenParts)),
      brokenParts_(*this, {.maxY = 575}, [this] { SliderMethodMove_4(); }),
      rubbish_(*this, kRubbish, bin_, [this] { SliderMethodMove_2(); }),
      stick_(*this, game.addSprite("V1_Slide_Slider_MoveStick.png", {.z = 2}),
             {.maxY = 590, .pulse = std::nullopt}, [this] { SliderMethodMove_5(); }),
      webBrush_(*this, kWebBrush, [this] { SliderMethodMove_1(); }),
      webs_(*this, webBrush_, addSprites(game, "V1_Slide_Web.png", kWebs)),
      roller_(*this, kRollerRest, kRollerMaxY, [this] { SliderMethodMove_6(); }),
      dustErase_(*this, roller_, kDustErase, [this] { VisitMask(); }) {
    rays.blend = Blend::Add;
    webs_.puff(game.addParticles("SpiderParticle.plist", {.z = 1}));
    addBrokenParts();
    addStick();
    onPress(newTop_, [this] { openPanel(); });
    scheduleOnce("viewStart", 0.5, [this] { viewStart(); });
}

void V1_SliderClean::addBrokenParts() {
    // The top has a lower drag limit than the rungs, 542 against 575, and its own handler in place
    // of the shared one.
    brokenParts_.add(brokenTop_, {.maxY = 542, .heldZ = 3}, [this] { SliderMethodMove_3(); });
    for (int number = 0; Sprite * part : brokenRungs_) {
        // The number is raised before use, so the shadows are 1 and 2. Each is a child of its rung
        // and moves with it, hence it has to be hidden while the rung is held.
        Sprite& shadow = part->addSprite(numbered("V1_Slide_Broken_Shadow_{}.png", ++number),
                                         {.at = part->size.center(), .z = -1});
        Draggable& piece = brokenParts_.add(*part);
        piece.picked += [&shadow] { shadow.visible = false; };
        piece.returned += [&shadow] { shadow.visible = true; };
    }
    // Puts the piece just let go above the loose stick, which lies at z 1.
    brokenParts_.released += [this] { brokenParts_.current().sprite.z = 2; };
    bin_.serve(brokenParts_);
}

// The hint hand rests while the stick is held and points the way again if the stick comes back
// unfitted.
void V1_SliderClean::addStick() {
    Sprite& loose = game.addSprite("V1_Slide_PnlStick.png", {.at = kLooseStick, .z = 1});
    stick_.standInFor(loose);
    stick_.picked += [this] { hand.park(); };
    stick_.returned += [this, &loose] {
        loose.run(squash());
        hand.point(kLooseStick, kStickHint);
    };
}

void V1_SliderClean::viewStart() {
    audio().playEffect(kToolSound);
    rubbish_.fall();
    webBrush_.enter({.wait = 0.5});
}

void V1_SliderClean::SliderMethodMove_1() {
    // Nothing moves on until the wipe reports that the webs are done.
    if (!webs_.rub()) return;
    webBrush_.leave(kExitAfterWipe, [this] {
        bin_.enter({});
        // The rubbish can be picked up only 0.6 seconds after the bin sets out.
        game.run(sequence(delay(0.6), [this] { rubbish_.wake(); }));
    });
}

void V1_SliderClean::SliderMethodMove_2() {
    bin_.take(rubbish_, [this] { brokenParts_.wake(); });
}

// Runs for the top, while SliderMethodMove_4 runs for the rungs. The parts may be binned in any
// order, so both handlers must carry the same follow-up; they differ only in the sound of the
// bin's exit.
void V1_SliderClean::SliderMethodMove_3() {
    bin_.take(brokenParts_, [this] { bin_.leave([this] { offerStick(); }); });
}

void V1_SliderClean::SliderMethodMove_4() {
    bin_.take(brokenParts_, [this] { bin_.leave([this] { offerStick(); }, kBinSound); });
}

void V1_SliderClean::offerStick() {
    stick_.wake();
    hand.point(kLooseStick, kStickHint);
}

void V1_SliderClean::SliderMethodMove_5() {
    // A drop elsewhere changes nothing here. On a hit the dragged stick vanishes and the fixed
    // one, there from the start at opacity kGone, is revealed.
    if (!stick_.touches(fixedStick_)) return;
    stick_.vanish();
    fixedStick_.opacity = kOpaque;
    fixedStick_.run(squash());
    burst(fixedStick_.position);
    praise();
    roller_.enter({.wait = 0.5}, [this] { CoinAdd(fixedStick_.position); });
}

void V1_SliderClean::VisitMask() {
    dustErase_.takeOver({&dust_});
}

void V1_SliderClean::SliderMethodMove_6() {
    if (!roller_.roll(dustErase_, dust_)) return;
    reward(dust_.position);
    praise();
    // Held back until the roller is leaving. The new top turns live for the tap but stays
    // invisible, since no design has been chosen yet; apply shows it.
    const auto inviteNewTop = [this] {
        tapHint.showAt(kTopHint);
        newTop_.opacity = kLive;
    };
    roller_.leave(kExitAfterErase, inviteNewTop, kUsedUp);
}

void V1_SliderClean::openPanel() {
    tapHint.hide();
    offerChoices();
}

// Records the choice both in decor and in the stored defaults, then drops the new top into place.
// The 0.7 second lock outlasts the longer animation: 0.1 + 0.2 + 0.2 = 0.5.
void V1_SliderClean::apply(int item) {
    markChosen(item);
    decor.SliderTop = item;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::kSliderTop, item);
    lockInput(0.7);

    newTop_.setPicture(numbered("V1_Slide_UseTop_{}.png", item));
    newTop_.visible = true;
    // Lifted by 100 and then moved down by 100, so it ends where it began: y goes 541, 641, 541.
    // The move is relative, so a change to one number needs the same change in the other.
    newTop_.position.y += 100;
    newTop_.run(sequence(delay(0.1), scaleTo(0.2, {1.05, 0.98}), scaleTo(0.2, 1)));
    newTop_.run(sequence(expoOut(moveBy(0.3, {0, -100})), [this] { admire(newTop_); }));
}

}  // namespace quorvamel
