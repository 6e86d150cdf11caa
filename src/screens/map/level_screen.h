#pragma once

#include "screens/map/popups.h"
#include "screens/map/street.h"
#include "screens/menu_parts.h"

namespace quorvamel {

/// The level map. A drag scrolls the street; a tap on a place starts its level.
class LevelScreen : public Layer {
public:
    LevelScreen();
    static std::unique_ptr<Scene> createScene() { return makeScene<LevelScreen>("LevelScreen"); }

    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void addHomeButton();
    void addStreet();
    void glideInFromTheEnd();
    void returnToLastTap();

    void lockInput(double seconds, Callback then = {});
    bool isLocked() const;
    void goHome();
    void choose(const Street::Place& place);
    void startLevelAfter(double seconds);
    static void ReplaceScene();

    void RatePopupOpn();
    void pressRatePopup(Vec2 point);
    void ResetCreate();
    void pressResetPopup(Vec2 point);
    void answerResetPopup(Sprite& button, Callback answer);

    Node& lock_ = emplace<Node>({});  ///< touches are ignored while it runs an action
    Sprite* home_ = nullptr;
    Street* street_ = nullptr;
    MoreGamesButton* moreGames_ = nullptr;
    RatePopup* ratePopup_ = nullptr;    ///< while it is up
    ResetPopup* resetPopup_ = nullptr;  ///< while it is up
    Vec2 pressPoint_;
};

}  // namespace quorvamel
