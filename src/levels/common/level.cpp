/*
 * Runs what level scenes have in common. Construction sets the scene's globals and banner, builds
 * the nodes of the frame and locks input for a moment. A press is then offered to the press
 * handlers in turn; moves and the release go to the held piece, while a release near its press
 * with nothing held fires tapped. The lock is no flag but an action running on the background, and
 * the touch methods ask isLocked() before they act. Awards credit the coins first and animate them
 * afterwards.
 */
#include "levels/common/level.h"

#include "app/globals.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "bridge/analytics.h"
#include "bridge/native_bridge.h"
#include "bridge/promo_ads.h"
#include "levels/common/draggable.h"

namespace quorvamel {
namespace {

constexpr Color kGold{255, 176, 0};
constexpr double kOpeningLock = 1.5;

Particles& addEffect(Node& game, std::string_view file, Vec2 at, Scale scale = kParticleScale) {
    return game.addParticles(file, {.at = at, .z = 30, .scale = scale});
}

}  // namespace

// Members are built in the order in which the class declares them, so begin() has released
// pictures and set the view scale before the first sprite is added. The second confetti emitter
// has a negative x scale, which makes it the mirror image of the first.
Level::Level(const LevelInfo& info)
    : info_(info),
      panel_(begin()),
      next(addSprite("NextBtn.png", {.at = onVisibleArea({1089, 580}), .z = 10, .opacity = kGone})),
      game(addLayer({.at = gameLayerOffset()})),
      background(game.addSprite(info.background, {.at = kDesignCenter})),
      contact(game.addSprite("Dummy.png", {.at = {61, 136}, .z = -100})),
      sparkles(addEffect(game, "toolComplete.plist", {320, 550})),
      hand(game),
      tapHint(game),
      arrow(game),
      confetti_{&addEffect(game, "fullscreenconfeti.plist", {-100, 320}),
                &addEffect(game, "fullscreenconfeti.plist", {1350, 320}, {-1, kParticleScale})} {
    sparkles.globalZ = info.burstGlobalZ;
    for (Particles* confetti : confetti_) confetti->globalZ = info.confettiGlobalZ;
    next.run(pulse());
    lockInput(kOpeningLock);
    addBlackBar(*this);
}

// However the scene is left, no motor or tap keeps running.
Level::~Level() {
    audio().stopLoopingEffects();
}

SettingPanel& Level::panel() {
    if (!panel_) panel_ = &addPanel();
    return *panel_;
}

// Runs while panel_ is still being initialised and before the nodes exist, so it may use info_ and
// the base classes but not panel(), background or the press handlers. For the same reason it
// returns the panel instead of storing it.
SettingPanel* Level::begin() {
    assets().releasePictures();
    announceScreen(info_.name);
    if (info_.setsNextName) flow.NextName = fmt::format("{}Next", info_.name);
    flow.ExitName = fmt::format("{}Exit", info_.name);
    if (info_.showsTopBanner) PromoAds::showBannerAdsTop();
    PromoAds::hideIconAd();
    viewScale(*this);
    PromoAds::removeRewardListener();
    flow.WhichLevel = info_.family;
    if (info_.panelNumber != 0) economy.WhichPanelItmVideo = info_.panelNumber;
    if (info_.subLevel != 0) flow.SubLevel = info_.subLevel;
    return info_.hasSettingPanel ? &addPanel() : nullptr;
}

SettingPanel& Level::addPanel() {
    auto& settings = emplace<SettingPanel>({.z = 20});
    settings.offerVideoLocks(*this);
    return settings;
}

// An endless action on the background would keep the level locked for good.
bool Level::isLocked() const {
    return background.isRunningActions() || flow.isCoinPopupOpn;
}

// The handler keeps a reference, so the node must live for as long as the level takes presses. It
// goes dormant before the call, which leaves the callback free to make it live again for another
// press.
void Level::onPress(Node& node, Callback pressed) {
    offerPresses([&node, pressed = std::move(pressed)](Vec2 point) {
        if (!isLive(node) || !node.isHitBy(point)) return false;
        TapSound();
        node.opacity = kDormant;
        pressed();
        return true;
    });
}

// Stopping the pulse leaves the button's scale to an animation that the callback starts, such as
// pressAway(). The rotation moves the newest handler to the front: A, B, Next becomes Next, A, B,
// so the button is asked first.
void Level::onNext(Callback pressed) {
    onPress(next, [this, pressed = std::move(pressed)] {
        next.stopActions();
        pressed();
    });
    // The button lies on top of everything else.
    std::rotate(pressHandlers_.rbegin(), pressHandlers_.rbegin() + 1, pressHandlers_.rend());
}

void Level::offerPresses(std::function<bool(Vec2)> handler) {
    pressHandlers_.push_back(std::move(handler));
}

TouchClaim Level::onTouchBegan(const Touch& touch) {
    if (isLocked()) return TouchClaim::Ignore;
    touch_ = touch;
    pressPoint_ = toLocal(touch.location);
    // By index and by copy: a press may add handlers.
    for (std::size_t i = 0; i < pressHandlers_.size(); ++i) {
        if (auto handler = pressHandlers_[i]; handler(touch.location)) break;
    }
    // The touch is followed whether or not a handler took it, since a picked-up piece needs the
    // moves and a tap can only be told at the release.
    return TouchClaim::Follow;
}

void Level::onTouchMoved(const Touch& touch) {
    // Recorded even under the lock, so that touch() knows where the finger is once the lock ends.
    touch_ = touch;
    if (held && !isLocked()) held->follow();
}

void Level::onTouchEnded(const Touch& touch) {
    if (isLocked()) {
        touch_ = touch;
        // Only the release of a held piece is put off; a tap that ends under the lock is dropped.
        releaseWaits_ = held != nullptr;
        return;
    }
    if (held) {
        held->release();
    } else if (distance(toLocal(touch.location), pressPoint_) < kTapReach) {
        tapped(touch.location);
    }
}

// A piece let go under the lock is let go as the lock ends, where the finger left it.
void Level::update(double /*seconds*/) {
    if (!releaseWaits_ || isLocked()) return;
    releaseWaits_ = false;
    if (held) held->follow();
    // The step run by following may already have let go of it, into a bin or a box.
    if (held) held->release();
}

void Level::CoinAdd(Vec2 from, CoinFlight flight) {
    // The sum is credited before the flight starts, so a scene left with the coin still in the air
    // has already paid.
    const int amount = info_.coinsPerAward > 0 ? info_.coinsPerAward : randomInt(1, 2);
    addCoins(amount);
    // The counter is placed in the panel's coordinates and the coin in the game layer's, hence the
    // way through world space. With the counter at x 800, the flight bends by way of 900 for Big
    // or 450 for Small and ends at 710.
    const Vec2 counter = game.toLocal(panel().toWorld()(panel().coinCounter().position));
    const Vec2 swing{flight == CoinFlight::Big ? 100.f : -350.f, 0};
    game.addSprite("CoinEffect.png",
                   {.at = from, .z = 10, .scale = 0, .globalZ = info_.coinGlobalZ})
        .run(sequence(
            backOut(scaleTo(0.2, 1)), bezierTo(0.5, from, counter + swing, counter - Vec2{90, 0}),
            [this, amount] { landCoin(amount); }, removeSelf()));
}

void Level::landCoin(int amount) {
    panel().CoinAdd();
    panel().coinCounter().run(squash());
    audio().playEffect("GamsAddSound.mp3");
    addCounterLabel(panel(), amount, kGold)
        .run(sequence(scaleTo(0.5, 2), fadeTo(0.5, 0), removeSelf()));
}

void Level::burst(Vec2 point) {
    audio().playEffect("BoxShow.mp3");
    sparkles.restartAt(point);
}

void Level::reward(Vec2 point, CoinFlight flight) {
    CoinAdd(point, flight);
    burst(point);
}

void Level::praiseHalfTheTime() {
    if (std::rand() % 2 == 0) praise();
}

bool Level::playRubSound(std::string_view name, double secondsApart) {
    if (contact.isRunningActions()) return false;
    contact.run(delay(secondsApart));
    audio().playEffect(name);
    return true;
}

void Level::Tool_Complete_Particle(std::string_view completionKey) {
    markFinished(completionKey);
    fanfare();
    panel().OpenSettingPanel();
    logEnd();
}

void Level::markFinished(std::string_view completionKey) {
    // A level counts once, when it is first finished, however often its end comes round again.
    if (store().getBool(completionKey)) return;
    ++flow.countViewDone;
    store().setBool(completionKey, true);
    store().flush();
}

void Level::fanfare() {
    audio().playEffect("LvlFinishSFX_1.mp3");
    for (Particles* confetti : confetti_) confetti->restart();
}

void Level::logEnd() {
    logEvent(fmt::format("{}End", info_.name));
}

void Level::goToNextLevel() {
    ++flow.WhichLevelNext;
    goTo(SceneId::Loading);
}

// The label is a child of the counter and so takes part in its squash. Its caller has to remove
// it, as landCoin() does.
Label& addCounterLabel(SettingPanel& panel, int number, Color color) {
    Node& counter = panel.coinCounter();
    return counter.emplace<Label>({.at = counter.size.center() + Vec2{10, 2}},
                                  std::to_string(number),
                                  TextStyle{.font = "BRITANIC.TTF",
                                            .size = 25,
                                            .color = color,
                                            .outline = 1,
                                            .shadow = Vec2{2, -2}});
}

Sprite& addRays(Node& parent, Vec2 at, Scale scale) {
    Sprite& rays = parent.addSprite("RaysEffect.png", {.at = at, .scale = scale, .opacity = kGone});
    rays.run(spin(6));
    return rays;
}

std::vector<Sprite*> addSprites(Node& parent, std::string_view picture,
                                std::span<const Vec2> points, Placement placement) {
    std::vector<Sprite*> sprites;
    for (const Vec2 point : points) {
        placement.at = point;
        sprites.push_back(&parent.addSprite(numbered(picture, sprites.size() + 1), placement));
    }
    return sprites;
}

}  // namespace quorvamel
