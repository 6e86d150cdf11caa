/*
 * Slides in the side panel of house parts and hands each chosen design on through apply_. A press
 * on a part button stores part_, squeezes the button and then refills the one shared list, so
 * part_ tells which part the thumbnails belong to. The opening tour shows part 1 without a press,
 * which is why the list is first built for that part.
 */
#include "levels/doghouse/design_panel.h"

#include "app/globals.h"
#include "app/screen.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

struct Designs {
    int count;
    ListRows rows;
};

constexpr Designs kDesigns[] = {
    {10, {.contentHeight = 1300, .firstY = 1230}},
    {8, {.contentHeight = 1040, .firstY = 960}},
    {10, {.contentHeight = 1300, .firstY = 1230}},
    {7, {.contentHeight = 910, .firstY = 850}},
};
constexpr Vec2 kSidePanel{964, 304};

CategoryButtonsStyle buttonsStyle() {
    return {.count = std::size(kDesigns),
            .first = towardsRightEdge({1025, 486}),
            .icons = "V2_Front_MainThumb_1_{}.png",
            .chosenIcons = "V2_Front_MainThumb_2_{}.png"};
}

// Only the part number is filled in here; the second placeholder is left for the list. Part 2
// gives "V2_Front_SubThumb_2_{}.png" and, from kDesigns[1], 8 designs.
ItemListStyle listStyle(int part, Locks locks) {
    const Designs& designs = kDesigns[part - 1];
    return {.thumbnails = numbered("V2_Front_SubThumb_{}_{}.png", part, "{}"),
            .count = designs.count,
            .panelNumber = part,
            .rows = designs.rows,
            .locks = locks};
}

}  // namespace

DesignPanel::DesignPanel(Level& level, std::function<void(int, int)> apply)
    : level_(level),
      apply_(std::move(apply)),
      buttons_(level, buttonsStyle(),
               [this](int part) {
                   press(part);
                   return true;
               }),
      sidePanel_(
          addSidePanel(level.game, towardsRightEdge(kSidePanel) + outOfSight(kRightward), 5)),
      list_(level, sidePanel_, listStyle(1, Locks::VideoAlways),
            [this](int design) { choose(design); }) {}

void DesignPanel::open() {
    sidePanel_.run(sequence(slideIn(towardsRightEdge(kSidePanel), kPanelEntry), [this] {
        buttons_.unfold();
        list_.tourFromEnd([this] { buttons_.wakeIcons(); });
    }));
}

void DesignPanel::press(int part) {
    TapSound();
    buttons_.mark(part);
    buttons_.wakeIcons();
    // Has to follow wakeIcons(), which would wake the pressed icon again.
    buttons_.icon(part).opacity = kDormant;
    // Outlasts the 0.8 seconds of squeezing below. Until SidePanelOpn() refills the list, part_ is
    // already the new part while the thumbnails are still the old one's, so a tap on them would
    // change the wrong part.
    level_.lockInput(1);
    part_ = part;
    buttons_.button(part).run(
        sequence(scaleTo(0.4, {0.9, 1}), expoOut(scaleTo(0.4, 1)), [this] { SidePanelOpn(); }));
}

void DesignPanel::SidePanelOpn() {
    economy.WhichPanelItmVideo = part_;
    list_.fill(listStyle(part_, Locks::Standard));
    list_.view.setOffset({0, 0});
    // The scroll takes 0.5 seconds, and touch is switched on at 1.05, when it is over.
    list_.view.scrollTo(0.5, list_.view.farOffset());
    level_.runLocked(sequence(delay(1.05), [this] { list_.view.touchEnabled = true; }));
}

void DesignPanel::choose(int design) {
    list_.markChosen(design);
    list_.thumbnail(design).run(squash());
    level_.lockInput(1);
    apply_(part_, design);
}

void DesignPanel::close(Callback gone) {
    audio().playEffect(kToolSound);
    buttons_.fold();
    sidePanel_.run(sequence(slideOut(outOfSight(kPanelExitRight)), std::move(gone)));
}

}  // namespace quorvamel
