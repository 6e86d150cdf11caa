/*
 * Fills a scroll view with numbered thumbnails, hangs a coin or video badge on those still locked,
 * and routes taps to applying, buying or the panel's popups. fill() reads the locks from the store
 * and leaves scrolling off; a tour turns it on, and `view.touchEnabled` also decides whether taps
 * count. Unlock signals from the level, and purchases made here, hide the badge, after which the
 * next tap on that item applies it.
 */
#include "levels/common/item_list.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"

namespace quorvamel {
namespace {

constexpr int kFreeItems = 3;

bool costsCoins(int item) {
    return item % 2 == 0;
}

ScrollView& addView(Sprite& panel, const ItemListStyle& style) {
    const Placement placement =
        style.rows ? Placement{.at = {0, 12}, .anchor = {0, 0}} : Placement{.at = {0, 15}};
    const Size size{panel.size.width, style.rows ? 480 : panel.size.height - 30};
    return panel.emplace<ScrollView>(placement, ScrollView::Direction::Vertical, size);
}

}  // namespace

Sprite& addSidePanel(Node& parent, Vec2 at, int z) {
    return parent.addSprite("Side_Panel.png", {.at = at, .z = z});
}

Vec2 towardsRightEdge(Vec2 point) {
    return point + Vec2{3 * layout.LongdeviceScaleXDiff, 0};
}

ItemList::ItemList(Level& level, Sprite& sidePanel, const ItemListStyle& style,
                   std::function<void(int)> apply)
    : view(addView(sidePanel, style)), level_(level), apply_(std::move(apply)) {
    fill(style);
    level.tapped += [this](Vec2 point) { tap(point); };
    level.videoUnlocked += [this](int panel, int item) { hideLock(panel, item, false); };
    level.coinUnlocked += [this](int panel, int item) { hideLock(panel, item, true); };
}

void ItemList::fill(const ItemListStyle& style) {
    style_ = style;
    // Badges are children of their thumbnails and go with them, so the old lock pointers must not
    // be kept; the exchange empties `items_` first.
    for (const Item& item : std::exchange(items_, {})) item.thumbnail->remove();
    for (int item = 1; item <= style.count; ++item) {
        Sprite& thumbnail = view.content().addSprite(numbered(style.thumbnails, item),
                                                     {.scale = style.thumbnailScale});
        items_.push_back({&thumbnail, isLocked(item) ? addLock(thumbnail, item) : nullptr});
    }
    style.rows ? arrangeInRows(*style.rows) : arrangeStacked();
    // The far offset is the top of the list and {0, 0} its end; it is read after the arranging has
    // set the content's size.
    view.setOffset(view.farOffset());
    view.touchEnabled = false;
}

void ItemList::arrangeInRows(const ListRows& rows) {
    view.content().size = {view.size.width - 20, rows.contentHeight};
    Vec2 place{view.content().size.width / 2 + rows.shiftX, rows.firstY};
    for (const Item& item : items_) {
        item.thumbnail->position = place;
        place.y -= rows.apart;
    }
}

void ItemList::arrangeStacked() {
    // Stacks upwards from the last item. With two thumbnails 100 high, item 2 is centred at 90 and
    // item 1 at 210, and the content ends at 290. At least one item is needed, since thumbnail(1)
    // throws on an empty list.
    float y = 40;
    for (int item = style_.count; item >= 1; --item) {
        const float height = thumbnail(item).size.height;
        thumbnail(item).position = {view.size.width / 2, y + height / 2};
        y += height + 20;
    }
    view.content().size = {thumbnail(1).size.width, y + 10};
}

bool ItemList::isLocked(int item) const {
    if (style_.locks == Locks::None || item <= kFreeItems) return false;
    if (costsCoins(item))
        return !store().getBool(keys::coinUnlock(flow.WhichLevel, style_.panelNumber, item));
    // Under Standard, item 5 is open while `LockManage` is false, without being recorded as
    // unlocked, so a later fill() may lock it.
    return (economy.LockManage || style_.locks == Locks::VideoAlways) &&
           !store().getBool(keys::videoUnlock(flow.WhichLevel, style_.panelNumber, item));
}

Sprite* ItemList::addLock(Sprite& thumbnail, int item) const {
    Sprite& badge = thumbnail.addSprite(
        costsCoins(item) ? "Panel_CoinBtn.png" : "Panel_VideoBtn.png",
        {.at = thumbnail.size.center() + style_.badgeOffset, .scale = style_.badgeScale});
    if (costsCoins(item)) {
        badge.emplace<Label>({.at = badge.size.center() + Vec2{10, 0}},
                             std::to_string(economy.CoinPrice[item]),
                             TextStyle{.font = "BRITANIC.TTF", .size = 23});
    }
    return &badge;
}

void ItemList::tourToEnd() {
    view.scrollTo(1, {0, 0});
    // The wait slightly outlasts the one-second scroll, so that dragging cannot begin in the
    // middle of it.
    level_.runLocked(sequence(delay(1.05), [this] { view.touchEnabled = true; }));
}

void ItemList::tourFromEnd(Callback settingOff, Callback done) {
    view.setOffset({0, 0});
    level_.runLocked(sequence(
        delay(0.5), std::move(settingOff), [this] { view.scrollTo(0.5, view.farOffset()); },
        delay(0.6), [this] { view.touchEnabled = true; }, std::move(done)));
}

void ItemList::markChosen(int item) {
    for (const Item& each : items_) {
        // The previously chosen item still runs its tint loop, which would go on recolouring it
        // after the reset.
        each.thumbnail->stopActions();
        each.thumbnail->opacity = kLive;
        each.thumbnail->tint = kWhite;
        each.thumbnail->scale = style_.thumbnailScale;
    }
    thumbnail(item).opacity = kDormant;
    thumbnail(item).run(loop(tintTo(0.5, kGrey), tintTo(0.5, kWhite)));
}

void ItemList::close(int opacity) {
    view.touchEnabled = false;
    for (const Item& item : items_) item.thumbnail->opacity = opacity;
}

void ItemList::tap(Vec2 point) {
    // A list that does not scroll, before its tour or after Next, takes no tap either.
    if (level_.isLocked() || !view.touchEnabled || !view.isShown() || !view.isHitBy(point)) return;
    for (int item = 1; item <= style_.count; ++item) {
        if (!isLive(thumbnail(item)) || !thumbnail(item).isHitBy(point)) continue;
        TapSound();
        // A missing badge means the item was free when filled, a hidden one that it has been
        // unlocked since; both apply it.
        lock(item) && lock(item)->visible ? tapLocked(item) : apply_(item);
        return;
    }
}

void ItemList::tapLocked(int item) {
    thumbnail(item).run(squash(0.15, style_.thumbnailScale));
    if (costsCoins(item) && economy.TotalGems >= economy.CoinPrice[item]) return buy(item);
    // Panel and item are recorded before the popup or the video is asked for; a purchase needs
    // neither, as buy() has the item at hand.
    economy.WhichPanelItmVideo = style_.panelNumber;
    economy.HideValue = item;
    costsCoins(item) ? level_.panel().NeedMoreCoinPopupOpn() : level_.panel().callRewardVideo();
}

void ItemList::buy(int item) {
    const int price = economy.CoinPrice[item];
    // One flush carries both, so the coins are never gone without the item.
    store().setBool(keys::coinUnlock(flow.WhichLevel, style_.panelNumber, item), true);
    setCoins(economy.TotalGems - price);
    lock(item)->visible = false;
    audio().playEffect("GamsAddSound.mp3");
    level_.panel().CoinMinuse();
    Label& paid = addCounterLabel(level_.panel(), price, kRed);
    paid.scale = 1.5;
    paid.run(sequence(spawn(moveBy(0.5, {0, -50}), fadeTo(0.5, 0)), removeSelf()));
}

void ItemList::hideLock(int panel, int item, bool ofCoins) {
    if (panel != style_.panelNumber || item < 1 || item > style_.count) return;
    // The kind must match too: a video unlock of item 4 changes nothing, as 4 costs coins. Items
    // that were free when filled have no badge to hide.
    if (costsCoins(item) == ofCoins && lock(item)) lock(item)->visible = false;
}

}  // namespace quorvamel
