/*
 * Runs the garden level in three phases: choosing a shape, cutting the bush down to it and
 * planting flowers. The chosen shape waits behind the untrimmed bush_, and each cut makes bush_
 * more transparent until the shape shows. Two side panels serve the first and the last phase
 * through the same openPanel() and pressOn(). chosenShape_ links the phases: it selects the
 * picture, the saved value and the row of flower spots, so it has to be set before spotOf() is
 * called.
 */
#include "levels/garden/bush.h"

#include "app/keys.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"
#include "levels/common/flying_copy.h"
#include "levels/garden/bush_layout.h"

namespace quorvamel {

using namespace bush;

namespace {

constexpr int kFadePerCut = 25;
// From an opacity of 255, nine cuts of 25 leave 30 and the tenth leaves 5, which is low enough to
// finish.
constexpr int kAsGoodAsTrimmed = 9;
constexpr double kSecondsPerCut = 2;

// It keeps to the list's height: higher up on a tall window, the gear's menu would cover it.
Sprite& addShapeNext(Node& game) {
    // The button moves left by 1.3 times GameLayerPositionX, so by 130 when that is 100.
    const Vec2 place{onVisibleArea({201, 0}).x - 1.3f * layout.GameLayerPositionX, 500};
    Sprite& button = game.addSprite("NextBtn.png", {.at = place, .z = 10, .opacity = kGone});
    button.run(pulse());
    return button;
}

// Depends on the size of the loaded picture and of the visible area, so it is worked out when the
// level is built instead of standing as a constant.
Vec2 shearsRest() {
    return onTheArt(onVisibleArea({900, 300}), assets().picture(kOpenShears)->size());
}

}  // namespace

std::unique_ptr<Scene> V11_TreeCutView::createScene() {
    return makeScene<V11_TreeCutView>("V11_TreeCutView");
}

V11_TreeCutView::V11_TreeCutView()
    : Level(kInfo),
      trunk_(game.addSprite("V11_TreePartDown.png", {.at = kTrunk})),
      shape_(game.addSprite("V11_TreePart_5.png", {.at = kBush})),
      bush_(game.addSprite("V11_TreePart_1.png", {.at = kBush})),
      shapePanel_(addSidePanel(game, {-900 - layout.GameLayerPositionX, 275}, 5)),
      shapes_(*this, shapePanel_, kShapes, [this](int thumbnail) { chooseShape(thumbnail); }),
      shapeNext_(addShapeNext(game)),
      shears_(*this, {.art = kOpenShears, .rest = shearsRest(), .drag = kShearsDrag},
              [this] { TreeMethodMove_1(); }),
      clippings_(
          game.addParticles("V11_LeafPartical.plist",
                            {.at = {320, 550}, .z = 30, .scale = kParticleScale, .globalZ = 1})),
      flowerPanel_(addSidePanel(game, {2045 + layout.GameLayerPositionX, 275}, 5)),
      flowers_(*this, flowerPanel_, kFlowers, [this](int flower) { plant(flower); }) {
    // The lists stay hidden until openPanel() has slid their panels in.
    shapes_.view.visible = flowers_.view.visible = false;
    shears_.released += [this] { stopCutting(); };
    onPress(shapeNext_, [this] { pressOn(shapeNext_, [this] { confirmShape(); }); });
    onNext([this] { pressOn(next, [this] { finish(); }); });
    runLocked(sequence(delay(1), [this] { openPanel(shapePanel_, shapes_, kRightward); }));
}

void V11_TreeCutView::chooseShape(int thumbnail) {
    lockInput(1);
    // Thumbnail 1 stands for kFirstShape itself, thumbnail 2 for the picture number after it.
    chosenShape_ = kFirstShape + thumbnail - 1;
    shapes_.thumbnail(thumbnail).run(sequence(scaleTo(0.1, 0.9), scaleTo(0.1, 1)));
    // The new picture stays out of sight until confirmShape(). Nothing is stored before that
    // either, so the player can still pick another shape.
    shape_.visible = false;
    shape_.setPicture(numbered("V11_TreePart_{}.png", chosenShape_));
    shapeNext_.opacity = kLive;
}

void V11_TreeCutView::confirmShape() {
    shape_.visible = true;
    decor.TreeSeInt = chosenShape_;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::kBushShape, chosenShape_);
    shapes_.close();
    shapePanel_.run(sequence(sound(kToolSound),
                             slideOut({.sound = kPanelExitSound, .by = kLeftward}),
                             [this] { shears_.enter(kPanelEntry); }));
}

