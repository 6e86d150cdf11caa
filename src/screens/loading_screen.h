#pragma once

#include "screens/menu_parts.h"

namespace quorvamel {

/// The screen between two levels. It fills a ring and then starts level `WhichLevelNext`.
class LoadingScreen : public Layer {
public:
    LoadingScreen();
    static std::unique_ptr<Scene> createScene() {
        return makeScene<LoadingScreen>("LoadingScreen");
    }

    TouchClaim onTouchBegan(const Touch& touch) override;

private:
    void addPictures();
    void addRing();
    void tick();
    void finish();
    static void ReplaceScene();

    ProgressTimer* ring_ = nullptr;
    SponsorButton* sponsor_ = nullptr;
    MoreGamesButton* moreGames_ = nullptr;
    bool reviewAsked_ = false;
};

}  // namespace quorvamel
