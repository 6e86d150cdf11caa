/*
 * Runs the house front as a chain of callbacks: the bin comes for the rubbish, the towel wipes the
 * stains, the roof is repaired in a popup, and the decoration panel opens. A step starts the next
 * one from its own ending, so a callback left out would stop the level there. After that,
 * decorate() passes the chosen items to facade_.
 */
#include "levels/house/house.h"

#include "levels/house/house_layout.h"

namespace quorvamel {

using namespace house;

std::unique_ptr<Scene> V9_HouseCleanView::createScene() {
    return makeScene<V9_HouseCleanView>("V9_HouseCleanView");
}

// stains_ takes towel_ and roofRepair_ takes crack_, so the header has to declare those two
// earlier.
V9_HouseCleanView::V9_HouseCleanView()
    : Level(kInfo),
      facade_(*this),
      crack_(game.addSprite("V9_HouseCrack.png", {.at = kCrack, .z = kFrontZ})),
      rubbish_(*this, {.maxY = 600, .heldGlobalZ = 1}, [this] { HouseCleanMethodMove_2(); }),
      bin_(*this, kBin),
      towel_(*this, kTowel, [this] { HouseCleanMethodMove_3(); }),
      stains_(*this, towel_, addSprites(game, "V9_HouseTowelDUrt_{}.png", kStains, {.z = kFrontZ}),
              kTowelWipe),
      roofRepair_(*this, crack_, kRoofRepair, [this] { HouseCleanMethodMove_1(); }),
      makeover_(*this, kLevel,
                leftCategoryPanel("V9_HouseDecorationmainThumb_{}.png",
                                  "V9_HouseDecorationmainThumb_{}_1.png",
                                  "V9_HouseDecorationThumb_{0}_{1}.png", kItemCounts),
                [this](int category, int item) { decorate(category, item); }),
      wallToggles_(*this, kWallToggles),
      roofToggles_(*this, kRoofToggles) {
    addRubbish();
    soilTowel(towel_.sprite, stains_, 25);
    bringDustbin();
}

void V9_HouseCleanView::addRubbish() {
    for (const Litter& litter : kRubbish) {
        const std::string picture = numbered("V9_HouseDustBeenDUrt_{}.png", litter.kind);
        rubbish_.add(game.addSprite(picture, {.at = litter.rest, .z = kFrontZ})).heldPicture =
            litter.heldArt;
        // The bin knows a spot by the picture the piece has at rest, even where the held picture
        // differs. Kind 7 lies about four times, so its name is passed with four spots.
        bin_.expect(picture, litter.binSpot);
    }
    bin_.serve(rubbish_);
}

// The rubbish wakes 1.1 seconds after the start. This is timed by the delays and does not wait for
// the bin to report its arrival.
void V9_HouseCleanView::bringDustbin() {
    runLocked(sequence(
        delay(0.5), [this] { bin_.enter({}); }, delay(0.6), [this] { rubbish_.wake(); }));
}

void V9_HouseCleanView::HouseCleanMethodMove_2() {
    bin_.keep(rubbish_, [this] { bin_.leave([this] { towel_.enter({.wait = 0.5}); }); });
}

void V9_HouseCleanView::HouseCleanMethodMove_3() {
    // Until rub() returns true, a call ends here and the towel stays in use.
    if (!stains_.rub()) return;
    const auto offerCrack = [this] { roofRepair_.offer([this] { TarisPopup(); }); };
    // The way out is relative, so the towel's present x is taken off: from x 300 it moves by -800
    // and ends at -500, wherever the child let go of it.
    towel_.leave({.wait = 0.1, .by = {kTowelExitX - towel_.sprite.position.x, 0}},
                 [this, offerCrack] { game.run(sequence(delay(0.3), offerCrack)); });
}

void V9_HouseCleanView::TarisPopup() {
    roofRepair_.open([this] { roofRepair_.board.setPicture("V9_Taris_Popup_2.png"); },
                     [this] { game.run(sequence(delay(0.5), [this] { openPanel(); })); });
}

void V9_HouseCleanView::HouseCleanMethodMove_1() {
    roofRepair_.fit();
}

// To be called once, because each += adds a listener and a second call would double them.
void V9_HouseCleanView::openPanel() {
    // Not sooner: the hand that points at the crack lies partly over a hidden toggle.
    wallToggles_.switched += [this] { tapHint.hide(); };
    roofToggles_.switched += [this] { tapHint.hide(); };
    makeover_.panel.categoryPressed += [this] {
        tapHint.hide();
        wallToggles_.hide();
        roofToggles_.hide();
    };
    // Doors, windows and flowers match neither test, so both pairs of toggles stay hidden, as the
    // press on the category left them.
    makeover_.panel.categoryShown += [this](int category) {
        if (category == kWalls) wallToggles_.show();
        if (category == kRoofs) roofToggles_.show();
    };
    makeover_.panel.open([this] { wallToggles_.show(); });
}

// The floor is read when an item is chosen, so switching a toggle alone changes nothing on the
// house. A category outside the four is ignored.
void V9_HouseCleanView::decorate(int category, int item) {
    switch (category) {
        case kWalls:
            return facade_.paintWall(wallToggles_.floor(), item);
        case kRoofs:
            return facade_.coverRoof(roofToggles_.floor(), item);
        case kDoorAndWindows:
            return facade_.fitDoorAndWindows(item);
        case kFlowers:
            return facade_.plantFlowers(item);
    }
}

}  // namespace quorvamel
