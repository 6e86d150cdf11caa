#pragma once

#include "screens/menu_parts.h"

namespace quorvamel {

/// The title scene: the puppy on its sofa, Play and the music switch.
class MainScreen : public Layer {
public:
    MainScreen();
    static std::unique_ptr<Scene> createScene() { return makeScene<MainScreen>("MainScreen"); }

    TouchClaim onTouchBegan(const Touch& touch) override;
    /// The back key has the host ask whether to quit.
    void onKeyReleased(Key key) override;

private:
    void addPuppy();
    void addPlayButton();
    void addMusicSwitch();
    void lockInput(double seconds) { background_.run(delay(seconds)); }
    void press(Vec2 point);
    void play();
    void switchMusic();

    Layer& room_;
    Sprite& background_;
    Sprite* play_ = nullptr;
    Particles* playSparkles_ = nullptr;
    Sprite* musicSwitch_ = nullptr;
    SponsorButton* sponsor_ = nullptr;
    MoreGamesButton* moreGames_ = nullptr;
};

}  // namespace quorvamel
