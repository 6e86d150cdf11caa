/*
 * Runs the dress-up level: a wardrobe panel opens after a short delay, a picked item flies to the
 * dog, and on landing it is stored, worn and rewarded. Each pick goes from takeFromWardrobe()
 * through flyCopy() to putOn(). The visible flag of the worn items serves as the record of which
 * categories are filled, so the dog starts with them all hidden. Next comes alive once every
 * category has an item, and pressing it closes the wardrobe before finish() leaves the level.
 */
#include "levels/dogdressup/dress_up.h"

#include "app/globals.h"
#include "app/keys.h"
#include "bridge/native_bridge.h"
#include "levels/common/flying_copy.h"

namespace quorvamel {
namespace {

constexpr int kLevel = 11;
constexpr LevelInfo kInfo{.name = "V10DogDressupView",
                          .family = family::kDogDressUp,
                          .background = "V10_DogDressupBg.png",
                          .setsNextName = true,
                          .coinsPerAward = 10,
                          .coinGlobalZ = 1,
                          .burstGlobalZ = 1};

constexpr std::array<int, Dog::kCategories> kCategories{1, 2, 3};
constexpr int kItemCounts[] = {10, 10, 8};
// Indexed by category - 1, so an item of category 2 flies to {561, 466}.
constexpr Vec2 kFlightTargets[] = {{394, 322}, {561, 466}, {434, 195}};

CategoryPanelStyle wardrobeStyle() {
    // The buttons and the resting place shift right with GameLayerPositionX: at 50, the first
    // button stands at x 995 and the panel rests at 935.
    const float edge = layout.GameLayerPositionX;
    return {.buttons = {.count = Dog::kCategories,
                        .first = {edge + 945, 465},
                        .icons = "V10_DogDecorationmainThumb_{}.png",
                        .chosenIcons = "V10_DogDecorationmainThumb_{}_1.png"},
            .rest = {edge + 885, 345},
            .waits = kRightward,
            .thumbnails = "V10_DogDecorationThumb_{0}_{1}.png",
            .itemCounts = kItemCounts};
}

// The ball has its shadow only while it lies still.
void addBall(Node& game) {
    Sprite& ball = game.addSprite("V10_DogBall_0.png", {.at = {98, 71}});
    // Each hop lands where it began, since its target is the ball's own position. Five hops of 0.5
    // seconds and a rest of 3 make a round of 5.5 seconds.
    const auto bounce = [&ball](float height) { return jumpTo(0.5, ball.position, height); };
    ball.run(loop([&ball] { ball.setPicture("V10_DogBall_1.png"); }, bounce(100), bounce(80),
                  bounce(60), bounce(40), bounce(20),
                  [&ball] { ball.setPicture("V10_DogBall_0.png"); }, delay(3)));
}

Dog& addUndressedDog(Node& game) {
    game.addSprite("V10_DogShadow.png", {.at = {405, 175}});
    Dog& dog = Dog::addTo(game, {434, 227});
    for (const int category : kCategories) dog.wornItem(category).visible = false;
    return dog;
}

}  // namespace

std::unique_ptr<Scene> V10_DogDressupView::createScene() {
    return makeScene<V10_DogDressupView>("V10_DogDressupView");
}

V10_DogDressupView::V10_DogDressupView()
    : Level(kInfo),
      dog_(addUndressedDog(game)),
      wardrobe_(*this, wardrobeStyle(),
                [this](int category, int item) { takeFromWardrobe(category, item); }) {
    addBall(game);
    dog_.fidgetOn(*this);
    onNext([this] { wardrobe_.closeAfterNext([this] { finish(); }); });
    runLocked(sequence(delay(1), [this] { wardrobe_.open(); }));
}

void V10_DogDressupView::takeFromWardrobe(int category, int item) {
    lockInput(1);
    flyCopy(*this, Dog::itemPicture(category, item), kFlightTargets[category - 1], 1,
            [this, category, item] { putOn(category, item); });
}

void V10_DogDressupView::putOn(int category, int item) {
    decor.DogItemInt[category] = item;
    NativeBridge::getInstance()->SetUserDefaultInt(keys::dogItem(category), item);
    dog_.wear(category, item);

    Sprite& worn = dog_.wornItem(category);
    const Vec2 target = kFlightTargets[category - 1];
    // std::exchange shows the item and tells whether one was worn already, so a category pays
    // once: swapping item 3 for item 5 brings no coins. It has to come before isFullyDressed(),
    // which reads the same flag.
    if (!std::exchange(worn.visible, true)) CoinAdd(target);
    worn.run(stretch());
    burst(target);
    if (isFullyDressed()) next.opacity = kLive;
    praiseHalfTheTime();
}

bool V10_DogDressupView::isFullyDressed() const {
    return std::ranges::all_of(kCategories,
                               [this](int category) { return dog_.wornItem(category).visible; });
}

void V10_DogDressupView::finish() {
    Tool_Complete_Particle(keys::levelComplete(kLevel));
    goToNextLevel();
}

}  // namespace quorvamel
