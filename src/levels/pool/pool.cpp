/*
 * Plays the pool level as a chain in which each step starts the next from a callback: rubbish,
 * leaves, plug, mopping, spiders, stains, speaker, cracked tiles, filling and toys. Tools report
 * their moves to the MethodMoveSwingPool methods, which return early until their step is done.
 * Steps without a tool wait for a tap that inviteTap opens. The water sprite carries state across
 * steps: draining takes its scale to 0, and filling later raises its opacity.
 */
#include "levels/pool/pool.h"

#include "app/keys.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "levels/pool/pool_layout.h"
#include "levels/pool/tile_close_up.h"

namespace quorvamel {

using namespace pool;

namespace {

constexpr double kRubbishDrift = 4;
constexpr int kFillPerMove = 3;
// Counted from 0 in steps of 3, the 83rd move of the pipe makes 249 and the 84th makes 252, which
// ends the filling.
constexpr int kAsGoodAsFull = 250;

/// The furniture and, on top of it, its stains; answers the stains.
std::vector<Sprite*> addStainedFurniture(Node& game) {
    // The stains are added last so that they lie on the furniture. Only they are handed back,
    // because the towel has to find them.
    game.addSprite("V3_Speaker_1.png", {.at = {482, 469}});
    addSprites(game, "V3_Bed.png", kLoungers);
    return addSprites(game, "V3_TowelDirt_{}.png", kStains);
}

Particles& addEffect(Node& parent, std::string_view file, Vec2 at = {}, int z = 0) {
    return parent.addParticles(file, {.at = at, .z = z, .scale = kParticleScale});
}

}  // namespace

std::unique_ptr<Scene> V3_SwimmingPoolClean::createScene() {
    return makeScene<V3_SwimmingPoolClean>("V3_SwimmingPoolClean");
}

// Members are initialised in the order the class declares them, not in the order of this list. The
// erase, the wipes and the jet use tools built before them, and the sprites join the scene in the
// same order, so moving a declaration can break both.
V3_SwimmingPoolClean::V3_SwimmingPoolClean()
    : Level(kInfo),
      cap_(game.addSprite("V3_PoolCap.png", {.at = {363, 213}, .z = 5, .opacity = kGone})),
      floorDirt_(game.addSprite("V3_Water_Dirt.png", {.at = {487, 285}})),
      water_(game.addSprite("V3_Water.png", kWater)),
      glints_(addEffect(game, "PoolWaterParticle.plist", {461, 270})),
      capTapArea_(game.addSprite("Dummy.png", kCapTapArea)),
      fallenSpeaker_(game.addSprite("V3_Speaker_2_1.png", {.at = {592, 433}, .opacity = kDormant})),
      stainSprites_(addStainedFurniture(game)),
      crack_(game.addSprite("V3_Tile_Crack.png", {.at = {375, 130}, .opacity = kDormant})),
      tiles_(game.addSprite("V3_Tile_Design_1.png",
                            {.at = {372, 135}, .scale = 0.5, .opacity = kGone})),
      leaves_(*this),
      rubbishSprites_(addSprites(game, "V3_DustbinItm_{}.png", kRubbish)),
      rubbish_(*this, {.maxY = 595, .heldZ = 3}, [this] { MethodMoveSwingPool_1(); }),
      bin_(*this, kBin),
      net_(*this, kNet, [this] { MethodMoveSwingPool_2(); }),
      mop_(*this, kMop, [this] { MethodMoveSwingPool_3(); }),
      floorErase_(*this, mop_, kFloorErase, [this] { VisitMask(); }),
      mopDust_(addEffect(game, "PoolDustParticle.plist", {}, 3)),
      mopCloud_(mop_, mopDust_),
      spiderTool_(*this, kSpiderTool, [this] { MethodMoveSwingPool_4(); }),
      spiders_(*this, spiderTool_, addSprites(game, "V3_Spider_{}.png", kSpiders, {.z = 3})),
      towel_(*this, kTowel, [this] { MethodMoveSwingPool_5(); }),
      stains_(*this, towel_, stainSprites_, kTowelWipe),
      pipe_(*this, kPipe, [this] { MethodMoveSwingPool_6(); }),
      jet_(addEffect(pipe_.sprite, "V3_NaliWaterPart.plist", {10, 271})),
      toys_(*this) {
    glints_.restart();
    floatRubbish();
    equipTools();
    // The tap handlers are set up now, while their targets still have the opacity kDormant.
    // inviteTap makes each one live when its step comes.
    onPress(capTapArea_, [this] { pullCap(); });
    onPress(fallenSpeaker_, [this] { liftSpeaker(); });
    onPress(crack_, [this] { zoomInOnCrack(); });
    onNext([this] { toys_.closePanel([this] { finish(); }); });
    viewStart();
}

void V3_SwimmingPoolClean::floatRubbish() {
    rubbish_.add(rubbishSprites_);
    // The four pieces pause 0.2, 0.4, 0.6 and 0.8 seconds in each round, so they do not drift as
    // one.
    for (int number = 0; Sprite * piece : rubbishSprites_)
        piece->run(drift(kRubbishDrift, 0.2 * ++number));
    // A piece that was let go starts drifting afresh, this time without a pause.
    rubbish_.returned += [this] { rubbish_.current().sprite.run(drift(kRubbishDrift)); };
    bin_.serve(rubbish_);
}

void V3_SwimmingPoolClean::equipTools() {
    // Has to happen before the first catch, since it creates the twins that appear in the net.
    leaves_.prepare(net_.sprite);
    spiderTool_.leanWhileHeld(-45);
    spiders_.puff(addEffect(game, "SpiderParticle.plist", {}, 3));
    pipe_.picked += [this] { jet_.restart(); };
    pipe_.released += [this] { jet_.stop(); };
}

void V3_SwimmingPoolClean::viewStart() {
    bin_.enter([this] { rubbish_.wake({.first = 1.1}); });
}

void V3_SwimmingPoolClean::MethodMoveSwingPool_1() {
    bin_.take(rubbish_, [this] {
        // The leaves begin to fade in before the bin leaves, and the net enters only after that.
        leaves_.wake();
        bin_.leave([this] { net_.enter(); });
    });
}

void V3_SwimmingPoolClean::MethodMoveSwingPool_2() {
    if (!leaves_.fish(net_)) return;
    burst({482, 268});
    praise();
    net_.leave({.wait = 0.5}, [this] {
        net_.sprite.visible = false;
        offerCap();
    });
}

void V3_SwimmingPoolClean::offerCap() {
    cap_.run(sequence(delay(0.5), fadeTo(0.5, kOpaque), [this] {
        inviteTap(capTapArea_, {389, 173});
    }));
}

void V3_SwimmingPoolClean::pullCap() {
    tapHint.hide();
    // The cap flies 500 to the right, then 300 right and 300 down, so from x 363 it ends at 1163.
    // Draining starts once the flight is over.
    cap_.run(sequence(
        sound(kPanelExitSound),
        spawn(rotateBy(0.5, 360), jumpBy(0.5, {}, 50), moveBy(0.5, {500, 0})),
        spawn(moveBy(0.5, {300, -300}), rotateBy(0.5, 360)), [this] { drain(); }, hide()));
}

void V3_SwimmingPoolClean::drain() {
    glints_.stop();
    audio().loopEffect("PoolWaterSFX.mp3");
    // Scaling works around the anchor in kWater, which makes the water shrink into the plug hole.
    // It stays at scale 0 until returnFromCloseUp.
    water_.run(sequence(scaleTo(5, 0), [this] {
        audio().stopAllEffects();
        burst(water_.position);
        praise();
        mop_.enter();
    }));
}

void V3_SwimmingPoolClean::VisitMask() {
    floorErase_.takeOver({&floorDirt_});
}

void V3_SwimmingPoolClean::MethodMoveSwingPool_3() {
    mopDust_.position = contact.position;
    // While blowOver answers true, the second test is skipped and this move does not rub.
    if (mopCloud_.blowOver(floorDirt_) || !floorErase_.rub()) return;
    mopCloud_.stop();
    reward(floorDirt_.position);
    praise();
    mop_.leave(
        kExitAfterErase, [this] { spiderTool_.enter(); }, kUsedUp);
}

void V3_SwimmingPoolClean::MethodMoveSwingPool_4() {
    if (spiders_.rub()) spiderTool_.leave(kExitAfterWipe, [this] { towel_.enter(); });
}

void V3_SwimmingPoolClean::MethodMoveSwingPool_5() {
    if (!stains_.rub()) return;
    towel_.leave(kExitAfterWipe, [this] { inviteTap(fallenSpeaker_, {616, 418}); });
}

void V3_SwimmingPoolClean::liftSpeaker() {
    tapHint.hide();
    fallenSpeaker_.run(sequence(
        squash(), spawn(rotateBy(0.5, -120), jumpBy(0.5, {}, 30), moveBy(0.5, {0, 50})),
        [this] { standSpeakerUp(); }, delay(0.5),
        [this] {
            inviteTap(crack_, {399, 112});
        }));
}

void V3_SwimmingPoolClean::standSpeakerUp() {
    // The turn and the jump only bring the speaker near its place. Rotation and position are set
    // outright here, together with the upright picture.
    fallenSpeaker_.rotation = 0;
    fallenSpeaker_.position = {569, 475};
    fallenSpeaker_.setPicture("V3_Speaker_2.png");
    burst(fallenSpeaker_.position);
    praise();
}

void V3_SwimmingPoolClean::zoomInOnCrack() {
    tapHint.hide();
    runLocked(sequence(delay(0.5), [this] { pushCloseUp(); }));
}

// The close-up waits while the home button is being answered: it would cover the quit popup, and
// with it the only way to end the pause.
void V3_SwimmingPoolClean::pushCloseUp() {
    // Tries again through zoomInOnCrack, so the question is asked anew after another half second
    // until the close-up can open.
    if (isAboutToQuit()) return zoomInOnCrack();
    director().pushScene(V3_SwimmingPoolSubView::createScene());
    // This relies on the scene standing still beneath the close-up: returnFromCloseUp reads the
    // design chosen there, so it must not run before the close-up is gone.
    runLocked(sequence(delay(0.1), [this] { returnFromCloseUp(); }));
}

void V3_SwimmingPoolClean::returnFromCloseUp() {
    // The water gets its full size back but stays unseen, because filling works through opacity
    // alone.
    water_.opacity = kGone;
    water_.scale = 1;
    // applyDesign in the close-up writes this number, and the small tiles here take the same
    // design.
    tiles_.setPicture(numbered("V3_Tile_Design_{}.png", decor.V3_TilesDesignVal));
    tiles_.run(fadeTo(0.5, kOpaque));
    crack_.visible = false;
    burst(crack_.position);
    praise();
    economy.WhichPanelItmVideo = kInfo.panelNumber;
    panel().catchUp();
    pipe_.enter();
}

void V3_SwimmingPoolClean::MethodMoveSwingPool_6() {
    if (!pipe_.touches(kFillArea)) return;
    water_.opacity += kFillPerMove;
    if (water_.opacity < kAsGoodAsFull) return;
    audio().stopAllEffects();
    CoinAdd(water_.position);
    water_.opacity = kOpaque;
    glints_.restart();
    burst({513, 272});
    praise();
    // The last move of filling comes while the pipe is still held, so the jet is stopped here and
    // not left to the release handler.
    jet_.stop();
    pipe_.leave({.sound = kNoSound}, [this] { toys_.openPanel(); });
}

void V3_SwimmingPoolClean::finish() {
    Tool_Complete_Particle(keys::levelComplete(kLevel));
    goToNextLevel();
}

void V3_SwimmingPoolClean::inviteTap(Sprite& target, Vec2 hint) {
    tapHint.showAt(hint);
    // Opacity serves as the switch for taps. The tap area of the cap is not even visible, yet it
    // is opened in the same way.
    target.opacity = kLive;
}

}  // namespace quorvamel
