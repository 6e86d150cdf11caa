#pragma once

#include <array>
#include <optional>

#include "app/prelude.h"
#include "levels/common/hints.h"
#include "levels/common/motions.h"
#include "levels/common/node_state.h"
#include "levels/common/signal.h"
#include "panel/setting_panel.h"

namespace quorvamel {

class Draggable;

/// What sets one scene's frame apart from the others'.
struct LevelInfo {
    std::string_view name;  ///< for analytics
    int family = 0;
    std::string_view background;
    int panelNumber = 0;  ///< 0 leaves WhichPanelItmVideo as it is
    int subLevel = 0;     ///< 0 leaves SubLevel as it is
    bool setsNextName = false;
    bool showsTopBanner = false;
    bool hasSettingPanel = true;
    int coinsPerAward = 0;  ///< 0: one or two, by lot
    int coinGlobalZ = 0;
    int burstGlobalZ = 0;
    int confettiGlobalZ = 0;
};

/// A coin swings in to the counter from its right (Big) or from far to its left (Small).
enum class CoinFlight { Small, Big };

/// The frame of every level scene: its set-up, the input lock, the one thing that the finger
/// holds, rewards and the end. A level derives from it and adds its art and its steps.
class Level : public Layer, public VideoLockOwner {
    LevelInfo info_;
    SettingPanel* panel_;

public:
    ~Level() override;

    Sprite& next;  ///< pulses unseen until the level makes it live
    Layer& game;   ///< holds the art, in design units
    Sprite& background;
    /// Follows the held tool's working end unseen; its box is what meets dirt and targets.
    Sprite& contact;
    Particles& sparkles;  ///< what burst() plays
    HandHint hand;
    TapHint tapHint;
    ArrowHint arrow;

    /// A level built without one gets one the first time it asks.
    SettingPanel& panel();

    // Input is locked while the background runs any action, and under the coin popup.
    void lockInput(double seconds) { background.run(delay(seconds)); }
    void runLocked(Action action) { background.run(std::move(action)); }
    bool isLocked() const;

    /// A press on the node while it is live plays the tap sound, makes it dormant and calls.
    void onPress(Node& node, Callback pressed);
    /// The same for the Next button, whose pulse ends too.
    void onNext(Callback pressed);
    /// Offers each press, as a point of the visible area, to the handlers in the order of their
    /// adding, until one answers that it took it.
    void offerPresses(std::function<bool(Vec2)> handler);
    /// A release near its press, with nothing held.
    Signal<Vec2> tapped;
    /// A rewarded video has freed (panel number, item).
    Signal<int, int> videoUnlocked;
    /// A video watched for coins has paid for (panel number, item).
    Signal<int, int> coinUnlocked;

    const Touch& touch() const { return touch_; }
    /// What the finger holds. A release during the input lock takes effect when the lock ends.
    Draggable* held = nullptr;

    /// Pays coins at once and flies one from this point to the counter.
    void CoinAdd(Vec2 from, CoinFlight flight = CoinFlight::Big);
    /// Sparkles and a chime.
    void burst(Vec2 point);
    /// Coins and a burst.
    void reward(Vec2 point, CoinFlight flight = CoinFlight::Big);
    void praise() { panel().play_vocal(); }
    void praiseHalfTheTime();
    /// Plays the sound unless the contact node still waits out the last one, and says if it did.
    bool playRubSound(std::string_view name, double secondsApart);

    /// The whole level end: markFinished, fanfare, the open settings menu and logEnd.
    void Tool_Complete_Particle(std::string_view completionKey);
    /// Counts the level and stores it as finished, the first time only.
    void markFinished(std::string_view completionKey);
    void fanfare();
    void logEnd();
    /// Leaves for the loading screen and the following level.
    void goToNextLevel();

    void HideVideoLock(int panel, int item) override { videoUnlocked(panel, item); }
    void HideCoinLock(int panel, int item) override { coinUnlocked(panel, item); }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    explicit Level(const LevelInfo& info);
    void update(double seconds) override;

private:
    SettingPanel* begin();
    SettingPanel& addPanel();
    void landCoin(int amount);

    std::array<Particles*, 2> confetti_;
    std::vector<std::function<bool(Vec2)>> pressHandlers_;
    Touch touch_;
    Vec2 pressPoint_;
    bool releaseWaits_ = false;
};

/// A number that appears on the coin counter, for its caller to animate.
Label& addCounterLabel(SettingPanel& panel, int number, Color color);

/// The beams that fade in behind a finished thing; they wait unseen, turning.
Sprite& addRays(Node& parent, Vec2 at, Scale scale);

/// Adds one sprite for each point. A "{}" in the picture's name stands for its number, from 1.
std::vector<Sprite*> addSprites(Node& parent, std::string_view picture,
                                std::span<const Vec2> points, Placement placement = {});

/// A picture's name with the numbers put in for each "{}".
template <class... Numbers>
std::string numbered(std::string_view pattern, Numbers... numbers) {
    return fmt::format(fmt::runtime(pattern), numbers...);
}

}  // namespace quorvamel