// The contact node waits out each cut; leaving the bush ends that wait.
void V11_TreeCutView::TreeMethodMove_1() {
    clippings_.position = contact.position;
    // The test is against the finished shape and not the fading bush, so only strokes over what
    // will remain count as cutting.
    if (!shears_.touches(shape_)) {
        contact.stopActions();
        audio().stopAllEffects();
        stopCutting();
    } else if (playRubSound("GrassCut.mp3", kSecondsPerCut)) {
        // Reached only when playRubSound() starts a new sound, so the bush fades by time spent
        // cutting and not by the number of moves.
        cut();
    }
}

void V11_TreeCutView::cut() {
    clippings_.restart();
    shears_.sprite.run(
        repeat(3, animate(0.2, {std::string(kClosedShears), std::string(kOpenShears)})));
    bush_.opacity -= kFadePerCut;
    if (bush_.opacity <= kAsGoodAsTrimmed) finishBush();
}

void V11_TreeCutView::stopCutting() {
    clippings_.stop();
    shears_.sprite.stopActions();
    // The animation may have been stopped on the closed picture, so the open one is put back.
    shears_.sprite.setPicture(kOpenShears);
}

void V11_TreeCutView::finishBush() {
    audio().stopAllEffects();
    reward(kBush);
    lockInput(1);
    bush_.opacity = kGone;
    // Has to come before the slide home is started, because it stops the actions of the shears'
    // sprite.
    stopCutting();
    shears_.drop();
    shears_.sprite.run(sequence(slideIn(shears_.home, {.ease = expoIn}), [this] {
        shears_.leave({.sound = kNoSound, .ease = backOut}, {});
        runLocked(sequence(delay(1), [this] { openPanel(flowerPanel_, flowers_, kLeftward); }));
    }));
}

void V11_TreeCutView::plant(int flower) {
    lockInput(1);
    // Flowers add up: each has a flag of its own, and planting one clears no other.
    decor.FlowerInt[flower] = true;
    NativeBridge::getInstance()->SetUserDefaultBool(keys::flower(flower), true);
    flowers_.thumbnail(flower).opacity = kUsedUp;
    flyCopy(*this, flowers_.thumbnail(flower).picture(), spotOf(flower), kFlowerScale,
            [this, flower] { bloom(flower); });
}

void V11_TreeCutView::bloom(int flower) {
    const Vec2 spot = spotOf(flower);
    // Coins come with the first flower alone; later ones still get the burst and a chance of
    // praise.
    if (!std::exchange(hasBloomed_, true)) CoinAdd(spot);
    game.addSprite(flowers_.thumbnail(flower).picture(), {.at = spot, .scale = kFlowerScale})
        .run(sequence(backIn(scaleTo(0.5, {kFlowerScale, 0.7})),
                      backOut(scaleTo(0.5, kFlowerScale))));
    burst(spot);
    next.opacity = kLive;
    praiseHalfTheTime();
}

void V11_TreeCutView::finish() {
    flowers_.close(kUsedUp);
    // The level is marked complete and left only after the panel has slid out.
    flowerPanel_.run(sequence(sound(kToolSound), slideOut(kPanelExitRight), [this] {
        Tool_Complete_Particle(keys::levelComplete(kLevel));
        goToNextLevel();
    }));
}

void V11_TreeCutView::openPanel(Sprite& sidePanel, ItemList& list, Vec2 way) {
    // The target is reckoned from where the panel stands, so a second call would push it one step
    // further.
    sidePanel.run(
        sequence(slideIn(sidePanel.position + way, kPanelEntry), sound(kPanelEntrySound), [&list] {
            list.view.visible = true;
            list.tourFromEnd();
        }));
}

void V11_TreeCutView::pressOn(Sprite& button, Callback then) {
    shapes_.view.touchEnabled = flowers_.view.touchEnabled = false;
    lockInput(2);
    // Ends the endless pulse of shapeNext_, which would work against the pressAway() that follows.
    button.stopActions();
    button.run(pressAway(std::move(then)));
}

Vec2 V11_TreeCutView::spotOf(int flower) const {
    // Rows go by shape and columns by flower, both from 0: flower 3 on the first shape reads
    // [0][2].
    return kFlowerSpots[chosenShape_ - kFirstShape][flower - 1];
}

}  // namespace quorvamel
