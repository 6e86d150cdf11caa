/*
 * Drives a side panel in which a column of buttons picks one of several item lists. A press goes
 * from the button to press(), and once the button has sprung, ThumbEnteryEffect() marks it and
 * swaps the lists. The lists are all built at the start and hidden by a scale of 0. Dormant icons
 * keep the buttons from answering until the opening tour wakes them, and again after the fold.
 */
#include "levels/common/category_panel.h"

#include "app/globals.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

constexpr int kPanelZ = 5;
// Only the width is folded; with the anchor on the left edge, the buttons open to the right.
constexpr Scale kFolded{0, 1};

}  // namespace

CategoryButtons::CategoryButtons(Level& level, const CategoryButtonsStyle& style,
                                 const std::function<bool(int)>& pressed)
    : style_(style) {
    Placement placement{.at = style.first, .z = kPanelZ, .scale = kFolded, .anchor = {0, 0.5f}};
    for (int category = 1; category <= style.count; ++category) {
        Sprite& button = level.game.addSprite("V2_Front_MainThumbBtn_1.png", placement);
        Sprite& icon = button.addSprite(numbered(style.icons, category),
                                        {.at = button.size.center(), .opacity = kDormant});
        // `button` and `icon` refer to the sprites, not to loop variables, so the captures hold
        // after the constructor. `pressed` acts on the press, so it has to be tested last.
        level.offerPresses([&button, &icon, pressed, category](Vec2 point) {
            return isLive(icon) && button.isHitBy(point) && pressed(category);
        });
        buttons_.push_back(&button);
        icons_.push_back(&icon);
        placement.at.y -= 115;
    }
    mark(1);
}

void CategoryButtons::unfold() {
    audio().playEffect(kPanelEntrySound);
    for (Sprite* button : buttons_) button->run(expoOut(scaleTo(0.5, 1)));
}

void CategoryButtons::fold() {
    for (Sprite* icon : icons_) icon->opacity = kDormant;
    for (Sprite* button : buttons_) button->run(backIn(scaleTo(0.5, kFolded)));
}

void CategoryButtons::wakeIcons() {
    for (Sprite* icon : icons_) icon->opacity = kLive;
}

// The art names are read again at each call, and style_ holds only views of them, so the strings
// must outlive the buttons.
void CategoryButtons::mark(int category) {
    for (int each = 1; each <= style_.count; ++each) {
        const bool chosen = each == category;
        button(each).setPicture(chosen ? "V2_Front_MainThumbBtn_2.png"
                                       : "V2_Front_MainThumbBtn_1.png");
        icon(each).setPicture(numbered(chosen ? style_.chosenIcons : style_.icons, each));
    }
}

CategoryPanelStyle leftCategoryPanel(std::string_view icons, std::string_view chosenIcons,
                                     std::string_view thumbnails, std::span<const int> itemCounts) {
    // The left edge in the game layer's space: a layer at x = 100 gives -100, so the buttons start
    // at -90 and the panel rests at 70.
    const float edge = -layout.GameLayerPositionX;
    return {.buttons = {static_cast<int>(itemCounts.size()), {edge + 10, 465}, icons, chosenIcons},
            .rest = {edge + 170, 295},
            .waits = kLeftward,
            .thumbnails = thumbnails,
            .itemCounts = itemCounts};
}

CategoryPanel::CategoryPanel(Level& level, const CategoryPanelStyle& style,
                             const std::function<void(int, int)>& apply)
    : level_(level),
      style_(style),
      buttons_(level, style.buttons, [this](int category) { return press(category); }),
      sidePanel_(addSidePanel(level.game, style.rest + style.waits, kPanelZ)) {
    for (const int count : style.itemCounts) {
        const int category = static_cast<int>(lists_.size()) + 1;
        // Fills in the category and leaves a "{}" for the item: for category 2, "{0}_{1}" becomes
        // "2_{}".
        const ItemListStyle items{numbered(style.thumbnails, category, "{}"), count, category};
        lists_.emplace_back(level, sidePanel_, items,
                            [apply, category](int item) { apply(category, item); });
        lists_.back().view.scale = 0;
    }
}

void CategoryPanel::open(Callback live) {
    sidePanel_.run(sequence(slideIn(style_.rest, kPanelEntry), [this, live = std::move(live)] {
        buttons_.unfold();
        currentList().view.scale = 1;
        currentList().tourFromEnd([this] { buttons_.wakeIcons(); }, live);
    }));
}

bool CategoryPanel::press(int category) {
    if (category == category_) return false;
    TapSound();
    // Set before the button springs, so another press on it is refused at once; the lists change
    // 0.4 later.
    category_ = category;
    level_.lockInput(2);
    categoryPressed();
    buttons_.button(category).run(
        sequence(scaleTo(0.2, 0.9), scaleTo(0.2, 1), [this] { ThumbEnteryEffect(); }));
    return true;
}

void CategoryPanel::ThumbEnteryEffect() {
    categoryShown(category_);
    buttons_.mark(category_);
    // The new list is hidden too, so its reset and the start of its scroll go unseen until 0.5 has
    // passed.
    for (ItemList& list : lists_) list.view.scale = 0;
    ScrollView& view = currentList().view;
    view.setOffset({0, 0});
    view.scrollTo(1, view.farOffset());
    view.run(sequence(delay(0.5), scaleTo(0.1, 1)));
    view.touchEnabled = true;
}

void CategoryPanel::closeAfterNext(Callback gone) {
    for (ItemList& list : lists_) list.view.touchEnabled = false;
    level_.lockInput(2);
    level_.next.run(pressAway([this, gone = std::move(gone)] {
        audio().playEffect(kToolSound);
        buttons_.fold();
        // The wait of 0.5 matches the fold, so the panel leaves once the buttons are folded.
        sidePanel_.run(
            sequence(slideOut({.wait = 0.5, .sound = kPanelExitSound, .by = style_.waits}), gone));
    }));
}

}  // namespace quorvamel
