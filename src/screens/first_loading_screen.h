#pragma once

#include "app/prelude.h"

namespace quorvamel {

/// The screen at launch. It counts to 100, fast once the interstitial has loaded, and then gives
/// way to the title.
class LodingScreen_LandscapeNorbane : public Layer {
public:
    LodingScreen_LandscapeNorbane();
    static std::unique_ptr<Scene> createScene();

    /// Any key closes the game.
    void onKeyReleased(Key) override { director().end(); }

private:
    void addTitle();
    void addBar();
    void addCaptions();
    void startCounting();
    void countEvery(double seconds);
    void AdLoad();
    void progress_done();
    void finish();

    ProgressTimer* bar_ = nullptr;
    Label* counter_ = nullptr;
    Label* percentSign_ = nullptr;
    Sprite* loadingText_ = nullptr;
    int steps_ = 0;
};

}  // namespace quorvamel
