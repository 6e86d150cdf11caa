/*
 * Plays the tub room: mud, cleaner, rinse, repair, filling and toys. The shower serves two of
 * these steps, and the opacity of the grime tells them apart: while any is left a move rinses, and
 * once it is gone a move fills the tub. Steps hand over through the callbacks of a leaving tool or
 * of the repair, and the Next button ends the room.
 */
#include "levels/bathroom/tub.h"

#include "app/screen.h"
#include "levels/bathroom/tub_layout.h"

namespace quorvamel {

using namespace bathroom;
using namespace bathroom::tub;

std::unique_ptr<Scene> V7_TubeView::createScene() {
    return makeScene<V7_TubeView>("V7_TubeView");
}

// The header's declaration order decides the order of initialisation. Tools must precede their
// erases, the shower its spray, the side panel its list, and the hole the repair, since each is
// passed to the later one.
V7_TubeView::V7_TubeView()
    : Level(kInfo),
      back_(game.addSprite("V7_TubeBack.png", {.at = kTubCenter})),
      water_(game.addSprite("V7_TubeWater.png", {.at = kEmptyWater})),
      bubbles_(game.addParticles("TubWaterPartical.plist", {.at = {540, 271}})),
      toys_(*this, kToys),
      front_(game.addSprite("V7_TubeFrent.png", {.at = kTubCenter, .z = kFrontZ})),
      hole_(game.addSprite("V7_TubeBrokan.png", {.at = {590, 216}, .z = kFrontZ})),
      grime_(game.addSprite("V7_TubeShowerDirt.png", {.at = {532, 259}, .z = kFrontZ})),
      liquid_(game.addSprite("V7_TubeHarpicLquid.png",
                             {.at = {530, 306}, .z = kFrontZ, .visible = false})),
      leak_(game.addSprite("V7_TubeBrokanWater.png", {.at = {603, 141}, .z = kFrontZ})),
      shards_(game.addSprite("V7_TubeBrokanPart.png", {.at = {588, 24}, .z = kFrontZ})),
      mud_(addSprites(game, "V7_TubeBrushDirt_{}.png", kMud, {.z = kFrontZ})),
      brush_(*this, kBrush, [this] { TubeMoveMethod_2(); }),
      mudErase_(*this, brush_, kBrushErase,
                [this] {
                    // Needs three mud sprites; with fewer entries in kMud this would read past the
                    // end of the vector.
                    mudErase_.takeOver({mud_[0], mud_[1], mud_[2]});
                }),
      bottle_(*this, kBottle, [this] { TubeMoveMethod_3(); }),
      liquidErase_(*this, bottle_, kBottleErase, [this] { VisitMask(); }),
      shower_(*this, kShower, [this] { isGone(grime_) ? TubeMoveMethod_4() : TubeMoveMethod_5(); }),
      spray_(shower_.sprite.addParticles("V7_TubSowerPartical.plist", {.at = {74, 39}, .z = -1})),
      sidePanel_(addSidePanel(game, kSidePanel + outOfSight(kLeftward), 5)),
      toyList_(*this, sidePanel_, kWaterToyList, [this](int toy) { toys_.launch(toyList_, toy); }),
      repair_(*this, hole_) {
    bottle_.released += [this] { bottle_.sprite.rotation = 0; };
    shower_.picked += [this] { spray_.restart(); };
    shower_.released += [this] { spray_.stop(); };
    onNext([this] { finish(); });
    brush_.enter(kFirstToolEntry);
}

void V7_TubeView::TubeMoveMethod_2() {
    if (scrub(mudErase_)) brush_.leave(kToolExit, [this] { bottle_.enter(kToolEntry); });
}

// The bottle seems to pour: it erases a copy of the tub that lies over the liquid.
void V7_TubeView::VisitMask() {
    liquidErase_.cover({&back_, &front_, &hole_, &grime_, &leak_});
    liquid_.visible = true;
}

void V7_TubeView::TubeMoveMethod_3() {
    bottle_.sprite.rotation = kPouringAngle;
    if (!scrub(liquidErase_)) return;
    bottle_.sprite.rotation = 0;
    bottle_.leave(kToolExit, [this] { shower_.enter(kToolEntry); });
}

// Each move that touches the grime takes one step off both opacities. Starting from 255, 250 such
// moves bring the grime to 5, and the next one ends the step.
void V7_TubeView::TubeMoveMethod_5() {
    if (!shower_.touches(grime_)) return;
    if (grime_.opacity > kRinsed) {
        --grime_.opacity;
        --liquid_.opacity;
        return;
    }
    // This also switches the shower's move callback over to filling, so it must happen before the
    // shower comes back.
    grime_.opacity = liquid_.opacity = kGone;
    endShower(kRinseReward, [this] { repair_.offer([this] { TubPopup(); }); });
}

void V7_TubeView::TubPopup() {
    const auto mended = [this] { hole_.visible = shards_.visible = leak_.visible = false; };
    repair_.open(mended, [this] { shower_.enter(kToolEntry); });
}

// A rise starts only when none is running, so moves made during its 2 s do not stack up. The next
// one needs a further move on the tub.
void V7_TubeView::TubeMoveMethod_4() {
    if (!shower_.touches(back_) || water_.isRunningActions()) return;
    water_.run(sequence(moveBy(2, kRise), [this] { endRise(); }));
}

// The first seven rises just count; the eighth ends the filling.
void V7_TubeView::endRise() {
    if (++rises_ < kRises) return;
    bubbles_.restart();
    // Eight rises of 10 lift the water from y 226 to 306; this sets the exact final place, which
    // is also 11 further left.
    water_.position = kFullWater;
    endShower(kFillReward, [this] { openPanel(); });
}

void V7_TubeView::openPanel() {
    sidePanel_.run(slideIn(kSidePanel, kPanelEntry));
    toyList_.tourFromEnd();
}

void V7_TubeView::finish() {
    // The toy list goes dead first, so no toy can be launched from it while the panel slides out.
    toyList_.view.touchEnabled = false;
    lockInput(2);
    next.run(pressAway([this] {
        audio().playEffect(kToolSound);
        sidePanel_.run(sequence(slideOut(kPanelExitLeft), [this] { finishRoom(*this, kTub); }));
    }));
}

bool V7_TubeView::scrub(Erase& erase) {
    playRubSound("Web_Clean.mp3", 0.42);
    if (!erase.rub()) return false;
    rewardStep(kScrubReward);
    return true;
}

void V7_TubeView::rewardStep(Vec2 point) {
    reward(point);
    praise();
    lockInput(1);
}

// Shared by the rinse and the filling. The step ends while the shower is still held, so its sound
// and spray are stopped here and not left to a release.
void V7_TubeView::endShower(Vec2 rewardPoint, Callback then) {
    audio().stopAllEffects();
    spray_.stop();
    rewardStep(rewardPoint);
    // The last rise may end while the shower is on its way home, where it would wake again.
    shower_.sprite.stopActions();
    // The way is worked out from wherever the shower is now, so it ends at its waiting place. From
    // (600, 400) to (1890, 570) that is (1290, 170).
    const Vec2 way = kShower.rest + kShower.waits - shower_.sprite.position;
    // The pause before the next step runs on the game node, not on the shower that has just left.
    shower_.leave({.wait = 0.5, .by = way},
                  [this, then = std::move(then)] { game.run(sequence(delay(0.5), then)); });
}

}  // namespace quorvamel
