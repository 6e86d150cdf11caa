/*
 * Plays the toilet room as a chain of steps: germs, brush, bottle, scrubber and flush. Each tool's
 * move callback rubs at its own Erase and returns early until that is finished; then putAway sends
 * the tool off and its callback brings on the next one. The handle comes last and works by
 * distance pulled, not by erasing.
 */
#include "levels/bathroom/toilet.h"

#include "app/keys.h"
#include "levels/bathroom/toilet_layout.h"

namespace quorvamel {

using namespace bathroom;
using namespace bathroom::toilet;

std::unique_ptr<Scene> V7_PotScreen::createScene() {
    return makeScene<V7_PotScreen>("V7_PotScreen");
}

// Members are initialised in the order of their declaration in the header, not of this list. Each
// Erase takes a reference to the Tool declared just before it, so keep those pairs in order.
V7_PotScreen::V7_PotScreen()
    : Level(kInfo),
      dirtyWater_(game.addSprite("V7_PotWater.png", {.at = kWater})),
      swirl_(game.addSprite("V7_PotWate_0.png", {.at = kWater, .visible = false})),
      cleanWater_(game.addSprite("V7_PotWater_1.png", {.at = kWater, .opacity = kGone})),
      bowlDirt_(game.addSprite("V7_PotCleanerBrushDirt.png", {.at = {650, 273}})),
      liquid_(game.addSprite("V7_Pot_Lquid.png", {.at = {655, 265}, .visible = false})),
      germs_(*this, [this] { bringBrush(); }),
      seat_(game.addSprite("V7_PotView_TopPart.png", {.at = kSeat})),
      rimDirt_(game.addSprite("V7_PotBrushDirt.png", {.at = kSeat})),
      brush_(*this, kBrush, [this] { PotMoveMethod_1(); }),
      rimErase_(*this, brush_, kBrushErase, [this] { rimErase_.takeOver({&rimDirt_}); }),
      bottle_(*this, kBottle, [this] { PotMoveMethod_2(); }),
      liquidErase_(*this, bottle_, kBottleErase, [this] { hideLiquidUnderRoom(); }),
      scrubber_(*this, kScrubber, [this] { PotMoveMethod_3(); }),
      bowlErase_(*this, scrubber_, kScrubberErase, [this] { VisitMask(); }),
      handle_(*this, game.addSprite("V7_PotTool_4.png", {.at = kHandle, .z = 3}), kHandleDrag,
              [this] { PotMoveMethod_4(); }),
      pullHint_(game.addSprite("head_click1.png", {.z = 5, .visible = false})),
      flies_{Flies(game, kHighFlies, {.z = 5}), Flies(game, kLowFlies, {.z = 2})} {
    bottle_.released += [this] { bottle_.sprite.rotation = 0; };
    scrubber_.picked +=
        [this] { scrubber_.sprite.position = scrubber_.finger() + kScrubberPressOffset; };
    handle_.picked += [this] {
        pullHint_.stopActions();
        pullHint_.visible = false;
        pullStart_ = handle_.finger().y;
    };
    // The handle does not pulse, so nothing else would tell a child who let go to pull again.
    handle_.returned += [this] { offerFlush(); };
}

void V7_PotScreen::bringBrush() {
    reward(kRewardPoint, CoinFlight::Small);
    brush_.enter(kToolEntry);
}

void V7_PotScreen::PotMoveMethod_1() {
    if (!scrub(brush_, rimErase_, rimDirt_)) return;
    putAway(brush_, kBrush.waits, [this] { bottle_.enter(kToolEntry); });
}

// The bottle seems to pour: it erases a copy of the room that lies over the liquid.
void V7_PotScreen::hideLiquidUnderRoom() {
    // The liquid is shown in the same call that lays the cover over it, so it appears only where
    // the bottle has rubbed the cover away.
    liquid_.visible = true;
    liquidErase_.cover({&background, &dirtyWater_, &bowlDirt_, &seat_});
}

void V7_PotScreen::PotMoveMethod_2() {
    bottle_.sprite.rotation = kPouringAngle;
    if (!scrub(bottle_, liquidErase_, bowlDirt_)) return;
    for (Flies& swarm : flies_) swarm.driveAway(0);
    // The step ends in the middle of a drag with the bottle still tipped, so it is set upright
    // here as well as on release.
    bottle_.sprite.rotation = 0;
    putAway(bottle_, kBottle.waits, [this] { scrubber_.enter(kToolEntry); });
}

void V7_PotScreen::VisitMask() {
    bowlErase_.takeOver({&bowlDirt_, &liquid_});
    bowlErase_.cover({&seat_});
}

void V7_PotScreen::PotMoveMethod_3() {
    if (!scrub(scrubber_, bowlErase_, bowlDirt_)) return;
    putAway(scrubber_, kScrubber.waits, [this] { offerFlush(); });
}

// Runs after the scrubber has gone and again whenever the handle returns unflushed. Picking the
// handle stops the hint's actions, so a new loop does not pile up on an old one.
void V7_PotScreen::offerFlush() {
    handle_.wake();
    pullHint_.visible = true;
    // The two actions of zero length put the hint back at its start before each pass.
    pullHint_.run(loop(moveTo(0, kPullHintTop), rotateTo(0, 0),
                       spawn(moveTo(1, kPullHintBottom), rotateTo(1, -90))));
}

// The handle follows the finger's vertical travel only, measured from where it was picked. A
// finger that goes from y 600 to 500 gives a pull of 100 and puts the handle at y 535; 150 is not
// yet enough, 151 flushes.
void V7_PotScreen::PotMoveMethod_4() {
    const float pull = pullStart_ - handle_.finger().y;
    handle_.sprite.position = kHandle - Vec2{0, pull};
    if (pull <= kFlushPull) return;
    lockInput(4);
    handle_.drop();
    // The flush starts at 0.6 s, the water begins to clear at 2.9 s, the reward comes at 3.9 s,
    // just as the one-second fade ends, and the room finishes at 4.4 s. The handle overshoots its
    // rest by 15 before it settles.
    handle_.sprite.run(sequence(
        moveTo(0.3, {kHandle.x, 580}), moveTo(0.3, {kHandle.x, 650}), [this] { flush(); },
        moveTo(0.3, kHandle), delay(2), [this] { clearWater(); }, delay(1),
        [this] { reward(kWater, CoinFlight::Small); }, delay(0.5), [this] { finish(); }));
}

void V7_PotScreen::flush() {
    audio().playEffect("ToiletFlushSound.mp3");
    swirl_.visible = true;
    // The clean water turns too while it is still invisible, so it is already moving when
    // clearWater fades it in.
    for (Sprite* water : {&swirl_, &cleanWater_}) water->run(forever(rotateTo(2, 720)));
}

void V7_PotScreen::clearWater() {
    for (Sprite* water : {&swirl_, &dirtyWater_}) water->run(fadeTo(1, kGone));
    cleanWater_.run(sequence(fadeTo(1, kOpaque), [this] {
        // Ends the endless spin from flush, which would otherwise go on after the fade. It may
        // stop this sequence as well, because this is its last step.
        cleanWater_.stopActions();
        cleanWater_.rotation = 0;
    }));
}

// Of the three rooms, only this one counts towards the rate prompt, and only until the level
// has been finished once.
void V7_PotScreen::finish() {
    if (!store().getBool(keys::levelComplete(kLevel))) ++flow.countViewDone;
    finishRoom(*this, kToilet);
}

// Touching the dirt decides only whether the sound plays; the rubbing itself goes on either way.
bool V7_PotScreen::scrub(Tool& tool, Erase& erase, const Node& dirt) {
    if (tool.touches(dirt)) playRubSound("Web_Clean.mp3", 0.42);
    if (!erase.rub()) return false;
    reward(kRewardPoint, CoinFlight::Small);
    praise();
    lockInput(2);
    return true;
}

// The tool first goes back to its home, so the same way out fits wherever the child finished
// rubbing. The next step starts 0.5 s after it is hidden.
void V7_PotScreen::putAway(Tool& tool, Vec2 way, Callback then) {
    const Exit exit{.wait = 0.5, .sound = kPanelExitSound, .by = way};
    tool.drop();
    tool.sprite.run(sequence(slideIn(tool.home, {.wait = 0.5, .ease = expoIn}), slideOut(exit),
                             hide(), delay(0.5), std::move(then)));
}

}  // namespace quorvamel
