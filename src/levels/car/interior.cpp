/*
 * Plays the seat clean-up as a chain of callbacks: the rubbish is dragged to the bin, the bin
 * leaves and the towel enters, and once the stains are rubbed off the towel leaves and the popup
 * shrinks. The sprites live on popup_.layer, so popup_ has to be constructed before the members
 * that add to it.
 */
#include "levels/car/interior.h"

#include "app/screen.h"

namespace quorvamel::car {
namespace {

constexpr Vec2 kStains[] = {{568, 113}, {903, 109}, {267, 123}, {239, 480},
                            {604, 474}, {827, 463}, {560, 313}};
constexpr ToolStyle kTowel{
    .art = "V1_Spring_Towel_1.png", .rest = {1015, 325}, .drag = {.maxY = 555, .contactScale = 2}};
constexpr DustbinStyle kBin{
    .rest = {980, 90}, .z = 1, .arrow = {990, 190}, .drop = {94, 214}, .exitWait = 0.9};

struct Scrap {
    int kind;
    Vec2 rest;
    Vec2 binSpot;
    std::string_view heldArt;  ///< also what lands in the bin; none: its own
};

// Nine scraps share four kinds of art; only the one of kind 4 changes its picture when held.
constexpr Scrap kRubbish[] = {
    {1, {622, 567}, {71, 148}},  {2, {329, 437}, {110, 129}},
    {3, {427, 308}, {108, 136}}, {4, {553, 186}, {79, 112}, "V8_CarInnerDustBeenDUrt_4_1.png"},
    {1, {766, 265}, {113, 143}}, {1, {360, 198}, {91, 145}},
    {2, {227, 277}, {118, 142}}, {2, {133, 92}, {56, 131}},
    {2, {679, 77}, {80, 132}},
};

}  // namespace

Interior::Interior(Level& level)
    : level_(level),
      popup_(level),
      rubbish_(level, {.maxY = 550, .heldGlobalZ = 1}, [this] { CarMethodMove_2(); }),
      bin_(level, kBin, &popup_.layer),
      towel_(
          level, kTowel, [this] { CarMethodMove_3(); }, &popup_.layer),
      stains_(level, towel_, addSeat(), kTowelWipe) {
    popup_.dimmer.visible = false;  // the seat fills the whole window
    addRubbish();
    soilTowel(towel_.sprite, stains_, 30);
    level.arrow.sprite.globalZ = 1;
}

std::vector<Sprite*> Interior::addSeat() {
    popup_.layer.addSprite("V8_CarInnerViewBg.png", {.at = kDesignCenter});
    return addSprites(popup_.layer, "V8_CarInnerTowelDurt_{}.png", kStains);
}

void Interior::addRubbish() {
    for (const Scrap& scrap : kRubbish) {
        Sprite& sprite = popup_.layer.addSprite(
            numbered("V8_CarInnerDustBeenDUrt_{}.png", scrap.kind), {.at = scrap.rest});
        rubbish_.add(sprite).heldPicture = scrap.heldArt;
        // drop() leaves the held picture on a scrap, so where there is one, the bin has to expect
        // that.
        bin_.expect(scrap.heldArt.empty() ? sprite.picture() : scrap.heldArt, scrap.binSpot);
    }
    bin_.serve(rubbish_);
}

void Interior::open() {
    level_.panel().HideSettingPanel();
    // A quick child may start before the bin is there.
    for (Draggable& piece : rubbish_) piece.wake(std::nullopt);
    popup_.open([this] {
        popup_.layer.run(sequence(
            delay(0.5), [this] { bin_.enter({}); }, delay(0.6), [this] { pulseRubbish(); }));
    });
}

void Interior::pulseRubbish() {
    for (Draggable& piece : rubbish_) {
        // Waking a binned scrap would make it live again, and one with running actions is already
        // pulsing or on its way. The held one needs a test of its own, since picking it up stopped
        // its actions.
        const bool waiting = isLive(piece.sprite) && !piece.sprite.isRunningActions();
        if (waiting && &piece != level_.held) piece.wake();
    }
}

void Interior::CarMethodMove_2() {
    bin_.keep(rubbish_, [this] { bin_.leave([this] { towel_.enter({.wait = 0.5}); }); });
}

// Runs on each move of the towel; leave() drops it at once, even with the finger still down.
void Interior::CarMethodMove_3() {
    if (stains_.rub()) towel_.leave(kExitAfterWipe, [this] { close(); });
}

// closing fires as soon as the shrink has been started, closed only after the setting panel is
// back.
void Interior::close() {
    popup_.shrink([this] {
        level_.panel().ShowSettingPanel();
        closed();
    });
    closing();
}

}  // namespace quorvamel::car
